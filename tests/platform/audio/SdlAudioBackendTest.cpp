#include "platform/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
    void TearDown() override {
        Audio::CloseDevice();
        unsetenv("SDL_AUDIODRIVER");
    }
    LogCapture log;
};

TEST_F(SdlAudioBackendTest, DummyDevicePlaysLayersAndStops) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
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

    auto shot = AudioClip::Silent("Shot", 5.f);
    for (int i = 0; i < 40; ++i)  // more voices than the first channel allocation
        effects.PlayOneShot(shot);
    EXPECT_TRUE(effects.isPlaying());
    effects.SetVolume(0.3f);

    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(effects.isPlaying());
    effects.Stop();
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SdlAudioBackendTest, NoDeviceMeansOneLogLineAndSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(Audio::OpenDevice());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("runs silently"));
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
