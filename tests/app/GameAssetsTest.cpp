// What drawing the game scene needs is loaded ahead: the first frame's meshes before
// LoadForDrawing returns, every other one by the time the workers are done, each once.

#include "app/GameAssets.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>

#include "GameSceneFixture.h"
#include "app/LoadWorkers.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshLoader.h"
#include "platform/render/RenderResources.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/resources/Resources.h"

namespace hh::test {
namespace {

class GameAssetsTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Resources::RegisterLoader<Mesh>(
            [this](const std::filesystem::path& root, std::string_view path) {
                ++meshLoads;
                return MeshLoader::Load(root, path);
            });
    }
    void TearDown() override {
        RenderResources::RegisterLoaders();
        GameSceneFixture::TearDown();
    }

    // Every mesh name of the scene's renderers; with `active`, of the drawn ones only.
    std::set<std::string> MeshNames(bool activeOnly) {
        std::set<std::string> names;
        for (const MeshFilter* f : scene->FindObjectsOfType<MeshFilter>(true)) {
            if (!activeOnly || f->isActiveAndEnabled())
                names.insert(f->meshName().path);
        }
        for (const SkinnedMeshRenderer* r : scene->FindObjectsOfType<SkinnedMeshRenderer>(true)) {
            if (!activeOnly || r->isActiveAndEnabled())
                names.insert(r->meshName().path);
        }
        names.erase("");
        return names;
    }

    std::atomic<int> meshLoads{0};
};

TEST_F(GameAssetsTest, EveryMeshIsLoadedOnceBeforeTheSecondFrameAndDrawingLoadsNoMore) {
    scene = std::make_unique<Scene>();
    ASSERT_TRUE(SceneLoader(*scene).LoadScene("scenes/game.json").ok);
    const std::set<std::string> drawn = MeshNames(true), all = MeshNames(false);
    ASSERT_FALSE(drawn.empty());
    ASSERT_GT(all.size(), drawn.size());  // inactive rooms, ghosts, the race course

    LoadWorkers workers(3);
    GameAssets::LoadForDrawing(*scene, &workers);
    EXPECT_GE(meshLoads.load(), static_cast<int>(drawn.size()));  // the rest may still load
    workers.Wait();
    EXPECT_EQ(meshLoads.load(), static_cast<int>(all.size()));

    // Drawing anything, shown now or later, finds its mesh loaded.
    for (const MeshFilter* f : scene->FindObjectsOfType<MeshFilter>(true))
        EXPECT_TRUE(f->meshName().path.empty() || f->sharedMesh()) << f->meshName().path;
    for (const SkinnedMeshRenderer* r : scene->FindObjectsOfType<SkinnedMeshRenderer>(true))
        EXPECT_TRUE(r->meshName().path.empty() || r->sharedMesh()) << r->meshName().path;
    Run(2);
    EXPECT_EQ(meshLoads.load(), static_cast<int>(all.size()));
}

}  // namespace
}  // namespace hh::test
