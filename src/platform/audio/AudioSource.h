#pragma once
// AudioSource: plays clips from its object. Play starts the source's clip from the beginning,
// replacing what it played before; PlayOneShot layers a clip over whatever plays; Stop ends
// both. Disabling or destroying the source silences it.
//
// Scene data: "clip" (a resource name such as "Sound/转盘", loaded when the source wakes),
// "loop", "volume" (0..1) and "playOnAwake".

#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/Reflect.h"
#include "platform/scene/Component.h"

namespace hh {

class AudioClip;

class AudioSource : public Component {
public:
    AudioSource();

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Takes effect at the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    // Clamped to [0, 1]; applies at once to what plays.
    void SetVolume(float volume);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Plays the clip from its start. Nothing without a clip or while the source is inactive.
    void Play();
    // Plays clip once at volume × volumeScale over what plays. Nothing for a null clip.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.f);
    void Stop();
    // True while the clip or any one-shot of this source is audible.
    bool isPlaying() const;

    // The backend's key for this source.
    std::uint64_t sourceId() const { return id_; }

    static void Reflect(Reflector<AudioSource>& r) {
        r.Field("clip", &AudioSource::clipName_);
        r.Field("loop", &AudioSource::loop_);
        r.Field("volume", &AudioSource::volume_);
        r.Field("playOnAwake", &AudioSource::playOnAwake_);
        r.Method("Play", &AudioSource::Play);
        r.Method("Stop", &AudioSource::Stop);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<AudioClip> clip_;
    AssetPath clipName_;
    bool loop_ = false;
    float volume_ = 1.f;
    bool playOnAwake_ = false;
    std::uint64_t id_;
};

}  // namespace hh
