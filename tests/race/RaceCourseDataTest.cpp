// The shipped race course as scene data: its navigation mesh carries every racer from the
// start to its finish over the jump pads, both obstacle sets stand on the same footprints
// (the mesh is made from both, shown or not), the vision cone's height meets every racer on
// every floor, the controller is wired to its racers, ghost, cameras and obstacle sets, and
// each floor's look is one layer with nothing hidden under it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "hideandseek/FieldOfView.h"
#include "hideandseek/GameCharacter.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/data/SceneLoader.h"
#include "platform/log/LogCapture.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/OffMeshLink.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "race/AgentLinkMover.h"
#include "race/GameModeRace.h"
#include "race/JumpTrigger.h"
#include "race/LeadMarker.h"
#include "race/RaceBoss.h"
#include "race/RaceNpc.h"
#include "race/RacePlayer.h"
#include "race/StopJumpTrigger.h"
#include "support/ShippedAssets.h"

namespace hh {
namespace {

using Footprint = std::tuple<int, int, int, int>;  // centre x, z and size x, z in cm

// A flat triangle of the course's look that faces up, in world space, and what draws it.
struct UpFace {
    glm::vec3 a, b, c;
    const GameObject* owner;

    // Its height over (x, z) if it covers that point.
    std::optional<float> HeightAt(float x, float z) const {
        const glm::vec2 p(x, z), pa(a.x, a.z), pb(b.x, b.z), pc(c.x, c.z);
        auto side = [](glm::vec2 u, glm::vec2 v, glm::vec2 w) {
            return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
        };
        const float area = side(pa, pb, pc);
        const float wa = side(pb, pc, p) / area, wb = side(pc, pa, p) / area;
        const float wc = 1.f - wa - wb;
        if (wa < 0.f || wb < 0.f || wc < 0.f)
            return std::nullopt;
        return wa * a.y + wb * b.y + wc * c.y;
    }
};

std::vector<UpFace> UpFaces(const GameObject& look) {
    std::vector<UpFace> out;
    for (auto* filter : look.GetComponentsInChildren<MeshFilter>(true)) {
        std::shared_ptr<Mesh> mesh = filter->sharedMesh();
        if (!mesh)
            continue;
        const Transform& t = filter->transform();
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            const auto& tris = mesh->triangles(s);
            for (size_t i = 0; i + 2 < tris.size(); i += 3) {
                UpFace f{t.TransformPoint(v[tris[i]]), t.TransformPoint(v[tris[i + 1]]),
                         t.TransformPoint(v[tris[i + 2]]), &filter->gameObject()};
                const glm::vec3 across = glm::cross(f.b - f.a, f.c - f.a);
                const bool flat = std::abs(across.y) > 0.999f * glm::length(across);
                if (flat && t.TransformDirection(n[tris[i]]).y > 0.f)
                    out.push_back(f);
            }
        }
    }
    return out;
}

class RaceCourseDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseShippedAssets();
        LoadResult r = SceneLoader(scene).LoadPrefab("prefabs/race/RaceCourse.json");
        ASSERT_TRUE(r.ok) << r.error;
        root = r.roots.front();
        race = root->GetComponent<GameModeRace>();
        ASSERT_NE(race, nullptr);
    }
    void TearDown() override { Resources::SetRoot({}); }

    std::set<Footprint> Footprints(const GameObject& set) {
        std::set<Footprint> out;
        for (auto* source : set.GetComponentsInChildren<NavMeshSource>(true)) {
            EXPECT_EQ(source->kind, NavMeshSourceKind::Obstacle);
            glm::vec3 c = source->transform().TransformPoint(source->center);
            glm::vec3 s = source->size;
            auto cm = [](float v) { return static_cast<int>(std::lround(v * 100.f)); };
            out.insert({cm(c.x), cm(c.z), cm(s.x), cm(s.z)});
        }
        return out;
    }
    int OnLayer(const GameObject& set, const char* layer) {
        int n = 0;
        for (auto* box : set.GetComponentsInChildren<BoxCollider>(true))
            n += box->gameObject().layer() == LayerMask::NameToLayer(layer);
        return n;
    }
    std::vector<RaceCharacter*> Racers() {
        std::vector<RaceCharacter*> out;
        for (const auto& npc : race->AllNpcs)
            out.push_back(npc.Get());
        out.push_back(race->Player.Get());
        return out;
    }

    LogCapture log;  // the controller misses its scene-wide references here, and says so
    Scene scene;
    GameObject* root = nullptr;
    GameModeRace* race = nullptr;
};

TEST_F(RaceCourseDataTest, BothObstacleSetsStandOnTheSameFootprints) {
    std::set<Footprint> easy = Footprints(*race->EasyObs);
    std::set<Footprint> hard = Footprints(*race->HardObs);
    EXPECT_GE(easy.size(), 12u);
    EXPECT_EQ(easy, hard);
    // The easy set hides the racers everywhere; the hard set offers fewer walls.
    const int walls = OnLayer(*race->EasyObs, "VisionBlocker");
    EXPECT_EQ(walls, static_cast<int>(easy.size()));
    EXPECT_GT(OnLayer(*race->HardObs, "VisionBlocker"), 0);
    EXPECT_LT(OnLayer(*race->HardObs, "VisionBlocker"), walls);
    EXPECT_EQ(FieldOfView::kObstacleMask, 1 << LayerMask::NameToLayer("VisionBlocker"));
}

TEST_F(RaceCourseDataTest, EveryRacerCanRunFromItsStartToItsFinishOverThePads) {
    NavMesh& nav = NavMesh::Build(scene);
    ASSERT_TRUE(nav.isBuilt());
    std::vector<glm::vec3> pads;
    for (auto* pad : root->GetComponentsInChildren<JumpTrigger>(true))
        pads.push_back(pad->GetComponent<OffMeshLink>()->startTransform->position());
    ASSERT_EQ(pads.size(), 2u);

    for (RaceCharacter* racer : Racers()) {
        SCOPED_TRACE(racer->name());
        std::vector<glm::vec3> corners;
        glm::vec3 finish = racer->TargetTrans->position();
        ASSERT_TRUE(nav.CalculatePath(racer->transform().position(), finish, corners));
        ASSERT_FALSE(corners.empty());
        EXPECT_LT(glm::distance(corners.back(), finish), 0.5f);
        // The floors meet only at the pads' links.
        for (glm::vec3 pad : pads) {
            float nearest = 1e9f;
            for (glm::vec3 c : corners)
                nearest = std::min(nearest, glm::distance(c, pad));
            EXPECT_LT(nearest, 0.5f);
        }
    }
}

TEST_F(RaceCourseDataTest, PadsLandInTheirZonesAndEveryRacerCarriesALinkMover) {
    for (auto* pad : root->GetComponentsInChildren<JumpTrigger>(true)) {
        auto* volume = pad->GetComponent<BoxCollider>();
        ASSERT_NE(volume, nullptr);
        EXPECT_TRUE(volume->isTrigger());
        auto* link = pad->GetComponent<OffMeshLink>();
        glm::vec3 start = pad->transform().InverseTransformPoint(link->startTransform->position());
        EXPECT_LT(std::abs(start.x - volume->center().x), volume->size().x / 2);
        EXPECT_LT(std::abs(start.z - volume->center().z), volume->size().z / 2);
        glm::vec3 end = link->endTransform->position();
        bool landsInAZone = false;
        for (auto* zone : root->GetComponentsInChildren<StopJumpTrigger>(true)) {
            auto* box = zone->GetComponent<BoxCollider>();
            glm::vec3 local = zone->transform().InverseTransformPoint(end) - box->center();
            landsInAZone |=
                std::abs(local.x) < box->size().x / 2 && std::abs(local.z) < box->size().z / 2;
        }
        EXPECT_TRUE(landsInAZone) << pad->name();
        EXPECT_GT(end.y, link->startTransform->position().y);  // the hops arch
    }
    for (RaceCharacter* racer : Racers()) {
        EXPECT_NE(racer->GetComponent<AgentLinkMover>(), nullptr) << racer->name();
        EXPECT_EQ(racer->gameObject().layer(), LayerMask::NameToLayer("Racer"));
        EXPECT_EQ(FieldOfView::kRacerMask, 1 << racer->gameObject().layer());
        // The hide-and-seek figure under the racer sits the race out.
        auto* figure = racer->GetComponent<GameCharacter>();
        EXPECT_TRUE(figure == nullptr || !figure->enabled()) << racer->name();
        // Only the player's is marked as the player: the pads hold it for their tip.
        const bool isPlayer = racer == race->Player.TryGet();
        if (figure != nullptr)
            EXPECT_EQ(figure->m_IsPlayer, isPlayer) << racer->name();
        else
            EXPECT_FALSE(isPlayer) << "the player's racer has no character to mark";
    }
}

TEST_F(RaceCourseDataTest, TheConeLooksAtEveryRacerHeightOnEveryFloor) {
    RaceBoss& ghost = *race->Boss;
    const float eye = ghost.FieldComp->transform().position().y;
    auto& capsule = *race->Player->GetComponent<CapsuleCollider>();
    std::set<int> tops;
    for (auto* source : root->GetComponentsInChildren<NavMeshSource>(true)) {
        if (source->kind != NavMeshSourceKind::Walkable)
            continue;
        glm::vec3 c = source->transform().TransformPoint(source->center);
        tops.insert(static_cast<int>(std::lround((c.y + source->size.y / 2) * 100.f)));
    }
    ASSERT_EQ(tops.size(), 3u);
    for (int top : tops) {
        // Within the capsule's straight part, where it is full width.
        float bottom = top / 100.f + capsule.center().y - capsule.height() / 2 + capsule.radius();
        float ceiling = top / 100.f + capsule.center().y + capsule.height() / 2 - capsule.radius();
        EXPECT_GT(eye, bottom - 0.06f) << top;
        EXPECT_LT(eye, ceiling + 0.06f) << top;
    }
    EXPECT_EQ(ghost.FieldComp->BossComp.Get(), &ghost);
    // The ghost keeps level with a marker that leads the player, so the running view has it.
    auto* lead = ghost.TargetTrans->gameObject().GetComponent<LeadMarker>();
    ASSERT_NE(lead, nullptr);
    EXPECT_EQ(lead->m_Target.Get(), &race->Player->transform());
    EXPECT_GT(lead->m_Lead, 0.f);
    EXPECT_LT(lead->m_Lead, ghost.FieldComp->Radius * FieldOfView::kRayReach - 5.f)
        << "the cone must reach well past the player";
}

TEST_F(RaceCourseDataTest, TheControllerIsWiredWithinTheCourse) {
    EXPECT_EQ(race->AllNpcs.size(), 4u);
    for (const auto& npc : race->AllNpcs)
        EXPECT_TRUE(npc.IsAlive());
    EXPECT_TRUE(race->Player.IsAlive());
    EXPECT_TRUE(race->Boss.IsAlive());
    EXPECT_EQ(race->Boss->RaceGame.Get(), race);
    EXPECT_TRUE(race->SceneEnterCamera.IsAlive());
    EXPECT_TRUE(race->PrepareCamera.IsAlive());
    EXPECT_TRUE(race->PlayCamera.IsAlive());
    EXPECT_TRUE(race->EasyObs.IsAlive());
    EXPECT_TRUE(race->HardObs.IsAlive());
    // The stick and the HUD live in the game scene's canvas; the scene sets them.
    EXPECT_FALSE(race->Joystick.IsSet());
    EXPECT_FALSE(race->RaceGameUI.IsSet());
    // The player's finish is ahead of its start: the course length divides the progress.
    EXPECT_GT(race->Player->TargetTrans->position().z - race->Player->transform().position().z,
              100.f);
}

// A floor fills most of the race's view: one layer of its look covers every point of its top
// (no strip drawn over another, no hole between two), and nothing else of the course's look
// lies under it, where nobody would see it but the GPU would still draw it.
TEST_F(RaceCourseDataTest, EachFloorIsDrawnInOneLayerWithNothingUnderIt) {
    Transform* look = root->transform().Find("Track");
    ASSERT_NE(look, nullptr);
    const std::vector<UpFace> faces = UpFaces(look->gameObject());
    int floors = 0;
    for (auto* source : root->GetComponentsInChildren<NavMeshSource>(true)) {
        if (source->kind != NavMeshSourceKind::Walkable)
            continue;
        ++floors;
        const Transform& floor = source->transform();
        const glm::vec3 c = floor.TransformPoint(source->center), half = source->size / 2.f;
        const float top = c.y + half.y;
        std::vector<UpFace> over;
        for (const UpFace& f : faces) {
            const float lowX = std::min({f.a.x, f.b.x, f.c.x}),
                        highX = std::max({f.a.x, f.b.x, f.c.x});
            const float lowZ = std::min({f.a.z, f.b.z, f.c.z}),
                        highZ = std::max({f.a.z, f.b.z, f.c.z});
            if (highX > c.x - half.x && lowX < c.x + half.x && highZ > c.z - half.z &&
                lowZ < c.z + half.z)
                over.push_back(f);
        }
        int holes = 0, layered = 0, under = 0;
        // Samples off the strips' edges: 7.31 cm apart across (less than a line's width).
        for (float x = c.x - half.x + 0.15f; x < c.x + half.x - 0.15f; x += 0.0731f) {
            for (float z = c.z - half.z + 0.15f; z < c.z + half.z - 0.15f; z += 0.93f) {
                int own = 0;
                for (const UpFace& f : over) {
                    std::optional<float> y = f.HeightAt(x, z);
                    if (!y)
                        continue;
                    if (f.owner->transform().parent() == &floor)
                        ++own;
                    else
                        under += *y < top - 0.001f;
                }
                holes += own == 0;
                layered += own > 1;
            }
        }
        EXPECT_EQ(holes, 0) << source->gameObject().name();
        EXPECT_EQ(layered, 0) << source->gameObject().name();
        EXPECT_EQ(under, 0) << source->gameObject().name();
    }
    EXPECT_EQ(floors, 3);
}

}  // namespace
}  // namespace hh
