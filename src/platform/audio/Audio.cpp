/*
 * Holds the one backend that sounds play through, created silent on first use, and swaps it for
 * the device or a fresh silent one. The silent pointer doubles as the device flag: null means a
 * device is open, so both fields must change together.
 */
#include "platform/audio/Audio.h"

#include <memory>
#include <string>

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/log/Debug.h"

namespace hh {
namespace {

struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    // Declared after backend because its initialiser reads it.
    NullAudioBackend* silent = static_cast<NullAudioBackend*>(backend.get());
};

AudioState& State() {
    static AudioState state;
    return state;
}

}  // namespace

// The returned reference is valid until the next switch, which destroys this backend.
NullAudioBackend& Audio::UseNullBackend() {
    AudioState& s = State();
    auto silent = std::make_unique<NullAudioBackend>();
    s.silent = silent.get();
    s.backend = std::move(silent);
    return *s.silent;
}

bool Audio::OpenDevice() {
    // An open device is kept, so a second call does not cut off playing sounds.
    if (deviceOpen())
        return true;
    std::string error;
    std::unique_ptr<SdlAudioBackend> device = SdlAudioBackend::Open(error);
    if (!device) {
        Debug::LogWarning("Audio: no sound device (" + error + "); the game runs silently");
        UseNullBackend();
        return false;
    }
    AudioState& s = State();
    s.backend = std::move(device);
    s.silent = nullptr;
    return true;
}

void Audio::CloseDevice() {
    if (deviceOpen())
        UseNullBackend();
}

bool Audio::deviceOpen() {
    return State().silent == nullptr;
}

AudioBackend& Audio::backend() {
    return *State().backend;
}

NullAudioBackend* Audio::nullBackend() {
    return State().silent;
}

}  // namespace hh
