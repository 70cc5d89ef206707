#include "app/BotPlayer.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "core/HideSetting.h"
#include "flow/GameManager.h"
#include "hideandseek/GameCharacter.h"
#include "hideandseek/HideObject.h"
#include "hideandseek/SafeTrigger.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/navigation/OffMeshLink.h"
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
constexpr float kStickReach = 110.f;  // pixels of drag that push the stick fully
constexpr float kArrived = 0.7f;      // world units from the hiding spot that count as there

glm::vec2 ScreenCenterOf(GameObject& o) {
    if (auto* rect = o.GetComponent<RectTransform>())
        return rect->ScreenRect().center();
    return glm::vec2(o.transform().position());
}

// The ground-plane direction of v, unit length (zero for a vertical or zero vector).
glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.f;
    float len = glm::length(v);
    return len > 1e-5f ? v / len : glm::vec3(0.f);
}

}  // namespace

BotPlayer::BotPlayer(Settings settings) : settings_(settings), rng_(settings.seed) {}

bool BotPlayer::Shown(const GameObject* o) {
    return o != nullptr && o->activeInHierarchy();
}

bool BotPlayer::Shown(const Component* c) {
    return c != nullptr && Shown(&c->gameObject());
}

std::string BotPlayer::PathOf(const GameObject& o) {
    std::string path = o.name();
    for (const Transform* t = o.transform().parent(); t != nullptr; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

float BotPlayer::GroundDistance(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    d.y = 0.f;
    return glm::length(d);
}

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

void BotPlayer::HoldToward(glm::vec3 direction) {
    Camera* camera = Camera::main();
    if (camera == nullptr)
        return;
    const glm::vec3 dir = Flat(direction);
    const glm::vec3 right = Flat(camera->transform().right());
    const glm::vec3 forward = Flat(camera->transform().forward());
    HoldStick({glm::dot(dir, right), glm::dot(dir, forward)});
}

void BotPlayer::ReleaseStick() {
    if (finger_ == Finger::Up)
        return;
    Input::InjectPointerUp(kFinger, stickCenter_);
    finger_ = Finger::Up;
}

bool BotPlayer::TapIfShown(const Ref<GameObject>& target) {
    if (!Shown(target.TryGet()))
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
            hunterOfferPlanned_ = Chance(settings_.hunterOfferChance);
        }
    }
    const bool reviveShown = WatchReviveOffer(gm);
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
        // The race's tip waits for a tap; a caught racer answers the revive offer.
        if (TapIfShown(targets_.raceTip))
            return;
        if (reviveShown) {
            OnReviveOffer();
            return;
        }
        OnRace(scene);
        return;
    }
    switch (gm.HideStage()) {
        case HideStage::RandomChoose:
            OnHunterOffer();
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
    if (Shown(targets_.shop.TryGet())) {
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
    if (player == nullptr || camera == nullptr || !Shown(targets_.joystick.TryGet()))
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
    HoldToward(to);
}

}  // namespace hh
