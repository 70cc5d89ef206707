#pragma once
// What plays sounds for the audio sources. Each source is known by its id and has one main
// voice (Play replaces it) plus any number of one-shot voices layered over it.

#include <cstdint>
#include <string_view>

namespace hh {

class AudioClip;

struct PlayRequest {
    std::uint64_t source = 0;
    std::string_view sourceName;  // the source's object name, for records and logs
    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1.f;  // the source's volume, 0..1
    float scale = 1.f;   // a one-shot's share of it, 0..1
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Gets the clip ready to play (decoded for the device) so its first play does no work
    // beyond starting it. A clip that was never prepared is got ready at its first play.
    // Main thread only, like the rest. The silent backend has nothing to prepare.
    virtual void Prepare(const AudioClip& /*clip*/) {}

    // Stops the source's main voice and starts the clip from its beginning in its place.
    virtual void Play(const PlayRequest& request) = 0;
    // Starts the clip once over whatever the source plays; the main voice is untouched.
    virtual void PlayOneShot(const PlayRequest& request) = 0;
    // Stops everything the source plays. Stopping a silent source is allowed.
    virtual void Stop(std::uint64_t source, std::string_view sourceName) = 0;
    // True while any voice of the source is audible.
    virtual bool IsPlaying(std::uint64_t source) const = 0;
    // The source was disabled or destroyed: silence it and forget it, without a record.
    virtual void Release(std::uint64_t source) = 0;
    // Changes the source's volume for what it plays now (one-shots keep their scale).
    virtual void SetVolume(std::uint64_t source, float volume) = 0;
};

}  // namespace hh
