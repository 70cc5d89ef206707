/*
 * Plays clips through two sources in a scene and checks both what was requested and what is still
 * audible as game time passes. The fixture installs a recording backend before it adds the
 * sources. Tests then act on the sources, advance time through scene frames, and read the outcome
 * from the backend's events, counts and audible clips. Because the clock moves by fixed steps,
 * clip endings can be checked without waiting.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

using Kind = AudioEvent::Kind;
constexpr double kDt = 1.0 / 60.0;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() : record(Audio::UseNullBackend()) {
        music = &scene.CreateObject("Music").AddComponent<AudioSource>();
        effects = &scene.CreateObject("Effects").AddComponent<AudioSource>();
        effects->SetVolume(0.8f);
    }

    void RunSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.75 s gives 45. A bare cast would
        // truncate and could lose a frame when the division lands just below an integer.
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5); ++i)
            scene.Frame(kDt);
    }

    void PlayMusic(const char* name, float seconds) {
        // This records a Stop even when nothing plays, so one call adds one Stop and one Play to
        // the counts checked below.
        music->Stop();
        // A new clip object is made per call, so two calls with the same name share the name but
        // not the clip.
        music->SetClip(AudioClip::Silent(name, seconds));
        music->SetLoop(true);
        music->SetVolume(0.5f);
        music->Play();
    }

    Scene scene;
    // The tests count events from zero, so they rely on this record being empty when the fixture
    // is built.
    NullAudioBackend& record;
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;
    std::shared_ptr<AudioClip> scream = AudioClip::Silent("Scream", 1.f);
    std::shared_ptr<AudioClip> victory = AudioClip::Silent("Victory", 2.f);
};

TEST_F(AudioSourceTest, NewMusicReplacesTheOldAndRestartsEvenWhenTheSame) {
    PlayMusic("Hide", 4.f);
    RunSeconds(10);  // loops past its length
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(record.AudibleClips(music->sourceId()), std::vector<std::string>{"Hide"});

    PlayMusic("Spinner", 4.f);
    EXPECT_EQ(record.AudibleClips(music->sourceId()), std::vector<std::string>{"Spinner"});
    PlayMusic("Spinner", 4.f);
    EXPECT_EQ(record.AudibleClips(music->sourceId()), std::vector<std::string>{"Spinner"});

    // One Play per PlayMusic call: repeating "Spinner" counts as a restart and is not skipped.
    ASSERT_EQ(record.Count(Kind::Play), 3);
    const AudioEvent& last = record.events().back();
    EXPECT_EQ(last.kind, Kind::Play);
    EXPECT_EQ(last.source, "Music");
    EXPECT_EQ(last.clip, "Spinner");
    EXPECT_TRUE(last.loop);
    EXPECT_FLOAT_EQ(last.volume, 0.5f);
    // No frame has run since the last play, so its timestamp must equal the current clock exactly.
    EXPECT_DOUBLE_EQ(last.time, scene.clock().time);
}

TEST_F(AudioSourceTest, OneShotsLayerAndEndAfterTheirLengthOnGameTime) {
    PlayMusic("Hide", 4.f);
    effects->PlayOneShot(scream);
    RunSeconds(0.5);
    effects->PlayOneShot(victory, 0.5f);
    EXPECT_EQ(record.AudibleClips(effects->sourceId()),
              (std::vector<std::string>{"Scream", "Victory"}));
    EXPECT_TRUE(music->isPlaying());  // other sources are untouched

    RunSeconds(0.75);  // the scream (1 s from t=0) is over, the victory (2 s from t=0.5) is not
    EXPECT_EQ(record.AudibleClips(effects->sourceId()), std::vector<std::string>{"Victory"});
    EXPECT_TRUE(effects->isPlaying());
    // The clock is now at 2.75 s, past the victory's end at 2.5 s.
    RunSeconds(1.5);
    EXPECT_FALSE(effects->isPlaying());

    EXPECT_EQ(record.Count(Kind::PlayOneShot), 2);
    // Here 0.8 from the fixture times the 0.5 passed in gives 0.4.
    EXPECT_FLOAT_EQ(record.events().back().volume, 0.4f);  // source volume x scale
    EXPECT_FALSE(record.events().back().loop);
}

TEST_F(AudioSourceTest, StopActsWhetherOrNotAnythingPlays) {
    PlayMusic("Hide", 4.f);
    effects->PlayOneShot(scream);
    effects->Stop();
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_TRUE(music->isPlaying());

    // Going quiet: the music is stopped, later stops still act, and no play is issued.
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    RunSeconds(1);
    music->Stop();
    // The three are one stop on effects and two on music, the second of them with nothing playing.
    EXPECT_EQ(record.Count(Kind::Stop), 3 + 1);  // PlayMusic stops before it plays
    EXPECT_EQ(record.Count(Kind::Play), 1);
    EXPECT_FALSE(music->isPlaying());

    // A source that is disabled falls silent without a request.
    PlayMusic("Hide", 4.f);
    music->SetEnabled(false);
    EXPECT_FALSE(music->isPlaying());
    music->Play();  // refused while disabled
    // The two PlayMusic calls account for both; the refused play leaves no event.
    EXPECT_EQ(record.Count(Kind::Play), 2);
}

TEST_F(AudioSourceTest, SourceWithoutClipPlaysNothingAndPlayOnAwakeStartsTheClip) {
    music->Play();
    effects->PlayOneShot(nullptr);
    EXPECT_TRUE(record.events().empty());

    // Creating the object inactive lets the clip and the flag be set first, so that SetActive is
    // the step that starts the play.
    GameObject& o = scene.CreateInactiveObject("Ambient");
    auto& ambient = o.AddComponent<AudioSource>();
    ambient.SetClip(AudioClip::Silent("Birds", 1.f));
    ambient.SetPlayOnAwake(true);
    o.SetActive(true);
    EXPECT_TRUE(ambient.isPlaying());
    EXPECT_EQ(record.Count(Kind::Play, "Birds"), 1);
}

}  // namespace
}  // namespace hh
