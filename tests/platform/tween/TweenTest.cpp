// Tweens: timing on game time, from-values, delays, loops, kill and vanished targets.
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "platform/scene/Scene.h"
#include "platform/tween/IAlphaTarget.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace hh {
namespace {

constexpr double kDt = 1.0 / 60.0;

// Keeps alpha in a plain field, so a test can read what the tween wrote through the interface.
class Fading : public Component, public IAlphaTarget {
public:
    float alpha = 1.f;
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

struct TweenTest : testing::Test {
    Scene scene;
    // Made from scene, so it must stay declared after it.
    Transform& t = scene.CreateObject("T").transform();
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            scene.Frame(kDt);
    }
};

TEST_F(TweenTest, LinearMoveTimingAndCompletion) {
    int completed = 0;
    Run(1);
    // Linear over 1 s: 30 frames are 0.5 s, so x = 6 * 0.5 = 3. After 59 frames the tween is still
    // short of 1 s and must not complete.
    Tweens::LocalMove(t, {6, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Run(30);
    EXPECT_NEAR(t.localPosition().x, 3.f, 1e-3f);
    Run(29);
    EXPECT_EQ(completed, 0);
    Run(1);  // t = 1.0 s after creation
    EXPECT_EQ(completed, 1);
    // Exact equality: the tween must land on the end value itself, not merely close to it.
    EXPECT_EQ(t.localPosition().x, 6.f);
    Run(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Run(1);
    Tweens::LocalScale(t, {3, 3, 3}, 1.0f);
    Run(30);  // out-quad at 0.5: 0.75 of the way
    // Out-quad gives 1 - (1 - 0.5)^2 = 0.75, so the scale going from 1 to 3 stands at 2.5.
    EXPECT_NEAR(t.localScale().x, 1.f + 2.f * 0.75f, 1e-3f);
}

TEST_F(TweenTest, FromJumpsAtOnceAndDelayHoldsTheStart) {
    Run(1);
    t.SetLocalScale({2, 2, 2});
    // The end value is read as 2 before From runs, so writing 0.01 does not spoil it. The scale
    // holds 0.01 until t = 0.5 and reaches 2 at t = 1.0.
    Tweens::LocalScale(t, t.localScale(), 0.5f).From({0.01f, 0.01f, 0.01f}).SetDelay(0.5f);
    EXPECT_NEAR(t.localScale().x, 0.01f, 1e-6f);
    Run(30);
    EXPECT_NEAR(t.localScale().x, 0.01f, 1e-6f);
    Run(30);
    EXPECT_EQ(t.localScale().x, 2.f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Run(1);
    Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    t.SetLocalPosition({-1, 0, 0});  // moved during the delay
    Run(45);  // 0.75 s after creation: 0.25 s into the 0.5 s run, halfway from -1 to 1
    // Had the start been read at creation, x would be 0.5 here, halfway from 0 to 1.
    EXPECT_NEAR(t.localPosition().x, 0.f, 1e-3f);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    Run(1);
    int done = 0;
    // Two yoyo loops go from 0 to 1 and back to 0 in 1 s altogether. Completion runs once at the
    // very end, not once per loop.
    Tweens::LocalMove(t, {1, 0, 0}, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++done; });
    Run(45);  // 0.75 s: halfway back
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
    Run(15);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(t.localPosition().x, 0.f);

    Transform& u = scene.CreateObject("U").transform();
    auto endless = Tweens::LocalMove(u, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
    Run(45);  // 0.75 s: second cycle, halfway
    EXPECT_NEAR(u.localPosition().x, 0.5f, 1e-3f);
    // Ten more seconds are 20 more cycles; a loop count of -1 does not run out.
    Run(600);
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    Run(1);
    int done = 0;
    auto a = Tweens::LocalMove(t, {4, 0, 0}, 1.f).OnComplete([&] { ++done; });
    Run(10);
    a.Kill();
    float x = t.localPosition().x;
    Run(60);
    EXPECT_EQ(t.localPosition().x, x);
    EXPECT_EQ(done, 0);
    auto b = Tweens::LocalMove(t, {9, 0, 0}, 1.f).OnComplete([&] { ++done; });
    // Killed before a frame has moved it: passing true jumps to the end value and runs the
    // completion inside the call.
    b.Kill(true);
    EXPECT_EQ(t.localPosition().x, 9.f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, DestroyedTargetEndsSilently) {
    Run(1);
    int done = 0;
    GameObject& gone = scene.CreateObject("Gone");
    auto tween = Tweens::LocalMove(gone.transform(), {1, 0, 0}, 1.f).OnComplete([&] { ++done; });
    scene.Destroy(gone);
    Run(120);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(tween.IsActive());
    // The system must have let go of the tween too, not just report it inactive through the
    // handle.
    EXPECT_EQ(scene.System<TweenSystem>().activeCount(), 0);
}

TEST_F(TweenTest, RotateOneAxisAndFadeAlpha) {
    Run(1);
    t.SetLocalEulerAngles({10, 0, 0});
    // Axis 1 is y. The angle -90 reads back as 270, and x must keep its 10 degrees.
    Tweens::LocalRotateAxis(t, 1, -90.f, 0.5f);
    auto& f = t.gameObject().AddComponent<Fading>();
    Tweens::Fade(f, 0.f, 0.5f).SetEase(Ease::Linear);
    Run(15);
    EXPECT_NEAR(f.alpha, 0.5f, 1e-3f);
    Run(15);
    glm::vec3 e = t.localEulerAngles();
    EXPECT_NEAR(e.x, 10.f, 1e-2f);
    EXPECT_NEAR(e.y, 270.f, 1e-2f);
    EXPECT_EQ(f.alpha, 0.f);
}

TEST_F(TweenTest, ThrowingCompletionIsLoggedAndOtherTweensGoOn) {
    LogCapture capture;
    Run(1);
    // This tween ends after about 6 frames of the 30, so its completion throws while the other one
    // is still under way.
    Tweens::LocalMove(t, {1, 0, 0}, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    Transform& u = scene.CreateObject("U").transform();
    Tweens::LocalMove(u, {1, 0, 0}, 0.5f);
    Run(30);
    EXPECT_EQ(u.localPosition().x, 1.f);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("runtime_error in tween completion: boom"));
}

}  // namespace
}  // namespace hh
