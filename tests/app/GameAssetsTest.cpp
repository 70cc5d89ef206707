// What drawing the game scene needs is loaded ahead: every mesh before LoadForDrawing returns
// (the first frame's Start may show any object), each once, and no frame loads one later.

#include "app/GameAssets.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <set>
#include <string>

#include "GameSceneFixture.h"
#include "app/LoadWorkers.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudioBackend.h"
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

    // Every mesh name of the scene's renderers, inactive ones too.
    std::set<std::string> MeshNames() {
        std::set<std::string> names;
        for (const MeshFilter* f : scene->FindObjectsOfType<MeshFilter>(true))
            names.insert(f->meshName().path);
        for (const SkinnedMeshRenderer* r : scene->FindObjectsOfType<SkinnedMeshRenderer>(true))
            names.insert(r->meshName().path);
        names.erase("");
        return names;
    }

    std::atomic<int> meshLoads{0};
};

TEST_F(GameAssetsTest, EveryMeshIsLoadedOnceBeforeTheFirstFrameAndNoFrameLoadsOneLater) {
    scene = std::make_unique<Scene>();
    ASSERT_TRUE(SceneLoader(*scene).LoadScene("scenes/game.json").ok);
    const std::set<std::string> all = MeshNames();
    ASSERT_GT(all.size(), 10u);  // rooms, props, ghosts, the race course

    LoadWorkers workers(3);
    GameAssets::LoadForDrawing(*scene, &workers);
    EXPECT_EQ(meshLoads.load(), static_cast<int>(all.size()));
    workers.Wait();  // the glyphs of texts shown later
    EXPECT_EQ(meshLoads.load(), static_cast<int>(all.size()));

    // Drawing anything, shown now or later, finds its mesh loaded.
    for (const MeshFilter* f : scene->FindObjectsOfType<MeshFilter>(true))
        EXPECT_TRUE(f->meshName().path.empty() || f->sharedMesh()) << f->meshName().path;
    for (const SkinnedMeshRenderer* r : scene->FindObjectsOfType<SkinnedMeshRenderer>(true))
        EXPECT_TRUE(r->meshName().path.empty() || r->sharedMesh()) << r->meshName().path;
    Run(2);
    EXPECT_EQ(meshLoads.load(), static_cast<int>(all.size()));
}

// Records which clips were got ready to play, and how often.
class PreparingBackend : public NullAudioBackend {
public:
    void Prepare(const AudioClip& clip) override { ++prepared[clip.name()]; }
    std::map<std::string, int> prepared;
};

TEST_F(GameAssetsTest, EverySoundAndMusicClipIsPreparedOnceBeforePlay) {
    std::map<std::string, int> expected;
    for (const std::string& name : Resources::List("Sound"))
        expected[name.substr(name.rfind('/') + 1)] = 1;
    ASSERT_GT(expected.size(), 10u);  // the music and the effects
    ASSERT_TRUE(expected.contains("BGM_Game1"));

    LoadWorkers workers(3);
    GameAssets::PostLoadAll(workers);
    workers.Wait();
    PreparingBackend backend;
    EXPECT_EQ(GameAssets::PrepareSounds(backend), static_cast<int>(expected.size()));
    EXPECT_EQ(backend.prepared, expected);
    EXPECT_TRUE(backend.events().empty());  // preparing plays nothing
}

}  // namespace
}  // namespace hh::test
