#pragma once
// A small race built in code: a walkable 20 x 80 floor with a navigation mesh, the player's
// racer at the origin with its finish 40 ahead, NPC racers and walls where a test puts them,
// the ghost beside the course at x = -14 looking across it (+x) with its vision cone at 0.6,
// the race HUD, a full-screen touch stick, the three race cameras and the managers the race
// talks to (game flow, sound, tutorial, a simulated publisher that answers when told).
// Fixed seed, 1/60 s frames, the silent audio backend, the real animator controllers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GuideManager.h"
#include "core/SoundManager.h"
#include "flow/GameManager.h"
#include "hideandseek/FieldOfView.h"
#include "hideandseek/HideGameJoystick.h"
#include "meta/SettlementPanel.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "race/GameModeRace.h"
#include "race/RaceBoss.h"
#include "race/RaceGamePanel.h"
#include "race/RaceNpc.h"
#include "race/RacePlayer.h"
#include "sdk/desktop/VRNNativeInterfaceSimulated.h"
#include "support/ManagerRig.h"
#include "support/StrictLog.h"

namespace hh::test {

class RecordingSettlement : public SettlementPanel {
public:
    std::vector<std::string> shown;
    void OnRaceSettlementAd(bool win, int caught) override {
        shown.push_back(std::string(win ? "win " : "lose ") + std::to_string(caught));
    }
};

class RaceFixture : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60.0;
    static constexpr int kObstacleLayer = 8;
    static constexpr int kRacerLayer = 9;
    static constexpr float kFinishZ = 40.f;

    void SetUp() override;
    void TearDown() override;

    GameObject& Obj(const std::string& name, GameObject* parent = nullptr, bool active = true);
    // Racers and walls join the course until Build; the NPCs' finish markers are where they
    // stand unless given.
    RaceNpc& Npc(const std::string& name, glm::vec3 position);
    void SetNpcTarget(RaceNpc& npc, glm::vec3 finish);
    GameObject& Wall(const std::string& name, glm::vec3 center, glm::vec3 size);
    // A walkable box; without any, Build lays a 20 x 80 floor from z = -15 to 65.
    GameObject& Floor(glm::vec3 center, glm::vec3 size);
    // Wires the controller, makes the navigation mesh and runs one frame.
    void Build();

    void Run(int frames);
    void RunSeconds(double seconds) { Run(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Runs until the race stage is `stage` (at most maxSeconds); the game time it took.
    double RunUntilStage(RaceStage stage, double maxSeconds = 30.0);
    double Now() const { return scene->clock().time; }
    RaceStage Stage() const { return gm->RaceStage(); }
    void SetStage(RaceStage stage) { gm->SetRaceStage(stage); }
    // Starts the race and runs through Prepare into Moving.
    void StartRace();

    // The touch stick: a finger down in the middle of the screen and moved by `offset`
    // pixels (up is +y); Release lifts it.
    void Hold(glm::vec2 offset);
    void Release();

    // The publisher answers its pending requests; the next frame hands the answers over.
    void SettleAds();
    void SetAds(Varno::SimulatedAdOutcome outcome) { publisher->SetRewardedOutcome(outcome); }

    // Game times at which the sound played (one-shot or on a channel).
    std::vector<double> Plays(const std::string& clip) const;
    int OneShots(const std::string& clip) const;
    // A line of the run's event log (stages, ads, analytics) contains text.
    bool Logged(const std::string& text) const;

    GameServices services;  // first in, last out
    StrictLog log;
    NullAudioBackend* audio = nullptr;
    Varno::VRNNativeInterfaceSimulated* publisher = nullptr;
    std::unique_ptr<Scene> scenePtr;
    Scene* scene = nullptr;
    GameManager* gm = nullptr;
    GuideManager* guide = nullptr;
    RecordingSettlement* settlement = nullptr;
    GameObject* course = nullptr;  // inactive until Build
    GameModeRace* race = nullptr;
    RacePlayer* player = nullptr;
    RaceBoss* boss = nullptr;
    FieldOfView* cone = nullptr;
    RaceGamePanel* hud = nullptr;
    HideGameJoystick* stick = nullptr;
    Button* reviveButton = nullptr;
    std::vector<RaceNpc*> npcs;
    std::vector<Transform*> npcTargets;
    int floors = 0;
};

}  // namespace hh::test
