/*
 * Plays clips through SDL_mixer, with Impl holding the decoded chunks, the channel serials and the
 * voices of each source. A play request passes through ChunkFor, FreeChannel and Start, and the
 * resulting voice is stored under its source so that later stop, volume and query calls can find
 * it. No callback reports the end of a sound: callers ask Alive, and ended one-shots are pruned at
 * the source's next one-shot. An instance comes only from a successful Open, and destroying its
 * Impl shuts the mixer and the audio subsystem down.
 */
#include "platform/audio/SdlAudioBackend.h"

// A voice is a mixer channel plus the serial number of the start that claimed it: once the
// channel is reused for another sound, the old voice no longer matches and counts as ended.
// Channels are picked by us (the first one not playing) so their volume is set before the
// sound starts.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/log/Debug.h"

namespace hh {
namespace {

constexpr int kInitialChannels = 32;

struct Voice {
    int channel = -1;
    std::uint64_t serial = 0;
    float scale = 1.f;
};

struct SourceVoices {
    Voice main;
    std::vector<Voice> oneShots;
    float volume = 1.f;
};

// Clamping comes first, so a product above 1 plays at full volume; 0.5 becomes 64 of the mixer's
// 128 steps.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlAudioBackend::Impl {
    // Serial of the latest start on each channel, indexed by channel number. 0 marks a channel not
    // used yet, which is why nextSerial begins at 1.
    std::vector<std::uint64_t> channelSerial;
    std::uint64_t nextSerial = 1;
    std::unordered_map<std::uint64_t, SourceVoices> sources;
    std::unordered_map<std::uint64_t, Mix_Chunk*> chunks;  // by clip id; null: undecodable

    ~Impl() {
        // Order matters: sounds are halted before their chunks are freed, and the chunks are freed
        // while the mixer is still open.
        Mix_HaltChannel(-1);
        for (auto& [id, chunk] : chunks) {
            if (chunk)
                Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Both later tests are needed: the serial rejects a channel that a newer sound took over, and
    // Mix_Playing rejects one whose sound ended without the channel being reused. The channel test
    // comes first so that an empty voice never indexes with -1.
    bool Alive(const Voice& v) const {
        return v.channel >= 0 && channelSerial[static_cast<size_t>(v.channel)] == v.serial &&
               Mix_Playing(v.channel) != 0;
    }

    // Halting only a live voice keeps a stale handle from cutting off another sound that now uses
    // the channel.
    void Halt(Voice& v) {
        if (Alive(v))
            Mix_HaltChannel(v.channel);
        v = Voice{};
    }

    Mix_Chunk* ChunkFor(const AudioClip& clip) {
        auto found = chunks.find(clip.id());
        if (found != chunks.end())
            return found->second;
        const auto& bytes = clip.encodedBytes();
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 hands the stream to SDL_mixer, which closes it whether or not decoding succeeds.
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (chunk == nullptr)
            Debug::LogWarning("Audio: cannot decode clip '" + clip.name() + "': " + SDL_GetError());
        // A failed decode is stored as null too, so a broken clip is tried and logged once and
        // then stays silent.
        chunks.emplace(clip.id(), chunk);
        return chunk;
    }

    int FreeChannel() {
        int count = static_cast<int>(channelSerial.size());
        for (int ch = 0; ch < count; ++ch) {
            if (Mix_Playing(ch) == 0)
                return ch;
        }
        // With 32 busy channels the pool doubles to 64 and channel 32, the first new one, is
        // returned. If the mixer grants no more, the result is -1 and the sound is dropped.
        int grown = Mix_AllocateChannels(count * 2);
        channelSerial.resize(static_cast<size_t>(grown), 0);
        return grown > count ? count : -1;
    }

    Voice Start(const AudioClip& clip, bool loop, float volume, float scale) {
        Mix_Chunk* chunk = ChunkFor(clip);
        int ch = chunk ? FreeChannel() : -1;
        if (ch < 0)
            return {};
        Mix_Volume(ch, MixerVolume(volume * scale));
        // The loop argument counts repeats after the first pass: 0 plays once, -1 repeats without
        // end.
        if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
            Debug::LogWarning("Audio: cannot play clip '" + clip.name() + "': " + SDL_GetError());
            return {};
        }
        std::uint64_t serial = nextSerial++;
        channelSerial[static_cast<size_t>(ch)] = serial;
        return {ch, serial, scale};
    }
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Ogg support is optional: without it only Ogg clips fail, each with its own log line.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // No Impl exists yet whose destructor could clean up, so the earlier steps are undone
        // here.
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->channelSerial.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(impl)));
}

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlAudioBackend::~SdlAudioBackend() = default;

void SdlAudioBackend::Prepare(const AudioClip& clip) {
    impl_->ChunkFor(clip);
}

void SdlAudioBackend::Play(const PlayRequest& request) {
    SourceVoices& s = impl_->sources[request.source];
    // Halting first frees the old channel for reuse. If the new start fails, the main voice is
    // left empty.
    impl_->Halt(s.main);
    s.volume = request.volume;
    s.main = impl_->Start(*request.clip, request.loop, request.volume, 1.f);
}

void SdlAudioBackend::PlayOneShot(const PlayRequest& request) {
    SourceVoices& s = impl_->sources[request.source];
    // Pruning here keeps the list from growing without bound on a source that fires many one-shots
    // and is never stopped.
    std::erase_if(s.oneShots, [&](const Voice& v) { return !impl_->Alive(v); });
    s.volume = request.volume;
    Voice v = impl_->Start(*request.clip, false, request.volume, request.scale);
    if (v.channel >= 0)
        s.oneShots.push_back(v);
}

void SdlAudioBackend::Stop(std::uint64_t source, std::string_view /*sourceName*/) {
    Release(source);
}

void SdlAudioBackend::Release(std::uint64_t source) {
    auto found = impl_->sources.find(source);
    if (found == impl_->sources.end())
        return;
    impl_->Halt(found->second.main);
    for (Voice& v : found->second.oneShots)
        impl_->Halt(v);
    impl_->sources.erase(found);
}

bool SdlAudioBackend::IsPlaying(std::uint64_t source) const {
    auto found = impl_->sources.find(source);
    if (found == impl_->sources.end())
        return false;
    const SourceVoices& s = found->second;
    return impl_->Alive(s.main) || std::any_of(s.oneShots.begin(), s.oneShots.end(),
                                               [&](const Voice& v) { return impl_->Alive(v); });
}

void SdlAudioBackend::SetVolume(std::uint64_t source, float volume) {
    auto found = impl_->sources.find(source);
    if (found == impl_->sources.end())
        return;
    SourceVoices& s = found->second;
    s.volume = volume;
    if (impl_->Alive(s.main))
        Mix_Volume(s.main.channel, MixerVolume(volume));
    // Each one-shot keeps its own scale: a source volume of 0.5 puts a shot scaled by 0.5 at 0.25,
    // or 32 of 128.
    for (const Voice& v : s.oneShots) {
        if (impl_->Alive(v))
            Mix_Volume(v.channel, MixerVolume(volume * v.scale));
    }
}

}  // namespace hh
