// The bot as the hunter: it turns with the stick toward a prop (the one it needs the least turn
// to face, behind the view too, as a person looks round), tilts the view until the crosshair
// rests on it, and lets go so that the guess slider starts. A prop it cannot bring under the
// crosshair in a few seconds is left for another one.
#include <cmath>
#include <limits>

#include "app/BotPlayer.h"
#include "core/HideSetting.h"
#include "flow/GameManager.h"
#include "hideandseek/GameBoss.h"
#include "hideandseek/GameModeHideAndSeek.h"
#include "hideandseek/HideObject.h"
#include "hideandseek/SeekPanel.h"
#include "platform/camera/Camera.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"

namespace hh {
namespace {

constexpr float kAimTolerance = 14.f;   // pixels between crosshair and prop that fire a guess
constexpr float kTurnTolerance = 1.5f;  // degrees of turn left when the bot starts to tilt
constexpr double kAimPatience = 6.0;    // seconds on one target before trying another
constexpr float kGuessVariety = 20.f;   // degrees of turn a random draw may outweigh

// The signed turn about the vertical, in degrees, from the yaw to facing the point from at.
float TurnToward(glm::vec3 point, glm::vec3 at, float yaw) {
    glm::vec3 d = point - at;
    return MathUtil::WrapAngle(glm::degrees(std::atan2(d.x, d.z)) - yaw);
}

}  // namespace

// The prop to aim at next: one the view needs the least turn to face, with a little seeded
// variety. Props behind the view count too: a person looks round for them.
GameObject* BotPlayer::ChooseGuess() {
    GameManager& gm = GameManager::Instance();
    const Transform& hunter = gm.HideAndSeek->m_SelectionGhost->transform();
    const glm::vec3 at = hunter.position();
    const float yaw = hunter.localEulerAngles().y;
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Ref<HideObject>& prop : gm.SceneSetting.HideSetting_->m_OptionalObjs) {
        GameObject& o = prop->gameObject();
        if (!o.activeInHierarchy() || triedTargets_.count(o.name()))
            continue;
        float score = std::abs(TurnToward(o.transform().position(), at, yaw)) +
                      kGuessVariety * float(rng_.UnitInclusive());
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
    if (seekObj == nullptr || camera == nullptr || !Shown(targets_.joystick.TryGet()))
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
    float turn = TurnToward(target->transform().position(), hunter.transform().position(),
                            hunter.transform().localEulerAngles().y);
    glm::vec2 cross(seekObj->transform().position());
    glm::vec3 s =
        camera->WorldToScreenPoint(target->transform().position() + glm::vec3(0, 0.3f, 0));
    float tilt = s.y - cross.y;  // positive: the prop is above the crosshair
    // A view that stopped following the stick gets a fresh touch. When it stopped while
    // tilting, it is at the end of its tilt: that prop is out of reach, another one is chosen.
    if (std::abs(turn - lastTurn_) > 0.01f || std::abs(tilt - lastTilt_) > 0.05f ||
        finger_ == Finger::Up)
        lastTurnChange_ = now_;
    lastTurn_ = turn;
    lastTilt_ = tilt;
    if (finger_ == Finger::Joystick && now_ - lastTurnChange_ > 0.5) {
        ReleaseStick();
        lastTurnChange_ = now_;
        if (std::abs(turn) <= kTurnTolerance) {
            triedTargets_.insert(target->name());
            guessTarget_.clear();
        }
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
    if (std::abs(turn) > kTurnTolerance) {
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
