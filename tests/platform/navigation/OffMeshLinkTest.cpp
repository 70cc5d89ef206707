#include "platform/navigation/OffMeshLink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/navigation/NavTestScene.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace hh::navtest {
namespace {

float Distance2D(glm::vec3 a, glm::vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool Arrived(const NavMeshAgent& agent) {
    return !agent.pathPending() && !agent.hasPath() && !agent.isOnOffMeshLink();
}

// Two floors with a 2 m gap between x = -1 and x = 1, joined by a link over the gap.
class GapWithLink : public ::testing::Test {
protected:
    GapWithLink() {
        world.Floor("Near", -6, -1, -3, 3);
        world.Floor("Far", 1, 6, -3, 3);
        link = &world.Link(kStart, kEnd);
        agent = &world.Agent({-5, 0, 0});
        nav = &world.Build();
    }
    static constexpr glm::vec3 kStart{-2, 0, 0};
    static constexpr glm::vec3 kEnd{2, 0, 0};
    static constexpr glm::vec3 kGoal{5, 0, 0};

    NavTestScene world;
    OffMeshLink* link = nullptr;
    NavMeshAgent* agent = nullptr;
    NavMesh* nav = nullptr;
};

TEST_F(GapWithLink, PathsRunOverTheLink) {
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(nav->CalculatePath({-5, 0, 0}, kGoal, corners));
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_LT(glm::distance(corners[1], kStart), 0.05f);
    EXPECT_LT(glm::distance(corners[2], kEnd), 0.05f);
    // One way only, until it is made two-way.
    ASSERT_TRUE(nav->CalculatePath(kGoal, {-5, 0, 0}, corners));
    EXPECT_GT(corners.back().x, 0.f);
    link->biDirectional = true;
    world.Frames(1);
    ASSERT_TRUE(nav->CalculatePath(kGoal, {-5, 0, 0}, corners));
    EXPECT_LT(glm::distance(corners.back(), {-5, 0, 0}), 0.05f);
}

TEST_F(GapWithLink, ManualTraversalWaitsAtTheStartUntilCompleted) {
    agent->autoTraverseOffMeshLink = false;
    agent->SetDestination(kGoal);
    ASSERT_GT(world.RunUntil([&] { return agent->isOnOffMeshLink(); }), 0);
    EXPECT_LT(Distance2D(agent->transform().position(), kStart), 0.05f);
    const OffMeshLinkData data = agent->currentOffMeshLinkData();
    EXPECT_TRUE(data.valid);
    EXPECT_LT(glm::distance(data.startPos, kStart), 0.05f);
    EXPECT_LT(glm::distance(data.endPos, kEnd), 0.05f);
    EXPECT_EQ(data.link, link);
    EXPECT_TRUE(agent->hasPath());

    // It waits while the game moves the object across.
    world.Frames(20);
    EXPECT_TRUE(agent->isOnOffMeshLink());
    EXPECT_EQ(agent->velocity(), glm::vec3(0.f));
    agent->transform().SetPosition({0, 1, 0});
    world.Frames(5);
    EXPECT_EQ(agent->transform().position(), glm::vec3(0, 1, 0));

    agent->CompleteOffMeshLink();
    EXPECT_FALSE(agent->isOnOffMeshLink());
    EXPECT_FALSE(agent->currentOffMeshLinkData().valid);
    EXPECT_LT(glm::distance(agent->transform().position(), kEnd), 0.05f);
    EXPECT_TRUE(agent->hasPath());
    ASSERT_GT(world.RunUntil([&] { return Arrived(*agent); }), 0);
    EXPECT_LT(Distance2D(agent->transform().position(), kGoal), 0.05f);
}

TEST_F(GapWithLink, AutomaticTraversalCrossesByItself) {
    bool crossedTheGap = false;
    agent->SetDestination(kGoal);
    ASSERT_GT(world.RunUntil([&] {
        float x = agent->transform().position().x;
        crossedTheGap = crossedTheGap || (agent->isOnOffMeshLink() && x > -1.f && x < 1.f);
        return Arrived(*agent);
    }),
              0);
    EXPECT_TRUE(crossedTheGap);
    EXPECT_LT(Distance2D(agent->transform().position(), kGoal), 0.05f);
}

// A figure put down exactly where it waited to jump (a revive) still takes the link: the
// link's start is no corner ahead of it any more, it is under its feet. As on a jump pad, the
// start is on the edge of the gap, so walking on without the link goes nowhere.
TEST_F(GapWithLink, AnAgentPutDownOnTheStartTakesTheLink) {
    link->startTransform->SetPosition({-1, 0, 0});
    world.Frames(1);
    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        agent->autoTraverseOffMeshLink = automatic;
        ASSERT_TRUE(agent->Warp({-5, 0, 0}));
        agent->SetDestination(kGoal);
        ASSERT_GT(world.RunUntil([&] { return agent->isOnOffMeshLink(); }), 0);
        const glm::vec3 waited = agent->transform().position();
        agent->gameObject().SetActive(false);
        agent->transform().SetPosition(waited);
        agent->gameObject().SetActive(true);
        ASSERT_FALSE(agent->isOnOffMeshLink());
        agent->SetDestination(kGoal);
        world.Frames(1);
        fprintf(stderr, "DBG waited %.5f %.5f %.5f now %.5f %.5f onlink %d\n", waited.x, waited.y,
                waited.z, agent->transform().position().x, agent->transform().position().z,
                agent->isOnOffMeshLink());
        ASSERT_GT(world.RunUntil([&] { return agent->isOnOffMeshLink(); }), 0);
        if (!automatic)
            agent->CompleteOffMeshLink();
        ASSERT_GT(world.RunUntil([&] { return Arrived(*agent); }), 0);
        EXPECT_LT(Distance2D(agent->transform().position(), kGoal), 0.05f);
    }
}

TEST_F(GapWithLink, ResetPathOnTheLinkStillLandsAtTheEnd) {
    agent->autoTraverseOffMeshLink = false;
    agent->SetDestination(kGoal);
    ASSERT_GT(world.RunUntil([&] { return agent->isOnOffMeshLink(); }), 0);
    agent->ResetPath();
    EXPECT_TRUE(agent->isOnOffMeshLink());
    agent->CompleteOffMeshLink();
    world.Frames(30);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(glm::distance(agent->transform().position(), kEnd), 0.05f);
}

TEST_F(GapWithLink, InactiveLinkIsNotWalked) {
    link->gameObject().SetActive(false);
    agent->SetDestination(kGoal);
    ASSERT_GT(world.RunUntil([&] { return Arrived(*agent); }), 0);
    EXPECT_LT(agent->transform().position().x, -1.f);

    link->gameObject().SetActive(true);
    agent->SetDestination(kGoal);
    ASSERT_GT(world.RunUntil([&] { return Arrived(*agent); }), 0);
    EXPECT_LT(Distance2D(agent->transform().position(), kGoal), 0.05f);
}

// Across the gap lie two separate landings; the link's end moves from one to the other,
// as a jump pad moves its landing spot.
class MovingLinkEnd : public ::testing::Test {
protected:
    MovingLinkEnd() {
        world.Floor("Near", -6, -1, -3, 3);
        world.Floor("LandingA", 1, 6, -6, -1);
        world.Floor("LandingB", 1, 6, 1, 6);
        link = &world.Link({-2, 0, -2}, {2, 0, -3});
        agent = &world.Agent({-5, 0, 0});
        agent->autoTraverseOffMeshLink = false;
        nav = &world.Build();
    }
    NavTestScene world;
    OffMeshLink* link = nullptr;
    NavMeshAgent* agent = nullptr;
    NavMesh* nav = nullptr;
};

TEST_F(MovingLinkEnd, PathsFollowTheMovedEnd) {
    const glm::vec3 onB{4, 0, 4};
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(nav->CalculatePath({-5, 0, 0}, onB, corners));
    EXPECT_LT(corners.back().z, 0.f) << "landing B is out of reach before the move";

    link->endTransform->SetPosition({2, 0, 3.5f});
    world.Frames(1);
    ASSERT_TRUE(nav->CalculatePath({-5, 0, 0}, onB, corners));
    EXPECT_LT(glm::distance(corners.back(), onB), 0.05f);
    bool landsOnMovedEnd = false;
    for (glm::vec3 c : corners)
        landsOnMovedEnd = landsOnMovedEnd || glm::distance(c, {2, 0, 3.5f}) < 0.05f;
    EXPECT_TRUE(landsOnMovedEnd);
}

TEST_F(MovingLinkEnd, AgentSentToTheMovedEndEndsThere) {
    // Every launch shifts the landing along z and sends the agent to it.
    for (float z : {-3.f, -2.2f, 2.5f, 4.f}) {
        SCOPED_TRACE(z);
        agent->Warp({-5, 0, 0});
        link->endTransform->SetPosition({2, 0, z});
        agent->SetDestination(link->endTransform->position());
        ASSERT_GT(world.RunUntil([&] { return agent->isOnOffMeshLink(); }), 0);
        EXPECT_LT(glm::distance(agent->currentOffMeshLinkData().endPos, {2, 0, z}), 0.05f);
        agent->CompleteOffMeshLink();
        world.Frames(10);
        EXPECT_FALSE(agent->hasPath());
        EXPECT_LT(Distance2D(agent->transform().position(), {2, 0, z}), 0.05f);
    }
}

TEST_F(MovingLinkEnd, AgentAlreadyWalkingReplansWhenTheEndMoves) {
    const glm::vec3 onB{4, 0, 4};
    agent->SetDestination(onB);
    world.Frames(10);
    link->endTransform->SetPosition({2, 0, 3.5f});
    ASSERT_GT(world.RunUntil([&] { return agent->isOnOffMeshLink(); }), 0);
    EXPECT_LT(glm::distance(agent->currentOffMeshLinkData().endPos, {2, 0, 3.5f}), 0.05f);
    agent->CompleteOffMeshLink();
    ASSERT_GT(world.RunUntil([&] { return Arrived(*agent); }), 0);
    EXPECT_LT(Distance2D(agent->transform().position(), onB), 0.05f);
}

// Warnings written while the object lives.
class WarningLog {
public:
    WarningLog() {
        id_ = Debug::AddSink([this](const LogEntry& e) {
            if (e.level == LogLevel::Warning)
                lines.push_back(e.message);
        });
    }
    ~WarningLog() { Debug::RemoveSink(id_); }
    std::vector<std::string> lines;

private:
    int id_ = 0;
};

// An end moved back over the gap would snap onto the near floor: a link from the near floor
// to itself, and the far floor cut off. The mesh refuses it and keeps the last good end.
TEST_F(GapWithLink, AnEndOnTheFloorOfItsStartIsRefusedAndTheOldEndKept) {
    WarningLog warnings;
    link->endTransform->SetPosition({-0.2f, 0, 1});  // in the gap, nearest the near floor
    world.Frames(1);
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("OffMeshLink on Link"), std::string::npos);
    EXPECT_NE(warnings.lines[0].find("floor of its start"), std::string::npos);
    world.Frames(5);
    EXPECT_EQ(warnings.lines.size(), 1u) << "one warning per move";

    // The far floor is still reached over the old end.
    agent->autoTraverseOffMeshLink = false;
    agent->SetDestination(kGoal);
    ASSERT_GT(world.RunUntil([&] { return agent->isOnOffMeshLink(); }), 0);
    EXPECT_LT(glm::distance(agent->currentOffMeshLinkData().endPos, kEnd), 0.05f);
    agent->CompleteOffMeshLink();
    ASSERT_GT(world.RunUntil([&] { return Arrived(*agent); }), 0);
    EXPECT_LT(Distance2D(agent->transform().position(), kGoal), 0.05f);

    // Moved onto the far floor again, the end is taken.
    link->endTransform->SetPosition({3, 0, 1});
    world.Frames(1);
    EXPECT_EQ(warnings.lines.size(), 1u);
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(nav->CalculatePath({-5, 0, 0}, kGoal, corners));
    bool overNewEnd = false;
    for (glm::vec3 c : corners)
        overNewEnd = overNewEnd || glm::distance(c, {3, 0, 1}) < 0.05f;
    EXPECT_TRUE(overNewEnd);
}

TEST(OffMeshLinkBuild, ALinkBuiltWithBothEndsOnOneFloorIsLeftOut) {
    NavTestScene world;
    world.Floor("Near", -6, -1, -3, 3);
    world.Floor("Far", 1, 6, -3, 3);
    world.Link({-4, 0, 0}, {-2, 0, 2});
    WarningLog warnings;
    NavMesh& nav = world.Build();
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("floor of its start; left out"), std::string::npos);
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(nav.CalculatePath({-5, 0, 0}, {5, 0, 0}, corners));
    EXPECT_LT(corners.back().x, -0.5f) << "the far floor has no way in";
}

}  // namespace
}  // namespace hh::navtest
