#pragma once
// A furnished room built in code for whole hide-and-seek rounds: an arrow with five
// characters around it (the player first), a ring of props on the "HideObject" layer, safe
// zones around the props' places, a ghost figure and an acting ghost per skin, the cameras,
// the joystick and the seek HUD on a canvas, and every manager and panel GameManager talks to.
// The publisher answers only when the test releases its answers. Fixed seed, 1/60 s frames,
// the silent audio backend that records what played.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GuideManager.h"
#include "core/SoundManager.h"
#include "flow/GameManager.h"
#include "hideandseek/GameBoss.h"
#include "hideandseek/GameCharacter.h"
#include "hideandseek/GameModeHideAndSeek.h"
#include "hideandseek/HideGameJoystick.h"
#include "hideandseek/HideObject.h"
#include "hideandseek/HunterCountDownPanel.h"
#include "hideandseek/SafeTrigger.h"
#include "hideandseek/SeekPanel.h"
#include "meta/SettlementPanel.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/scene/Scene.h"
#include "sdk/desktop/VRNNativeInterfaceSimulated.h"
#include "support/ManagerRig.h"
#include "support/ScratchDir.h"
#include "support/StrictLog.h"

namespace hh::test {

// The result panel, reduced to a record of what it was asked to show.
class RecordingSettlement : public SettlementPanel {
public:
    std::vector<std::string> shown;
    void OnHideSettlementAd(bool win) override { shown.push_back(win ? "hide win" : "hide lose"); }
    void OnSeekSettlementAd(bool win, int found) override {
        shown.push_back(std::string(win ? "seek win " : "seek lose ") + std::to_string(found));
    }
    void OnRaceSettlementAd(bool, int) override { shown.push_back("race"); }
};

// Which props a zone around a prop's place counts as safe.
enum class Zones {
    None,      // no safe zones
    Matching,  // every zone lists the prop that stands in it
    Crossed,   // every zone lists the next prop of the ring, not its own
    Mixed,     // props with an even index are listed by their zone, odd ones are not
};

struct RoomOptions {
    int props = 10;
    Zones zones = Zones::None;
    bool tutorialDone = true;
    int storedSkin = 0;
    int skins = 2;
};

class RoundFixture : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60.0;
    static constexpr int kCharacters = 5;
    static constexpr float kCircleRadius = 2.f;
    static constexpr float kRingRadius = 7.f;
    static constexpr float kPlayerSpeed = 4.f;
    static constexpr float kBossSpeed = 5.f;

    void SetUp() override;
    void TearDown() override;

    // Builds the room; the first frame runs every start hook and GameManager's GameEnter.
    void Build(RoomOptions options = {});

    // ---- Time ----
    void Run(int frames);
    void RunSeconds(double seconds) { Run(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Runs frames until done() holds, at most maxSeconds; true when it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);
    double Now() const { return scene->clock().time; }

    // ---- The round ----
    // Turns the arrow so that the 5 s spin ends on the character.
    void AimArrowAt(const GameCharacter& character);
    // InnerGameStart: the hide-and-seek root is activated and the round is set up.
    void StartRound();
    HideStage Stage() const { return gm->HideStage(); }
    // Starts a round whose arrow stops on the character and runs to the stage that follows
    // (Hide, or SeekCountDown for the player).
    void RunToRoleChosen(const GameCharacter& chosen);
    // ... then until every NPC has been sent to its prop's place.
    void RunToNpcsWalking();
    // ... then until the NPCs stand at their props' places.
    void RunToNpcsHidden();
    // ... then until the ghost comes in: at once through the hide panel's ready control, or
    // when the countdown runs out.
    void RunToGhostAppear(bool waitForTheCountdown = false);
    // Grab targets in the order the ghost went for them, until the round ends.
    std::vector<HideObject*> RunSearchToEnd();
    void ReleaseAds();

    // ---- Touches on the joystick (screen pixels) ----
    void TouchDown(glm::vec2 at = kStickTouch);
    void DragTo(glm::vec2 to);
    void TouchUp();
    // Holds the stick deflected by (h, v) in -1..1 for the given frames.
    void HoldStick(glm::vec2 axes, int frames);

    // ---- The hunter ----
    GameBoss& ActingGhost() const { return *mode->m_SelectionGhost; }
    float GhostYaw() const;
    float GhostPitch() const;  // signed, degrees; positive looks down
    // Turns the hunter's view with the stick until the aim is within tolerance of the prop.
    bool TurnToward(const HideObject& prop);
    // Turns toward the prop, lets go and waits for the guess to end (Seek or SeekSettlement).
    bool GuessAt(const HideObject& prop);

    // ---- Looking at things ----
    GameCharacter& Player() const { return *characters.front(); }
    std::vector<GameCharacter*> Npcs() const;
    static std::string Look(const HideObject& prop);  // name of the first material shown
    static bool ShownAsProp(const GameCharacter& c);
    std::string HideTimeText() const;
    int OneShots(const std::string& clip) const;
    std::optional<double> FirstOneShotTime(const std::string& clip) const;
    std::vector<std::string> Stages() const;  // HideStage names in the order they were set
    GameCharacter* OccupantOf(const HideObject& prop) const { return prop.GetCharacter(); }

    static constexpr glm::vec2 kStickTouch{270.f, 200.f};

    RoomOptions options;
    GameServices services;  // first in, last out
    StrictLog log;
    ScratchDir assets;
    PhysicsSettings savedPhysics;
    NullAudioBackend* audio = nullptr;
    Varno::VRNNativeInterfaceSimulated* publisher = nullptr;
    std::unique_ptr<Scene> scenePtr;
    Scene* scene = nullptr;

    GameManager* gm = nullptr;
    GuideManager* guide = nullptr;
    SoundManager* sound = nullptr;
    GameModeHideAndSeek* mode = nullptr;
    RecordingSettlement* settlement = nullptr;
    SeekPanel* seekPanel = nullptr;
    HunterCountDownPanel* countdown = nullptr;
    HideGameJoystick* joystick = nullptr;

    GameObject* root = nullptr;  // hide-and-seek root, carries the round controller
    GameObject* room = nullptr;
    GameObject* circle = nullptr;  // RandomRoleTrans
    GameObject* arrow = nullptr;
    GameObject* selection = nullptr;
    GameObject* disappearEffect = nullptr;
    GameObject* enterSkin = nullptr;
    GameObject* door = nullptr;
    GameObject* hideSettingObject = nullptr;
    GameObject* seekSettingObject = nullptr;
    GameObject* bossSpawn = nullptr;
    GameObject* seekSpawn = nullptr;
    GameObject* hideTip = nullptr;
    GameObject* guideStartPanel = nullptr;
    VirtualCamera* ghostSpawnCamera = nullptr;
    VirtualCamera* playerCamera = nullptr;
    VirtualCamera* ghostCamera = nullptr;
    std::vector<GameCharacter*> characters;  // m_AllPlayers order; the player first
    std::vector<HideObject*> props;          // m_OptionalObjs order
    std::vector<SafeTrigger*> zones;         // zone i stands around prop i's place
    std::vector<GameObject*> showModels;     // per skin
    std::vector<GameBoss*> ghosts;           // per skin

private:
    void BuildManagers();
    void BuildPanels();
    void BuildHud();
    void BuildRoom();
    void BuildCharacters();
    void BuildProps();
    void BuildGhosts();
    void BuildController();
    void WriteAssets();
    GameObject& Obj(const std::string& name, GameObject* parent = nullptr, bool active = true);
    GameObject& Rect(const std::string& name, GameObject& parent, glm::vec2 anchorMin,
                     glm::vec2 anchorMax, glm::vec2 size, bool active = true);

    glm::vec2 touch_{0.f};  // where the finger is
};

}  // namespace hh::test
