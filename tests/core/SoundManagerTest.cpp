// Three channels under one persisted mute switch.
#include "CoreFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace hh::test {
namespace {

using SoundManagerTest = CoreFixture;

// Asks the audio backend which clips are sounding on one source, so the tests check what would be
// heard and not what the manager remembers.
std::vector<std::string> Audible(NullAudioBackend* audio, const Ref<AudioSource>& s) {
    return audio->AudibleClips(s->sourceId());
}

// A second track replaces the first on the music source, while two effects on the effect source
// sound together.
TEST_F(SoundManagerTest, MusicIsReplacedAndEffectsLayer) {
    Build();
    sound->PlayBgmByName("躲藏阶段BGM");
    sound->PlayBgmByName("转盘");
    EXPECT_EQ(Audible(audio, sound->bgmAudioSource), (std::vector<std::string>{"转盘"}));
    EXPECT_TRUE(sound->bgmAudioSource->loop());
    EXPECT_EQ(sound->bgmAudioSource->volume(), 0.5f);
    sound->PlayAudioByName("变身");
    sound->PlayAudioByName("胜利");
    EXPECT_EQ(Audible(audio, sound->audioSource).size(), 2u);
}

TEST_F(SoundManagerTest, MutingStopsMusicAtOnceAndPersists) {
    Build();
    sound->PlayBgmByName("躲藏阶段BGM");
    sound->Mute(true);
    // Muting has to silence the track already playing, not just refuse new ones.
    EXPECT_TRUE(Audible(audio, sound->bgmAudioSource).empty());
    EXPECT_EQ(PlayerPrefs::GetInt("Mute"), 1);
    // Starts the count afresh, so the Play event from before the mute is left out.
    audio->ClearEvents();
    sound->PlayAudioByName("变身");
    sound->PlayBgmByName("转盘");
    // Music is counted as Play and effects as PlayOneShot, so both kinds are needed to prove
    // silence.
    EXPECT_EQ(audio->Count(AudioEvent::Kind::Play) + audio->Count(AudioEvent::Kind::PlayOneShot),
              0);
    sound->StopBgm();  // stops still act while muted
    EXPECT_EQ(audio->Count(AudioEvent::Kind::Stop), 1);
    sound->Mute(false);
    EXPECT_EQ(PlayerPrefs::GetInt("Mute"), 0);
    // The track requested while muted is not remembered, and the one stopped by muting does not
    // resume.
    EXPECT_TRUE(Audible(audio, sound->bgmAudioSource).empty());  // silent until the next track
}

TEST_F(SoundManagerTest, MutedAtStartShowsTheOffButtonAndPlaysNothing) {
    // Has to be stored before Build, as the switch and its two buttons take their state from it at
    // the start.
    PlayerPrefs::SetInt("Mute", 1);
    Build();
    EXPECT_TRUE(sound->IsMuted);
    EXPECT_FALSE(sound->VoiceOnBtn->activeSelf());
    EXPECT_TRUE(sound->VoiceOffBtn->activeSelf());
    audio->ClearEvents();
    sound->PlayAudioByName("胜利");
    EXPECT_EQ(audio->Count(AudioEvent::Kind::PlayOneShot), 0);
}

TEST_F(SoundManagerTest, MissingClipPlaysNothingAndTheGameGoesOn) {
    Build();
    // Clip names are looked up below "Sound/". A missing one is logged under that path and the
    // call returns without playing.
    log.Expect("'Sound/no such sound'");
    sound->PlayAudioByName("no such sound");
    EXPECT_TRUE(Audible(audio, sound->audioSource).empty());
}

}  // namespace
}  // namespace hh::test

namespace hh::test {
namespace {

// A button on a real canvas, tapped through the input layer as a finger would.
struct TapSoundTest : SoundManagerTest {
    Button* button = nullptr;
    void BuildWithButton() {
        Build();
        GameObject& canvas = Obj("TapCanvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        GameObject& o = Obj("Button", &canvas);
        auto& rt = o.AddComponent<RectTransform>();
        // Large enough to cover the middle of the screen, which is where Tap presses.
        rt.SetSizeDelta({400, 200});
        o.AddComponent<Image>();
        button = &o.AddComponent<Button>();
        Run(1);
    }
    // Presses and releases at the same point with frames in between, since the input layer and the
    // button react as frames run.
    void Tap() {
        const glm::vec2 at{Screen::width() / 2.f, Screen::height() / 2.f};
        Input::InjectPointerDown(0, at);
        Run(3);
        Input::InjectPointerUp(0, at);
        Run(1);
    }
    // Counts since the last ClearEvents, so results add up over several taps.
    int Played(const char* name) { return audio->Count(AudioEvent::Kind::PlayOneShot, name); }
};

TEST_F(TapSoundTest, EveryTapClicksOnceAndADeniedTapBuzzesInstead) {
    BuildWithButton();
    Tap();
    Tap();
    EXPECT_EQ(Played(SoundManager::kClick), 2);
    // The denial comes from inside the click's own listener. The click sound must therefore be
    // settled after the listeners have run, or this tap would play both.
    button->onClick().AddListener([this] { button->Deny(); });
    Tap();
    EXPECT_EQ(Played(SoundManager::kClick), 2);
    EXPECT_EQ(Played(SoundManager::kDenied), 1);
}

TEST_F(TapSoundTest, TapsAreSilentWhileTheSoundIsOff) {
    BuildWithButton();
    sound->Mute(true);
    // Clears earlier events so that only the tap counts.
    audio->ClearEvents();
    Tap();
    EXPECT_EQ(audio->Count(AudioEvent::Kind::PlayOneShot), 0);
}

}  // namespace
}  // namespace hh::test
