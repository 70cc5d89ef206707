/*
 * The fakes derive from the real controllers and panels and override calls the game flow makes,
 * most of them adding one line of text to a shared list. The two mode controllers and the seek
 * panel also replace their frame callbacks, so no real round, race or panel code runs by itself. A
 * test stores its preferences, calls Build, drives gm and then compares the call list, the shown
 * objects and the event log. The calls pointer starts null and is used unchecked, so it must be
 * set before a recording fake is called.
 */
#pragma once
// A small game scene built in code for the core's behaviour tests: every object GameManager
// talks to, with recording stand-ins for the mode controllers and the result panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GuideManager.h"
#include "core/HeadPanel.h"
#include "core/HideSetting.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/TransitionPanel.h"
#include "flow/GameManager.h"
#include "hideandseek/GameModeHideAndSeek.h"
#include "hideandseek/SeekPanel.h"
#include "meta/HideSettlementWinMultiple.h"
#include "meta/SettlementPanel.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/log/EventLog.h"
#include "platform/prefs/MemoryKeyValueStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/GameModeRace.h"
#include "sdk/VarnoSDKManager.h"
#include "sdk/config/StaticOtherConfig.h"
#include "sdk/desktop/VRNNativeInterfaceSimulated.h"
#include "sdk/facade/VRNSDKCallback.h"
#include "sdk/native/Loom.h"
#include "support/ManagerRig.h"
#include "support/StrictLog.h"

namespace hh::test {

using Calls = std::vector<std::string>;

class FakeHideAndSeek : public GameModeHideAndSeek {
public:
    Calls* calls = nullptr;
    void BeginSeek() override { calls->push_back("BeginSeek"); }
    // The argument becomes part of the text, as in "MoveToSeek Room0", and a null prop is written
    // as "none", so one string comparison covers both the call and what it was given.
    void MoveToSeek(GameObject* prop) override {
        calls->push_back("MoveToSeek " + (prop ? prop->name() : std::string("none")));
    }
    void OnHunterAdCallback(bool earned) override {
        calls->push_back(std::string("OnHunterAdCallback ") + (earned ? "true" : "false"));
    }

protected:
    // A stand-in: it records that the round started and runs none of the round itself.
    void OnEnable() override { calls->push_back("round starts"); }
    void Update() override {}
    void FixedUpdate() override {}
};

// Records the bare name of each stage method. A test that compares the whole list therefore also
// shows that no other recorded method ran.
class FakeRace : public GameModeRace {
public:
    Calls* calls = nullptr;
    void OnPrepareStage() override { calls->push_back("OnPrepareStage"); }
    void OnMovingStage() override { calls->push_back("OnMovingStage"); }
    void OnFindStage() override { calls->push_back("OnFindStage"); }
    void OnGrabStage() override { calls->push_back("OnGrabStage"); }
    void OnWaitReplay() override { calls->push_back("OnWaitReplay"); }
    void OnSettlementStage() override { calls->push_back("OnSettlementStage"); }
    void RaceGameHide() override { calls->push_back("RaceGameHide"); }
    void CloseReviveOffer() override { calls->push_back("CloseReviveOffer"); }

protected:
    // A stand-in: none of the race itself runs.
    void Start() override {}
    // Unlike in FakeHideAndSeek, being enabled records nothing, so switching the race on adds no
    // entry to the list.
    void OnEnable() override {}
    void Update() override {}
    void FixedUpdate() override {}
};

class FakeSeekPanel : public SeekPanel {
public:
    Calls* calls = nullptr;
    // The fixed point that GetSeekRayPos hands out; a test can change it to aim elsewhere.
    glm::vec3 aim{270.f, 480.f, 0.f};
    glm::vec3 GetSeekRayPos() override { return aim; }
    void ChangeSeekSlider(bool start) override {
        calls->push_back(std::string("ChangeSeekSlider ") + (start ? "true" : "false"));
    }
    void OnFind(int attempt, bool found) override {
        calls->push_back("OnFind " + std::to_string(attempt) + (found ? " found" : " missed"));
    }
    void ShowFindImg(bool found) override {
        calls->push_back(std::string("ShowFindImg ") + (found ? "true" : "false"));
    }

protected:
    // A stand-in: the panel's own children are not built.
    void Awake() override {}
    void OnEnable() override {}
    void Update() override {}
};

// Replaces the settlement calls that come with an ad and the race payout. OnHideSettlement and
// OnSeekSettlement are not overridden, so their real bookkeeping can be tested through this class.
class FakeSettlement : public SettlementPanel {
public:
    Calls* calls = nullptr;
    int raceCoins = 0;
    void OnHideSettlementAd(bool win) override {
        calls->push_back(std::string("OnHideSettlementAd ") + (win ? "win" : "lose"));
    }
    void OnSeekSettlementAd(bool win, int found) override {
        calls->push_back(std::string("OnSeekSettlementAd ") + (win ? "win " : "lose ") +
                         std::to_string(found));
    }
    void OnRaceSettlementAd(bool win, int caught) override {
        calls->push_back(std::string("OnRaceSettlementAd ") + (win ? "win " : "lose ") +
                         std::to_string(caught));
    }
    // A loss pays 200 and a win adds 100 for each of raceCoins; an ad doubles the sum. With
    // raceCoins at 3, a win with an ad gives (200 + 300) * 2 = 1000.
    int GetRaceCoinNum(bool win, bool withAd) override {
        int gold = win ? 200 + 100 * raceCoins : 200;
        return withAd ? gold * 2 : gold;
    }
};

class FakeMultiplier : public HideSettlementWinMultiple {
public:
    int shown = 4;
    // Pays 300 times the multiplier in shown, 1200 for the default 4, so the payout does not
    // depend on where a moving strip stops.
    int OnAdBtnClick() override { return 300 * shown; }
};

struct CoreFixture : testing::Test {
    GameServices services;  // first in, last out
    Calls calls;
    StrictLog log;
    std::unique_ptr<Scene> scenePtr;
    // The raw pointers from here on own nothing. Those into the scene are null until Build and
    // dangle once scenePtr is reset; audio and publisher come from services and are set in SetUp.
    Scene* scene = nullptr;
    GameManager* gm = nullptr;
    FakeHideAndSeek* hideAndSeek = nullptr;
    FakeRace* race = nullptr;
    FakeSeekPanel* seekPanel = nullptr;
    FakeSettlement* settlement = nullptr;
    FakeMultiplier* multiplier = nullptr;
    HeadPanel* head = nullptr;
    TransitionPanel* transition = nullptr;
    SoundManager* sound = nullptr;
    GuideManager* guide = nullptr;
    SceneManager* maps = nullptr;
    NullAudioBackend* audio = nullptr;
    Varno::VRNNativeInterfaceSimulated* publisher = nullptr;

    void SetUp() override;
    void TearDown() override;

    // Builds the scene; the first frame runs GameManager's Start (GameEnter).
    void Build();
    GameObject& Obj(const std::string& name, GameObject* parent = nullptr, bool active = true);
    void Run(int frames);
    // Converts to whole frames at 60 a second, so half a second is 30. Adding 0.5 rounds to the
    // nearest frame, as the cast alone would drop one when the product falls just short.
    void RunSeconds(double seconds) { Run(static_cast<int>(seconds * 60.0 + 0.5)); }
    // The path must exist, as the result is dereferenced without a check.
    GameObject& Find(const std::string& path) { return *scene->FindByPath(path); }
    // Reads the object's own flag, so an object can count as shown while its parent is hidden.
    bool Shown(const std::string& path) { return Find(path).activeSelf(); }
    std::vector<std::string> Events() { return EventLog::Recorded(); }
    void FinishTutorial() { PlayerPrefs::SetInt("Guidestage", 16); }
    void SetAds(Varno::SimulatedAdOutcome outcome) { publisher->SetRewardedOutcome(outcome); }
    // The publisher answers what it was asked; the next frame hands the answers to the game.
    // Repeats while answers lead to new requests (a failed reward falls back to an
    // interstitial).
    void SettleAds() {
        // The bound is fixed and there is no early exit: a chain of up to five requests is
        // answered, and the scene always moves on by five frames.
        for (int i = 0; i < 5; ++i) {
            publisher->ReleaseAnswers();
            Run(1);
        }
    }
};

}  // namespace hh::test
