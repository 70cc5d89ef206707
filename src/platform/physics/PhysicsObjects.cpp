/*
 * Mirrors scene objects into Bullet. Registration calls edit an object's entry and queue it; Flush
 * turns queued entries into fresh actors; the sync methods carry transform changes to the actors,
 * and WriteBack carries simulated poses the other way. The pose stored in the entry is the last
 * one both sides agreed on, so a differing transform means that something else moved the object.
 * The lookup map and the dirty and recent lists hold plain pointers to entries, so an entry must
 * leave them before it is freed. Callers flush before they sync.
 */
#include "platform/physics/PhysicsObjects.h"

#include <algorithm>
#include <optional>

#include "platform/log/Debug.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace hh {
namespace {

// About one frame of phases: an object moved every frame stays re-checked by queries.
constexpr int kRecentSyncs = 8;

// What a rebuild would otherwise lose, because a new btRigidBody starts at rest with no force
// gathered.
struct Motion {
    btVector3 linear, angular, force, torque;
};

// Empty for a missing or non-dynamic actor; Rebuild then leaves the new body at rest.
std::optional<Motion> MotionOf(const std::unique_ptr<PhysicsActor>& actor) {
    if (!actor || !actor->dynamic())
        return std::nullopt;
    const btRigidBody& b = actor->object();
    return Motion{b.getLinearVelocity(), b.getAngularVelocity(), b.getTotalForce(),
                  b.getTotalTorque()};
}

void Restore(PhysicsActor& actor, const Motion& motion) {
    btRigidBody& b = actor.object();
    b.setLinearVelocity(motion.linear);
    b.setAngularVelocity(motion.angular);
    // Adding equals setting here, since the new body's totals are still zero. A force applied
    // before a collider change thus still counts in the next step.
    b.applyCentralForce(motion.force);
    b.applyTorque(motion.torque);
}

}  // namespace

PhysicsObjects::PhysicsObjects(BulletWorld& bullet) : bullet_(bullet) {}

PhysicsObjects::~PhysicsObjects() {
    // Actors have to leave the Bullet world before they are freed, so the BulletWorld must outlive
    // this object.
    for (auto& entry : entries_)
        DestroyActors(*entry);
}

void PhysicsObjects::AddCollider(Collider& collider) {
    Entry& entry = EntryFor(collider.gameObject());
    // Ids count up from 1, which leaves 0 free to mean "not registered".
    uint32_t id = nextId_++;
    entry.colliders.push_back({&collider, id});
    collidersById_[id] = &collider;
    MarkDirty(entry);
}

uint32_t PhysicsObjects::RemoveCollider(Collider& collider) {
    Entry* entry = FindEntry(collider.gameObject());
    if (entry == nullptr)
        return 0;
    auto it = std::find_if(entry->colliders.begin(), entry->colliders.end(),
                           [&](const ActorPart& p) { return p.collider == &collider; });
    if (it == entry->colliders.end())
        return 0;
    uint32_t id = it->id;
    entry->colliders.erase(it);
    // FindCollider stops finding the id at once, though the old actor stays in Bullet until the
    // next Flush.
    collidersById_.erase(id);
    MarkDirty(*entry);
    return id;
}

void PhysicsObjects::AddRigidbody(Rigidbody& body) {
    Entry& entry = EntryFor(body.gameObject());
    // Adding the same body again passes this test and merely queues a rebuild.
    if (entry.body != nullptr && entry.body != &body) {
        Debug::LogWarning("'" + body.gameObject().name() +
                          "' has more than one Rigidbody; only the first one moves it.");
        return;
    }
    entry.body = &body;
    MarkDirty(entry);
}

void PhysicsObjects::RemoveRigidbody(Rigidbody& body) {
    Entry* entry = FindEntry(body.gameObject());
    // A second Rigidbody that was turned away must not detach the one in charge.
    if (entry == nullptr || entry->body != &body)
        return;
    entry->body = nullptr;
    MarkDirty(*entry);
}

void PhysicsObjects::MarkChanged(const GameObject& object) {
    if (Entry* entry = FindEntry(object))
        MarkDirty(*entry);
}

Collider* PhysicsObjects::FindCollider(uint32_t id) const {
    auto it = collidersById_.find(id);
    return it == collidersById_.end() ? nullptr : it->second;
}

// Flushing first gives a body registered a moment ago its actor. A later rebuild of the object
// frees that actor, so callers should not keep the pointer.
PhysicsActor* PhysicsObjects::BodyActor(const Rigidbody& body) {
    Flush();
    Entry* entry = FindEntry(body.gameObject());
    if (entry == nullptr || entry->body != &body)
        return nullptr;
    return entry->bodyActor.get();
}

void PhysicsObjects::Flush() {
    if (dirty_.empty())
        return;
    // Rebuilding runs no game code, so the list cannot grow meanwhile.
    for (Entry* entry : dirty_)
        Rebuild(*entry);
    // Cleared before empty entries are freed, or the list would hold dangling pointers.
    dirty_.clear();
    RemoveEmptyEntries();
}

// A moved entry gets a count of 8; each further call that finds it still takes one off, so after
// eight such calls it drops out of recent_.
void PhysicsObjects::SyncAll() {
    for (auto& entry : entries_) {
        if (Sync(*entry))
            MarkRecent(*entry);
        else if (entry->recent > 0)
            --entry->recent;
    }
    std::erase_if(recent_, [](const Entry* e) { return e->recent == 0; });
}

// Costs as much as the number of recently moved objects. The counter is set directly because these
// entries are already listed.
void PhysicsObjects::SyncRecent() {
    for (Entry* entry : recent_)
        if (Sync(*entry))
            entry->recent = kRecentSyncs;
}

void PhysicsObjects::WriteBack() {
    for (auto& entry : entries_) {
        PhysicsActor* actor = entry->bodyActor.get();
        // A sleeping body has not moved, so its transform is left alone.
        if (actor == nullptr || !actor->dynamic() || !actor->object().isActive())
            continue;
        Transform& t = entry->object->transform();
        t.SetPosition(actor->position());
        t.SetRotation(actor->rotation());
        // Read back from the transform so that the next Sync compares like with like and does not
        // take this write for a move by game code.
        entry->pose = WorldPose::Of(t);
        MarkRecent(*entry);
        for (auto& follower : entry->followers) {
            follower->MoveTo(entry->pose);
            // The step is already over, so the broadphase box is refreshed by hand for rays cast
            // before the next one.
            bullet_.world().updateSingleAabb(&follower->object());
        }
    }
}

PhysicsObjects::Entry& PhysicsObjects::EntryFor(GameObject& object) {
    if (Entry* existing = FindEntry(object))
        return *existing;
    auto entry = std::make_unique<Entry>();
    entry->object = &object;
    // The entry lives on the heap, so this reference survives growth of entries_.
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    byObject_[&object] = &ref;
    return ref;
}

PhysicsObjects::Entry* PhysicsObjects::FindEntry(const GameObject& object) const {
    auto it = byObject_.find(&object);
    return it == byObject_.end() ? nullptr : it->second;
}

void PhysicsObjects::MarkDirty(Entry& entry) {
    if (entry.dirty)
        return;
    entry.dirty = true;
    dirty_.push_back(&entry);
}

// Replaces all actors of one object. With a Rigidbody, a box, a trigger sphere and a concave mesh,
// the box goes into the body and the other two become followers; without the Rigidbody all three
// are followers.
void PhysicsObjects::Rebuild(Entry& entry) {
    // Must be read before DestroyActors frees the old body.
    std::optional<Motion> motion = MotionOf(entry.bodyActor);
    DestroyActors(entry);
    entry.dirty = false;
    if (entry.colliders.empty() && entry.body == nullptr)
        return;  // removed by RemoveEmptyEntries
    entry.pose = WorldPose::Of(entry.object->transform());
    entry.layer = entry.object->layer();

    std::vector<ActorPart> solid;
    if (entry.body != nullptr) {
        for (const ActorPart& part : entry.colliders)
            if (!part.collider->isTrigger() && ShapeFactory::CanMove(part.collider->Shape()))
                solid.push_back(part);
        AddActor(entry, PhysicsActor::MakeBody(*entry.body, solid, entry.pose, entry.layer), true);
        // A body that has just become kinematic drops its old motion.
        if (motion && entry.bodyActor->dynamic())
            Restore(*entry.bodyActor, *motion);
    }
    for (const ActorPart& part : entry.colliders) {
        bool inBody = std::any_of(solid.begin(), solid.end(),
                                  [&](const ActorPart& s) { return s.id == part.id; });
        if (!inBody)
            AddActor(entry, PhysicsActor::MakeFollower(part, entry.pose, entry.layer), false);
    }
}

void PhysicsObjects::DestroyActors(Entry& entry) {
    if (entry.bodyActor)
        bullet_.Remove(*entry.bodyActor);
    for (auto& follower : entry.followers)
        bullet_.Remove(*follower);
    entry.bodyActor.reset();
    entry.followers.clear();
}

void PhysicsObjects::AddActor(Entry& entry, std::unique_ptr<PhysicsActor> actor, bool isBody) {
    if (!actor)
        return;  // a shape without volume
    bullet_.Add(*actor);
    if (isBody)
        entry.bodyActor = std::move(actor);
    else
        entry.followers.push_back(std::move(actor));
}

// Returns true when the actors had to change. A rebuild refreshes the stored pose and layer itself
// and keeps a dynamic body's motion.
bool PhysicsObjects::Sync(Entry& entry) {
    WorldPose pose = WorldPose::Of(entry.object->transform());
    if (entry.object->layer() != entry.layer || pose.scale != entry.pose.scale) {
        Rebuild(entry);  // filters and sizes are baked into the actors
        return true;
    }
    if (pose.SamePlace(entry.pose))
        return false;
    entry.pose = pose;
    if (entry.bodyActor) {
        entry.bodyActor->MoveTo(pose);
        bullet_.world().updateSingleAabb(&entry.bodyActor->object());
    }
    for (auto& follower : entry.followers) {
        follower->MoveTo(pose);
        bullet_.world().updateSingleAabb(&follower->object());
    }
    return true;
}

// Listing an entry just when its count is zero keeps it from appearing twice.
void PhysicsObjects::MarkRecent(Entry& entry) {
    if (entry.recent == 0)
        recent_.push_back(&entry);
    entry.recent = kRecentSyncs;
}

void PhysicsObjects::RemoveEmptyEntries() {
    std::erase_if(entries_, [this](const std::unique_ptr<Entry>& entry) {
        if (!entry->colliders.empty() || entry->body != nullptr)
            return false;
        // The object pointer serves as a key and is not followed, so this works even if the object
        // is already gone.
        byObject_.erase(entry->object);
        std::erase(recent_, entry.get());
        return true;
    });
}

}  // namespace hh
