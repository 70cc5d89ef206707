#pragma once
// The sound device through SDL_mixer. Clips are decoded to the device's format when prepared
// (or else on their first play) and kept until the device closes. Voices use mixer channels; more
// channels are allocated when all are busy.

#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace hh {

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default sound device; null with the reason in error when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;

    void Prepare(const AudioClip& clip) override;
    void Play(const PlayRequest& request) override;
    void PlayOneShot(const PlayRequest& request) override;
    void Stop(std::uint64_t source, std::string_view sourceName) override;
    bool IsPlaying(std::uint64_t source) const override;
    void Release(std::uint64_t source) override;
    void SetVolume(std::uint64_t source, float volume) override;

    struct Impl;

private:
    explicit SdlAudioBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace hh
