// Link crossings on two floors joined by one off-mesh link over a gap: the turn, the four
// crossing methods with their timing and height, the events, and where the figure lands.

#include <algorithm>

#include "RaceFixture.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/OffMeshLink.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/sequence/SequenceRunner.h"
#include "race/AgentLinkMover.h"

namespace hh::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Floor A runs to z = 5, floor B (its top at `high`) starts at z = 6.2; the link jumps from
// (3, 0, 4.4) to (3, high, 7).
class LinkCourse : public RaceFixture {
protected:
    void Lay(float high) {
        Floor({0.f, -0.5f, 0.f}, {12.f, 1.f, 10.f});
        Floor({0.f, high - 0.5f, 8.6f}, {12.f, 1.f, 4.8f});
        GameObject& link = Obj("Link", course);
        GameObject& start = Obj("LinkStart", &link);
        start.transform().SetPosition({3.f, 0.f, 4.4f});
        GameObject& end = Obj("LinkEnd", &link);
        end.transform().SetPosition({3.f, high, 7.f});
        OffMeshLink& l = link.AddComponent<OffMeshLink>();
        l.startTransform = start.transform();
        l.endTransform = end.transform();
        landing = &end.transform();
        player->transform().SetPosition({-4.f, 0.f, -3.f});  // out of the way
    }
    // A figure on floor A with an agent and a link mover.
    AgentLinkMover& Walker(glm::vec3 at = {1.f, 0.f, 0.f}) {
        GameObject& w = Obj("Walker", course);
        w.SetLayer(kRacerLayer);
        w.transform().SetPosition(at);
        w.AddComponent<CapsuleCollider>().SetRadius(0.3f);
        agent = &w.AddComponent<NavMeshAgent>();
        agent->speed = 3.f;
        mover = &w.AddComponent<AgentLinkMover>();
        return *mover;
    }

    Transform* landing = nullptr;
    NavMeshAgent* agent = nullptr;
    AgentLinkMover* mover = nullptr;
};

struct Crossing {
    double onLink = -1, started = -1, completed = -1;
    int starts = 0, completes = 0;
    glm::vec3 startPos{0.f}, endPos{0.f};
    float maxY = -1e9f;
    float forwardZAtStart = 0.f;
    std::vector<glm::vec3> poses;  // after each frame of the crossing, the first at t = 0
};

struct MethodCase {
    const char* name;
    OffMeshLinkMoveMethod method;
    float high;                    // height of the far floor
    std::vector<glm::vec2> curve;  // for Curve
    float curveTime;               // for Curve
    float faceTime;
};

class LinkMethods : public LinkCourse, public ::testing::WithParamInterface<MethodCase> {
protected:
    Crossing Cross() {
        Crossing c;
        mover->OnStart.AddListener([&] {
            ++c.starts;
            c.started = Now();
            c.startPos = mover->transform().position();
            c.forwardZAtStart = mover->transform().forward().z;
        });
        mover->OnComplete.AddListener([&] {
            ++c.completes;
            c.completed = Now();
            c.endPos = mover->transform().position();
        });
        mover->sequences().Start(mover->EnableLink());
        agent->SetDestination({3.f, GetParam().high, 9.5f});
        for (int i = 0; i < 600 && c.completes == 0; ++i) {
            Run(1);
            if (c.onLink < 0 && agent->isOnOffMeshLink())
                c.onLink = Now();
            if (c.starts > 0 && c.completes == 0) {
                c.poses.push_back(mover->transform().position());
                c.maxY = std::max(c.maxY, c.poses.back().y);
            }
        }
        RunSeconds(2.0);  // on to the destination; no second link on the way
        return c;
    }
};

TEST_P(LinkMethods, CrossesTurnedToTheFarEndAndLandsThere) {
    const MethodCase& m = GetParam();
    Lay(m.high);
    Walker();
    mover->method = m.method;
    mover->curve.keys = m.curve;
    mover->CurveTime = m.curveTime;
    mover->FaceTime = m.faceTime;
    Build();
    Crossing c = Cross();

    ASSERT_EQ(c.completes, 1);
    EXPECT_EQ(c.starts, 1);
    EXPECT_FALSE(agent->autoTraverseOffMeshLink);
    EXPECT_TRUE(agent->updateRotation);
    // The turn takes FaceTime (one more frame finds it done), then the crossing begins.
    EXPECT_NEAR(c.started - c.onLink, m.faceTime, 2 * kFrame);
    EXPECT_GT(c.forwardZAtStart, 0.99f);
    const glm::vec3 e = landing->position();
    EXPECT_NEAR(c.endPos.x, e.x, 0.05f);
    EXPECT_NEAR(c.endPos.z, e.z, 0.05f);
    EXPECT_NEAR(c.endPos.y, e.y, 0.15f);
    // It walks on from where it landed.
    EXPECT_GT(mover->transform().position().z, 9.f);

    const double took = c.completed - c.started;
    const float s = c.startPos.y;
    switch (m.method) {
        case OffMeshLinkMoveMethod::Parabola:
            if (m.high > 0.f) {
                // Every pose lies on S + (E - S) t + up H (t - t^2) with H = rise + 2: at
                // t = 0.5 the figure is H / 4 above the straight line.
                const float rise = c.endPos.y - s;
                const float h = rise + 2.f;
                for (const glm::vec3& q : c.poses) {
                    float t = (q.z - c.startPos.z) / (c.endPos.z - c.startPos.z);
                    EXPECT_NEAR(q.y, s + rise * t + h * (t - t * t), 0.002f) << t;
                }
                // Falling from one frame to the next, time runs at a quarter of the pace.
                const size_t top = static_cast<size_t>(
                    std::max_element(c.poses.begin(), c.poses.end(),
                                     [](auto& a, auto& b) { return a.y < b.y; }) -
                    c.poses.begin());
                ASSERT_GT(top, 3u);
                ASSERT_LT(top + 3, c.poses.size());
                const float risingStep = c.poses[top - 1].z - c.poses[top - 2].z;
                const float fallingStep = c.poses[top + 3].z - c.poses[top + 2].z;
                EXPECT_NEAR(fallingStep, risingStep / 4, 1e-3f);
                EXPECT_GT(took, 0.5 + 0.1);  // the fall runs at a quarter of the pace
            } else {
                EXPECT_NEAR(c.maxY, s, 0.12f);
                EXPECT_NEAR(took, 0.5, 2 * kFrame);
            }
            break;
        case OffMeshLinkMoveMethod::Curve:
            EXPECT_NEAR(took, m.curveTime, 2 * kFrame);
            EXPECT_NEAR(c.maxY - s, m.curve.empty() ? 0.f : 2.f, 0.12f);
            break;
        case OffMeshLinkMoveMethod::NormalSpeed:
            EXPECT_NEAR(took, glm::distance(c.startPos, c.endPos) / agent->speed, 3 * kFrame);
            break;
        case OffMeshLinkMoveMethod::Teleport:
            EXPECT_NEAR(took, 0.0, 1e-9);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Methods, LinkMethods,
    ::testing::Values(
        MethodCase{"ParabolaUp", OffMeshLinkMoveMethod::Parabola, 1.f, {}, 0.5f, 0.1f},
        MethodCase{"ParabolaLevel", OffMeshLinkMoveMethod::Parabola, 0.f, {}, 0.5f, 0.1f},
        MethodCase{"CurveEmpty", OffMeshLinkMoveMethod::Curve, 0.f, {}, 0.8f, 0.1f},
        MethodCase{"CurveHump",
                   OffMeshLinkMoveMethod::Curve,
                   0.f,
                   {{0, 0}, {0.5f, 2}, {1, 0}},
                   0.5f,
                   0.1f},
        MethodCase{"NormalSpeed", OffMeshLinkMoveMethod::NormalSpeed, 0.f, {}, 0.5f, 0.1f},
        MethodCase{"Teleport", OffMeshLinkMoveMethod::Teleport, 0.f, {}, 0.5f, 0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkCourse, WithoutALoopTheAgentCrossesByItself) {
    Lay(0.f);
    Walker();
    Build();
    agent->SetDestination({3.f, 0.f, 9.5f});
    RunSeconds(6.0);
    EXPECT_TRUE(agent->autoTraverseOffMeshLink);
    EXPECT_GT(mover->transform().position().z, 9.f);
}

TEST_F(LinkCourse, AStoppedLoopLeavesTheAgentWaitingAtTheLink) {
    Lay(0.f);
    Walker();
    Build();
    SequenceHandle loop = mover->sequences().Start(mover->EnableLink());
    RunSeconds(0.5);
    loop.Stop();
    agent->SetDestination({3.f, 0.f, 9.5f});
    RunSeconds(6.0);
    EXPECT_TRUE(agent->isOnOffMeshLink());
    EXPECT_LT(mover->transform().position().z, 5.f);
}

}  // namespace
}  // namespace hh::test
