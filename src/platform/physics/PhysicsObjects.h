#pragma once
// Internal to the physics module: the scene objects that take part in physics, with their
// registered colliders and rigid body and the Bullet actors built from them.
//
// Registration only records and marks the object; Flush builds actors. So components may
// come and go at any time, and the world decides when Bullet sees the change.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/PhysicsActor.h"
#include "platform/physics/WorldPose.h"

namespace hh {

class BulletWorld;
class Collider;
class GameObject;
class Rigidbody;

class PhysicsObjects {
public:
    explicit PhysicsObjects(BulletWorld& bullet);
    ~PhysicsObjects();
    PhysicsObjects(const PhysicsObjects&) = delete;
    PhysicsObjects& operator=(const PhysicsObjects&) = delete;

    void AddCollider(Collider& collider);
    // Returns the id the collider had (0 when it was not registered).
    uint32_t RemoveCollider(Collider& collider);
    void AddRigidbody(Rigidbody& body);
    void RemoveRigidbody(Rigidbody& body);
    void MarkChanged(const GameObject& object);

    // A registered collider by id, or null.
    Collider* FindCollider(uint32_t id) const;
    // The body actor of a registered Rigidbody, after a flush; null when there is none.
    PhysicsActor* BodyActor(const Rigidbody& body);

    // Builds the actors of every changed object.
    void Flush();
    // Moves actors to their transforms: every object, or those that moved lately.
    void SyncAll();
    void SyncRecent();
    // Writes the poses of moving dynamic bodies to their transforms.
    void WriteBack();

private:
    struct Entry {
        GameObject* object = nullptr;
        Rigidbody* body = nullptr;
        std::vector<ActorPart> colliders;  // registration order
        std::unique_ptr<PhysicsActor> bodyActor;
        std::vector<std::unique_ptr<PhysicsActor>> followers;
        WorldPose pose;
        int layer = 0;
        int recent = 0;  // syncs left during which queries re-check this object
        bool dirty = false;
    };

    Entry& EntryFor(GameObject& object);
    Entry* FindEntry(const GameObject& object) const;
    void MarkDirty(Entry& entry);
    void Rebuild(Entry& entry);
    void DestroyActors(Entry& entry);
    void AddActor(Entry& entry, std::unique_ptr<PhysicsActor> actor, bool isBody);
    bool Sync(Entry& entry);
    void MarkRecent(Entry& entry);
    void RemoveEmptyEntries();

    BulletWorld& bullet_;
    std::vector<std::unique_ptr<Entry>> entries_;  // registration order keeps runs repeatable
    std::unordered_map<const GameObject*, Entry*> byObject_;
    std::unordered_map<uint32_t, Collider*> collidersById_;
    std::vector<Entry*> dirty_;
    std::vector<Entry*> recent_;  // exactly the entries with recent > 0 after each sync
    uint32_t nextId_ = 1;
};

}  // namespace hh
