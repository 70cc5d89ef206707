// The bot races as a player does: it holds toward the finish, steering round what stands in
// its way, walks onto a jump pad to cross a gap, and at the alarm runs into the shadow of a
// wall, where the ghost's look cannot reach it, and stands still until the look is over. Now
// and then (a seeded chance per look) it runs on in the open and is caught, as players are.
//
// A wall's shadow lies on the far side of the wall from the ghost's eyes. The ghost floats a
// fixed distance ahead of the racer while it runs, so the spot is worked out for the eyes as
// they will be when the racer stands there.
#include "app/BotPlayer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "hideandseek/FieldOfView.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/OffMeshLink.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "race/GameModeRace.h"
#include "race/JumpTrigger.h"
#include "race/RaceBoss.h"
#include "race/RaceGhostMarker.h"
#include "race/RacePlayer.h"

namespace hh {
namespace {

constexpr float kRacerSpeed = 4.f;      // world units a second the racer runs
constexpr float kShadowGap = 0.75f;     // from a wall's far face to the racer's middle
constexpr float kAtSpot = 0.3f;         // close enough to the hiding spot to stand still
constexpr float kPadAhead = 14.f;       // a pad this far ahead is the way on
constexpr float kPadAfterLook = 30.f;   // a pad this far ahead decides where to hide
constexpr float kOnPad = 0.8f;          // this close to its middle the racer stands on a pad
constexpr float kSteerClear = 0.95f;    // passes an obstacle this far beside its edge
constexpr float kLookAhead = 2.6f;      // obstacles this close ahead are steered round
constexpr double kRescanSeconds = 1.0;  // how often the course's obstacles are looked up
constexpr double kStuckSeconds = 3.0;   // this long without headway the racer steps aside

bool OnLayerMask(const GameObject& o, int mask) {
    return (mask & (1 << o.layer())) != 0;
}

}  // namespace

RacePlayer* BotPlayer::Racer(Scene& scene) {
    // The search walks the whole scene: do it only when the racer found last is not live.
    RacePlayer* racer = racer_.TryGet();
    if (racer == nullptr || racer->isDestroyed() || !racer->gameObject().activeInHierarchy()) {
        racer = scene.FindObjectOfType<RacePlayer>();
        racer_ = racer;
    }
    return racer;
}

void BotPlayer::OnRace(Scene& scene) {
    if (!Shown(targets_.joystick.TryGet())) {
        ReleaseStick();
        hideSpotFound_ = false;
        return;
    }
    RacePlayer* racer = Racer(scene);
    if (racer == nullptr)
        return;
    LookAtCourse(scene);
    const glm::vec3 at = racer->transform().position();
    const bool alarm = GhostAboutToLook();
    if (alarm && !alarmHeard_)
        careless_ = Chance(settings_.carelessLookChance);
    alarmHeard_ = alarm;
    if (alarm && !careless_ && !FinishBeforeTheScan(*racer)) {
        if (!hideSpotFound_)
            hideSpotFound_ = ChooseRaceHideSpot(at, raceHideSpot_);
        if (hideSpotFound_) {
            raceProgressAt_ = now_;  // standing in a shadow is not being stuck
            const glm::vec3 to = raceHideSpot_ - at;
            if (glm::length(glm::vec2(to.x, to.z)) < kAtSpot)
                ReleaseStick();  // in the shadow: stand still until the look is over
            else
                HoldToward(Around(at, to));
            return;
        }
    } else {
        hideSpotFound_ = false;
    }
    // No headway for a while (stuck at an edge or on a pad that did not send it): step aside
    // for a moment, as a player wiggles the stick, then go on.
    if (at.z > bestRaceZ_ + 0.3f || now_ - raceProgressAt_ > 30.0) {
        bestRaceZ_ = at.z;
        raceProgressAt_ = now_;
    }
    if (now_ - raceProgressAt_ > kStuckSeconds && now_ >= sidestepUntil_) {
        sidestepUntil_ = now_ + 1.5;
        sidestepLeft_ = !sidestepLeft_;
        raceProgressAt_ = now_;
    }
    if (now_ < sidestepUntil_) {
        HoldStick({sidestepLeft_ ? -0.5f : 0.5f, 1.f});
        return;
    }
    glm::vec3 way{0.f, 0.f, 1.f};
    if (const JumpTrigger* pad = PadAhead(at, kPadAhead)) {
        // Onto the pad, then on toward its landing: the pad sends the racer across.
        const glm::vec3 onto = pad->transform().position() - at;
        auto* link = pad->GetComponent<OffMeshLink>();
        way = glm::length(glm::vec2(onto.x, onto.z)) > kOnPad ? onto
                                                              : link->endTransform->position() - at;
    }
    HoldToward(Around(at, way));
}

// The course as it stands this race: its obstacles (the walls the ghost cannot see through
// among them), its pads, the ghost's eyes and its marker.
void BotPlayer::LookAtCourse(Scene& scene) {
    if (now_ < courseSeenAt_ + kRescanSeconds && vision_.IsAlive())
        return;
    courseSeenAt_ = now_;
    vision_ = scene.FindObjectOfType<FieldOfView>();
    ghostMarker_ = scene.FindObjectOfType<RaceGhostMarker>();
    obstacles_.clear();
    for (NavMeshSource* source : scene.FindObjectsOfType<NavMeshSource>()) {
        if (source->kind != NavMeshSourceKind::Obstacle ||
            !source->gameObject().activeInHierarchy())
            continue;
        auto* box = source->GetComponent<BoxCollider>();
        if (box == nullptr)
            continue;
        const glm::vec3 c = source->transform().TransformPoint(box->center());
        const glm::vec3 half = box->size() * 0.5f;
        obstacles_.push_back({glm::vec2(c.x, c.z), glm::vec2(half.x, half.z),
                              OnLayerMask(source->gameObject(), FieldOfView::kObstacleMask)});
    }
    pads_.clear();
    for (JumpTrigger* pad : scene.FindObjectsOfType<JumpTrigger>())
        if (pad->gameObject().activeInHierarchy())
            pads_.emplace_back(pad);
}

// The alarm has sounded (or the ghost looks already) and a look is still to come.
bool BotPlayer::GhostAboutToLook() const {
    const RaceGhostMarker* marker = ghostMarker_.TryGet();
    if (marker == nullptr)
        return false;
    const RaceGhostMarker::Mood mood = marker->CurrentMood();
    return mood == RaceGhostMarker::Mood::Warning || mood == RaceGhostMarker::Mood::Looking;
}

// Seconds until the ghost's cone scans: the countdown, then the cone opening.
double BotPlayer::SecondsBeforeTheScan() const {
    const RaceGhostMarker* marker = ghostMarker_.TryGet();
    const GameModeRace* race = marker ? marker->m_Race.TryGet() : nullptr;
    if (race == nullptr || marker->CurrentMood() != RaceGhostMarker::Mood::Warning)
        return 0.5;  // the cone is opening or open: only a spot at hand will do
    return race->m_LookInterval - race->m_LookTimer + RaceBoss::kConeOpenSeconds;
}

// The spot in a wall's shadow farthest down the course that the racer can still reach before
// the scan, on its own floor: hiding then costs as little of the way as it can.
bool BotPlayer::ChooseRaceHideSpot(glm::vec3 at, glm::vec3& spot) const {
    const FieldOfView* vision = vision_.TryGet();
    if (vision == nullptr)
        return false;
    const glm::vec3 eyes = vision->origin();
    const float lead = eyes.z - at.z;  // the ghost keeps this far ahead while the racer runs
    const double time = SecondsBeforeTheScan();
    // Where the way goes on after the look: to the next pad's x, or straight on.
    const JumpTrigger* pad = PadAhead(at, kPadAfterLook);
    const float onX = pad ? pad->transform().position().x : at.x;
    float best = std::numeric_limits<float>::max();
    for (const Obstacle& wall : obstacles_) {
        if (!wall.blocksSight)
            continue;
        // Behind the wall from the eyes, on the line from the eyes through the wall's middle.
        const float z = wall.center.y - wall.half.y - kShadowGap;
        const float eyesZ = z + lead;
        if (eyesZ - wall.center.y < 1.f)
            continue;
        const float x = eyes.x + (wall.center.x - eyes.x) * (eyesZ - z) / (eyesZ - wall.center.y);
        const glm::vec3 candidate{x, at.y, z};
        if (GapBetween(at.z, z))
            continue;
        const float distance = glm::length(glm::vec2(x - at.x, z - at.z));
        if (distance * 1.1f / kRacerSpeed > time - 0.15)
            continue;
        const float cost = -z + std::abs(x - onX) * 0.6f;
        if (cost < best) {
            best = cost;
            spot = candidate;
        }
    }
    return best < std::numeric_limits<float>::max();
}

// The finish is near enough to win before the ghost's cone scans: a player runs for it.
bool BotPlayer::FinishBeforeTheScan(const RacePlayer& racer) const {
    const Transform* finish = racer.TargetTrans.TryGet();
    if (finish == nullptr)
        return false;
    const float left = finish->position().z - racer.transform().position().z;
    return left / kRacerSpeed < SecondsBeforeTheScan() - 0.2;
}

// A gap in the floor (a pad's jump) lies between the two points along the course.
bool BotPlayer::GapBetween(float z0, float z1) const {
    const float lo = std::min(z0, z1);
    const float hi = std::max(z0, z1);
    for (const Ref<JumpTrigger>& pad : pads_) {
        const JumpTrigger* p = pad.TryGet();
        auto* link = p ? p->GetComponent<OffMeshLink>() : nullptr;
        if (link == nullptr || !link->endTransform)
            continue;
        const float from = p->transform().position().z;
        const float to = link->endTransform->position().z;
        if (lo < to && hi > from)
            return true;
    }
    return false;
}

// The pad that crosses the next gap, once the racer nears it.
const JumpTrigger* BotPlayer::PadAhead(glm::vec3 at, float reach) const {
    for (const Ref<JumpTrigger>& pad : pads_) {
        const JumpTrigger* p = pad.TryGet();
        auto* link = p ? p->GetComponent<OffMeshLink>() : nullptr;
        if (link == nullptr || !link->endTransform)
            continue;
        const float padZ = p->transform().position().z;
        if (link->endTransform->position().z > at.z + 0.5f && padZ - at.z < reach &&
            padZ - at.z > -1.5f)
            return p;
    }
    return nullptr;
}

// The way toward `way`, bent round the nearest obstacle standing in it.
glm::vec3 BotPlayer::Around(glm::vec3 at, glm::vec3 way) const {
    const glm::vec2 dir = glm::normalize(glm::vec2(way.x, way.z) + glm::vec2(0.f, 1e-4f));
    const float reach = std::min(glm::length(glm::vec2(way.x, way.z)), kLookAhead);
    const Obstacle* nearest = nullptr;
    float nearestAlong = std::numeric_limits<float>::max();
    for (const Obstacle& o : obstacles_) {
        const glm::vec2 rel = o.center - glm::vec2(at.x, at.z);
        const float along = glm::dot(rel, dir);
        // The obstacle's extent along and across the way.
        const float depth = std::abs(dir.x) * o.half.x + std::abs(dir.y) * o.half.y;
        const float width = std::abs(dir.y) * o.half.x + std::abs(dir.x) * o.half.y;
        const float across = rel.x * dir.y - rel.y * dir.x;
        if (along - depth > reach || along + depth < 0.f || std::abs(across) > width + 0.55f)
            continue;
        if (along < nearestAlong) {
            nearestAlong = along;
            nearest = &o;
        }
    }
    if (nearest == nullptr)
        return way;
    // Pass on the side nearer the racer's line, aiming past the obstacle's edge.
    const glm::vec2 rel = nearest->center - glm::vec2(at.x, at.z);
    const float across = rel.x * dir.y - rel.y * dir.x;
    const float width = std::abs(dir.y) * nearest->half.x + std::abs(dir.x) * nearest->half.y;
    const glm::vec2 side{dir.y, -dir.x};  // right of the way
    const float shift = across > 0.f ? -(width + kSteerClear) : (width + kSteerClear);
    const glm::vec2 aim = nearest->center + side * shift - glm::vec2(at.x, at.z);
    return {aim.x, 0.f, aim.y};
}

}  // namespace hh
