// Navigation components read from scene data by name.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataContext.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/OffMeshLink.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

// Resolves object references in component data by looking up their path in one scene. It keeps
// only a reference, so the scene must outlive it, and it ignores the bool argument.
class SceneContext : public DataContext {
public:
    explicit SceneContext(Scene& scene) : scene_(scene) {}
    GameObject* FindReferenced(std::string_view path, bool) override {
        return scene_.FindByPath(path);
    }

private:
    Scene& scene_;
};

template <class T>
T& AddFromData(GameObject& object, const char* type, const char* json) {
    // The component is created detached, filled from the JSON and only then attached, so its
    // fields are already set when the object receives it.
    auto component = ComponentRegistry::Instance().Create(type);
    EXPECT_NE(component, nullptr) << type;
    SceneContext context(object.scene());
    ComponentRegistry::Instance().Find(type)->record->Read(component.get(), Json::parse(json),
                                                           context);
    // Ownership passes to the object. The cast is unchecked, so T must be the class registered
    // under the given type name.
    return static_cast<T&>(object.AttachComponent(std::move(component)));
}

TEST(NavigationData, ComponentsTakeTheirFieldsFromSceneData) {
    Scene scene;
    GameObject& pad = scene.CreateObject("Pad");
    // Exists before the link data is read, so that the path to it has an object to find.
    scene.CreateObject("Landing", &pad.transform());

    auto& source = AddFromData<NavMeshSource>(pad, "NavMeshSource", R"({
        "kind": "Obstacle", "shape": "Mesh", "center": [0, 1, 0], "size": [2, 2, 2],
        "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "indices": [0, 1, 2]})");
    EXPECT_EQ(source.kind, NavMeshSourceKind::Obstacle);
    EXPECT_EQ(source.shape, NavMeshSourceShape::Mesh);
    EXPECT_EQ(source.size, glm::vec3(2.f));
    EXPECT_EQ(source.vertices.size(), 3u);
    // Three vertices and three indices make one triangle, the smallest useful mesh source.
    EXPECT_EQ(source.indices, (std::vector<int>{0, 1, 2}));

    auto& agent = AddFromData<NavMeshAgent>(pad, "NavMeshAgent", R"({
        "speed": 5, "acceleration": 20, "angularSpeed": 360, "stoppingDistance": 0.5,
        "baseOffset": 0.1, "autoTraverseOffMeshLink": false, "updateRotation": false})");
    EXPECT_FLOAT_EQ(agent.speed, 5.f);
    EXPECT_FLOAT_EQ(agent.acceleration, 20.f);
    EXPECT_FLOAT_EQ(agent.angularSpeed, 360.f);
    EXPECT_FLOAT_EQ(agent.stoppingDistance, 0.5f);
    EXPECT_FLOAT_EQ(agent.baseOffset, 0.1f);
    EXPECT_FALSE(agent.autoTraverseOffMeshLink);
    EXPECT_FALSE(agent.updateRotation);

    auto& link = AddFromData<OffMeshLink>(pad, "OffMeshLink", R"({
        "startTransform": "@/Pad", "endTransform": "@/Pad/Landing", "biDirectional": true})");
    // The data names objects, while the fields hold transforms, so the check compares against each
    // object's transform.
    EXPECT_EQ(link.startTransform.TryGet(), &pad.transform());
    EXPECT_EQ(link.endTransform.TryGet(), pad.transform().Find("Landing"));
    EXPECT_TRUE(link.biDirectional);
}

}  // namespace
}  // namespace hh
