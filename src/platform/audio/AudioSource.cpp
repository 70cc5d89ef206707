/*
 * Passes a component's play, stop and volume calls to whichever backend Audio currently holds,
 * under an id unique to the source. The backend is fetched anew for each call, so a switch takes
 * effect at once. Awake has to run before OnEnable, which may play the clip it loads.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <atomic>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

// Starts at 1, so the 0 that PlayRequest defaults to names no source.
std::atomic<std::uint64_t> g_nextSourceId{1};

}  // namespace

HH_REGISTER_COMPONENT(AudioSource);

AudioSource::AudioSource() : id_(g_nextSourceId++) {}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    Audio::backend().SetVolume(id_, volume_);
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled())
        return;
    Audio::backend().Play({id_, gameObject().name(), clip_.get(), loop_, volume_, 1.f});
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled())
        return;
    Audio::backend().PlayOneShot(
        {id_, gameObject().name(), clip.get(), false, volume_, std::clamp(volumeScale, 0.f, 1.f)});
}

void AudioSource::Stop() {
    Audio::backend().Stop(id_, gameObject().name());
}

bool AudioSource::isPlaying() const {
    return Audio::backend().IsPlaying(id_);
}

void AudioSource::Awake() {
    // Scene data writes the field directly, past the clamp in SetVolume.
    volume_ = std::clamp(volume_, 0.f, 1.f);
    // A clip already given through SetClip wins over the name.
    if (!clip_ && !clipName_.empty())
        clip_ = Resources::Load<AudioClip>(clipName_.path);
}

void AudioSource::OnEnable() {
    // Runs at every enable, so a source switched off and on starts its clip again.
    if (playOnAwake_)
        Play();
}

void AudioSource::OnDisable() {
    Audio::backend().Release(id_);
}

void AudioSource::OnDestroy() {
    Audio::backend().Release(id_);
}

}  // namespace hh
