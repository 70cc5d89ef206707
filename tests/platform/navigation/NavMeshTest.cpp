/*
 * Checks navigation meshes built from small box scenes: which points can be sampled, how paths
 * bend around obstacles, and how slopes, inactive objects and agent size shape the result. Scenes
 * are furnished first and then built, because sources added later only count after another
 * Rebuild. Many expected numbers follow from the default agent radius of 0.4 m, by which the
 * walkable area stays back from floor edges and obstacles. The settings tests read project files
 * from a scratch directory and compare both the values and the logged errors.
 */
#include "platform/navigation/NavMesh.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <glm/geometric.hpp>

#include "platform/navigation/NavTestScene.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/ScratchDir.h"

namespace hh::navtest {
namespace {

// A 10 x 10 room with a table (1.5 x 0.8 x 1.5) in the middle.
class RoomWithTable : public ::testing::Test {
protected:
    RoomWithTable() {
        world.Floor("Floor", -5, 5, -5, 5);
        world.Box("Table", {0, 0.4f, 0}, {1.5f, 0.8f, 1.5f}, NavMeshSourceKind::Obstacle);
        // Built once the floor and table exist. The pointer refers to a system of the world's
        // scene, so it is valid only while world lives.
        nav = &world.Build();
    }
    NavTestScene world;
    NavMesh* nav = nullptr;
};

TEST_F(RoomWithTable, SampleFindsTheNearestFloorPointWithinRange) {
    struct Case {
        glm::vec3 point;
        float maxDistance;
        bool found;
        glm::vec3 expected;
    };
    // The floor edge is at x = 5 and the radius takes 0.4 off, so walking ends at x = 4.6. From x
    // = 8 that is 3.4 m away: outside a range of 2, inside 3.5. From the table's centre the
    // nearest floor is 0.75 + 0.4 = 1.15 m to the side, which a range of 1 cannot reach.
    const Case cases[] = {
        {{2, 0, 2}, 0.1f, true, {2, 0, 2}},     // on the floor
        {{2, 1.5f, 2}, 2.f, true, {2, 0, 2}},   // above it
        {{2, 1.5f, 2}, 1.f, false, {}},         // above it, out of reach
        {{8, 0, 2}, 2.f, false, {}},            // beside the room
        {{8, 0, 2}, 3.5f, true, {4.6f, 0, 2}},  // beside the room, near enough
        {{0, 0.8f, 0}, 1.f, false, {}},         // on the table top: not walkable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << "," << c.point.z
                                        << " within " << c.maxDistance);
        std::optional<glm::vec3> hit = nav->Sample(c.point, c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.found);
        if (c.found) {
            EXPECT_LT(glm::distance(*hit, c.expected), 0.15f);
        }
    }
}

TEST_F(RoomWithTable, TableTopSamplesOntoTheFloorBesideIt) {
    std::optional<glm::vec3> hit = nav->Sample({0, 0.8f, 0}, 3.f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->y, 0.f, 0.02f);
    // One axis beyond the limit is enough to be beside the square table. The limit uses 0.3 rather
    // than the full radius of 0.4, leaving 0.1 m of slack.
    EXPECT_GT(std::max(std::abs(hit->x), std::abs(hit->z)), 0.75f + 0.3f);
    EXPECT_EQ(NavMesh::SamplePosition({0, 0.8f, 0}, 3.f), hit) << "the current scene's mesh";
}

TEST_F(RoomWithTable, PathsGoAroundTheTable) {
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(nav->CalculatePath({-4, 0, 0}, {4, 0, 0}, corners));
    // The straight line runs through the table, so at least one bend must come between start and
    // end.
    ASSERT_GE(corners.size(), 3u);
    for (glm::vec3 c : corners)
        EXPECT_FALSE(std::abs(c.x) < 0.75f + 0.3f && std::abs(c.z) < 0.75f + 0.3f);
    // This goal is 25 m past the floor edge with no mesh near it, so the call fails outright
    // instead of giving a partial path.
    EXPECT_FALSE(nav->CalculatePath({-4, 0, 0}, {30, 0, 0}, corners));
}

TEST(NavMeshBuild, InactiveRoomsArePartOfTheMeshAndTheirLinksWaitForThem) {
    NavTestScene world;
    world.Floor("Room", -5, 5, -5, 5);
    GameObject& course = world.Floor("Course", 100, 120, 0, 150);
    // Switched off before the build, yet its floor must be in the mesh, and the inactive box on it
    // must still cut a hole.
    course.SetActive(false);
    world.Box("Hidden", {110, 0.5f, 75}, {2, 1, 2}, NavMeshSourceKind::Obstacle).SetActive(false);
    NavMesh& nav = world.Build();
    EXPECT_TRUE(nav.Sample({105, 0, 10}, 0.1f));
    EXPECT_FALSE(nav.Sample({110, 0, 75}, 0.5f));
    EXPECT_TRUE(nav.Sample({0, 0, 0}, 0.1f));
    EXPECT_GE(nav.tileCount(), 6);  // empty ground between them has no tiles
    EXPECT_LT(nav.tileCount(), 12);
}

TEST(NavMeshBuild, TallObstacleHasNoWalkableInside) {
    NavTestScene world;
    world.Floor("Floor", -5, 5, -5, 5);
    // At 2.5 m the box is taller than the default agent height of 1.8 m, so headroom alone would
    // not rule out the floor inside it. The top must stay unwalkable too, because the box is an
    // obstacle.
    world.Box("Wardrobe", {0, 1.25f, 0}, {3, 2.5f, 3}, NavMeshSourceKind::Obstacle);
    NavMesh& nav = world.Build();
    EXPECT_FALSE(nav.Sample({0, 0, 0}, 0.5f));
    EXPECT_FALSE(nav.Sample({0, 2.5f, 0}, 0.5f));
}

TEST(NavMeshBuild, NothingWalkableGivesNoMeshAndAgentsWaitForOne) {
    NavTestScene world;
    world.Box("Wall", {0, 1, 0}, {4, 2, 0.2f}, NavMeshSourceKind::Obstacle);
    NavMeshAgent& agent = world.Agent({1, 0, 1});
    NavMesh& nav = world.Build();
    EXPECT_FALSE(nav.isBuilt());
    EXPECT_FALSE(nav.Sample({0, 0, 0}, 10.f));
    EXPECT_FALSE(agent.SetDestination({2, 0, 2}));
    // Frames must run without trouble while the agent has no mesh to stand on.
    world.Frames(3);

    world.Floor("Floor", -5, 5, -5, 5);
    nav.Rebuild();
    // The agent is on the new mesh as soon as Rebuild returns, before another frame runs.
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({3, 0, 3}));
    EXPECT_GT(world.RunUntil([&] { return !agent.pathPending() && !agent.hasPath(); }), 0);
}

TEST(NavMeshBuild, SteepRampIsNotWalkableButAGentleOneIs) {
    NavTestScene world;
    world.Floor("Floor", -10, 10, -5, 5);
    for (auto [name, x, degrees] : {std::tuple{"Gentle", -5.f, 20.f}, {"Steep", 5.f, 60.f}}) {
        GameObject& ramp = world.Box(name, {x, 1, 0}, {2, 0.1f, 4});
        ramp.transform().SetEulerAngles({degrees, 0, 0});
    }
    NavMesh& nav = world.Build();
    // The ramp centres are 1 m above the floor, so a range of 0.2 can only find the ramp itself
    // and not the ground below.
    EXPECT_TRUE(nav.Sample({-5, 1, 0}, 0.2f));
    EXPECT_FALSE(nav.Sample({5, 1, 0}, 0.2f));
}

TEST(NavMeshSettings, ReadFromTheNavigationObjectOfTheProjectFile) {
    test::ScratchDir dir;
    // Each call replaces the same file. The temporary stream closes at the end of its statement,
    // so the text is on disk before the path is returned.
    auto write = [&](const char* text) {
        std::ofstream(dir / "project.json") << text;
        return dir / "project.json";
    };
    LogCapture log;
    auto s = NavMeshSettings::FromProjectFile(
        write(R"({"layers": [], "navigation": {"agentRadius": 0.5, "cellSize": 0.25}})"));
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->agentRadius, 0.5f);
    EXPECT_FLOAT_EQ(s->cellSize, 0.25f);
    // A key left out of the object keeps its default.
    EXPECT_FLOAT_EQ(s->agentHeight, 1.8f);

    s = NavMeshSettings::FromProjectFile(write(R"({"layers": []})"));
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->agentRadius, 0.4f);

    EXPECT_FALSE(NavMeshSettings::FromProjectFile(write(R"({"navigation": {"cellSize": -1}})")));
    EXPECT_FALSE(NavMeshSettings::FromProjectFile(write(R"({"navigation": [)")));
    EXPECT_FALSE(NavMeshSettings::FromProjectFile(dir / "missing.json"));
    // One error for each of the three failures: a bad value, broken JSON and a missing file. The
    // two successful reads add none.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("project.json: $.navigation.cellSize: must be positive"));
    EXPECT_TRUE(log.Contains("project.json: $.navigation[0]: parse error"));
}

// A project without the file has the defaults and says nothing; a pipe in its place also gives
// the defaults, but one line says why (it was taken for a missing file).
TEST(NavMeshSettings, TheProjectsSettingsTellAMissingFileFromOneThatIsNoFile) {
    test::ScratchDir dir;
    Resources::SetRoot(dir.Path());
    LogCapture log;
    // The missing-file case has to come first, while nothing exists under that name.
    EXPECT_FLOAT_EQ(NavMeshSettings::Project().agentRadius, 0.4f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    const std::filesystem::path file = dir / "project.json";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_FLOAT_EQ(NavMeshSettings::Project().agentRadius, 0.4f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(
        log.Contains("Navigation settings: " + Resources::CannotRead(file, "not a regular file")));
    // The root is set through a static call and would outlast this test, so it is cleared again.
    Resources::SetRoot({});
}

TEST(NavMeshSettings, LargerAgentKeepsFurtherFromWalls) {
    NavTestScene world;
    world.Floor("Floor", -5, 5, -5, 5);
    NavMesh& nav = world.scene.System<NavMesh>();
    NavMeshSettings wide;
    wide.agentRadius = 1.0f;
    // Set by hand because world.Build() would put the defaults back. With a radius of 1 the
    // walkable floor ends at x = 4, so 4.5 fails and 3.5 passes; with the default 0.4 it would end
    // at 4.6 and both would pass.
    nav.SetSettings(wide);
    nav.Rebuild();
    EXPECT_FALSE(nav.Sample({4.5f, 0, 0}, 0.1f));
    EXPECT_TRUE(nav.Sample({3.5f, 0, 0}, 0.1f));
}

}  // namespace
}  // namespace hh::navtest
