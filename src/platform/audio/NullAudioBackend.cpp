/*
 * Simulates playback without a device by keeping two stores: a list of voices with start times and
 * lengths, and a bounded log of requests. Play, PlayOneShot and Stop write to both, while Release
 * touches only the voices. Queries compare the voices with the clock instead of waiting for an end
 * signal. Finished voices stay in the list until the next Play or PlayOneShot sweeps them out, so
 * queries filter through Audible themselves.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Scene.h"

namespace hh {

const char* ToString(AudioEvent::Kind kind) {
    switch (kind) {
        case AudioEvent::Kind::Play:
            return "Play";
        case AudioEvent::Kind::PlayOneShot:
            return "PlayOneShot";
        case AudioEvent::Kind::Stop:
            return "Stop";
    }
    return "?";
}

NullAudioBackend::NullAudioBackend(Clock clock) : clock_(std::move(clock)) {}

double NullAudioBackend::Now() const {
    if (clock_)
        return clock_();
    const Scene* scene = Scene::TryCurrent();
    return scene ? scene->clock().time : 0.0;
}

// The end is exclusive: a 2 s clip started at 10 is audible at 11.5 and silent at 12. A looping
// main voice ignores the time and lasts until it is replaced, stopped or released.
bool NullAudioBackend::Audible(const Voice& v, double now) const {
    return (v.loop && !v.oneShot) || now < v.start + v.length;
}

void NullAudioBackend::Play(const PlayRequest& request) {
    Record(AudioEvent::Kind::Play, request.sourceName, &request);
    // A source has one main voice, so a new Play replaces it even in mid-clip, while its one-shots
    // ring on.
    std::erase_if(voices_,
                  [&](const Voice& v) { return v.source == request.source && !v.oneShot; });
    DropFinished();
    voices_.push_back(
        {request.source, request.clip->name(), Now(), request.clip->length(), request.loop, false});
}

void NullAudioBackend::PlayOneShot(const PlayRequest& request) {
    Record(AudioEvent::Kind::PlayOneShot, request.sourceName, &request);
    DropFinished();
    voices_.push_back(
        {request.source, request.clip->name(), Now(), request.clip->length(), false, true});
}

void NullAudioBackend::Stop(std::uint64_t source, std::string_view sourceName) {
    Record(AudioEvent::Kind::Stop, sourceName, nullptr);
    std::erase_if(voices_, [&](const Voice& v) { return v.source == source; });
}

bool NullAudioBackend::IsPlaying(std::uint64_t source) const {
    double now = Now();
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.source == source && Audible(v, now); });
}

void NullAudioBackend::Release(std::uint64_t source) {
    std::erase_if(voices_, [&](const Voice& v) { return v.source == source; });
}

void NullAudioBackend::SetVolume(std::uint64_t /*source*/, float /*volume*/) {}

int NullAudioBackend::Count(AudioEvent::Kind kind) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [&](const AudioEvent& e) { return e.kind == kind; }));
}

int NullAudioBackend::Count(AudioEvent::Kind kind, std::string_view clip) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        return e.kind == kind && e.clip == clip;
    }));
}

std::vector<std::string> NullAudioBackend::AudibleClips(std::uint64_t source) const {
    double now = Now();
    std::vector<std::string> out;
    // Two passes put the main voice before the one-shots, which stay in start order, without
    // sorting.
    for (bool oneShots : {false, true}) {
        for (const Voice& v : voices_) {
            if (v.source == source && v.oneShot == oneShots && Audible(v, now))
                out.push_back(v.clip);
        }
    }
    return out;
}

void NullAudioBackend::Record(AudioEvent::Kind kind, std::string_view source,
                              const PlayRequest* request) {
    AudioEvent e;
    e.kind = kind;
    e.source = std::string(source);
    e.time = Now();
    if (request) {
        e.clip = request->clip->name();
        e.loop = request->loop;
        // A source volume of 0.5 with a scale of 0.5 is logged as 0.25; the product is not clamped
        // here.
        e.volume = request->volume * request->scale;
    }
    events_.push_back(std::move(e));
    // Request 4097 pushes out the first one, so the counts cover only what is still in the log.
    if (events_.size() > kMaxEvents)
        events_.pop_front();
}

void NullAudioBackend::DropFinished() {
    double now = Now();
    std::erase_if(voices_, [&](const Voice& v) { return !Audible(v, now); });
}

}  // namespace hh
