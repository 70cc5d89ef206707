// The shipped prefabs, as the game loads them: every file under assets/prefabs places without
// a loader error, and everything it names by resource (meshes, materials, animator
// controllers) exists; animated parts and skin bones are there; every prop's material stem
// has its three outline materials and a prop shows them when asked.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "hideandseek/GameBoss.h"
#include "hideandseek/GameCharacter.h"
#include "hideandseek/HideObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/data/ProjectSettings.h"
#include "platform/data/SceneLoader.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderResources.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Sprite.h"

namespace hh {
namespace {

namespace fs = std::filesystem;

fs::path AssetsRoot() {
    return ProjectSettings::DefaultAssetsRoot();
}

// "prefabs/props/Chair.json" for every prefab file, sorted.
std::vector<std::string> PrefabFiles(const std::string& folder = "prefabs") {
    // The paths are relative to the assets root, not to the folder asked for, and use forward
    // slashes on every platform. A result can therefore go straight to LoadPrefab or serve as a
    // test parameter.
    std::vector<std::string> out;
    const fs::path root = AssetsRoot();
    // A missing folder gives an empty list, where the directory iterator would throw. That matters
    // because the list is also built outside any test body, while the suite's parameters are
    // gathered.
    if (!fs::exists(root / folder))
        return out;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            out.push_back(fs::relative(entry.path(), root).generic_string());
    }
    // Directory iteration has no defined order, so sorting keeps the order of the parameters the
    // same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

std::string PathBelow(const GameObject& object, const GameObject& root) {
    std::string path = object.name();
    // Walks up until it meets the root or runs out of parents, putting each name in front: HandL
    // under Model/ArmL gives "Model/ArmL/HandL". The root's name is left out, except when the
    // object is the root itself, because the walk then starts above it.
    for (const GameObject* p = object.ParentObject(); p != nullptr && p != &root;
         p = p->ParentObject())
        path = p->name() + "/" + path;
    return path;
}

// Gives each test an empty scene and loads the real asset files into it. gtest makes a new fixture
// object per test, so nothing placed by one test is seen by the next.
class AssetTest : public testing::Test {
protected:
    void SetUp() override {
        // Prefabs name their meshes, materials and controllers by resource path, so the root and
        // both sets of loaders have to be in place before a test places anything.
        Resources::SetRoot(AssetsRoot());
        RenderResources::RegisterLoaders();
        AnimatorController::RegisterLoaders();
    }

    // A failed load becomes an exception, which gtest reports as a failure of the running test.
    // ASSERT_ macros cannot be used here because they return nothing from a function that must
    // return a reference.
    GameObject& Place(const std::string& prefab) {
        LoadResult r = SceneLoader(scene).LoadPrefab(prefab);
        if (!r.ok)
            throw std::runtime_error(r.error);
        return *r.roots.front();
    }

    Scene scene;
};

// Makes each prefab file a test of its own, so a broken one fails by name and the others still
// run. AssetTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PrefabFileTest : public AssetTest, public testing::WithParamInterface<std::string> {};

TEST_P(PrefabFileTest, LoadsWithEveryResourceItNames) {
    LoadResult r = SceneLoader(scene).LoadPrefab(GetParam());
    ASSERT_TRUE(r.ok) << r.error;
    GameObject& root = *r.roots.front();
    root.SetActive(true);  // as when it is shown: rooms wait hidden, and wake their parts then

    for (MeshFilter* filter : root.GetComponentsInChildren<MeshFilter>(true))
        EXPECT_NE(filter->sharedMesh(), nullptr)
            << PathBelow(filter->gameObject(), root) << ": " << filter->meshName().path;

    // Both kinds of renderer are gathered behind the base pointer, so the material checks below
    // are written once.
    std::vector<Renderer*> renderers;
    for (auto* r : root.GetComponentsInChildren<MeshRenderer>(true))
        renderers.push_back(r);
    for (auto* r : root.GetComponentsInChildren<SkinnedMeshRenderer>(true))
        renderers.push_back(r);
    for (Renderer* renderer : renderers) {
        const auto& names = renderer->materialNames();
        ASSERT_FALSE(names.empty()) << PathBelow(renderer->gameObject(), root);
        const auto& materials = renderer->sharedMaterials();
        // Names and materials are parallel lists, slot i of one belonging to slot i of the other.
        // The sizes are asserted first because the loop indexes the materials by the number of
        // names.
        ASSERT_EQ(materials.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_NE(materials[i], nullptr) << names[i].path;
    }

    // A skinned body needs one bone per bind pose and every bone in place.
    for (auto* skin : root.GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        auto mesh = skin->sharedMesh();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(skin->bones().size(), mesh->bindposes().size());
        for (const auto& bone : skin->bones())
            EXPECT_TRUE(bone.IsSet());
        // Bone indices are kept per vertex and materials per submesh, so each pair of counts must
        // agree; a list that is too short would leave a vertex without bones or a submesh without
        // a material.
        EXPECT_EQ(mesh->boneIndices().size(), mesh->vertices().size());
        EXPECT_EQ(mesh->subMeshCount(), static_cast<int>(skin->materialNames().size()));
    }

    // Every part a controller animates exists below its animator.
    for (Animator* animator : root.GetComponentsInChildren<Animator>(true)) {
        const AnimatorController* controller = animator->controller();
        ASSERT_NE(controller, nullptr) << PathBelow(animator->gameObject(), root);
        for (const AnimationChannel& channel : controller->channels) {
            // A channel with an empty path names no child, so there is nothing to look up.
            if (channel.path.empty())
                continue;
            // Channel paths start at the animator's own object, not at the prefab's root, so the
            // search starts there too.
            EXPECT_NE(animator->transform().Find(channel.path), nullptr)
                << controller->name << " animates a missing part " << channel.path;
        }
    }
}

// The parameter list is made while tests are registered, before any SetUp has run. PrefabFiles can
// be used here because it reads the directory itself and needs neither Resources nor a scene.
INSTANTIATE_TEST_SUITE_P(Assets, PrefabFileTest, testing::ValuesIn(PrefabFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // gtest accepts only letters, digits and underscores in a test name,
                             // so "prefabs/props/Chair.json" becomes "props_Chair_json". The names
                             // must also be unique: two paths that differ only in punctuation
                             // would clash.
                             std::string name = info.param.substr(8);  // after "prefabs/"
                             for (char& c : name) {
                                 // std::isalnum is undefined for negative values other than EOF,
                                 // and a plain char may be negative, hence the cast.
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

TEST_F(AssetTest, ThereIsAFullSetOfPrefabs) {
    // The per-file tests see only the files that are there, so these checks catch a prefab that
    // has gone missing. The counts are lower bounds, which lets new props be added without a
    // change here.
    EXPECT_GE(PrefabFiles("prefabs/props").size(), 16u);
    for (int skin = 0; skin < 4; ++skin) {
        EXPECT_TRUE(
            fs::exists(AssetsRoot() / ("prefabs/ghosts/Ghost" + std::to_string(skin) + ".json")));
        EXPECT_TRUE(fs::exists(AssetsRoot() /
                               ("prefabs/ghosts/ShowGhost" + std::to_string(skin) + ".json")));
    }
    // The player and at least five others, each in its own colour.
    EXPECT_GE(PrefabFiles("prefabs/characters").size(), 1u + 6u);
    for (const char* piece : {"Arrow", "Selection", "ChangeEffect", "DisappearEffect"})
        EXPECT_TRUE(fs::exists(AssetsRoot() / "prefabs/pieces" / (std::string(piece) + ".json")))
            << piece;
}

// A prop must be grabbable by the hunter's ray, movable by the ghost and outlined by stem.
TEST_F(AssetTest, EveryPropOutlinesInAllThreeColours) {
    const auto props = PrefabFiles("prefabs/props");
    // With an empty folder the loop would run zero times and the test would pass without checking
    // a prop.
    ASSERT_FALSE(props.empty());
    const int hideLayer = 7;  // "HideObject" in project.json
    for (const std::string& file : props) {
        SCOPED_TRACE(file);
        GameObject& prop = Place(file);
        scene.Frame(1.0 / 60.0);  // Start: the prop reads its own materials
        auto* hide = prop.GetComponent<HideObject>();
        ASSERT_NE(hide, nullptr);
        EXPECT_EQ(prop.layer(), hideLayer);
        EXPECT_NE(prop.GetComponent<Collider>(), nullptr);
        auto* body = prop.GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic());

        auto* renderer = prop.GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_EQ(hide->m_BaseMaterials.size(), 1u);
        const std::string own = hide->m_BaseMaterials.front()->name();
        // The stem is the name up to its first space, so "Chair Wood" would give "Chair". Without
        // a space, find returns npos and substr keeps the whole name.
        const std::string stem = own.substr(0, own.find(' '));
        EXPECT_EQ(stem, prop.name());

        struct Case {
            OutlineColor colour;
            const char* prefix;
        };
        // The colours are asked for one after another without going back to None, so the test also
        // covers a change from one outline straight to the next.
        for (Case c : {Case{OutlineColor::Yellow, "Yellow_"}, Case{OutlineColor::Green, "Green_"},
                       Case{OutlineColor::Red, "Red_"}}) {
            hide->ChangeSeekOutLine(c.colour);
            const auto& shown = renderer->sharedMaterials();
            ASSERT_EQ(shown.size(), 1u);
            ASSERT_NE(shown.front(), nullptr) << c.prefix << stem;
            // For the prop Chair and yellow this wants exactly "Yellow_Chair", so a prop whose
            // name and material stem differ cannot pass with another prop's outline.
            EXPECT_EQ(shown.front()->name(), c.prefix + stem);
            EXPECT_TRUE(shown.front()->hasOutline());
        }
        hide->ChangeSeekOutLine(OutlineColor::None);
        EXPECT_FALSE(renderer->sharedMaterials().front()->hasOutline());
        // All props go through the same scene, so each is destroyed and a frame is run before the
        // next one is placed.
        scene.Destroy(prop);
        scene.Frame(1.0 / 60.0);
    }
}

// Compares channels with each other or with a floor and not with exact colours, so the shades can
// still be tuned. A green outline with r 0.2 and g 0.9 passes, as 0.9 is above 0.2 + 0.3.
TEST_F(AssetTest, OutlineColoursTellTheStatesApart) {
    auto yellow = Resources::Load<Material>("Material/Yellow_Chair");
    auto green = Resources::Load<Material>("Material/Green_Chair");
    auto red = Resources::Load<Material>("Material/Red_Chair");
    ASSERT_TRUE(yellow && green && red);
    EXPECT_GT(yellow->outlineColor().r, 0.8f);
    EXPECT_GT(yellow->outlineColor().g, 0.7f);
    EXPECT_GT(green->outlineColor().g, green->outlineColor().r + 0.3f);
    EXPECT_GT(red->outlineColor().r, red->outlineColor().g + 0.4f);
}

// The character hides its whole body with one renderer and reaches its tip point.
TEST_F(AssetTest, CharacterIsOneBodyWithAgentAndTipPoint) {
    GameObject& character = Place("prefabs/characters/Character_Red.json");
    EXPECT_EQ(character.name(), "Character_Red");
    scene.Frame(1.0 / 60.0);
    auto* game = character.GetComponent<GameCharacter>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->m_BodyRenderer.IsSet());
    EXPECT_TRUE(game->m_Agent.IsSet());
    ASSERT_TRUE(game->m_HideTipTrans.IsSet());
    EXPECT_GT(game->m_HideTipTrans->position().y, 1.0f);
    // A second renderer of either kind would stay visible when m_BodyRenderer is switched off, so
    // exactly one skinned renderer and no plain one are allowed.
    EXPECT_EQ(character.GetComponentsInChildren<SkinnedMeshRenderer>().size(), 1u);
    EXPECT_TRUE(character.GetComponentsInChildren<MeshRenderer>().empty());
    EXPECT_EQ(game->m_BodyRenderer->materialNames().front().path, "Material/Body_Red");
}

TEST_F(AssetTest, GhostAnchorsAreItsOwnParts) {
    for (int skin = 0; skin < 4; ++skin) {
        SCOPED_TRACE(skin);
        GameObject& ghost = Place("prefabs/ghosts/Ghost" + std::to_string(skin) + ".json");
        auto* boss = ghost.GetComponent<GameBoss>();
        ASSERT_NE(boss, nullptr);
        // Ghosts from earlier turns stay in the scene with the same part names. Comparing pointers
        // with what Find returns below this ghost shows that the reference leads to its own part
        // and not to another ghost's.
        EXPECT_EQ(boss->m_HandTransform.Get(), ghost.transform().Find("Model/ArmL/HandL"));
        EXPECT_EQ(boss->m_RightHandTransform.Get(), ghost.transform().Find("Model/ArmR/HandR"));
        EXPECT_EQ(boss->m_LookAtTrans.Get(), ghost.transform().Find("LookAt"));
        ASSERT_TRUE(boss->m_SeekCamera.IsSet());
        // Both cameras must be in the prefab yet start switched off, so that placing a ghost does
        // not bring in an active camera.
        EXPECT_FALSE(boss->m_SeekCamera->activeSelf());
        ASSERT_TRUE(boss->m_SeekSettlementCamera.IsSet());
        EXPECT_FALSE(boss->m_SeekSettlementCamera->activeSelf());
        // The hands hang below the shoulders, about an arm's length out.
        EXPECT_LT(boss->m_HandTransform->position().y, 0.7f);
        EXPECT_GT(boss->m_LookAtTrans->position().y, 1.0f);
    }
}

// The shop's rows name their pictures "Icon/<name>"; the preview is the larger one.
TEST_F(AssetTest, ShopRowsAndHudHaveTheirPictures) {
    for (const char* skin :
         {"shop_boss_default", "shop_boss_ip_siren", "shop_boss_ip_figure", "shop_boss_ip_blue"}) {
        // The suffix picks the size: shop_boss_default1 is the preview and shop_boss_default2 the
        // row's picture, and the first must be the wider one.
        auto preview = Resources::Load<Sprite>(std::string("Icon/") + skin + "1");
        auto row = Resources::Load<Sprite>(std::string("Icon/") + skin + "2");
        ASSERT_TRUE(preview && row) << skin;
        EXPECT_GT(preview->width(), row->width()) << skin;
    }
    // These pictures come in one size and carry no suffix, so it is enough that they load and are
    // not empty.
    for (const char* name : {"shop_map_bedroom", "shop_map_kinder", "shop_map_office",
                             "shop_map_stage", "coin", "joystick_bg", "joystick_handle",
                             "crosshair", "mark_found", "mark_miss", "btn_green", "panel"}) {
        auto sprite = Resources::Load<Sprite>(std::string("Icon/") + name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_GT(sprite->width(), 0) << name;
    }
}

}  // namespace
}  // namespace hh
