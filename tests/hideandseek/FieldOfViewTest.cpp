/*
 * Runs a FieldOfView cone in a real Scene at 60 frames a second and checks what it casts, reports
 * and draws. The fixture builds the cone with its marker, ghost and shadow; a test adds boxes on
 * the obstacle or racer layer, calls ShowField and runs frames. Results are read from three
 * places: the cone's edge points, the names the ghost collected and the mesh on the shadow's
 * filter. Cone() has to come before the helpers that use the cone. Any log entry above or below
 * Info fails the test at its end.
 */
#include "hideandseek/FieldOfView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hideandseek/IFieldOfViewListener.h"
#include "hideandseek/IFieldOfViewTarget.h"
#include "platform/log/LogCapture.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/random/Random.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr int kObstacleLayer = 8;
constexpr int kRacerLayer = 9;

// Needs no members: the cone looks for the target interface, and the Component side gives
// TestGhost a name to record.
class TestRacer : public Component, public IFieldOfViewTarget {};

class TestGhost : public Component, public IFieldOfViewListener {
public:
    // One entry per report, not per racer: a racer seen in three scans appears three times, which
    // lets tests count scans as well as check who was seen.
    std::vector<std::string> seen;
    void SetTargetCharacter(IFieldOfViewTarget& racer) override {
        // The interface is not a Component itself, so this casts across to the other base. On a
        // target that is no Component the reference cast throws std::bad_cast.
        seen.push_back(dynamic_cast<Component&>(racer).name());
    }
};

class FieldOfViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both settings are made through static calls rather than on the scene, so each test sets
        // them again instead of taking over what an earlier one left.
        Random::InitState(7);
        PhysicsSettings::SetProject(PhysicsSettings{});  // layers 8 and 9 by number
    }
    void TearDown() override {
        for (const LogEntry& e : log.Entries())
            EXPECT_EQ(e.level, LogLevel::Info) << e.message;
    }

    // A cone at (0, 1, 0) looking along +z, following a marker at the origin.
    FieldOfView& Cone(float degree = 90.f, glm::vec3 position = {0, 1, 0}, float pitch = 0.f) {
        marker = &scene.CreateObject("Marker").transform();
        ghost = &scene.CreateObject("Ghost").AddComponent<TestGhost>();
        // Created inactive so that the component is enabled by SetActive below, after its degree,
        // shadow, target and ghost are set. On an active object it would be enabled with its
        // defaults.
        GameObject& object = scene.CreateInactiveObject("Cone");
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles({pitch, 0, 0});
        shadow = &scene.CreateObject("Shadow").AddComponent<MeshFilter>();
        cone = &object.AddComponent<FieldOfView>();
        cone->Degree = degree;
        cone->ShadowMeshFilter = *shadow;
        cone->target = *marker;
        cone->BossComp = *ghost;
        object.SetActive(true);
        return *cone;
    }
    GameObject& Box(const std::string& name, glm::vec3 position, int layer,
                    glm::vec3 size = glm::vec3(1.f)) {
        GameObject& o = scene.CreateObject(name);
        o.SetLayer(layer);
        o.transform().SetPosition(position);
        o.AddComponent<BoxCollider>().SetSize(size);
        return o;
    }
    GameObject& Racer(const std::string& name, glm::vec3 position) {
        GameObject& o = Box(name, position, kRacerLayer);
        o.AddComponent<TestRacer>();
        return o;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            scene.Frame(kDt);
    }
    // Shows the cone fully open at once and runs until its first scan.
    void OpenAndScan() {
        cone->ShowField(true, 0.f);
        // Stops at the first report or, with no racer in view, once the full set of rays has been
        // cast. The limit of 30 frames, half a second, keeps a cone that never scans from hanging
        // the test.
        for (int i = 0; i < 30 && ghost->seen.empty() && !Scanned(); ++i)
            Run(1);
    }
    // A partly open cone casts fewer rays than it has, for example 90 of 91 just before the end,
    // so equal counts mean fully open.
    bool Scanned() const { return cone->edgePoints().size() == cone->rayDirections().size(); }
    glm::vec3 Local(glm::vec3 world) const {
        return cone->transform().InverseTransformPoint(world);
    }
    // The ray of a 90-degree, 1-degree-step cone that an edge point lies on.
    int RayIndex(glm::vec3 edge) const {
        glm::vec3 local = Local(edge);
        // Angle 0 is local +z, and adding 45 makes the left edge ray 0. A local point (-1, 0, 1)
        // lies at -45 degrees and gives 0; a point straight ahead gives 45. Rounding absorbs float
        // error.
        return static_cast<int>(std::lround(std::atan2(local.x, local.z) * kRad2Deg + 45.f));
    }

    // Declared before the scene and so destroyed after it: the capture is still in place while the
    // scene goes down.
    LogCapture log;
    Scene scene;
    // These four point at objects the scene owns and stay null until Cone() has run.
    Transform* marker = nullptr;
    TestGhost* ghost = nullptr;
    MeshFilter* shadow = nullptr;
    FieldOfView* cone = nullptr;
};

TEST_F(FieldOfViewTest, RaysSpanTheConeFromTheLeftEdgeInIncreasingAngle) {
    struct Case {
        float degree, interval;
        size_t rays;
        float firstDegrees;
    };
    // The ray count is the whole steps that fit into the cone plus one. For 60 degrees at 7 that
    // is 8 steps and 9 rays; an interval wider than the cone, 20 in 10, still leaves the one ray
    // at the left edge.
    const Case cases[] = {
        {90, 1, 91, -45}, {90, 0.5f, 181, -45}, {60, 7, 9, -30}, {0, 1, 1, 0}, {10, 20, 1, -5},
    };
    for (const Case& c : cases) {
        Scene local;
        GameObject& object = local.CreateInactiveObject("Cone");
        auto& fov = object.AddComponent<FieldOfView>();
        fov.Degree = c.degree;
        fov.RadiusInterval = c.interval;
        fov.ShadowMeshFilter = local.CreateObject("Shadow").AddComponent<MeshFilter>();
        object.SetActive(true);
        const auto& dirs = fov.rayDirections();
        ASSERT_EQ(dirs.size(), c.rays) << c.degree << " / " << c.interval;
        float first = std::atan2(dirs.front().x, dirs.front().z) * kRad2Deg;
        EXPECT_NEAR(first, c.firstDegrees, 1e-3f);
        // Between -45 and 45 degrees the sine rises with the angle, so growing x is enough to
        // prove the order.
        for (size_t i = 1; i < dirs.size(); ++i)
            EXPECT_GT(dirs[i].x, dirs[i - 1].x);
    }
}

TEST_F(FieldOfViewTest, TheOpeningGrowsSymmetricallyFromTheMiddleRay) {
    struct Case {
        float timer;
        int first, count;
    };
    // With 91 rays the count is the opened share rounded, at least one, and the rest is split
    // between the sides. At 0.25, 22.75 rounds to 23, leaving 68, so the span starts at 34. At
    // 0.5, 46 rays leave 45, and the odd one goes to the right: the start is 22.
    const Case cases[] = {
        {0.f, 45, 1},
        {0.25f, 34, 23},
        {0.5f, 22, 46},
        {0.99f, 0, 90},
    };
    for (const Case& c : cases) {
        FieldOfView::Span span = FieldOfView::OpeningSpan(c.timer, 1.f, 91);
        EXPECT_EQ(span.first, c.first) << c.timer;
        EXPECT_EQ(span.count, c.count) << c.timer;
    }
    EXPECT_EQ(FieldOfView::OpeningSpan(0.5f, 1.f, 1).count, 1);
    // The minimum of one ray must not apply to a cone without rays, or the span would index past
    // the end.
    EXPECT_EQ(FieldOfView::OpeningSpan(0.5f, 1.f, 0).count, 0);
}

TEST_F(FieldOfViewTest, WhileOpeningTheFanWidensEveryFrameAndNobodyIsSeen) {
    Cone();
    Racer("Runner", {0, 1, 10});  // straight ahead
    cone->ShowField(true, 1.f);
    size_t last = 0;
    // 60 frames make up the one second of opening, so the racer ahead must stay unreported
    // throughout.
    for (int frame = 0; frame < 60; ++frame) {
        Run(1);
        const auto& edges = cone->edgePoints();
        ASSERT_GE(edges.size(), last);
        last = edges.size();
        // Centred on the middle ray (45), to half a ray when the count is even.
        int sum = RayIndex(edges.front()) + RayIndex(edges.back());
        // A span of 23 from ray 34 to 56 sums to 90; one of 46 from 22 to 67 sums to 89.
        EXPECT_TRUE(sum == 90 || sum == 89) << "frame " << frame << ": " << sum;
    }
    EXPECT_TRUE(ghost->seen.empty());
    for (int i = 0; i < 10 && ghost->seen.empty(); ++i)
        Run(1);  // the first scan of the open cone
    EXPECT_EQ(cone->edgePoints().size(), 91u);
    EXPECT_EQ(ghost->seen, std::vector<std::string>{"Runner"});
}

TEST_F(FieldOfViewTest, AScanReportsTheRacerOfTheLowestAngleRay) {
    Cone();
    // Both stand 10 units away, at about 37 degrees to either side, so the order of the rays
    // decides and not distance or order of creation: Right is made first and still loses.
    Racer("Right", {6, 1, 8});
    Racer("Left", {-6, 1, 8});
    // The radius is 3, so rays end at 30, and this box's near face is at 30.5.
    Racer("TooFar", {0, 1, 31});  // rays reach ten times the radius
    OpenAndScan();
    EXPECT_EQ(ghost->seen, std::vector<std::string>{"Left"});
}

TEST_F(FieldOfViewTest, TheGhostMayBeNamedByItsObject) {
    Cone();
    // The reference now holds the ghost's Transform, which is no listener; the report has to reach
    // the TestGhost on the same object.
    cone->BossComp = ghost->transform();  // "@/Ghost" in scene data
    Racer("Runner", {0, 1, 10});
    OpenAndScan();
    EXPECT_EQ(ghost->seen, std::vector<std::string>{"Runner"});
}

TEST_F(FieldOfViewTest, AnObstacleHidesTheRacersOnItsRaysAndStopsThem) {
    Cone();
    // Two wide and one deep, its near face spans x from -1 to 1 at z = 4.5, which covers about
    // 12.5 degrees to each side.
    Box("Wall", {0, 1, 5}, kObstacleLayer, {2, 2, 1});
    Racer("Behind", {0, 1, 10});
    // Its near corners lie at 0.5 over 2.5, about 11.3 degrees, so the rays that meet it also meet
    // the wall. An obstacle on the ray silences even the racer standing before it.
    Racer("InFront", {0, 1, 3});
    OpenAndScan();
    EXPECT_TRUE(ghost->seen.empty());

    const auto& edges = cone->edgePoints();
    ASSERT_EQ(edges.size(), 91u);
    EXPECT_NEAR(edges[45].z, 4.5f, 1e-3f);  // the middle ray stops at the wall's face
    glm::vec3 edge = Local(edges[0]);       // the left edge meets nothing: radius 3
    EXPECT_NEAR(glm::length(edge), 3.f, 1e-4f);

    Racer("Beside", {5, 1, 5});
    // Ten frames hold one scan but not two at 7 frames apiece, so exactly one report is expected.
    Run(10);
    EXPECT_EQ(ghost->seen, std::vector<std::string>{"Beside"});
}

TEST_F(FieldOfViewTest, ScansComeEveryIntervalOnceOpen) {
    Cone();
    Racer("Runner", {0, 1, 10});
    cone->ShowField(true, 0.f);
    Run(70);  // 7 frames per scan at 0.1 s
    // One racer is reported per scan, so names count scans: 70 / 7 = 10, give or take one for
    // where the first scan falls.
    EXPECT_NEAR(static_cast<double>(ghost->seen.size()), 10.0, 1.0);
}

TEST_F(FieldOfViewTest, TheMeshIsAFanOfOneTrianglePerNeighbouringRays) {
    Cone();
    OpenAndScan();
    Run(1);
    auto mesh = shadow->sharedMesh();
    ASSERT_EQ(mesh, cone->mesh());
    // 91 edge points have 90 neighbouring pairs. Triangles share no vertices, so there are 270,
    // and the indices simply count from 0 to 269.
    ASSERT_EQ(mesh->vertexCount(), 90 * 3);
    const auto& v = mesh->vertices();
    const auto& edges = cone->edgePoints();
    for (int i = 0; i < 90; i += 30) {
        // Triangle i is the apex at the cone's own origin, then edge points i and i + 1, in local
        // space. The edge points are in world space and have to be converted first.
        EXPECT_EQ(v[3 * i], glm::vec3(0.f));
        EXPECT_NEAR(glm::distance(v[3 * i + 1], Local(edges[i])), 0.f, 1e-4f);
        EXPECT_NEAR(glm::distance(v[3 * i + 2], Local(edges[i + 1])), 0.f, 1e-4f);
    }
    const auto& tris = mesh->triangles();
    ASSERT_EQ(tris.size(), 270u);
    for (uint32_t i = 0; i < tris.size(); ++i)
        EXPECT_EQ(tris[i], i);

    cone->ShowField(false, 0.f);
    // Hiding takes the mesh off at once, before another frame runs, and later updates must not put
    // it back.
    EXPECT_EQ(shadow->sharedMesh(), nullptr);
    Run(5);
    EXPECT_EQ(shadow->sharedMesh(), nullptr);
}

TEST_F(FieldOfViewTest, OneEdgePointMakesAnEmptyMesh) {
    Cone(0.f);
    OpenAndScan();
    Run(1);
    ASSERT_EQ(cone->edgePoints().size(), 1u);
    // The mesh is empty but still assigned; a null mesh is what a hidden cone has.
    ASSERT_TRUE(shadow->sharedMesh());
    EXPECT_EQ(shadow->sharedMesh()->vertexCount(), 0);
    EXPECT_EQ(shadow->sharedMesh()->triangleCount(), 0);
}

// Shows the cone from an update that runs after the cone's own.
class LateShower : public Component {
public:
    FieldOfView* cone = nullptr;
    bool done = false;

protected:
    void Update() override {
        if (!done)
            cone->ShowField(true, 1.f);
        done = true;
    }
};

TEST_F(FieldOfViewTest, WithoutEdgePointsTheShownMeshStays) {
    Cone();
    auto previous = std::make_shared<Mesh>("Previous");
    shadow->SetSharedMesh(previous);
    // Made after the cone, so its Update follows the cone's in the same frame. The cone is then
    // shown with no rays cast yet.
    scene.CreateObject("Shower").AddComponent<LateShower>().cone = cone;
    Run(1);  // shown after the cone updated: nothing cast yet
    EXPECT_TRUE(cone->IsShow);
    EXPECT_EQ(shadow->sharedMesh(), previous);
    Run(1);
    EXPECT_EQ(shadow->sharedMesh(), cone->mesh());
}

TEST_F(FieldOfViewTest, TheConeFollowsTheTargetAlongZAndInHeadingOnly) {
    Cone(90.f, {2, 1, 0}, 10.f);
    // Enabling puts the drawn fan where the cone is.
    EXPECT_NEAR(glm::distance(shadow->transform().position(), glm::vec3(2, 1, 0)), 0.f, 1e-5f);
    EXPECT_NEAR(shadow->transform().eulerAngles().x, 10.f, 1e-3f);

    // x = 7 and y = 3 must be ignored while z = 12 and the heading of 40 are taken over. The
    // cone's own x of 2, height of 1 and pitch of 10 remain.
    marker->SetPosition({7, 3, 12});
    marker->SetEulerAngles({0, 40, 0});
    cone->ShowField(true, 1.f);
    Run(1);
    Transform& t = cone->transform();
    EXPECT_NEAR(glm::distance(t.position(), glm::vec3(2, 1, 12)), 0.f, 1e-4f);
    glm::vec3 euler = t.eulerAngles();
    EXPECT_NEAR(euler.x, 10.f, 1e-2f);
    EXPECT_NEAR(euler.y, 40.f, 1e-2f);
    // A roll just under 360 degrees is as level as one just over 0, so it is wrapped before
    // comparing.
    EXPECT_NEAR(MathUtil::WrapAngle(euler.z), 0.f, 1e-2f);
}

}  // namespace
}  // namespace hh
