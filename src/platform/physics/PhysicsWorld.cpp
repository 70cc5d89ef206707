/*
 * Steps the simulation, answers ray queries and sends trigger events for one scene. OnPhase either
 * runs Step or raises an epoch counter that tells the next query to compare every transform again.
 * Queries and steps both flush and sync before Bullet looks at anything. Two flags guard against
 * re-entry: busy covers stepping and casting, delivering covers trigger callbacks, during which
 * queries are allowed but steps are not.
 */
#include "platform/physics/PhysicsWorld.h"

// Bullet runs behind PhysicsObjects (which builds one actor per collider or body) and the
// trigger tracker. Bodies are never created or deleted while Bullet is stepping or casting:
// components only mark their object, and the world flushes those marks before it steps or
// casts. Trigger callbacks run after the step, on a list of events keyed by collider ids, so
// a callback that removes a collider simply makes later events about it vanish.

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/log/Debug.h"
#include "platform/log/Misuse.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsObjects.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/RayCaster.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerTracker.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

btVector3 ToBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace

// Declaration order matters: objects keeps a reference to bullet and takes its actors out of it on
// destruction, so bullet must be built first and destroyed last.
struct PhysicsWorld::Impl {
    explicit Impl(Scene& s) : scene(s), objects(bullet) {}

    // The ray's length in the world: maxDistance, cut to what reaches past everything.
    bool RayLength(const Ray& ray, float maxDistance, float& length) const;
    void PrepareQuery();
    // Null when the ray cannot hit anything (empty world, zero length).
    std::optional<RayCaster> Cast(const Ray& ray, float maxDistance, int layerMask,
                                  bool collectAll);
    RaycastHit ToHit(const RayCaster::Hit& h, const Ray& ray) const;
    void CollectTriggerTouches();
    void DeliverTriggerEvents();

    Scene& scene;
    BulletWorld bullet;
    PhysicsObjects objects;
    TriggerTracker triggers;
    std::vector<TriggerEvent> events;
    std::vector<Ref<Component>> receivers;  // scratch for one event
    // Starts ahead of syncedEpoch so that the first query does a full sync.
    uint64_t epoch = 1;
    uint64_t syncedEpoch = 0;
    bool busy = false;        // inside a step or a query
    bool delivering = false;  // running trigger callbacks
};

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {
    // Gravity is copied once; replacing the project settings later does not by itself change a
    // world that already exists.
    SetGravity(PhysicsSettings::Project().gravity);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// ---- Queries ----

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    // On a miss the caller's hit stays untouched.
    std::optional<RayCaster> caster = impl_->Cast(ray, maxDistance, layerMask, false);
    if (!caster || !caster->nearest())
        return false;
    hit = impl_->ToHit(*caster->nearest(), ray);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> out;
    std::optional<RayCaster> caster = impl_->Cast(ray, maxDistance, layerMask, true);
    if (!caster)
        return out;
    for (const RayCaster::Hit& h : caster->all())
        out.push_back(impl_->ToHit(h, ray));
    // Nearest first; hits at equal distance come in no particular order.
    std::sort(out.begin(), out.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

// Makes moves by game code visible at once, even for objects that have long been still. Recording
// the epoch lets later queries of the same pass take the cheaper route.
void PhysicsWorld::SyncTransforms() {
    impl_->objects.Flush();
    impl_->objects.SyncAll();
    impl_->syncedEpoch = impl_->epoch;
}

bool PhysicsWorld::Impl::RayLength(const Ray& ray, float maxDistance, float& length) const {
    // Written as a negation so that NaN is refused too. One infinite or NaN component makes the
    // sum non-finite, so a single test covers all three.
    if (!(maxDistance > 0.f) || !std::isfinite(ray.direction.x + ray.direction.y + ray.direction.z))
        return false;
    btVector3 lo, hi;
    if (!bullet.Bounds(lo, hi))
        return false;
    // Takes the farther face of the world's bounds on each axis, so no point inside lies beyond
    // this length. From the origin with bounds (-1,0,0) to (3,4,0) this gives (3,4,0), length 5,
    // and a ray of 6 with the spare unit. An infinite maxDistance thus becomes finite.
    glm::vec3 far = glm::max(glm::abs(ray.origin - ToGlm(lo)), glm::abs(ray.origin - ToGlm(hi)));
    length = std::min(maxDistance, glm::length(far) + 1.f);
    return true;
}

void PhysicsWorld::Impl::PrepareQuery() {
    objects.Flush();
    // A new epoch means anything may have moved, so all objects are compared. Within the same
    // epoch just the recently moved ones are, which keeps many rays per frame cheap; the first
    // move of a long-still object then shows after SyncTransforms or in the next epoch.
    if (syncedEpoch != epoch) {
        objects.SyncAll();
        syncedEpoch = epoch;
    } else {
        objects.SyncRecent();
    }
}

std::optional<RayCaster> PhysicsWorld::Impl::Cast(const Ray& ray, float maxDistance, int layerMask,
                                                  bool collectAll) {
    if (HH_MISUSE_IF(busy,
                     "Physics: a ray query inside a query or a physics step; it hits "
                     "nothing."))
        return std::nullopt;
    // Has to come before RayLength, whose bounds depend on where the actors are now.
    PrepareQuery();
    float length = 0.f;
    if (!RayLength(ray, maxDistance, length))
        return std::nullopt;
    // The cast keeps the bit pattern, so a mask of -1 selects all 32 layers.
    RayFilter filter{static_cast<uint32_t>(layerMask),
                     PhysicsSettings::Project().queriesHitTriggers};
    std::optional<RayCaster> caster(std::in_place, ray, length, filter, collectAll);
    busy = true;
    caster->Cast(*bullet.world().getBroadphase());
    busy = false;
    return caster;
}

RaycastHit PhysicsWorld::Impl::ToHit(const RayCaster::Hit& h, const Ray& ray) const {
    RaycastHit hit;
    // The part index is looked up in the actor's list, so a hit on a compound body names the
    // single collider that was struck.
    hit.collider = h.actor->parts()[static_cast<size_t>(h.part)].collider;
    hit.transform = &hit.collider->transform();
    hit.distance = h.distance;
    hit.point = ray.GetPoint(h.distance);
    hit.normal = h.normal;
    return hit;
}

// ---- Stepping ----

void PhysicsWorld::Step(float dt) {
    // A nested step would refill the event list while DeliverTriggerEvents is walking it.
    if (impl_->busy || impl_->delivering) {
        Debug::LogError("PhysicsWorld.Step was called from inside a step, query or trigger event.");
        return;
    }
    impl_->busy = true;
    // Pending registrations and game-code moves go in before Bullet steps; simulated poses come
    // out after it. Touches are collected before any further flush, while the actors behind the
    // manifolds still exist.
    impl_->objects.Flush();
    impl_->objects.SyncAll();
    impl_->bullet.Step(dt);
    impl_->objects.WriteBack();
    impl_->CollectTriggerTouches();
    ++impl_->epoch;  // queries from trigger callbacks see the written-back poses
    // Released before delivery so that callbacks can cast rays.
    impl_->busy = false;
    impl_->DeliverTriggerEvents();
}

// Turns Bullet's contact manifolds into pairs of collider ids; EndStep then puts the resulting
// enter and exit events into the list.
void PhysicsWorld::Impl::CollectTriggerTouches() {
    triggers.BeginStep();
    btCollisionDispatcher& dispatcher = bullet.dispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getInternalManifoldPointer()[i];
        const PhysicsActor& a = BulletWorld::ActorOf(*m->getBody0());
        const PhysicsActor& b = BulletWorld::ActorOf(*m->getBody1());
        // Passes on exactly one trigger against one solid; two triggers or two solids make no
        // event.
        if (a.trigger() == b.trigger())
            continue;
        // A compound body can touch with several children through one manifold, so the collider is
        // looked up for each contact point.
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& point = m->getContactPoint(p);
            if (point.getDistance() > 0.f)
                continue;  // still in the contact margin, not touching
            // Index 0 belongs to body 0 and index 1 to body 1; swapping them would name the wrong
            // colliders.
            const ActorPart* pa = a.PartAt(point.m_index0);
            const ActorPart* pb = b.PartAt(point.m_index1);
            if (pa == nullptr || pb == nullptr)
                continue;
            // The trigger's id goes first, whichever side of the manifold it is on.
            if (a.trigger())
                triggers.Touch(pa->id, pb->id);
            else
                triggers.Touch(pb->id, pa->id);
        }
    }
    triggers.EndStep(events);
}

void PhysicsWorld::Impl::DeliverTriggerEvents() {
    // Callbacks may add or remove colliders but not step, so the list stays as it is.
    delivering = true;
    for (const TriggerEvent& event : events) {
        Collider* trigger = objects.FindCollider(event.trigger);
        Collider* other = objects.FindCollider(event.other);
        if (trigger == nullptr || other == nullptr)
            continue;  // left the world during an earlier callback
        // Notices if a receiver's callback destroys the other collider, in which case the
        // remaining receivers are skipped.
        Ref<Collider> otherRef(other);
        receivers.clear();
        // A callback may add or destroy components of this object, so the loop below runs over a
        // copy of weak references and not over the live list.
        for (const auto& component : trigger->gameObject().components())
            receivers.emplace_back(component.get());
        for (const Ref<Component>& receiver : receivers) {
            Component* c = receiver.TryGet();
            if (c == nullptr || !otherRef)
                continue;
            if (event.enter)
                c->SendTriggerEnter(*other);
            else
                c->SendTriggerExit(*other);
        }
    }
    delivering = false;
}

glm::vec3 PhysicsWorld::gravity() const {
    return ToGlm(impl_->bullet.world().getGravity());
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    impl_->bullet.world().setGravity(ToBt(gravity));
}

// ---- Registration ----

void PhysicsWorld::AddCollider(Collider& collider) {
    // The back pointer makes repeated adds harmless and lets RemoveCollider ignore a collider that
    // is not in this world.
    if (collider.world_ == this)
        return;
    collider.world_ = this;
    impl_->objects.AddCollider(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (collider.world_ != this)
        return;
    collider.world_ = nullptr;
    // An id of 0 means the collider was not registered, so there are no pairs to forget.
    if (uint32_t id = impl_->objects.RemoveCollider(collider))
        impl_->triggers.Forget(id);  // leaving the world is not an exit
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    impl_->objects.MarkChanged(collider.gameObject());
}

void PhysicsWorld::AddRigidbody(Rigidbody& body) {
    if (body.world_ == this)
        return;
    body.world_ = this;
    impl_->objects.AddRigidbody(body);
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& body) {
    if (body.world_ != this)
        return;
    body.world_ = nullptr;
    impl_->objects.RemoveRigidbody(body);
}

void PhysicsWorld::RigidbodyChanged(Rigidbody& body) {
    impl_->objects.MarkChanged(body.gameObject());
}

// ---- Bodies ----

glm::vec3 PhysicsWorld::BodyVelocity(const Rigidbody& body) {
    // The lookup flushes first, so a body added earlier in the same frame already answers. Without
    // a dynamic actor the result is zero.
    PhysicsActor* actor = impl_->objects.BodyActor(body);
    return actor && actor->dynamic() ? ToGlm(actor->object().getLinearVelocity()) : glm::vec3(0.f);
}

glm::vec3 PhysicsWorld::BodyAngularVelocity(const Rigidbody& body) {
    PhysicsActor* actor = impl_->objects.BodyActor(body);
    return actor && actor->dynamic() ? ToGlm(actor->object().getAngularVelocity()) : glm::vec3(0.f);
}

void PhysicsWorld::SetBodyVelocity(Rigidbody& body, glm::vec3 velocity) {
    PhysicsActor* actor = impl_->objects.BodyActor(body);
    if (actor == nullptr || !actor->dynamic())
        return;
    actor->object().setLinearVelocity(ToBt(velocity));
    // Bullet does not move a sleeping body, so without waking it the new velocity would have no
    // effect.
    actor->object().activate(true);
}

void PhysicsWorld::AddBodyForce(Rigidbody& body, glm::vec3 force, ForceMode mode) {
    PhysicsActor* actor = impl_->objects.BodyActor(body);
    if (actor == nullptr || !actor->dynamic())
        return;
    btRigidBody& b = actor->object();
    float mass = body.mass();
    switch (mode) {
        case ForceMode::Force:
            b.applyCentralForce(ToBt(force));  // Bullet clears it after the next step
            break;
        case ForceMode::Acceleration:
            // Bullet divides forces and impulses by the mass, so the two modes that ignore mass
            // multiply by it first: with mass 2, an acceleration of 10 goes in as 20 and comes out
            // as 10.
            b.applyCentralForce(ToBt(force * mass));
            break;
        case ForceMode::Impulse:
            b.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            b.applyCentralImpulse(ToBt(force * mass));
            break;
    }
    b.activate(true);
}

bool PhysicsWorld::BodySleeping(const Rigidbody& body) {
    PhysicsActor* actor = impl_->objects.BodyActor(body);
    // A missing or kinematic body counts as not sleeping.
    return actor && actor->dynamic() && !actor->object().isActive();
}

// ---- Scene hooks ----

void PhysicsWorld::OnPhase(FramePhase phase, Scene& scene) {
    if (phase == FramePhase::FixedStep)
        Step(static_cast<float>(scene.clock().fixedDeltaTime));
    else
        ++impl_->epoch;  // game code of a new pass may have moved anything
}

void PhysicsWorld::OnComponentDestroyed(Component& component) {
    // The component must still be fully alive, since dynamic_cast needs its real type. Both
    // removals do nothing for a component that is not in this world.
    if (auto* collider = dynamic_cast<Collider*>(&component))
        RemoveCollider(*collider);
    else if (auto* body = dynamic_cast<Rigidbody*>(&component))
        RemoveRigidbody(*body);
}

}  // namespace hh
