/*
 * Plays tile sheets on a quad's material and reads the result back from the scale-offset vector
 * and texture slots of the renderer's own material. Each case builds its sheets, adds the
 * component while the object is still inactive, activates it and steps the scene by a fixed time.
 * Expected values therefore follow from the frame rate, the tile counts and the number of steps
 * run. The cases cover frame order within a sheet, order within the animation list, timing,
 * rejected settings, and stopping and starting.
 */
#include "scenery/VGUtilsAnimatedTexture.h"

#include <cmath>
#include <glm/vec4.hpp>
#include <vector>

#include "SceneryFixture.h"
#include "platform/render/Texture.h"

namespace hh::test {
namespace {

using Order = AnimatedTextureOrder;

class VGUtilsAnimatedTextureTest : public SceneryFixture {
protected:
    // Without an explicit texture each call makes a new Atlas, so two default sheets never share a
    // texture object. Passing nullptr is how a test asks for a sheet with no texture.
    static TAnimation Sheet(Order frames, int x, int y, int playCount = 1, float fps = 25.f,
                            std::shared_ptr<Texture> texture = Atlas()) {
        TAnimation a;
        a.FramesOrder = frames;
        a.XTiles = x;
        a.YTiles = y;
        a.PlayCount = playCount;
        a.FPS = fps;
        a.texture = std::move(texture);
        return a;
    }
    static std::shared_ptr<Texture> Atlas() { return std::make_shared<Texture>("Atlas", 4, 2); }

    // Call this before the object is activated: the fields are filled in after AddComponent, and
    // the component should find them set when it wakes.
    VGUtilsAnimatedTexture& Add(GameObject& go, AnimatedTextureMap map,
                                std::vector<TAnimation> animations, Order order = Order::Order) {
        auto& c = go.AddComponent<VGUtilsAnimatedTexture>();
        c.Map = map;
        c.AnimationsOrder = order;
        c.Animations = std::move(animations);
        return c;
    }

    // The (scale x, scale y, offset x, offset y) vectors shown, each once per change, over
    // the given number of frames.
    std::vector<glm::vec4> Shown(GameObject& go, const char* property, int frames, double dt) {
        // Only neighbouring duplicates are dropped, so a vector that comes back later is listed
        // again. The first frame is always recorded because the list is still empty.
        std::vector<glm::vec4> seen;
        for (int i = 0; i < frames; ++i) {
            scene.Frame(dt);
            glm::vec4 v = OwnMaterial(go)->GetVector(property);
            if (seen.empty() || seen.back() != v)
                seen.push_back(v);
        }
        return seen;
    }
};

// The scale is the same for every tile of a 4 by 2 sheet, so a case lists only the offsets, one
// per sheet frame.
struct SheetCase {
    const char* name;
    Order frames;
    int playCount;
    std::vector<glm::vec2> offsets;
};

TEST_F(VGUtilsAnimatedTextureTest, FourByTwoAtlasShowsItsFramesInOrderAndPingPong) {
    // A tile is 1/4 wide and 1/2 high. Play starts in the row with y offset 0.5 and moves to the
    // row at 0 after four tiles, so the fifth frame is {0, 0}.
    const std::vector<glm::vec2> forward = {{0, 0.5f}, {0.25f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.5f},
                                            {0, 0},    {0.25f, 0},    {0.5f, 0},    {0.75f, 0}};
    // The way back starts on the tile where the way forward ended, so {0.75, 0} is shown for two
    // sheet frames in a row at the turn.
    const std::vector<glm::vec2> back = {{0.75f, 0},    {0.5f, 0},    {0.25f, 0},    {0, 0},
                                         {0.75f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.5f}, {0, 0.5f}};
    std::vector<glm::vec2> twice = forward;
    twice.insert(twice.end(), forward.begin(), forward.end());
    std::vector<glm::vec2> pingPong = forward;
    pingPong.insert(pingPong.end(), back.begin(), back.end());
    const SheetCase cases[] = {
        {"Order, two passes", Order::Order, 2, twice},
        {"PingPong, two passes", Order::PingPong, 2, pingPong},
    };
    // Both objects live in one scene, and the first keeps playing while the second is checked.
    // They do not disturb each other because each renderer animates its own material copy.
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& go = Drawn(c.name);
        Add(go, AnimatedTextureMap::Emission, {Sheet(c.frames, 4, 2, c.playCount)});
        go.SetActive(true);
        // 1/200 s frames: a 0.04 s sheet frame lasts 8 of them; look in the middle of each.
        for (size_t i = 0; i < c.offsets.size(); ++i) {
            // The samples fall after 4, 12, 20 and so on frames, that is at 0.02 s, 0.06 s and
            // 0.10 s. Half a sheet frame of margin on both sides keeps rounding of the summed time
            // from changing the result.
            Run(i == 0 ? 4 : 8, 1.0 / 200.0);
            EXPECT_EQ(OwnMaterial(go)->GetVector("_EmissionMapScaleOffset"),
                      glm::vec4(0.25f, 0.5f, c.offsets[i].x, c.offsets[i].y))
                << "frame " << i;
        }
    }
}

TEST_F(VGUtilsAnimatedTextureTest, EachFrameHoldsOneOverFpsSeconds) {
    auto& go = Drawn("Screen");
    Add(go, AnimatedTextureMap::Main, {Sheet(Order::Order, 4, 2, 1, 25.f)});
    go.SetActive(true);
    // 1/200 s frames: a change every 8 frames (0.04 s), within one frame.
    glm::vec4 last = glm::vec4(-1.f);
    // The starting value of -1 matches no real scale, so frame 0 is always recorded as the first
    // change.
    std::vector<int> changes;
    for (int f = 0; f < 200; ++f) {
        scene.Frame(1.0 / 200.0);
        glm::vec4 v = OwnMaterial(go)->GetVector("_MainTex");
        if (v != last)
            changes.push_back(f);
        last = v;
    }
    ASSERT_GE(changes.size(), 8u);
    // The first eight changes are one pass over the eight tiles, which gives seven gaps. A gap of
    // 9 is accepted because summed floating-point time can reach the 0.04 s mark one frame late.
    for (size_t i = 1; i < 8; ++i) {
        EXPECT_GE(changes[i] - changes[i - 1], 8);
        EXPECT_LE(changes[i] - changes[i - 1], 9);
    }
}

TEST_F(VGUtilsAnimatedTextureTest, RandomFramesMoveByWholeTilesBelowTheAtlasSize) {
    auto& go = Drawn("Screen");
    Add(go, AnimatedTextureMap::Main, {Sheet(Order::Random, 4, 4, 3)});
    go.SetActive(true);
    // Three passes over 16 tiles at 25 per second last 1.92 s, while 100 frames of 1/60 s last
    // 1.67 s, so the sheet is still playing at the end.
    auto seen = Shown(go, "_MainTex", 100, kFrame);  // within the first 48 frames
    ASSERT_GT(seen.size(), 5u) << "the random steps change the frame";
    for (size_t i = 1; i < seen.size(); ++i) {
        glm::vec2 step = glm::vec2(seen[i].z, seen[i].w) - glm::vec2(seen[i - 1].z, seen[i - 1].w);
        for (float s : {step.x, step.y}) {
            // A move from offset 0.75 to 0.25 gives s = -0.5, which wraps to 0.5 and counts as 2
            // tiles forward.
            float tiles = (s < 0 ? s + 1.f : s) * 4.f;  // offsets wrap into [0, 1)
            EXPECT_NEAR(tiles, std::round(tiles), 1e-4f);
            EXPECT_LE(std::round(tiles), 2.f) << "at most XTiles - 2 tiles per frame";
        }
        EXPECT_GE(seen[i].z, 0.f);
        EXPECT_LT(seen[i].z, 1.f);
    }
}

TEST_F(VGUtilsAnimatedTextureTest, PingPongListPlaysTheEndAnimationsTwice) {
    auto& go = Drawn("Screen");
    // One frame each, a tenth of a second long.
    auto& c = Add(go, AnimatedTextureMap::Emission,
                  {Sheet(Order::Order, 1, 1, 1, 10.f), Sheet(Order::Order, 1, 1, 1, 10.f),
                   Sheet(Order::Order, 1, 1, 1, 10.f)},
                  Order::PingPong);
    go.SetActive(true);
    std::vector<int> order;
    // One there-and-back run over three animations takes six frames; the last two show that the
    // next run starts again at index 0.
    for (int f = 0; f < 8; ++f) {
        scene.Frame(0.1);  // one animation per frame
        order.push_back(c.currentIndex());
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 2, 1, 0, 0, 1}));
}

TEST_F(VGUtilsAnimatedTextureTest, TexturesGoToTheAnimatedSlotOnlyWhenTheyChange) {
    auto& go = Drawn("Screen");
    auto a = Atlas(), b = Atlas();
    Add(go, AnimatedTextureMap::Emission,
        {Sheet(Order::Order, 1, 1, 1, 10.f, a), Sheet(Order::Order, 1, 1, 1, 10.f, b)});
    go.SetActive(true);
    Run(1);
    // The pointer is kept over the later frames, so the check for the second texture also shows
    // that the component goes on writing to this same copy.
    auto own = OwnMaterial(go);
    EXPECT_NE(own.get(), shared.get()) << "the renderer's own copy is animated";
    EXPECT_EQ(own->GetTexture("_EmissionMap"), a);
    EXPECT_EQ(own->mainTexture(), nullptr) << "the main slot is left alone";
    // Seven frames make about 0.117 s, past the 0.1 s of the first sheet and still inside the
    // second.
    Run(6);
    EXPECT_EQ(own->GetTexture("_EmissionMap"), b);
    EXPECT_EQ(shared->GetTexture("_EmissionMap"), nullptr);
}

TEST_F(VGUtilsAnimatedTextureTest, BadAnimationsStopTheComponent) {
    struct Case {
        const char* name;
        TAnimation animation;
    };
    // Each case spoils one field and leaves the others usable, so a failure points to the check
    // for that field.
    const Case cases[] = {
        {"no texture", Sheet(Order::Order, 2, 2, 1, 25.f, nullptr)},
        {"no frame rate", Sheet(Order::Order, 2, 2, 1, 0.f)},
        {"no columns", Sheet(Order::Order, 0, 2)},
        {"no passes", Sheet(Order::Order, 2, 2, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& go = Drawn(c.name);
        auto& sheet = Add(go, AnimatedTextureMap::Main, {c.animation});
        go.SetActive(true);
        Run(10);
        EXPECT_FALSE(sheet.isPlaying());
        // A playing 2 by 2 sheet would write a scale of 0.5, so an all-zero vector means nothing
        // was written to the slot.
        EXPECT_EQ(OwnMaterial(go)->GetVector("_MainTex"), glm::vec4(0.f));
    }
}

TEST_F(VGUtilsAnimatedTextureTest, PlaysAgainWhenItsObjectIsShownAgain) {
    auto& go = Drawn("Screen");
    auto& sheet = Add(go, AnimatedTextureMap::Main, {Sheet(Order::Order, 4, 2)});
    go.SetActive(true);
    Run(10);
    go.SetActive(false);
    Run(2);
    go.SetActive(true);
    Run(1);
    EXPECT_TRUE(sheet.isPlaying());
    glm::vec4 before = OwnMaterial(go)->GetVector("_MainTex");
    // Ten frames are 0.167 s, or four to five sheet frames. That is less than the eight of a full
    // pass, so the vector cannot have come round to its earlier value.
    Run(10);
    EXPECT_NE(OwnMaterial(go)->GetVector("_MainTex"), before);
}

TEST_F(VGUtilsAnimatedTextureTest, WithoutPlayOnStartNothingMoves) {
    auto& go = Drawn("Screen");
    auto& sheet = Add(go, AnimatedTextureMap::Main, {Sheet(Order::Order, 4, 2)});
    // This must be set before activation, when the component decides whether to play by itself.
    sheet.PlayOnStart = false;
    go.SetActive(true);
    Run(10);
    EXPECT_FALSE(sheet.isPlaying());
    // The manual start takes effect at once; no frame is needed before isPlaying reports it.
    sheet.AnimationsStart();
    EXPECT_TRUE(sheet.isPlaying());
}

TEST_F(VGUtilsAnimatedTextureTest, ResetAppendsOneDefaultAnimation) {
    VGUtilsAnimatedTexture& c =
        scene.CreateInactiveObject("X").AddComponent<VGUtilsAnimatedTexture>();
    // The object is never activated and no frame runs, so the values below come from Reset and the
    // defaults of TAnimation alone.
    c.Reset();
    ASSERT_EQ(c.Animations.size(), 1u);
    const TAnimation& a = c.Animations[0];
    EXPECT_EQ(a.FramesOrder, Order::Order);
    EXPECT_EQ(a.PlayCount, 1);
    EXPECT_EQ(a.XTiles, 1);
    EXPECT_EQ(a.YTiles, 1);
    EXPECT_EQ(a.FPS, 25.f);
    EXPECT_TRUE(a.AnimTexture.empty());
}

}  // namespace
}  // namespace hh::test
