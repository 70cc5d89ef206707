/*
 * Wraps one Bullet rigid body, made either from a single collider that follows its transform or
 * from a Rigidbody with its colliders joined in a compound. Both factories build the shapes first,
 * then call CreateObject, which links the Bullet body back to its actor. MoveTo and position
 * convert between the object's pose and Bullet's, using the offset_ that only MakeFollower sets.
 */
#include "platform/physics/PhysicsActor.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace hh {
namespace {

btVector3 ToBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

btTransform ToBt(glm::vec3 position, const glm::quat& rotation) {
    // Bullet takes w last, whereas glm's constructor takes it first, as in rotation().
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                       ToBt(position));
}

}  // namespace

PhysicsActor::~PhysicsActor() = default;

// Returns null when the factory makes no shape, for instance for a mesh collider without
// triangles.
std::unique_ptr<PhysicsActor> PhysicsActor::MakeFollower(ActorPart part, const WorldPose& pose,
                                                         int layer) {
    ColliderShape shape = part.collider->Shape();
    std::unique_ptr<PhysicsActor> actor(new PhysicsActor());
    PartGeometry geometry;
    geometry.shape = ShapeFactory::Build(shape, pose.scale, actor->store_, geometry.ray);
    if (geometry.shape == nullptr)
        return nullptr;
    btCollisionShape* built = geometry.shape;
    actor->parts_.push_back(part);
    actor->geometry_.push_back(geometry);
    actor->owner_ = &part.collider->gameObject();
    // Scaled but not yet rotated. A centre of (1, 0, 0) at scale 2 gives (2, 0, 0); a quarter turn
    // about y then puts the shape at (0, 0, -2) from the object.
    actor->offset_ = shape.center * pose.scale;
    actor->trigger_ = part.collider->isTrigger();
    actor->layer_ = layer;
    actor->CreateObject(built, 0.f,
                        ToBt(pose.position + pose.rotation * actor->offset_, pose.rotation));
    btRigidBody& object = *actor->object_;
    // Mass 0 makes Bullet mark the body static; the kinematic flag tells it that the body is moved
    // from outside. A trigger still detects overlaps but pushes nothing.
    int flags = object.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT;
    if (actor->trigger_)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    return actor;
}

std::unique_ptr<PhysicsActor> PhysicsActor::MakeBody(Rigidbody& body,
                                                     const std::vector<ActorPart>& parts,
                                                     const WorldPose& pose, int layer) {
    std::unique_ptr<PhysicsActor> actor(new PhysicsActor());
    actor->rigidbody_ = &body;
    actor->owner_ = &body.gameObject();
    actor->layer_ = layer;
    actor->dynamic_ = !body.isKinematic();
    actor->compound_ = true;

    auto compound = std::make_unique<btCompoundShape>(false);
    for (const ActorPart& part : parts) {
        ColliderShape shape = part.collider->Shape();
        PartGeometry geometry;
        geometry.shape = ShapeFactory::Build(shape, pose.scale, actor->store_, geometry.ray);
        // A part without a shape joins neither list, so the indices stay aligned: if B of A, B, C
        // has none, child 1 and PartAt(1) are both C.
        if (geometry.shape == nullptr)
            continue;
        // The centre goes into the child transform, so the body's origin, which Bullet takes as
        // its centre of mass, stays at the object's position.
        geometry.center = shape.center * pose.scale;
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(geometry.center)),
                                geometry.shape);
        actor->parts_.push_back(part);  // child index == part index
        actor->geometry_.push_back(geometry);
    }
    btCollisionShape* root = compound.get();
    actor->store_.shapes.push_back(std::move(compound));
    if (actor->parts_.empty()) {
        actor->compound_ = false;
        root = actor->store_.shapes.emplace_back(std::make_unique<btSphereShape>(0.05f)).get();
    }

    float mass = actor->dynamic_ ? body.mass() : 0.f;
    actor->CreateObject(root, mass, ToBt(pose.position, pose.rotation));
    btRigidBody& object = *actor->object_;
    if (actor->dynamic_) {
        object.setDamping(body.drag(), body.angularDrag());
        // Has to be set before the body joins the world, because Bullet applies the world's
        // gravity at that moment unless this flag is present.
        if (!body.useGravity()) {
            object.setFlags(object.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            object.setGravity(btVector3(0, 0, 0));
        }
    } else {
        object.setCollisionFlags(object.getCollisionFlags() |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    return actor;
}

// There is no motion state, so poses are read and written directly on the body. The user pointer
// is what BulletWorld::ActorOf reads, so the actor must stay at this address.
void PhysicsActor::CreateObject(btCollisionShape* shape, float mass, const btTransform& start) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0.f)
        shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = start;
    object_ = std::make_unique<btRigidBody>(info);
    object_->setUserPointer(this);
}

// One bit per layer: layer 3 gives 8.
int PhysicsActor::filterGroup() const {
    return parts_.empty() ? 0 : static_cast<int>(1u << layer_);
}

int PhysicsActor::filterMask() const {
    return parts_.empty() ? 0 : static_cast<int>(PhysicsSettings::Project().CollisionMask(layer_));
}

// Without a compound the index is ignored, as there is only one part to return.
const ActorPart* PhysicsActor::PartAt(int index) const {
    if (parts_.empty())
        return nullptr;
    if (!compound_)
        return &parts_.front();
    if (index < 0 || index >= static_cast<int>(parts_.size()))
        return nullptr;
    return &parts_[static_cast<size_t>(index)];
}

void PhysicsActor::MoveTo(const WorldPose& pose) {
    btTransform t = ToBt(pose.position + pose.rotation * offset_, pose.rotation);
    object_->setWorldTransform(t);
    // The interpolation transform would otherwise keep the old pose, and a sleeping body would not
    // react at its new place.
    if (dynamic_) {
        object_->setInterpolationWorldTransform(t);
        object_->activate(true);
    }
}

// Undoes the offset added in MoveTo: a shape at x = 5 with an unrotated offset of 2 belongs to an
// object at x = 3.
glm::vec3 PhysicsActor::position() const {
    const btVector3& p = object_->getWorldTransform().getOrigin();
    return glm::vec3(p.x(), p.y(), p.z()) - rotation() * offset_;
}

glm::quat PhysicsActor::rotation() const {
    btQuaternion q = object_->getWorldTransform().getRotation();
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

}  // namespace hh
