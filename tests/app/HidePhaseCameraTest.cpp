// The hide phase's camera in every room: a finger walks the player along each wall, into every
// corner, behind the tall furniture and into the door, and in every frame of the hide phase
// the line from the camera to the middle of the player's figure (or the prop it has turned
// into) passes no wall, furniture or door, and the figure is on screen. Run on the desktop
// window's shape and on a tall phone's, whose narrower picture frames the rooms differently.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "core/GameSave.h"
#include "flow/GameManager.h"
#include "hideandseek/GameCharacter.h"
#include "hideandseek/HideObject.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/screen/Screen.h"
#include "platform/ui/RectTransform.h"

namespace hh::test {
namespace {

constexpr int kFinger = 3;
constexpr float kFigureMiddle = 0.55f;  // the middle of a character's body above its feet
constexpr int kAllTutorialStages = 31;

// The walk, in the room's floor coordinates (x -6 .. 6 from wall to wall, z 0 at the front
// edge to 14 at the back wall): along the back wall into its corners (behind the furniture
// standing there), along the side walls into the front corners, and last into the closed door
// in the back wall. Each corner is walked into from two sides where furniture lets one through.
const std::vector<glm::vec2>& Route() {
    static const std::vector<glm::vec2> route = {
        {0.f, 13.6f}, {-5.8f, 13.6f}, {-5.8f, 7.f}, {-5.8f, 13.6f}, {-5.8f, 0.4f},
        {-3.f, 4.f},  {5.8f, 4.f},    {5.8f, 0.4f}, {5.8f, 7.f},    {3.f, 9.5f},
        {3.f, 13.6f}, {5.8f, 13.6f},  {0.f, 13.6f}, {0.f, 15.f},
    };
    return route;
}

struct Case {
    int map;
    int width, height;
};

class HidePhaseWalk : public GameSceneFixture {
protected:
    void TearDown() override {
        Input::ReleaseAll();
        Screen::SetSize(540, 960);
        Screen::SetSafeInsets({});
        GameSceneFixture::TearDown();
    }

    bool Hiding() { return GameManager::Instance().HideStage() == HideStage::Hide; }

    // Frames until the hide phase's camera is on the player, checking every hide-phase frame.
    void RunUntilTheStickIsUp() {
        for (int i = 0; i < 60 * 20 && !Shown("Canvas/Joystick"); ++i) {
            Run(1);
            if (Hiding())
                CheckView();
        }
        ASSERT_TRUE(Shown("Canvas/Joystick")) << "the hide phase never began";
    }

    // Steers the stick along the mesh's path to the point, then pushes on toward the point
    // itself (into the wall or corner beyond the path's end) for half a second, checking every
    // frame. The camera looks straight along the room, so the stick's up is the room's +z.
    void WalkTo(glm::vec2 point) {
        const glm::vec3 origin = Find("HideAndSeek").transform().position();
        const glm::vec3 target(origin.x + point.x, 0.f, point.y);
        std::vector<glm::vec3> corners;
        scene->System<NavMesh>().CalculatePath(Find("HideAndSeek/Player").transform().position(),
                                               target, corners);
        std::vector<glm::vec2> way;
        for (const glm::vec3& c : corners)
            way.emplace_back(c.x - origin.x, c.z);
        way.push_back(point);
        const glm::vec2 touch(Screen::width() * 0.5f, Screen::height() * 0.25f);
        const float reach = Screen::height() * 0.12f;
        Input::InjectPointerDown(kFinger, touch);
        Run(1);
        glm::vec2 stick(0.f);
        size_t next = 0;
        int frames = 0, pushing = 0;
        while (Hiding() && frames++ < 60 * 8 && pushing < 30) {
            while (next + 1 < way.size() && glm::length(way[next] - Floor()) < 0.35f)
                ++next;
            const glm::vec2 away = way[next] - Floor();
            if (next + 1 == way.size())
                ++pushing;  // the last stretch: into the wall
            if (glm::length(away) > 1e-3f)
                stick = glm::normalize(away);
            Input::InjectPointerMove(kFinger, touch + stick * reach);
            Run(1);
            CheckView();
        }
        Input::InjectPointerUp(kFinger, touch + stick * reach);
        Run(1);
    }

    // The player's feet in the room's floor coordinates.
    glm::vec2 Floor() {
        const glm::vec3 feet = Find("HideAndSeek/Player").transform().position();
        return {feet.x - Find("HideAndSeek").transform().position().x, feet.z};
    }

    void CheckView() {
        Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        const glm::vec3 eye = camera->transform().position();
        const glm::vec3 figure =
            Find("HideAndSeek/Player").transform().position() + glm::vec3(0.f, kFigureMiddle, 0.f);
        const glm::vec3 line = figure - eye;
        const float length = glm::length(line);
        const int solid = LayerMask::GetMask({"Default", "VisionBlocker"});
        RaycastHit hit;
        // Both ways: a ray that starts inside a collider does not see that collider.
        const bool fromEye = Physics::Raycast(Ray(eye, line), hit, length, solid);
        const std::string blocker = fromEye ? hit.gameObject()->name() : "";
        const bool fromFigure = Physics::Raycast(Ray(figure, -line), hit, length, solid);
        ++checked_;
        const glm::vec2 at = Floor();
        for (size_t k = 0; k < std::size(kCorners); ++k)
            nearest_[k] = std::min(nearest_[k], glm::length(at - kCorners[k]));
        EXPECT_FALSE(fromEye || fromFigure)
            << "at " << scene->clock().time << " s the player at (" << figure.x << ", " << figure.z
            << ") is hidden by " << (fromEye ? blocker : hit.gameObject()->name());
        const glm::vec3 screen = camera->WorldToScreenPoint(figure);
        EXPECT_TRUE(screen.z > 0.f && screen.x >= 0.f && screen.x <= Screen::width() &&
                    screen.y >= 0.f && screen.y <= Screen::height())
            << "at " << scene->clock().time << " s the player is off screen";
    }

    // The corners of the floor as far in as a character gets (its radius from the walls).
    static constexpr glm::vec2 kCorners[] = {
        {-5.6f, 13.6f}, {5.6f, 13.6f}, {-5.6f, 0.4f}, {5.6f, 0.4f}};
    int checked_ = 0;
    float nearest_[std::size(kCorners)] = {1e9f, 1e9f, 1e9f, 1e9f};
};

class HidePhaseCameraTest : public HidePhaseWalk, public testing::WithParamInterface<Case> {};

TEST_P(HidePhaseCameraTest, ThePlayerIsInSightInEveryFrameOfTheHidePhase) {
    const Case c = GetParam();
    Screen::SetSize(c.width, c.height);
    GameSave::SetSceneIndex(c.map);
    GameSave::SetGuideStage(kAllTutorialStages);
    Start();
    Tap("Canvas/MainUI/TapToStart");
    RunUntilTheStickIsUp();
    for (glm::vec2 point : Route()) {
        if (!Hiding() || HasFailure())
            break;
        WalkTo(point);
    }
    EXPECT_TRUE(Hiding()) << "the hide phase ended before the walk did";
    EXPECT_GT(checked_, 60 * 30);
    for (size_t k = 0; k < std::size(kCorners); ++k)
        EXPECT_LT(nearest_[k], 1.2f) << "the walk never reached the corner at (" << kCorners[k].x
                                     << ", " << kCorners[k].y << ")";
}

// The player's marker stays over the player through the hide phase: "YOU" over the figure
// while it walks, an arrow just over the prop once it has turned into it, and never outside the
// safe area of a phone with a status bar.
TEST_F(HidePhaseWalk, TheMarkerFollowsThePlayerAndPointsAtItsProp) {
    Screen::SetSize(1080, 2400);
    Screen::SetSafeInsets({144, 72, 0, 0});
    GameSave::SetGuideStage(kAllTutorialStages);
    Start();
    Tap("Canvas/MainUI/TapToStart");
    RunUntilTheStickIsUp();
    auto markerAt = [&] {
        return Find("Canvas/PlayerTip").RequireComponent<RectTransform>().ScreenRect();
    };
    const glm::vec2 touch(Screen::width() * 0.5f, Screen::height() * 0.25f);
    for (glm::vec2 point : {glm::vec2(-5.8f, 13.6f), glm::vec2(3.f, 4.f)}) {
        // On the way: the figure with its label.
        Input::InjectPointerDown(kFinger, touch);
        Run(1);
        Input::InjectPointerMove(kFinger, touch + glm::normalize(point - Floor()) * 200.f);
        Run(20);
        EXPECT_TRUE(Shown("Canvas/PlayerTip/You"));
        EXPECT_FALSE(Shown("Canvas/PlayerTip/Arrow"));
        Input::InjectPointerUp(kFinger, touch);
        WalkTo(point);
        Run(60);  // standing still: the player is its prop
        ASSERT_TRUE(Hiding());
        EXPECT_TRUE(Shown("Canvas/PlayerTip/Arrow"));
        EXPECT_FALSE(Shown("Canvas/PlayerTip/You"));
        const Rect safe = Screen::safeArea();
        const Rect box = markerAt();
        EXPECT_GE(box.y, safe.y - 1.f);
        EXPECT_LE(box.yMax(), safe.yMax() + 1.f);
        // The arrow's point is just over the middle of the prop's top.
        const Bounds drawn = Find("HideAndSeek/Player")
                                 .RequireComponent<GameCharacter>()
                                 .m_HideObj->m_Renderer->bounds();
        const glm::vec3 prop =
            Camera::main()->WorldToScreenPoint({drawn.center.x, drawn.max().y, drawn.center.z});
        const Rect arrow =
            Find("Canvas/PlayerTip/Arrow").RequireComponent<RectTransform>().ScreenRect();
        EXPECT_NEAR(arrow.center().x, prop.x, 2.f);
        EXPECT_GT(arrow.y, prop.y);
        EXPECT_LT(arrow.y - prop.y, Screen::height() * 0.05f);
    }
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    static const char* const kRooms[] = {"Bedroom", "Kindergarten", "Office", "Stage"};
    return std::string(kRooms[info.param.map]) + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, HidePhaseCameraTest,
                         testing::Values(Case{0, 540, 960}, Case{1, 540, 960}, Case{2, 540, 960},
                                         Case{3, 540, 960}, Case{0, 1080, 2400},
                                         Case{1, 1080, 2400}, Case{2, 1080, 2400},
                                         Case{3, 1080, 2400}),
                         CaseName);

}  // namespace
}  // namespace hh::test
