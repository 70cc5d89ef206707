#pragma once
// BotPlayer: a built-in player for headless runs and demos. It looks at the screen and the
// scene the way a person would (what panel is up, where things are on screen) and acts only
// through the input layer: taps, drags of the joystick, releases. It never calls game
// operations. Decisions are made at the end of a frame; the injected input applies at the
// next frame's start.
//
// What it looks at and taps is found once, at the end of the first frame (BotTargets). When
// something cannot be found, each missing target is one error line ("The bot cannot find the
// map shop button: ..."), the bot does nothing more and failed() turns true: runs with the bot
// end and fail then.

#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/BotTargets.h"
#include "platform/random/Pcg32.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"

namespace hh {

class Component;
class GameManager;
class GameObject;
class FieldOfView;
class JumpTrigger;
class RaceGhostMarker;
class RacePlayer;
class Scene;

class BotPlayer : public SceneSystem {
public:
    // The chances of the bot's seeded choices, from 0 (never) to 1 (always). Over many levels
    // every button of every result card and of the two offers gets pressed.
    struct Settings {
        unsigned seed = 1;
        // A result card's advertisement button instead of its plain one.
        double resultAdChance = 0.5;
        // The hunter offer at the start of a hide-and-seek level, once per level.
        double hunterOfferChance = 0.25;
        // The revive offer of a caught racer; otherwise it closes the offer or lets it run out.
        double reviveChance = 0.75;
        // A look the racer does not hide from: a player is caught now and then, which plays
        // the revive offer.
        double carelessLookChance = 0.1;
        // The scene generator's list of the buttons no type tells apart (BotTargets::ListFor);
        // empty: the game scene's list.
        std::filesystem::path targetsFile = {};
    };

    explicit BotPlayer(Settings settings);

    // Levels whose result has been collected (the result panel closed again).
    int levelsCompleted() const { return levelsCompleted_; }
    // Something the bot needs is not in the scene (logged); it has stopped playing.
    bool failed() const { return failed_; }

    int Order() const override { return SystemOrder::kPlayer; }
    void OnPhase(FramePhase phase, Scene& scene) override;

private:
    enum class Finger { Up, Joystick };

    bool FindTargets(Scene& scene);
    void Fail(const std::string& problem);
    void Decide(Scene& scene);
    void OnHome();
    void OnHide();
    void OnSeek(Scene& scene);
    // Result cards and the two offers (BotPlayerOffers.cpp).
    void OnResult();
    void OnHunterOffer();
    bool WatchReviveOffer(const GameManager& gm);
    void OnReviveOffer();
    enum class ReviveAnswer { Take, Close, RunOut };
    ReviveAnswer GiveUpAnswer();
    bool Chance(double p);
    void Press(GameObject& button);
    // Racing (BotPlayerRace.cpp).
    struct Obstacle {
        glm::vec2 center;  // world x, z
        glm::vec2 half;    // half its size along x, z
        bool blocksSight = false;
    };
    void OnRace(Scene& scene);
    RacePlayer* Racer(Scene& scene);
    void LookAtCourse(Scene& scene);
    bool GhostAboutToLook() const;
    double SecondsBeforeTheScan() const;
    bool ChooseRaceHideSpot(glm::vec3 at, glm::vec3& spot) const;
    bool FinishBeforeTheScan(const RacePlayer& racer) const;
    bool GapBetween(float z0, float z1) const;
    const JumpTrigger* PadAhead(glm::vec3 at, float reach) const;
    glm::vec3 Around(glm::vec3 at, glm::vec3 way) const;
    // Shop visits (BotPlayerShop.cpp).
    enum class Errand { Buy, Watch, Choose };
    struct ShopRowView {
        Ref<ShopRow> row;
        int price = 0;          // shown on a gold-locked row
        bool adLocked = false;  // shows its advertisement progress
        bool unlocked = false;
        bool chosen = false;
    };
    bool MaybeVisitShop();
    void OnShop();
    std::vector<ShopRowView> ReadShopRows(int page);
    int ReadGold() const;
    bool TapIfShown(const Ref<GameObject>& target);

    void Tap(glm::vec2 point);
    void HoldStick(glm::vec2 offset);
    // Pushes the stick so that the figure runs along this world direction.
    void HoldToward(glm::vec3 direction);
    void ReleaseStick();
    glm::vec3 ChooseHideSpot();
    GameObject* ChooseGuess();  // hunting: BotPlayerSeek.cpp
    bool Wait(double seconds);

    // What the bot sees. On screen: there, and active with all its parents.
    static bool Shown(const GameObject* o);
    static bool Shown(const Component* c);
    // The object's path from the scene root, for finding it again in a later frame.
    static std::string PathOf(const GameObject& o);
    // The ground-plane distance between two points.
    static float GroundDistance(glm::vec3 a, glm::vec3 b);

    Settings settings_;
    BotTargets targets_;
    bool targetsFound_ = false;
    bool failed_ = false;
    Pcg32 rng_;
    int levelsCompleted_ = 0;
    int levelsStarted_ = 0;
    bool inResult_ = false;
    bool hunterOfferPlanned_ = false;  // this level's offer is to be taken (once)
    bool reviveShown_ = false;         // the revive offer was on screen at the last look
    bool reviveAsked_ = false;         // this race's revive advertisement was asked for
    ReviveAnswer reviveAnswer_ = ReviveAnswer::Take;
    Finger finger_ = Finger::Up;
    glm::vec2 stickCenter_{270.f, 260.f};
    bool hideSpotChosen_ = false;
    glm::vec3 hideSpot_{0.f};
    std::string guessTarget_;
    int guessesMade_ = 0;
    std::set<std::string> triedTargets_;
    double aimStart_ = 0.0;
    float lastTurn_ = 0.f;
    float lastTilt_ = 0.f;
    Ref<RacePlayer> racer_;  // the scene's one racer, looked up again when it is gone or off
    Ref<FieldOfView> vision_;
    Ref<RaceGhostMarker> ghostMarker_;
    std::vector<Obstacle> obstacles_;
    std::vector<Ref<JumpTrigger>> pads_;
    double courseSeenAt_ = -1e9;
    bool hideSpotFound_ = false;
    float bestRaceZ_ = -1e9f;  // the farthest the racer got while running, and when
    double raceProgressAt_ = 0.0;
    double sidestepUntil_ = 0.0;
    bool sidestepLeft_ = false;
    bool alarmHeard_ = false;  // the warning of the coming look was on at the last look
    bool careless_ = false;    // this look the racer runs on in the open
    glm::vec3 raceHideSpot_{0.f};
    double lastTurnChange_ = 0.0;
    double now_ = 0.0;
    double busyUntil_ = 0.0;
    int lastStage_ = -1;
    int shopPlannedFor_ = 0;  // levelsStarted_ when the last visit was planned
    int watchVisits_ = 0;     // visits to watch or choose: the shops take turns
    int shopPage_ = 0;        // 0 ghost skins, 1 maps
    Errand errand_ = Errand::Choose;
    bool shopActed_ = false;
    bool goldRowLocked_[2] = {true, true};  // as last seen in each shop
};

}  // namespace hh
