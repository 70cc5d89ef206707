#pragma once
// A scene with helpers for building physics fixtures in code, run at 1/60 s frames.

#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace hh::test {

inline constexpr double kFrame = 1.0 / 60.0;

struct PhysicsTestScene {
    LogCapture log;
    Scene scene;

    GameObject& Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.f),
                    const std::string& layer = "Default", bool trigger = false) {
        GameObject& object = scene.CreateObject(name);
        object.SetLayer(LayerMask::NameToLayer(layer));
        object.transform().SetPosition(position);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return object;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kFrame);
    }
    // Runs frames until the given number of fixed steps has passed.
    void FixedSteps(int count) {
        double until = scene.clock().fixedTime + (count - 0.5) * scene.clock().fixedDeltaTime;
        while (scene.clock().fixedTime < until)
            scene.Frame(kFrame);
    }

    PhysicsWorld& world() { return scene.System<PhysicsWorld>(); }
};

}  // namespace hh::test
