#pragma once
// The audio service: which backend the audio sources play through. The app chooses once at
// start-up; until then (and in tests) the silent, recording backend is used.
//
// Main thread only. Switching backends silences whatever was playing. Close the device
// before shutting SDL down.

#include "platform/audio/AudioBackend.h"

namespace hh {

class NullAudioBackend;

class Audio {
public:
    // Switches to a fresh silent backend (an empty record) and returns it.
    static NullAudioBackend& UseNullBackend();
    // Opens the sound device. Without one, logs one line and stays silent on the null backend;
    // returns whether a device is open.
    static bool OpenDevice();
    // Closes the device, if open, and goes back to the silent backend.
    static void CloseDevice();
    static bool deviceOpen();

    static AudioBackend& backend();
    // The silent backend in use, or null while a device is open.
    static NullAudioBackend* nullBackend();
};

}  // namespace hh
