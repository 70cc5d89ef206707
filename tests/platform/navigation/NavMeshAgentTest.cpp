/*
 * Walks agents over small meshes built in the test and checks where they end up, how fast they
 * move and what they report on the way. Each world is set up in the same order: floors, boxes and
 * the agent first, then Build, then a destination. SetDestination only requests a path; it is
 * there after the next frame, and the agent moves as frames are stepped. The agent shares its
 * position with the Transform, so several tests move one and look at the other.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/navigation/NavTestScene.h"
#include "platform/scene/Transform.h"

namespace hh::navtest {
namespace {

// Leaves out y, so that the height over the mesh does not count as distance from the goal.
float Distance2D(glm::vec3 a, glm::vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Both parts are needed: right after SetDestination there may be no path yet, and hasPath alone
// would then pass for an arrival. An agent that was never sent anywhere counts as arrived too.
bool Arrived(const NavMeshAgent& agent) {
    return !agent.pathPending() && !agent.hasPath();
}

class AgentOnFloor : public ::testing::Test {
protected:
    AgentOnFloor() {
        world.Floor("Floor", -5, 5, -5, 5);
        agent = &world.Agent({-3, 0, -3});
        world.Build();
    }
    NavTestScene world;
    NavMeshAgent* agent = nullptr;
};

TEST_F(AgentOnFloor, WalksToItsDestinationWithinSpeedAndStopsThere) {
    struct Case {
        float stoppingDistance;
    };
    for (Case c : {Case{0.f}, Case{1.5f}}) {
        SCOPED_TRACE(c.stoppingDistance);
        // Both cases share one agent, so the second has to be put back at the start.
        agent->Warp({-3, 0, -3});
        agent->stoppingDistance = c.stoppingDistance;
        const glm::vec3 goal{3, 0, 3};
        ASSERT_TRUE(agent->SetDestination(goal));
        EXPECT_TRUE(agent->pathPending());

        glm::vec3 last = agent->transform().position();
        float fastest = 0.f;
        const int frames = world.RunUntil([&] {
            glm::vec3 now = agent->transform().position();
            // Speed is worked out from the distance moved in each frame, independently of what
            // velocity() claims.
            fastest = std::max(fastest, glm::distance(now, last) / static_cast<float>(kDt));
            last = now;
            return Arrived(*agent);
        });
        ASSERT_GT(frames, 0);
        const float left = Distance2D(agent->transform().position(), goal);
        EXPECT_NEAR(left, c.stoppingDistance, 0.05f);
        EXPECT_LE(fastest, agent->speed * 1.01f);
        // The lower bound shows that the agent really reaches its full speed; one that crawled to
        // the goal would pass the upper bound alone.
        EXPECT_GT(fastest, agent->speed * 0.95f);
        EXPECT_EQ(agent->velocity(), glm::vec3(0.f));
        EXPECT_LE(agent->remainingDistance(), c.stoppingDistance + 0.01f);
        EXPECT_NEAR(agent->transform().position().y, 0.f, 0.02f);

        // Standing stays standing.
        const glm::vec3 stood = agent->transform().position();
        world.Frames(30);
        // Compared exactly, because an agent at rest must not drift even by a rounding error.
        EXPECT_EQ(agent->transform().position(), stood);
        EXPECT_FALSE(agent->hasPath());
    }
}

TEST_F(AgentOnFloor, ReportsPathStateWhileWalking) {
    agent->SetDestination({3, 0, -3});
    // One frame turns the pending request into a path. The way is 6 m long and the first step is
    // small, hence the range of 5.5 to 6.
    world.Frames(1);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 5.5f);
    EXPECT_LT(agent->remainingDistance(), 6.f);
    world.Frames(60);
    // Speeds up at 8 m/s² to 3.5 m/s: about 2.7 m after one second.
    EXPECT_NEAR(agent->remainingDistance(), 6.f - 2.73f, 0.15f);
    EXPECT_NEAR(glm::length(agent->velocity()), agent->speed, 1e-3f);
    EXPECT_GT(agent->velocity().x, 0.f);
}

TEST_F(AgentOnFloor, TurnsTowardItsMotionUnlessTold) {
    agent->SetDestination({3, 0, -3});  // along +x
    world.Frames(90);
    EXPECT_GT(glm::dot(agent->transform().forward(), glm::vec3(1, 0, 0)), 0.99f);

    // The new goal lies the other way, so an agent that still turned would no longer face +x after
    // 60 frames.
    agent->updateRotation = false;
    agent->SetDestination({-3, 0, 3});
    world.Frames(60);
    EXPECT_GT(glm::dot(agent->transform().forward(), glm::vec3(1, 0, 0)), 0.99f);
}

TEST_F(AgentOnFloor, ResetPathStopsAtOnce) {
    agent->SetDestination({3, 0, 3});
    world.Frames(30);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    // Read before another frame runs: the agent does not slow down first.
    EXPECT_EQ(agent->velocity(), glm::vec3(0.f));
    const glm::vec3 stopped = agent->transform().position();
    world.Frames(30);
    EXPECT_EQ(agent->transform().position(), stopped);
}

TEST_F(AgentOnFloor, DisabledAgentStaysAndEnablingSnapsOntoTheMesh) {
    agent->SetDestination({3, 0, 3});
    world.Frames(20);
    // Disabling drops the path, so enabling it again later does not resume the old walk.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->hasPath());
    const glm::vec3 stopped = agent->transform().position();
    world.Frames(30);
    EXPECT_EQ(agent->transform().position(), stopped);
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    EXPECT_TRUE(world.log.Contains("SetDestination"));

    // Placed in the air by the game, then enabled: lands on the floor below.
    agent->baseOffset = 0.5f;
    agent->transform().SetPosition({1, 1.4f, 2});
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform().position().x, 1.f, 1e-3f);
    // The floor is at 0 and baseOffset lifts the object to 0.5, while nextPosition stays on the
    // mesh itself.
    EXPECT_NEAR(agent->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(agent->nextPosition().y, 0.f, 0.02f);
    EXPECT_TRUE(agent->SetDestination({3, 0, 3}));
    EXPECT_GT(world.RunUntil([&] { return Arrived(*agent); }), 0);
    EXPECT_NEAR(agent->transform().position().y, 0.5f, 0.02f);
}

TEST_F(AgentOnFloor, WarpMovesWithoutWalkingAndDropsThePath) {
    agent->SetDestination({3, 0, 3});
    world.Frames(5);
    // Warping in the middle of a walk must also discard the old goal, or the agent would set off
    // again in the ten frames that follow.
    ASSERT_TRUE(agent->Warp({2, 0, -4}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(Distance2D(agent->transform().position(), {2, 0, -4}), 0.f, 1e-3f);
    world.Frames(10);
    EXPECT_NEAR(Distance2D(agent->transform().position(), {2, 0, -4}), 0.f, 1e-3f);
    EXPECT_FALSE(agent->Warp({40, 0, 40}));  // nowhere near the mesh
}

TEST_F(AgentOnFloor, ObjectMovedByTheGameWalksOnFromThere) {
    agent->SetDestination({3, 0, 3});
    world.Frames(10);
    // Unlike Warp, setting the Transform keeps the destination, so the agent carries on to (3, 0,
    // 3) from its new place.
    agent->transform().SetPosition({3, 0, -3});
    world.Frames(1);
    EXPECT_LT(Distance2D(agent->transform().position(), {3, 0, -3}), 0.1f);
    ASSERT_GT(world.RunUntil([&] { return Arrived(*agent); }), 0);
    EXPECT_LT(Distance2D(agent->transform().position(), {3, 0, 3}), 0.05f);
}

TEST(NavMeshAgent, WalksAroundAnObstacle) {
    NavTestScene world;
    world.Floor("Floor", -6, 6, -4, 4);
    // Centre and size give x from -1 to 1 and z from -2 to 2, the same bounds the walk is tested
    // against. The straight line at z = 0.5 runs through the crate, and the floor leaves 2 m free
    // on either side of it.
    world.Box("Crate", {0, 0.5f, 0}, {2, 1, 4}, NavMeshSourceKind::Obstacle);
    NavMeshAgent& agent = world.Agent({-4, 0, 0.5f});
    world.Build();
    agent.SetDestination({4, 0, 0.5f});
    bool entered = false;
    ASSERT_GT(world.RunUntil([&] {
        glm::vec3 p = agent.transform().position();
        // Once set, the flag stays set, so a single frame inside the crate is enough to fail.
        entered = entered || (std::abs(p.x) < 1.f && std::abs(p.z) < 2.f);
        return Arrived(agent);
    }),
              0);
    EXPECT_FALSE(entered);
    EXPECT_LT(Distance2D(agent.transform().position(), {4, 0, 0.5f}), 0.05f);
}

TEST(NavMeshAgent, DestinationOutOfReachEndsAtTheNearestReachablePoint) {
    NavTestScene world;
    world.Floor("Near", -5, 0, -2, 2);
    // The gap from x = 0 to 3 cuts the goal off from the agent's floor.
    world.Floor("Far", 3, 6, -2, 2);
    NavMeshAgent& agent = world.Agent({-4, 0, 0});
    world.Build();
    agent.SetDestination({4.5f, 0, 0});
    ASSERT_GT(world.RunUntil([&] { return Arrived(agent); }), 0);
    // The walk ends about 0.4 short of the floor's edge at x = 0, as far as the agent can get
    // toward the goal.
    EXPECT_NEAR(agent.transform().position().x, -0.4f, 0.1f);
}

}  // namespace
}  // namespace hh::navtest
