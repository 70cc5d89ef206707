/*
 * Sends each sound to one of three audio sources, after checking IsMuted. Start takes the mute
 * flag from the save, matches the two voice buttons to it and subscribes to taps; OnDestroy drops
 * that subscription. Mute keeps the flag and the save in step.
 */
#include "core/SoundManager.h"

#include "core/GameSave.h"
#include "platform/audio/AudioClip.h"
#include "platform/data/Reflect.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"

namespace hh {
namespace {

constexpr float kLoopVolume = 0.5f;

std::shared_ptr<AudioClip> LoadSound(const std::string& name) {
    return Resources::Load<AudioClip>("Sound/" + name);
}

}  // namespace

void SoundManager::Start() {
    IsMuted = GameSave::GetMuted() == 1;
    VoiceOnBtn->SetActive(!IsMuted);
    VoiceOffBtn->SetActive(IsMuted);
    // The listener captures this, so its id is kept for OnDestroy to remove it; 0 stands for no
    // subscription.
    tapListener_ = scene().System<EventSystem>().onTap().AddListener(
        [this](Selectable&, bool taken) { PlayAudioByName(taken ? kClick : kDenied); });
}

void SoundManager::OnDestroy() {
    if (tapListener_ != 0)
        if (auto* events = scene().FindSystem<EventSystem>())
            events->onTap().RemoveListener(tapListener_);
}

void SoundManager::PlayLooped(AudioSource& channel, const std::string& name) {
    // A request made while muted is dropped and not remembered; unmuting does not start it later.
    if (IsMuted)
        return;
    channel.Stop();
    channel.SetClip(LoadSound(name));  // a missing clip plays nothing; the loader logs it
    channel.SetLoop(true);
    channel.SetVolume(kLoopVolume);
    channel.Play();
}

void SoundManager::PlayBgmByName(const std::string& name) {
    PlayLooped(*bgmAudioSource, name);
}
void SoundManager::PlayRaceAudioByName(const std::string& name) {
    PlayLooped(*raceAudioSource, name);
}

void SoundManager::PlayAudioByName(const std::string& name) {
    if (IsMuted)
        return;
    audioSource->PlayOneShot(LoadSound(name));
}

void SoundManager::PlayAudioClip(const std::shared_ptr<AudioClip>& clip) {
    if (IsMuted)
        return;
    audioSource->PlayOneShot(clip);
}

void SoundManager::StopBgm() {
    bgmAudioSource->Stop();
}
void SoundManager::StopRaceAudio() {
    raceAudioSource->Stop();
}

// Saved as 1 or 0, the form that Start compares against.
void SoundManager::Mute(bool muted) {
    IsMuted = muted;
    if (muted) {
        StopBgm();
        GameSave::SetMuted(1);
    } else {
        GameSave::SetMuted(0);
    }
}

void SoundManager::Reflect(Reflector<SoundManager>& r) {
    r.Field("audioSource", &SoundManager::audioSource);
    r.Field("bgmAudioSource", &SoundManager::bgmAudioSource);
    r.Field("raceAudioSource", &SoundManager::raceAudioSource);
    r.Field("VoiceOnBtn", &SoundManager::VoiceOnBtn);
    r.Field("VoiceOffBtn", &SoundManager::VoiceOffBtn);
    r.Method("Mute", &SoundManager::Mute);
}

HH_REGISTER_COMPONENT(SoundManager);

}  // namespace hh
