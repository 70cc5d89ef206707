#pragma once
// The silent backend: plays nothing, but keeps a record of every play and stop and tracks what
// would be audible on game time (a clip plays from its start time for its length; a looping
// main voice until stopped). Tests read the record; headless runs use it as the silence.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace hh {

struct AudioEvent {
    enum class Kind { Play, PlayOneShot, Stop };
    Kind kind = Kind::Play;
    std::string source;  // the source's object name
    std::string clip;    // empty for Stop
    bool loop = false;
    float volume = 0.f;  // what the voice plays at: the source's volume times the scale
    double time = 0.0;   // game time of the request
};

const char* ToString(AudioEvent::Kind kind);

class NullAudioBackend : public AudioBackend {
public:
    // Game time in seconds; defaults to the current scene's clock (0 without a scene).
    using Clock = std::function<double()>;
    explicit NullAudioBackend(Clock clock = {});

    void Play(const PlayRequest& request) override;
    void PlayOneShot(const PlayRequest& request) override;
    void Stop(std::uint64_t source, std::string_view sourceName) override;
    bool IsPlaying(std::uint64_t source) const override;
    void Release(std::uint64_t source) override;
    void SetVolume(std::uint64_t source, float volume) override;

    // The most recent requests, oldest first; the record keeps the last kMaxEvents.
    static constexpr size_t kMaxEvents = 4096;
    const std::deque<AudioEvent>& events() const { return events_; }
    int Count(AudioEvent::Kind kind) const;
    int Count(AudioEvent::Kind kind, std::string_view clip) const;
    void ClearEvents() { events_.clear(); }
    // Names of the clips audible on the source now, main voice first.
    std::vector<std::string> AudibleClips(std::uint64_t source) const;

private:
    struct Voice {
        std::uint64_t source;
        std::string clip;
        double start;
        double length;
        bool loop;
        bool oneShot;
    };

    double Now() const;
    bool Audible(const Voice& v, double now) const;
    void Record(AudioEvent::Kind kind, std::string_view source, const PlayRequest* request);
    void DropFinished();

    Clock clock_;
    std::vector<Voice> voices_;
    std::deque<AudioEvent> events_;
};

}  // namespace hh
