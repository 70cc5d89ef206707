// The lit area of the ghost's look: drawn from the cone's own rays, it ends where those rays
// stop at a wall and runs to their full reach where nothing stops them; yellow while the ghost
// turns, red once it scans, gone while the racers run.

#include "RaceFixture.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "race/RaceSightArea.h"

namespace hh::test {
namespace {

class RaceSightAreaTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        GameObject& o = Obj("SightArea");
        filter = &o.AddComponent<MeshFilter>();
        o.AddComponent<MeshRenderer>().SetSharedMaterials({std::make_shared<Material>("Area")});
        area = &o.AddComponent<RaceSightArea>();
        area->m_Vision = *cone;
        area->m_Race = *race;
        area->m_Ghost = boss->transform();
        area->m_Filter = *filter;
        area->m_Rings = 4;
    }

    // Where the area ends along each ray, on the ground plane.
    std::vector<glm::vec2> Ends() const {
        std::vector<glm::vec2> ends;
        const std::vector<glm::vec3>& v = filter->sharedMesh()->vertices();
        const size_t rings = static_cast<size_t>(area->m_Rings);
        for (size_t i = rings - 1; i < v.size(); i += rings)
            ends.emplace_back(v[i].x, v[i].z);
        return ends;
    }
    Color Tint() { return area->GetComponent<MeshRenderer>()->material()->color(); }

    MeshFilter* filter = nullptr;
    RaceSightArea* area = nullptr;
};

TEST_F(RaceSightAreaTest, EndsWhereTheConesRaysStopAtAWallAndReachesOnElsewhere) {
    // A wall across the middle of the cone's view; the player stays at the start.
    Wall("Cover", {-6.f, 1.f, 0.f}, {1.f, 2.f, 4.f});
    Build();
    StartRace();
    RunSeconds(3.0);
    EXPECT_FALSE(area->Shown()) << "nothing is lit while the racers run";
    EXPECT_EQ(filter->sharedMesh(), nullptr);

    RunSeconds(4.0);  // 7 s: the warning before the look at 10 s
    ASSERT_TRUE(area->Shown());
    const Color warn = Tint();
    EXPECT_GT(warn.g, 0.6f);  // yellow
    EXPECT_GT(warn.r, 0.8f);

    RunUntilStage(RaceStage::Find, 4.0);
    RunSeconds(1.2);  // the cone is open and scans
    ASSERT_EQ(Stage(), RaceStage::Find);
    ASSERT_TRUE(cone->IsOpen());
    const Color look = Tint();
    EXPECT_GT(look.r, 0.8f);
    EXPECT_LT(look.g, 0.4f);  // red

    // Every ray the cone stops at the wall ends the area there; every other ray runs to its
    // full reach, where the cone still sees a racer.
    const std::vector<glm::vec3>& edges = cone->edgePoints();
    const std::vector<glm::vec2> ends = Ends();
    ASSERT_EQ(ends.size(), edges.size());
    const glm::vec3 origin = cone->origin();
    const float reach = cone->Radius * FieldOfView::kRayReach;
    int stopped = 0;
    for (size_t i = 0; i < edges.size(); ++i) {
        SCOPED_TRACE(i);
        const bool atWall = std::abs(edges[i].x - (-6.5f)) < 0.01f;
        if (atWall) {
            ++stopped;
            EXPECT_NEAR(ends[i].x, edges[i].x, 0.01f);
            EXPECT_NEAR(ends[i].y, edges[i].z, 0.01f);
        } else {
            EXPECT_NEAR(glm::distance(ends[i], glm::vec2(origin.x, origin.z)), reach, 0.05f);
        }
    }
    EXPECT_GT(stopped, 10);
    EXPECT_LT(stopped, static_cast<int>(edges.size()) - 10);

    RunUntilStage(RaceStage::Moving, 6.0);
    Run(1);
    EXPECT_FALSE(area->Shown());
}

}  // namespace
}  // namespace hh::test
