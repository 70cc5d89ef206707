#pragma once
// SceneBuilder: turns ObjectPlan trees into scene objects in three passes.
//  1. Objects, transforms and components; every placed root starts inactive, so nothing wakes.
//  2. Fields, in each type's declaration order, with references resolved (everything exists).
//  3. Roots take their own "active" flag; components wake with their fields already set.
// An error in pass 1 or 2 deletes every object made so far and throws SceneLoadError.
// Internal to the loader.

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/ObjectPlan.h"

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
    std::vector<GameObject*> Build(const std::vector<const ObjectPlan*>& roots, Transform* parent);

private:
    struct Built {
        const ComponentPlan* plan;
        Component* component;
        const ComponentType* type;
    };

    GameObject& CreateTree(const ObjectPlan& node, Transform* parent, bool isRoot);
    void SetObjectValues(GameObject& object, const ObjectPlan& node);
    void CreateComponents(GameObject& object, const ObjectPlan& node);
    void SetFields(const Built& built);
    int LayerOf(const DataValue& layer) const;

    Scene& scene_;
    const ProjectSettings& settings_;
    std::unordered_map<const ObjectPlan*, GameObject*> objects_;
    std::vector<Built> components_;
    std::vector<std::pair<GameObject*, bool>> roots_;  // with their "active" flag
};

}  // namespace hh
