#include "app/BotPlayer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "core/GameManager.h"
#include "core/HideSetting.h"
#include "hideandseek/GameBoss.h"
#include "hideandseek/GameCharacter.h"
#include "hideandseek/GameModeHideAndSeek.h"
#include "hideandseek/HideObject.h"
#include "hideandseek/SafeTrigger.h"
#include "hideandseek/SeekPanel.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/math/MathUtil.h"
#include "platform/navigation/OffMeshLink.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "race/JumpTrigger.h"
#include "race/RacePlayer.h"

namespace hh {
namespace {

constexpr const char* kGameScene = "scenes/game.json";  // whose list the bot reads by default
constexpr int kFinger = 1;
constexpr float kStickReach = 110.f;   // pixels of drag that push the stick fully
constexpr float kArrived = 0.7f;       // world units from the hiding spot that count as there
constexpr float kAimTolerance = 14.f;  // pixels between crosshair and prop that fire a guess
constexpr double kAimPatience = 6.0;   // seconds on one target before trying another
constexpr float kNearestGuess = 5.f;   // world units: nearer props are out of the aim's reach
constexpr float kPadReach = 4.f;       // world z between a stuck racer and the pad it looks for

// On screen: there, and active with all its parents.
bool Shown(const GameObject* o) {
    return o != nullptr && o->activeInHierarchy();
}

template <class T>
bool Shown(const Ref<T>& target) {
    T* o = target.TryGet();
    return o != nullptr && Shown(&o->gameObject());
}

bool Shown(const Ref<GameObject>& target) {
    return Shown(target.TryGet());
}

// The object's path from the scene root, for finding it again in a later frame.
std::string PathOf(const GameObject& o) {
    std::string path = o.name();
    for (const Transform* t = o.transform().parent(); t != nullptr; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

glm::vec2 ScreenCenterOf(GameObject& o) {
    if (auto* rect = o.GetComponent<RectTransform>())
        return rect->ScreenRect().center();
    return glm::vec2(o.transform().position());
}

// The ground-plane distance between two points.
float GroundDistance(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    d.y = 0.f;
    return glm::length(d);
}

// The ground-plane direction of v, unit length (zero for a vertical or zero vector).
glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.f;
    float len = glm::length(v);
    return len > 1e-5f ? v / len : glm::vec3(0.f);
}

}  // namespace

BotPlayer::BotPlayer(Settings settings) : settings_(settings), rng_(settings.seed) {}

void BotPlayer::OnPhase(FramePhase phase, Scene& scene) {
    if (phase != FramePhase::EndOfFrame)
        return;
    now_ = scene.clock().time;
    if (failed_ || (!targetsFound_ && !FindTargets(scene)) || !GameManager::HasInstance())
        return;
    Decide(scene);
}

bool BotPlayer::FindTargets(Scene& scene) {
    std::vector<std::string> problems;
    const std::filesystem::path list = settings_.targetsFile.empty()
                                           ? BotTargets::ListFor(kGameScene, Resources::Root())
                                           : settings_.targetsFile;
    targets_ = BotTargets::Find(scene, list, problems);
    for (const std::string& problem : problems)
        Fail(problem);
    targetsFound_ = problems.empty();
    return targetsFound_;
}

void BotPlayer::Fail(const std::string& problem) {
    Debug::LogError("The bot cannot find " + problem);
    ReleaseStick();
    failed_ = true;
}

bool BotPlayer::Wait(double seconds) {
    busyUntil_ = now_ + seconds;
    return true;
}

// ---- Fingers ----

void BotPlayer::Tap(glm::vec2 point) {
    ReleaseStick();
    Input::InjectPointerDown(kFinger, point);
    Input::InjectPointerUp(kFinger, point);
}

void BotPlayer::HoldStick(glm::vec2 offset) {
    if (glm::length(offset) > 1.f)
        offset = glm::normalize(offset);
    if (finger_ == Finger::Up) {
        // Touch first and push from the next frame on: a move in the same frame would land
        // the touch itself somewhere else.
        Input::InjectPointerDown(kFinger, stickCenter_);
        finger_ = Finger::Joystick;
        return;
    }
    // Push relative to where the stick's background is on screen: it floats to the touch.
    glm::vec2 center = stickCenter_;
    if (Joystick* stick = targets_.joystick.TryGet())
        if (RectTransform* background = stick->background())
            center = background->ScreenPivot();
    Input::InjectPointerMove(kFinger, center + offset * kStickReach);
}

void BotPlayer::ReleaseStick() {
    if (finger_ == Finger::Up)
        return;
    Input::InjectPointerUp(kFinger, stickCenter_);
    finger_ = Finger::Up;
}

bool BotPlayer::TapIfShown(const Ref<GameObject>& target) {
    if (!Shown(target))
        return false;
    Tap(ScreenCenterOf(*target));
    return Wait(0.5);
}

// ---- What is on screen ----

void BotPlayer::Decide(Scene& scene) {
    GameManager& gm = GameManager::Instance();
    bool result = gm.SettlementUI->activeInHierarchy();
    if (inResult_ && !result)
        ++levelsCompleted_;
    // Give a new result a moment on screen (and the strip a few steps) before tapping.
    if (result && !inResult_)
        Wait(1.5);
    inResult_ = result;

    int stage = static_cast<int>(gm.HideStage());
    if (stage != lastStage_) {
        lastStage_ = stage;
        guessTarget_.clear();
        // A stick that was hidden meanwhile no longer holds this finger: lift and press anew.
        ReleaseStick();
        if (gm.HideStage() == HideStage::RandomChoose) {
            hideSpotChosen_ = false;
            guessesMade_ = 0;
            triedTargets_.clear();
        }
    }
    if (now_ < busyUntil_)
        return;
    if (TapIfShown(targets_.guideTip))
        return;
    if (result) {
        OnResult();
        return;
    }
    if (gm.MainUI->activeInHierarchy()) {
        OnHome();
        return;
    }
    if (gm.InnerType() == GameMode::Race) {
        // The race's tip waits for a tap; a caught racer takes the revive offer.
        if (TapIfShown(targets_.raceTip) || TapIfShown(targets_.reviveButton))
            return;
        OnRace(scene);
        return;
    }
    switch (gm.HideStage()) {
        case HideStage::RandomChoose:
            if (settings_.hunterOfferEvery > 0 &&
                levelsStarted_ % settings_.hunterOfferEvery == settings_.hunterOfferEvery - 1)
                TapIfShown(targets_.hunterButton);
            break;
        case HideStage::Hide:
            OnHide();
            break;
        case HideStage::Seek:
            OnSeek(scene);
            break;
        default:
            ReleaseStick();
            break;
    }
}

void BotPlayer::OnHome() {
    if (Shown(targets_.shop)) {
        OnShop();
        return;
    }
    if (MaybeVisitShop())
        return;
    if (TapIfShown(targets_.startPanel)) {
        ++levelsStarted_;
        Wait(3.0);  // the fade into the level
    }
}

void BotPlayer::OnResult() {
    bool useAd = settings_.adButtonEvery > 0 &&
                 resultsSeen_ % settings_.adButtonEvery == settings_.adButtonEvery - 1;
    for (const BotTargets::ResultPanel& panel : targets_.results) {
        GameObject* button = useAd ? panel.adButton.TryGet() : nullptr;
        if (!Shown(button))
            button = panel.plainButton.TryGet();
        if (!Shown(button))
            continue;
        Tap(ScreenCenterOf(*button));
        ++resultsSeen_;
        Wait(2.5);
        return;
    }
}

// ---- Racing ----

void BotPlayer::OnRace(Scene& scene) {
    if (!Shown(targets_.joystick)) {
        ReleaseStick();
        padTarget_.clear();
        return;
    }
    // Run down the course. When the racer makes no headway, it stands at a gap edge (steer
    // for the pad that crosses the gap) or behind an obstacle (sidestep for a moment).
    auto* racer = scene.FindObjectOfType<RacePlayer>();
    Camera* camera = Camera::main();
    if (racer == nullptr || camera == nullptr)
        return;
    glm::vec3 at = racer->transform().position();
    if (at.z > bestRaceZ_ + 0.3f || now_ - raceProgressAt_ > 30.0) {
        bestRaceZ_ = at.z;
        raceProgressAt_ = now_;
        padTarget_.clear();  // made headway: the pad, if any, did its work
    }
    if (now_ - raceProgressAt_ > 2.0 && now_ >= sidestepUntil_ && padTarget_.empty()) {
        if (GameObject* pad = PadAcrossGapAhead(scene, at)) {
            padTarget_ = PathOf(*pad);
        } else {
            sidestepUntil_ = now_ + 1.0;
            sidestepLeft_ = !sidestepLeft_;
            raceProgressAt_ = now_;
        }
    }
    GameObject* pad = padTarget_.empty() ? nullptr : scene.FindByPath(padTarget_);
    if (pad != nullptr) {
        glm::vec3 dir = Flat(pad->transform().position() - at);
        glm::vec3 right = Flat(camera->transform().right());
        glm::vec3 forward = Flat(camera->transform().forward());
        HoldStick({glm::dot(dir, right), glm::dot(dir, forward)});
    } else if (now_ < sidestepUntil_) {
        HoldStick({sidestepLeft_ ? -1.f : 1.f, 0.2f});
    } else {
        HoldStick({0.f, 1.f});
    }
}

// The jump pad nearest the racer whose landing lies ahead of it and which stands at the edge
// the racer has reached: its landing is beyond the racer, the pad itself not far behind or
// ahead.
GameObject* BotPlayer::PadAcrossGapAhead(Scene& scene, glm::vec3 at) {
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (JumpTrigger* pad : scene.FindObjectsOfType<JumpTrigger>()) {
        auto* link = pad->GetComponent<OffMeshLink>();
        if (link == nullptr || !link->endTransform)
            continue;
        const glm::vec3 p = pad->transform().position();
        if (link->endTransform->position().z <= at.z || std::abs(p.z - at.z) > kPadReach)
            continue;
        const float distance = GroundDistance(p, at);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &pad->gameObject();
        }
    }
    return best;
}

// ---- Hiding ----

glm::vec3 BotPlayer::ChooseHideSpot() {
    GameManager& gm = GameManager::Instance();
    GameCharacter* player = targets_.player.TryGet();
    HideSetting& setting = *gm.SceneSetting.HideSetting_;
    // A safe zone that accepts the player's prop, if there is one.
    if (player != nullptr) {
        if (HideObject* prop = player->m_HideObj.TryGet()) {
            for (SafeTrigger* zone : setting.gameObject().GetComponentsInChildren<SafeTrigger>()) {
                for (const Ref<GameObject>& listed : zone->safeList)
                    if (listed.TryGet() == &prop->gameObject())
                        return zone->transform().position();
            }
        }
    }
    // Otherwise next to one of the room's props.
    const auto& props = setting.m_OptionalObjs;
    if (props.empty())
        return player ? player->transform().position() : glm::vec3(0.f);
    const auto& pick = props[rng_.Below(static_cast<uint32_t>(props.size()))];
    return pick->GetOriginalPos() + glm::vec3(0.8f, 0.f, 0.f);
}

void BotPlayer::OnHide() {
    GameCharacter* player = targets_.player.TryGet();
    Camera* camera = Camera::main();
    if (player == nullptr || camera == nullptr || !Shown(targets_.joystick))
        return;
    if (!hideSpotChosen_) {
        hideSpot_ = ChooseHideSpot();
        hideSpotChosen_ = true;
    }
    glm::vec3 to = hideSpot_ - player->transform().position();
    to.y = 0.f;
    if (glm::length(to) < kArrived) {
        ReleaseStick();  // stand still: the player turns into the prop
        return;
    }
    glm::vec3 dir = Flat(to);
    glm::vec3 right = Flat(camera->transform().right());
    glm::vec3 forward = Flat(camera->transform().forward());
    HoldStick({glm::dot(dir, right), glm::dot(dir, forward)});
}

// ---- Hunting ----

GameObject* BotPlayer::ChooseGuess() {
    GameManager& gm = GameManager::Instance();
    Camera* camera = Camera::main();
    SeekPanel* seek = targets_.seekPanel.TryGet();
    if (camera == nullptr || seek == nullptr)
        return nullptr;
    glm::vec2 cross(seek->transform().position());
    glm::vec3 eye = camera->transform().position();
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Ref<HideObject>& prop : gm.SceneSetting.HideSetting_->m_OptionalObjs) {
        GameObject& o = prop->gameObject();
        if (!o.activeInHierarchy() || triedTargets_.count(o.name()))
            continue;
        // Props close to the hunter are out of the aim's reach (it pitches 40 degrees).
        if (GroundDistance(o.transform().position(), eye) < kNearestGuess)
            continue;
        glm::vec3 s = camera->WorldToScreenPoint(o.transform().position() + glm::vec3(0, 0.4f, 0));
        if (s.z <= 0.f)
            continue;  // behind the view
        // Prefer props near the crosshair, with a little seeded variety.
        float score = glm::length(glm::vec2(s) - cross) + 120.f * float(rng_.UnitInclusive());
        if (score < bestScore) {
            bestScore = score;
            best = &o;
        }
    }
    return best;
}

void BotPlayer::OnSeek(Scene& scene) {
    SeekPanel* seekObj = targets_.seekPanel.TryGet();
    Camera* camera = Camera::main();
    if (seekObj == nullptr || camera == nullptr || !Shown(targets_.joystick))
        return;
    if (seekObj->m_IsSliding) {
        ReleaseStick();  // hands off while the guess slider fills
        return;
    }
    GameObject* target = guessTarget_.empty() ? nullptr : scene.FindByPath(guessTarget_);
    if (target != nullptr && now_ - aimStart_ > kAimPatience) {
        triedTargets_.insert(target->name());  // out of reach: try another one
        target = nullptr;
    }
    if (target == nullptr || !target->activeInHierarchy()) {
        target = ChooseGuess();
        if (target == nullptr) {
            triedTargets_.clear();  // every prop tried: start over
            guessTarget_.clear();
            return;
        }
        guessTarget_ = PathOf(*target);
        aimStart_ = now_;
    }
    // Turn toward the prop first, then tilt until the crosshair rests on it.
    GameBoss& hunter = *GameManager::Instance().HideAndSeek->m_SelectionGhost;
    glm::vec3 d = target->transform().position() - hunter.transform().position();
    float wanted = glm::degrees(std::atan2(d.x, d.z));
    float yaw = MathUtil::WrapAngle(hunter.transform().localEulerAngles().y);
    float turn = MathUtil::WrapAngle(wanted - yaw);
    glm::vec2 cross(seekObj->transform().position());
    glm::vec3 s =
        camera->WorldToScreenPoint(target->transform().position() + glm::vec3(0, 0.3f, 0));
    float tilt = s.y - cross.y;  // positive: the prop is above the crosshair
    // A stick that stopped answering (it was hidden under the finger) gets a fresh touch.
    if (std::abs(turn - lastTurn_) > 0.01f || std::abs(tilt - lastTilt_) > 0.05f ||
        finger_ == Finger::Up)
        lastTurnChange_ = now_;
    lastTurn_ = turn;
    lastTilt_ = tilt;
    if (finger_ == Finger::Joystick && now_ - lastTurnChange_ > 0.5) {
        ReleaseStick();
        lastTurnChange_ = now_;
        return;
    }
    // A person sees when the crosshair rests on a prop; the bot looks along the same line.
    RaycastHit hit;
    int props = LayerMask::GetMask({"HideObject"});
    if (finger_ == Finger::Joystick &&
        Physics::Raycast(camera->ScreenPointToRay(cross), hit, Physics::kInfinity, props) &&
        hit.gameObject() != nullptr && hit.gameObject()->activeInHierarchy() &&
        !triedTargets_.count(hit.gameObject()->name())) {
        ReleaseStick();  // let go on the prop: the guess slider starts
        ++guessesMade_;
        triedTargets_.insert(hit.gameObject()->name());
        guessTarget_.clear();
        Wait(1.4);
        return;
    }
    if (std::abs(turn) > 1.5f) {
        HoldStick({turn > 0.f ? (std::abs(turn) < 6.f ? 0.3f : 1.f)
                              : (std::abs(turn) < 6.f ? -0.3f : -1.f),
                   0.f});
        return;
    }
    if (std::abs(tilt) > kAimTolerance) {
        HoldStick({0.f, tilt > 0.f ? 0.3f : -0.3f});
        return;
    }
    if (finger_ == Finger::Joystick) {
        ReleaseStick();  // let go on the prop: the guess slider starts
        ++guessesMade_;
        triedTargets_.insert(target->name());
        guessTarget_.clear();
        Wait(1.4);
        return;
    }
    HoldStick({0.f, 0.f});  // touch, so that the next release counts
}

}  // namespace hh
