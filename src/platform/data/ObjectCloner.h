#pragma once
// Instantiate: copies an object tree, with every registered component and the values of its
// declared fields. References that point into the copied tree are pointed at the copy;
// references outside it are kept. The copy is built inactive and activated last, so its
// components wake with their fields already set.
//
// The copy is named "<name>(Clone)" (children keep their names) and takes the original's
// local position, rotation and scale, relative to parent (to the world when it is null).
// A component whose type is not registered cannot be copied: the copy goes without it and
// one error line names it.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace hh {

class GameObject;
class Transform;

GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
// The copy placed at a world position and rotation.
GameObject& Instantiate(const GameObject& original, glm::vec3 position, const glm::quat& rotation,
                        Transform* parent = nullptr);

}  // namespace hh
