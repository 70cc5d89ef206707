/*
 * Checks that colliders and rigid bodies filled from JSON really work in the physics world, not
 * just that their fields hold the right values. Components are created by registered name, read,
 * and attached to inactive objects. Activating the objects then lets raycasts and fixed steps test
 * the result.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PhysicsTestScene.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataContext.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace hh {
namespace {

// Answers each reference lookup with null, which is enough because the JSON in these tests refers
// to no other object.
class NoReferences : public DataContext {
public:
    GameObject* FindReferenced(std::string_view, bool) override { return nullptr; }
};

// Creates a component by its scene-data name and reads its fields, as the loader does.
Component& AddFromData(GameObject& object, const char* type, const char* fields) {
    const ComponentType* entry = ComponentRegistry::Instance().Find(type);
    EXPECT_NE(entry, nullptr) << type;
    std::unique_ptr<Component> c = ComponentRegistry::Instance().Create(type);
    NoReferences context;
    entry->record->Read(entry->self(*c), nlohmann::json::parse(fields), context);
    return object.AttachComponent(std::move(c));
}

TEST(ColliderDataTest, SceneDataBuildsWorkingCollidersAndBodies) {
    test::PhysicsTestScene s;
    // Starts inactive, so the collider is complete before the object is switched on.
    GameObject& zone = s.scene.CreateInactiveObject("Zone");
    AddFromData(zone, "BoxCollider",
                R"({"isTrigger": true, "center": [0, 1, 0], "size": [4, 2, 4]})");
    GameObject& pole = s.scene.CreateInactiveObject("Pole");
    pole.transform().SetPosition({0, 0, 10});
    auto& capsule = static_cast<CapsuleCollider&>(
        AddFromData(pole, "CapsuleCollider", R"({"radius": 0.25, "height": 3, "direction": 1})"));
    auto& body = static_cast<Rigidbody&>(
        AddFromData(pole, "Rigidbody", R"({"isKinematic": true, "useGravity": false, "mass": 3})"));
    zone.SetActive(true);
    pole.SetActive(true);

    EXPECT_TRUE(zone.GetComponent<BoxCollider>()->isTrigger());
    EXPECT_EQ(zone.GetComponent<BoxCollider>()->size(), glm::vec3(4, 2, 4));
    EXPECT_EQ(capsule.height(), 3.f);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_EQ(body.mass(), 3.f);

    RaycastHit hit;
    // The capsule's upper cap is centred at y = 1.5 - 0.25 = 1.25, so a ray at 1.4 passes 0.15
    // above that centre and meets the cap 0.2 before z = 10. A wrong radius, height or axis would
    // change the distance. The ray also starts inside the trigger box, which must not be reported
    // as the hit.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 1.4f, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, &capsule);
    EXPECT_NEAR(hit.distance, 9.8f, 0.02f);  // through the cap: 10 - sqrt(0.25² - 0.15²)
    EXPECT_FALSE(Physics::Raycast(Ray({0, 1.6f, 0}, {0, 0, 1})));  // above the capsule
    s.FixedSteps(10);
    EXPECT_EQ(pole.transform().position(), glm::vec3(0, 0, 10));  // kinematic: stays
}

// Covers creation by name alone; no fields are read here.
TEST(ColliderDataTest, EveryPhysicsComponentIsNamed) {
    for (const char* name :
         {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "Rigidbody"})
        EXPECT_NE(ComponentRegistry::Instance().Create(name), nullptr) << name;
}

}  // namespace
}  // namespace hh
