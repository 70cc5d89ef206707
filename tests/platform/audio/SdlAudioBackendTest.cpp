/*
 * Runs audio sources on the SDL backend with the dummy driver, and on the silent fallback when no
 * driver opens. SDL_AUDIODRIVER has to be set before Audio::OpenDevice, because SDL picks its
 * driver when audio is initialised. Captured warnings are the main evidence: none for ordinary
 * playback, one per undecodable clip, and one when the device cannot open.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

// SDL's dummy driver mixes on its own clock with no sound card; looping clips keep every
// check here independent of that clock.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    // GoogleTest calls this after the test body has returned, so a Scene local to the test, with
    // its sources, is destroyed before the device closes. It also runs after a failed ASSERT,
    // which keeps the driver setting from leaking into the next test.
    void TearDown() override {
        Audio::CloseDevice();
        unsetenv("SDL_AUDIODRIVER");
    }
    LogCapture log;
};

TEST_F(SdlAudioBackendTest, DummyDevicePlaysLayersAndStops) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The first log entry is added to the failure text; the empty check keeps the index valid.
    ASSERT_TRUE(Audio::OpenDevice()) << (log.Entries().empty() ? "" : log.Entries()[0].message);
    EXPECT_TRUE(Audio::deviceOpen());
    EXPECT_EQ(Audio::nullBackend(), nullptr);

    Scene scene;
    auto& music = scene.CreateObject("Music").AddComponent<AudioSource>();
    auto& effects = scene.CreateObject("Effects").AddComponent<AudioSource>();
    music.SetClip(AudioClip::Silent("Loop", 0.2f));
    music.SetLoop(true);
    music.Play();
    music.Play();  // replaces, does not add a voice
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(effects.isPlaying());

    // These shots do not loop, but five seconds is long beside the few calls that follow, so they
    // are still sounding when checked.
    auto shot = AudioClip::Silent("Shot", 5.f);
    for (int i = 0; i < 40; ++i)  // more voices than the first channel allocation
        effects.PlayOneShot(shot);
    EXPECT_TRUE(effects.isPlaying());
    effects.SetVolume(0.3f);

    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(effects.isPlaying());
    // A single Stop has to end all forty shots, or the source would still report playing.
    effects.Stop();
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// A WAV whose header reads fine but whose sample encoding SDL cannot decode: decoding it logs
// a warning, which shows when the decoding happens.
std::vector<std::uint8_t> UndecodableWav() {
    std::vector<std::uint8_t> b;
    // The result takes 108 bytes: 44 of headers and 64 of samples.
    b.reserve(128);
    auto text = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(t[i]));
    };
    auto u16 = [&](unsigned v) {
        // RIFF numbers are little-endian, so the low byte goes first: 0x1234 is written as 0x34,
        // 0x12.
        for (int i = 0; i < 2; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u32 = [&](unsigned v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    text("RIFF");
    // The RIFF size counts what follows this field: "WAVE", the fmt chunk and the data chunk, 100
    // bytes in all.
    u32(4 + 8 + 16 + 8 + 64);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(0x1234);  // no such encoding
    // Mono at 22050 Hz with 16-bit samples: 2 bytes per frame, hence 44100 bytes per second. The
    // fields agree with each other, leaving the encoding tag as the odd one out.
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    text("data");
    u32(64);
    b.resize(b.size() + 64, 0);
    return b;
}

TEST_F(SdlAudioBackendTest, APreparedClipIsDecodedAheadAndItsPlaysDecodeNothing) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::OpenDevice());
    Scene scene;
    auto& source = scene.CreateObject("Effects").AddComponent<AudioSource>();
    auto prepared = AudioClip::FromBytes("Prepared", UndecodableWav());
    auto unprepared = AudioClip::FromBytes("Unprepared", UndecodableWav());

    Audio::backend().Prepare(*prepared);
    Audio::backend().Prepare(*prepared);  // once is enough
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("'Prepared'"));

    source.PlayOneShot(prepared);
    source.SetClip(prepared);
    source.Play();
    // Both ways of playing are covered, one-shot and main clip. The count staying at 1 also shows
    // that a failed decode is not retried.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "a play of a prepared clip decoded it";

    source.PlayOneShot(unprepared);  // still decoded at its first play
    source.PlayOneShot(unprepared);
    // Two plays of the second clip add one warning to the earlier one, so its failure is
    // remembered too.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("'Unprepared'"));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(SdlAudioBackendTest, NoDeviceMeansOneLogLineAndSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(Audio::OpenDevice());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("runs silently"));
    // The fallback is a recording backend, so sources still report playing and requests can be
    // counted.
    ASSERT_NE(Audio::nullBackend(), nullptr);

    Scene scene;
    auto& music = scene.CreateObject("Music").AddComponent<AudioSource>();
    music.SetClip(AudioClip::Silent("Loop", 1.f));
    music.Play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(Audio::nullBackend()->Count(AudioEvent::Kind::Play), 1);
}

}  // namespace
}  // namespace hh
