#pragma once
// SoundManager: plays every sound of the game by its resource name ("Sound/" + name) on three
// channels (looping music, one-shot effects, looping race audio) under one persisted mute
// switch. It also answers every tap on a control (a click, or a buzz when the tap was
// denied) through the effects channel, so the switch silences those too.

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/audio/AudioSource.h"

namespace hh {

class AudioClip;

class SoundManager : public Singleton<SoundManager> {
public:
    Ref<AudioSource> audioSource;      // effects
    Ref<AudioSource> bgmAudioSource;   // music
    Ref<AudioSource> raceAudioSource;  // race audio
    Ref<GameObject> VoiceOnBtn;
    Ref<GameObject> VoiceOffBtn;

    bool IsMuted = false;

    void PlayBgmByName(const std::string& name);
    void PlayRaceAudioByName(const std::string& name);
    void PlayAudioByName(const std::string& name);
    void PlayAudioClip(const std::shared_ptr<AudioClip>& clip);
    void StopBgm();
    void StopRaceAudio();
    void Mute(bool muted);

    // The interface sounds, by resource name.
    static constexpr const char* kClick = "Click";
    static constexpr const char* kDenied = "Denied";

    static void Reflect(Reflector<SoundManager>& r);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayLooped(AudioSource& channel, const std::string& name);

    int tapListener_ = 0;
};

}  // namespace hh
