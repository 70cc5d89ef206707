#pragma once
// A bare scene for the scenery effects: objects with a renderer and a material, run on fixed
// frames with a fixed seed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/scene/Scene.h"

namespace hh::test {

class SceneryFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override { Random::InitState(7); }

    // An object drawn with its own shared material "Shared"; inactive until Activate, so
    // fields set after AddComponent are in place before anything wakes.
    GameObject& Drawn(const std::string& name) {
        auto& go = scene.CreateInactiveObject(name);
        go.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMesh::Create(PrimitiveType::Quad));
        go.AddComponent<MeshRenderer>().SetSharedMaterials({shared});
        return go;
    }

    std::shared_ptr<Material> OwnMaterial(GameObject& go) {
        return go.GetComponent<MeshRenderer>()->material();
    }

    void Run(int frames, double dt = kFrame) {
        for (int i = 0; i < frames; ++i)
            scene.Frame(dt);
    }

    Scene scene;
    std::shared_ptr<Material> shared = std::make_shared<Material>("Shared");
};

}  // namespace hh::test
