#pragma once
// SceneBuilder: turns NodeSpec trees into scene objects in three passes.
//  1. Objects, transforms and components; every placed root starts inactive, so nothing wakes.
//  2. Fields, in each type's declaration order, with references resolved (everything exists).
//  3. Roots take their own "active" flag; components wake with their fields already set.
// An error in pass 1 or 2 deletes every object made so far and throws SceneLoadError.
// Internal to the loader.

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/NodeSpec.h"

namespace hh {

class Component;
class GameObject;
class ProjectSettings;
class Scene;
class Transform;
struct ComponentType;

class SceneBuilder {
public:
    SceneBuilder(Scene& scene, const ProjectSettings& settings);

    // The new roots, in order, under parent (null: at the scene root).
    std::vector<GameObject*> Build(const std::vector<const NodeSpec*>& roots, Transform* parent);

private:
    struct Built {
        const ComponentSpec* spec;
        Component* component;
        const ComponentType* type;
    };

    GameObject& CreateTree(const NodeSpec& node, Transform* parent, bool isRoot);
    void SetObjectValues(GameObject& object, const NodeSpec& node);
    void CreateComponents(GameObject& object, const NodeSpec& node);
    void SetFields(const Built& built);
    int LayerOf(const ValueSpec& layer) const;

    Scene& scene_;
    const ProjectSettings& settings_;
    std::unordered_map<const NodeSpec*, GameObject*> objects_;
    std::vector<Built> components_;
    std::vector<std::pair<GameObject*, bool>> roots_;  // with their "active" flag
};

}  // namespace hh
