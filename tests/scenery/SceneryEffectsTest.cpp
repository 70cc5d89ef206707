// The small one-purpose effects of the rooms: material colours, the dance floor, the
// flickering light, the scrolling spotlight, the pulsing scale, the fixed label, the floor
// under a mark and the development camera; and that each one without what it drives switches
// itself off.

#include <cmath>
#include <functional>
#include <glm/vec2.hpp>

#include "SceneryFixture.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Light.h"
#include "platform/scene/Transform.h"
#include "scenery/CharacterCanvas.h"
#include "scenery/CoversFloor.h"
#include "scenery/DanceFloor_ChangeSpeed.h"
#include "scenery/DanceFloor_RandomColours.h"
#include "scenery/Flickering_Light.h"
#include "scenery/PingpongScale.h"
#include "scenery/RotateMoveCamera.h"
#include "scenery/ScrollUV_Spotlight.h"
#include "scenery/VGUtilsAnimatedTexture.h"
#include "scenery/VGUtilsAnimatorPeriodParam.h"
#include "scenery/VGUtilsMaterialInstance.h"

namespace hh::test {
namespace {

// Tries the scenery effects one at a time in a small scene built in code, with no shipped assets
// loaded by the tests themselves. A typical test creates an object, adds the effect, sets its
// fields, activates it and runs frames, then reads the light, transform or material the effect
// drives. Fields are mostly set while the object is inactive, so the effect starts with its final
// values. Material checks go through the renderer's own copy, because the shared material must
// stay as it was. The last test leaves out what the effects drive and expects them to switch off.
class SceneryEffectsTest : public SceneryFixture {
protected:
    void SetUp() override {
        SceneryFixture::SetUp();
        // The speed is static, so without this reset the test of a floor without a speed would
        // depend on which test ran before it.
        DanceFloor_ChangeSpeed::animSpeed = 0.f;
    }
};

TEST_F(SceneryEffectsTest, MaterialInstancePushesColoursOnlyWhenTheyChange) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1}, glow{0.2f, 0.2f, 0, 1};
    // Red differs from the component's default white, so a push at start would show up in the
    // check below.
    shared->SetColor(red);
    auto& go = Drawn("Lamp");
    auto& c = go.AddComponent<VGUtilsMaterialInstance>();  // white and black, unlike the material
    go.SetActive(true);
    Run(3);
    auto own = OwnMaterial(go);
    EXPECT_NE(own.get(), shared.get());
    EXPECT_EQ(own->color(), red) << "the colours present at start are not pushed";
    EXPECT_EQ(own->GetColor("_EmissionColor"), Color::Black());

    c.MainColor = blue;
    c.EmissionColor = glow;
    Run(1);
    EXPECT_EQ(own->color(), blue);
    EXPECT_EQ(own->GetColor("_EmissionColor"), glow);
    EXPECT_EQ(shared->color(), red) << "only the renderer's own copy changes";

    // The component compares its fields with what they were, not with the material: MainColor is
    // still blue, so nothing is pushed and the green stays.
    own->SetColor(green);  // someone else paints it; an unchanged field leaves that alone
    Run(3);
    EXPECT_EQ(own->color(), green);
}

TEST_F(SceneryEffectsTest, DanceFloorTileChangesOncePerScaledSecond) {
    auto& floor = scene.CreateObject("DanceFloor");
    floor.AddComponent<DanceFloor_ChangeSpeed>().animSpeedValue = 2.f;
    Run(1);  // the speed is set before the tiles start
    auto& go = Drawn("Tile");
    auto& tile = go.AddComponent<DanceFloor_RandomColours>();
    go.SetActive(true);

    int changes = 0;
    // 0 is outside the picked range of 1 to 7, so the first pick always counts as a change.
    int lastX = 0, lastY = 0;
    double lastChange = -1.0;
    for (int f = 0; f < 600; ++f) {
        Run(1);
        const double t = scene.clock().time;
        auto own = OwnMaterial(go);
        EXPECT_EQ(own->mainTextureScale(), glm::vec2(0.125f));
        // The texture is an 8 x 8 sheet and a tile shows one cell: tile (3, 5) gives the offset
        // (0.375, 0.625).
        EXPECT_EQ(own->mainTextureOffset(),
                  glm::vec2(tile.currentTileX() / 8.f, tile.currentTileY() / 8.f));
        // A pick that lands on the same tile cannot be told from no pick, so it is skipped and the
        // next gap measured is simply longer.
        if (tile.currentTileX() == lastX && tile.currentTileY() == lastY)
            continue;
        EXPECT_GE(tile.currentTileX(), 1);
        EXPECT_LE(tile.currentTileX(), 7);
        EXPECT_GE(tile.currentTileY(), 1);
        EXPECT_LE(tile.currentTileY(), 7);
        if (lastChange >= 0.0) {
            // At speed 2 a scaled second is 0.5 s. The allowance of two scaled frames means a real
            // gap may be one frame short of that.
            EXPECT_GE((t - lastChange) * 2.0, 1.0 - 2.0 * kFrame) << "at " << t;
        }
        lastChange = t;
        lastX = tile.currentTileX();
        lastY = tile.currentTileY();
        ++changes;
    }
    // 10 s at two changes a second; a random pick may land on the tile it had.
    EXPECT_LE(changes, 20);
    // 600 frames allow 20 picks, and the lower bound leaves room for four that repeat the tile
    // before them.
    EXPECT_GE(changes, 16);
}

TEST_F(SceneryEffectsTest, DanceFloorStandsStillWithoutItsSpeed) {
    auto& go = Drawn("Tile");
    auto& tile = go.AddComponent<DanceFloor_RandomColours>();
    go.SetActive(true);
    // Two seconds would be long enough for changes at any speed of about 1, but with no speed
    // component in the scene the tile keeps its starting cell.
    Run(120);
    EXPECT_EQ(tile.speed(), 0.f);
    EXPECT_EQ(tile.currentTileX(), 0);
    EXPECT_EQ(OwnMaterial(go)->mainTextureOffset(), glm::vec2(0.f));
}

TEST_F(SceneryEffectsTest, FlickeringLightRisesFromDarkToAMeanOfOneAndAHalf) {
    auto& go = scene.CreateInactiveObject("Candle");
    auto& light = go.AddComponent<Light>();
    go.AddComponent<Flickering_Light>().flickerLight = &light;
    go.SetActive(true);
    Run(1);
    // The intensity is the mean of forty samples that start at zero. One sample of at most 3 lifts
    // it by no more than 3 / 40 = 0.075.
    EXPECT_LT(light.intensity(), 3.f / 40.f + 1e-6f) << "one sample of forty";
    Run(3);
    // Four frames have run, so the limit is 4 x 0.075 = 0.3.
    EXPECT_LT(light.intensity(), 0.3f);
    // 1 + 3 + 36 frames fill all forty samples, so the starting zeros no longer pull the mean down
    // when the measuring begins.
    Run(36);
    double sum = 0.0;
    // Both start at the opposite end of the range from 0 to 3, so the first reading replaces them.
    float low = 3.f, high = 0.f;
    const int frames = 2000;
    for (int f = 0; f < frames; ++f) {
        Run(1);
        sum += light.intensity();
        low = std::min(low, light.intensity());
        high = std::max(high, light.intensity());
    }
    EXPECT_NEAR(sum / frames, 1.5, 0.05);
    EXPECT_GT(high - low, 0.2f) << "it flickers";
    EXPECT_GT(low, 0.75f) << "a mean of forty samples stays near the middle";
    EXPECT_LT(high, 2.25f);
}

TEST_F(SceneryEffectsTest, SpotlightScrollsWithGameTimeAndToggles) {
    auto& go = Drawn("Beam");
    auto& spot = go.AddComponent<ScrollUV_Spotlight>();
    go.SetActive(true);
    Run(60);
    auto own = OwnMaterial(go);
    glm::vec2 at1 = own->mainTextureOffset();
    // The offset is half the clock's time on both axes, about 0.5 after 60 frames.
    EXPECT_NEAR(at1.x, 0.5f * scene.clock().time, 0.02f);
    EXPECT_EQ(at1.x, at1.y);

    spot.DoActivateTrigger();
    EXPECT_FALSE(spot.isScrolling);
    Run(30);
    EXPECT_EQ(own->mainTextureOffset(), at1) << "stopped";

    spot.DoActivateTrigger();
    Run(30);
    // The offset is worked out from the clock and not summed up while scrolling. After 120 frames
    // it is about 1.0, where a sum that missed the 30 stopped frames would give 0.75.
    EXPECT_NEAR(own->mainTextureOffset().x, 0.5f * scene.clock().time, 0.02f)
        << "scrolling on again follows game time";
}

TEST_F(SceneryEffectsTest, PingpongScaleGrowsAndShrinksAndRestartsFromRest) {
    auto& go = scene.CreateInactiveObject("Toy");
    auto& pulse = go.AddComponent<PingpongScale>();
    pulse.TargetScale = glm::vec3(2.f);
    // One leg takes 0.5 s, or 30 frames: the scale is 2 after the first leg, 1 after the second
    // and on its way up again 15 frames later.
    pulse.ScaleTime = 0.5f;
    pulse.LoopCount = -1;
    go.SetActive(true);
    Run(30);
    EXPECT_NEAR(go.transform().localScale().x, 2.f, 0.05f);
    Run(30);
    EXPECT_NEAR(go.transform().localScale().x, 1.f, 0.05f);
    Run(15);
    EXPECT_GT(go.transform().localScale().x, 1.2f);

    go.SetActive(false);  // mid-pulse
    go.SetActive(true);
    // Checked before any frame runs: the scale must be back at rest as soon as the object is
    // active again. A pulse that took its mid-way scale as the new rest would drift larger with
    // each restart.
    EXPECT_EQ(go.transform().localScale(), glm::vec3(1.f));
    Run(30);
    EXPECT_NEAR(go.transform().localScale().x, 2.f, 0.05f);
}

TEST_F(SceneryEffectsTest, PingpongScaleWithALoopCountEndsAtRest) {
    auto& go = scene.CreateInactiveObject("Toy");
    auto& pulse = go.AddComponent<PingpongScale>();
    pulse.TargetScale = glm::vec3(1.5f);
    pulse.ScaleTime = 0.25f;
    pulse.LoopCount = 2;
    go.SetActive(true);
    Run(60);
    // The tolerance is far tighter than the 0.05 used above, so the pulse has to finish on the
    // rest scale itself and not merely close to it.
    EXPECT_NEAR(go.transform().localScale().x, 1.f, 1e-4f);
}

TEST_F(SceneryEffectsTest, TheFloorUnderAMarkShowsExactlyWhileTheMarkDoesNot) {
    auto& room = scene.CreateObject("Room");
    auto& setting = scene.CreateObject("HideSetting", &room.transform());
    // The mark stays inactive until the first step, so m_FloorUnder is set before the component is
    // first enabled.
    auto& mark = scene.CreateInactiveObject("Mark", &setting.transform());
    // The floor is a sibling of the setting and not its child, otherwise hiding the setting would
    // hide the floor as well.
    auto& floor = scene.CreateObject("FloorUnder", &room.transform());
    auto& covers = mark.AddComponent<CoversFloor>();
    covers.m_FloorUnder = floor;
    // The steps build on one another: each starts from the state the one before it left.
    const struct {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"the mark shows", [&] { mark.SetActive(true); }},
        {"its setting is hidden", [&] { setting.SetActive(false); }},
        {"its setting shows again", [&] { setting.SetActive(true); }},
        {"the room is hidden and shown",
         [&] {
             room.SetActive(false);
             room.SetActive(true);
         }},
        {"the mark is hidden", [&] { mark.SetActive(false); }},
        {"the mark shows again", [&] { mark.SetActive(true); }},
    };
    for (const auto& s : steps) {
        s.act();
        Run(1);
        // The mark is judged by whether it really shows, so hiding its parent counts even though
        // its own flag stays on. The floor is judged by its own flag, which is what the component
        // switches.
        EXPECT_EQ(floor.activeSelf(), !mark.activeInHierarchy()) << s.step;
    }
    // The frame lets the destruction finish, and hiding the setting then makes the component reach
    // for a floor that is gone. The test passes by getting through this without a failure.
    scene.Destroy(floor);
    Run(1);
    setting.SetActive(false);  // nothing left to show
    Run(1);
}

TEST_F(SceneryEffectsTest, CharacterLabelKeepsItsWorldRotation) {
    auto& character = scene.CreateObject("Character");
    auto& label = scene.CreateObject("Label", &character.transform());
    label.AddComponent<CharacterCanvas>();
    for (float yaw : {0.f, 35.f, 170.f, -120.f}) {
        // The parent also rolls by 10 degrees, so a label that corrected only its yaw would fail
        // on the other axes.
        character.transform().SetEulerAngles({0.f, yaw, 10.f});
        Run(1);
        glm::vec3 e = label.transform().eulerAngles();
        EXPECT_NEAR(e.x, 0.f, 1e-3f) << yaw;
        EXPECT_NEAR(e.y, 90.f, 1e-3f) << yaw;
        EXPECT_NEAR(e.z, 0.f, 1e-3f) << yaw;
    }
}

TEST_F(SceneryEffectsTest, FreeCameraTurnsWithTheMouseAndWalksWithKeys) {
    auto& go = scene.CreateInactiveObject("FreeCamera");
    auto& cam = go.AddComponent<RotateMoveCamera>();
    cam.Camera = &go.transform();
    go.SetActive(true);

    // Keys first, while the mouse rests: the view keeps its angles.
    const glm::vec3 start = go.transform().localPosition();
    Input::InjectKey(KeyCode::W, true);
    Input::InjectKey(KeyCode::A, true);
    // Ten frames of 0.1 make 1 unit. Both axes get the full amount, so walking diagonally is not
    // slowed to the speed of a single key.
    Run(10);
    Input::InjectKey(KeyCode::W, false);
    Input::InjectKey(KeyCode::A, false);
    Run(1);
    const glm::vec3 moved = go.transform().localPosition() - start;
    EXPECT_NEAR(moved.z, 1.f, 1e-3f) << "0.1 forward per frame";
    EXPECT_NEAR(moved.x, -1.f, 1e-3f);

    Input::InjectPointerMove(0, {100, 100});
    Run(1);
    // Read after the first pointer move, so that the jump to (100, 100) does not count towards the
    // measured turn.
    const float before = cam.rotationX();
    Input::InjectPointerMove(0, {160, 100});  // +60 px: "Mouse X" 6
    Run(1);
    // An axis value of 6 times 100 degrees a second over one frame of 1/60 s is a turn of 10
    // degrees.
    EXPECT_NEAR(cam.rotationX() - before, 6.f * 100.f * kFrame, 1e-3f);
    EXPECT_NEAR(go.transform().localEulerAngles().y, cam.rotationX(), 1e-2f);
    const float yaw = cam.rotationX();
    Run(1);  // the axis went back to 0: a change, but no turn
    EXPECT_NEAR(cam.rotationX(), yaw, 1e-5f);
    Input::InjectPointerMove(0, {160, 2000});  // far up: pitch holds at maxY
    Run(1);
    EXPECT_EQ(cam.rotationY(), 45.f);
    const float pitch = go.transform().localEulerAngles().x;
    // The same pitch may be read back as -45 or 315 degrees. Adding 360 to a negative value lets
    // both forms match 315.
    EXPECT_NEAR(pitch < 0.f ? pitch + 360.f : pitch, 360.f - 45.f, 1e-2f) << "looking up";
}

TEST_F(SceneryEffectsTest, EffectsWithoutWhatTheyDriveDisableThemselves) {
    struct Case {
        const char* name;
        // Returning Component& lets one loop handle effects of different types. The lambdas spell
        // out that return type because a deduced one would drop the reference and return a copy.
        std::function<Component&(GameObject&)> add;
    };
    const Case cases[] = {
        {"sprite sheet",
         [](GameObject& go) -> Component& {
             auto& c = go.AddComponent<VGUtilsAnimatedTexture>();
             // An empty entry gives the sheet an animation to start with, but neither a texture
             // nor a renderer to show it on.
             c.Animations.emplace_back();
             return c;
         }},
        {"material colours",
         [](GameObject& go) -> Component& { return go.AddComponent<VGUtilsMaterialInstance>(); }},
        {"dance floor",
         [](GameObject& go) -> Component& { return go.AddComponent<DanceFloor_RandomColours>(); }},
        {"spotlight",
         [](GameObject& go) -> Component& { return go.AddComponent<ScrollUV_Spotlight>(); }},
        {"flickering light",
         [](GameObject& go) -> Component& { return go.AddComponent<Flickering_Light>(); }},
        {"animator trigger",
         [](GameObject& go) -> Component& {
             return go.AddComponent<VGUtilsAnimatorPeriodParam>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& go = scene.CreateInactiveObject(c.name);  // no renderer, light or animator
        Component& effect = c.add(go);
        go.SetActive(true);
        Run(5);
        // enabled() is the component's own flag and the object is still active, so false can only
        // come from the effect switching itself off.
        EXPECT_FALSE(effect.enabled());
    }
}

}  // namespace
}  // namespace hh::test
