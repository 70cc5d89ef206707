// Three channels under one persisted mute switch.
#include "CoreFixture.h"
#include "platform/audio/AudioSource.h"

namespace hh::test {
namespace {

using SoundManagerTest = CoreFixture;

std::vector<std::string> Audible(NullAudioBackend* audio, const Ref<AudioSource>& s) {
    return audio->AudibleClips(s->sourceId());
}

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
    EXPECT_TRUE(Audible(audio, sound->bgmAudioSource).empty());
    EXPECT_EQ(PlayerPrefs::GetInt("Mute"), 1);
    audio->ClearEvents();
    sound->PlayAudioByName("变身");
    sound->PlayBgmByName("转盘");
    EXPECT_EQ(audio->Count(AudioEvent::Kind::Play) + audio->Count(AudioEvent::Kind::PlayOneShot),
              0);
    sound->StopBgm();  // stops still act while muted
    EXPECT_EQ(audio->Count(AudioEvent::Kind::Stop), 1);
    sound->Mute(false);
    EXPECT_EQ(PlayerPrefs::GetInt("Mute"), 0);
    EXPECT_TRUE(Audible(audio, sound->bgmAudioSource).empty());  // silent until the next track
}

TEST_F(SoundManagerTest, MutedAtStartShowsTheOffButtonAndPlaysNothing) {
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
    log.Expect("'Sound/no such sound'");
    sound->PlayAudioByName("no such sound");
    EXPECT_TRUE(Audible(audio, sound->audioSource).empty());
}

}  // namespace
}  // namespace hh::test
