#pragma once
// What every game fixture starts from: the process-wide services a headless game needs (an
// in-memory save, the seeded random service, the recording audio backend, the event log, empty
// SDK callback slots, no review prompts, a simulated publisher, a resource cache that has
// loaded and reported nothing yet) and the managers that must wake
// before anything asks for them (the main-thread dispatcher, the SDK glue, the sound manager
// with its three sources).

#include <memory>

#include "core/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/log/EventLog.h"
#include "platform/prefs/MemoryKeyValueStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "sdk/VarnoSDKManager.h"
#include "sdk/config/StaticOtherConfig.h"
#include "sdk/desktop/VRNNativeInterfaceSimulated.h"
#include "sdk/facade/VRNSDKCallback.h"
#include "sdk/native/Loom.h"

namespace hh::test {

// Installs the services on construction and removes them on destruction.
class GameServices {
public:
    // threaded: the publisher answers from its own thread; otherwise only when a test
    // releases the answers (ReleaseAnswers), and the next frame delivers them.
    explicit GameServices(bool threaded = false) {
        PlayerPrefs::SetStore(std::make_unique<MemoryKeyValueStore>());
        Resources::UnloadAll();  // a missing name is reported once per process otherwise
        Random::InitState(7);
        audio = &Audio::UseNullBackend();
        EventLog::StartRecording();
        Varno::VRNSDKCallback::ClearAll();
        Varno::StaticOtherConfig::FirstLoginPopLevel = -1;  // no review prompts in tests
        Varno::StaticOtherConfig::OtherLoginPopLevel = -1;
        auto simulated = std::make_unique<Varno::VRNNativeInterfaceSimulated>(
            Varno::VRNNativeInterfaceSimulated::Settings{.threaded = threaded});
        publisher = simulated.get();
        Varno::VRNNativeInterface::SetInstance(std::move(simulated));
    }
    ~GameServices() {
        Varno::VRNNativeInterface::SetInstance(nullptr);  // joins the publisher's thread
        Varno::VRNSDKCallback::ClearAll();
        EventLog::StopRecording();
        PlayerPrefs::SetStore(nullptr);
    }
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    NullAudioBackend* audio = nullptr;
    Varno::VRNNativeInterfaceSimulated* publisher = nullptr;
};

struct Managers {
    VarnoSDKManager* sdk = nullptr;
    SoundManager* sound = nullptr;
};

// "Loom", "VarnoSDKManager" and "Sounds" (with "Effects", "Music", "RaceAudio" and the two
// voice buttons) at the scene root; add them first, so they wake first.
inline Managers AddManagers(Scene& scene) {
    scene.CreateObject("Loom").AddComponent<Varno::Loom>();
    Managers m;
    m.sdk = &scene.CreateObject("VarnoSDKManager").AddComponent<VarnoSDKManager>();
    GameObject& sounds = scene.CreateObject("Sounds");
    Transform* under = &sounds.transform();
    m.sound = &sounds.AddComponent<SoundManager>();
    m.sound->audioSource = scene.CreateObject("Effects", under).AddComponent<AudioSource>();
    m.sound->bgmAudioSource = scene.CreateObject("Music", under).AddComponent<AudioSource>();
    m.sound->raceAudioSource = scene.CreateObject("RaceAudio", under).AddComponent<AudioSource>();
    m.sound->VoiceOnBtn = scene.CreateObject("VoiceOn", under);
    m.sound->VoiceOffBtn = scene.CreateObject("VoiceOff", under);
    return m;
}

}  // namespace hh::test
