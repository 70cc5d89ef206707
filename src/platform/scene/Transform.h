#pragma once
// Transform: position, rotation and scale relative to the parent, and the hierarchy.
// World values are computed on demand from the parent chain.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace hh {

class Transform : public Component {
public:
    // Local values (relative to the parent).
    glm::vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 p) { localPosition_ = p; }
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 s) { localScale_ = s; }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    // World values.
    glm::vec3 position() const;
    void SetPosition(glm::vec3 p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    // Product of the scales up the chain (ignores rotation-induced shear).
    glm::vec3 lossyScale() const;
    void SetPositionAndRotation(glm::vec3 p, const glm::quat& q);

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 p) const;
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    // Rotation only.
    glm::vec3 TransformDirection(glm::vec3 d) const;
    glm::vec3 InverseTransformDirection(glm::vec3 d) const;
    // Rotation and scale.
    glm::vec3 TransformVector(glm::vec3 v) const;

    void Translate(glm::vec3 delta, bool worldSpace = false);
    // Turns by Euler degrees about the local axes (or world axes).
    void Rotate(glm::vec3 degrees, bool worldSpace = false);
    void LookAt(glm::vec3 worldPoint, glm::vec3 worldUp = {0, 1, 0});

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // keepWorld: keep the world pose (local values recomputed); otherwise keep local values.
    // A parent that is this transform, one of its descendants or of another scene is a misuse
    // (platform/log/Misuse.h): the transform keeps its parent.
    void SetParent(Transform* parent, bool keepWorld = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range on a bad index.
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // Direct child by name, or a path of names separated by '/' ("Background/IconImg").
    // Inactive children are found too. Null when missing.
    Transform* Find(std::string_view path) const;
    const std::vector<Transform*>& children() const { return children_; }

private:
    friend class GameObject;
    friend class Scene;

    // True, after reporting the misuse, when SetParent may not put this under parent.
    bool RefusesParent(const Transform& parent) const;

    void DetachFromParent();

    glm::vec3 localPosition_{0.f};
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace hh
