/*
 * Converts a node's local position, rotation and scale to world values and back, and maintains the
 * parent and child links this rests on. World getters recurse through parent_ up to the root,
 * while world setters solve for the local value against the parent's present pose, so moving a
 * parent carries its children along with nothing updated on them. SetParent swaps the links and
 * the scene's root list together, then restores the pose if asked and refreshes the active state.
 * The recursion and the upward loops stop only at a null parent, so the links must stay free of
 * cycles.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <stdexcept>
#include <string>

#include "platform/log/Misuse.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/HierarchyVersion.h"
#include "platform/scene/Scene.h"

namespace hh {

void Transform::SetLocalRotation(const glm::quat& q) {
    // Kept at unit length because toMat4 gives a pure rotation only for a unit quaternion.
    localRotation_ = glm::normalize(q);
}

glm::vec3 Transform::localEulerAngles() const {
    return MathUtil::ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(glm::vec3 d) {
    localRotation_ = MathUtil::Euler(d);
}

glm::vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(glm::vec3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    glm::quat n = glm::normalize(q);
    // Solves parent * local = n for the local part. With the parent turned 90 degrees about Y and
    // n the same turn, local comes out as identity.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * n) : n;
}

glm::vec3 Transform::eulerAngles() const {
    return MathUtil::ToEuler(rotation());
}
void Transform::SetEulerAngles(glm::vec3 d) {
    SetRotation(MathUtil::Euler(d));
}

glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPositionAndRotation(glm::vec3 p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::forward() const {
    return rotation() * kForward;
}
glm::vec3 Transform::right() const {
    return rotation() * kRight;
}
glm::vec3 Transform::up() const {
    return rotation() * kUp;
}

glm::mat4 Transform::localToWorldMatrix() const {
    // The rightmost factor applies first: scale, then rotate, then move. With scale 2, no rotation
    // and local position (1,0,0), the point (1,0,0) lands at (3,0,0) in the parent's space.
    glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) * glm::toMat4(localRotation_) *
                      glm::scale(glm::mat4(1.f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(glm::vec3 p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 d) const {
    return rotation() * d;
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 d) const {
    return glm::inverse(rotation()) * d;
}

glm::vec3 Transform::TransformVector(glm::vec3 v) const {
    // A w of 0 cancels the translation column, so only rotation and scale act on v.
    return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.f));
}

void Transform::Translate(glm::vec3 delta, bool worldSpace) {
    // A local delta is rotated but not scaled, so its length counts in world units whatever the
    // scale of the parents.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(glm::vec3 degrees, bool worldSpace) {
    glm::quat turn = MathUtil::Euler(degrees);
    // The side of the product picks the axes: turn on the left rotates about world axes, on the
    // right about the object's own.
    if (worldSpace)
        SetRotation(turn * rotation());
    else
        localRotation_ = glm::normalize(localRotation_ * turn);
}

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 worldUp) {
    glm::vec3 dir = worldPoint - position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f)
        return;
    SetRotation(MathUtil::LookRotation(dir, worldUp));
}

namespace {
// One counter for the whole process, not per scene. SetParent raises it when the parent really
// changes, so a caller can compare values to notice a changed hierarchy.
std::uint64_t g_hierarchyVersion = 0;
}  // namespace

std::uint64_t HierarchyVersion() {
    return g_hierarchyVersion;
}

bool Transform::RefusesParent(const Transform& parent) const {
    const std::string& name = gameObject().name();
    const std::string& parentName = parent.gameObject().name();
    // Tested first, since a cycle would keep root(), IsChildOf() and the world getters from ever
    // ending.
    if (HH_MISUSE_IF(&parent == this || parent.IsChildOf(*this),
                     "Transform::SetParent: '" + name + "' cannot go under '" + parentName +
                         "', which is itself or below it (a cycle); it keeps its parent.")) {
        return true;
    }
    return HH_MISUSE_IF(&parent.gameObject().scene() != &gameObject().scene(),
                        "Transform::SetParent: '" + name + "' cannot go under '" + parentName +
                            "' of another scene; it keeps its parent.");
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_)
        return;
    if (parent != nullptr && RefusesParent(*parent))
        return;
    // The world pose must be read while the old parent is still linked.
    glm::vec3 pos = position();
    glm::quat rot = rotation();
    glm::vec3 scale = lossyScale();

    GameObject& self = gameObject();
    Scene& scene = self.scene();
    // Done before parent_ changes: a null parent_ is what marks this object as being in the
    // scene's root list.
    if (parent_ == nullptr)
        scene.RemoveRoot(self);
    DetachFromParent();
    parent_ = parent;
    ++g_hierarchyVersion;
    if (parent_ != nullptr)
        parent_->children_.push_back(this);
    else
        scene.AddRoot(self);

    if (keepWorld) {
        SetPosition(pos);
        SetRotation(rot);
        glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.f);
        // Divides out the new parent's scale: world scale 2 under a parent of 4 gives local 0.5.
        // An axis where the parent is 0 cannot be divided, so it takes the world scale unchanged.
        localScale_ = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                       ps.z != 0 ? scale.z / ps.z : scale.z};
    }
    // Runs last, once the links and pose are final, so whatever reacts to the active state sees
    // the object in its new place.
    self.RefreshActive(parent_ == nullptr || parent_->gameObject().activeInHierarchy());
}

// Only cuts the link. The caller must then attach a new parent or add the object to the scene's
// roots, as SetParent does.
void Transform::DetachFromParent() {
    if (parent_ == nullptr)
        return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("Transform child index " + std::to_string(index) +
                                " out of range (" + std::to_string(childCount()) +
                                " children) on '" + gameObject().name() + "'");
    return *children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr)
        return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr)
        return;
    auto& list = parent_->children_;
    std::erase(list, this);
    // Clamped after the removal, so the upper bound is the last place. With three children, index
    // 5 becomes 2 and a negative index becomes 0.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to turn the huge index into the last place.
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty names are skipped, so "/A//B/" finds the same child as "A/B", and an empty path
        // yields this transform itself.
        if (name.empty())
            continue;
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            // The first match in sibling order wins and there is no backtracking: if two children
            // are named A and only the second holds B, "A/B" gives null.
            if (!c->gameObject().isDestroyed() && c->gameObject().name() == name) {
                next = c;
                break;
            }
        }
        if (next == nullptr)
            return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

}  // namespace hh
