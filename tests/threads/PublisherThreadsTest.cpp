// The publisher's Java threads call the callback proxies at any time, also before the game's
// first frame. These tests stand in for them with native threads that call the same entry
// points; under ThreadSanitizer (tsan preset) they show whether Loom and the callback path race.

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/scene/Scene.h"
#include "sdk/facade/VRNSDKCallback.h"
#include "sdk/native/AndroidFunctionSwitchCalllback.h"
#include "sdk/native/AndroidInterADVRNAdCallback.h"
#include "sdk/native/AndroidProxyCallback.h"
#include "sdk/native/AndroidRewardADVRNAdCallback.h"
#include "sdk/native/AndroidVRNCommonCalllback.h"
#include "sdk/native/Loom.h"

namespace hh::test {
namespace {

using namespace Varno;

constexpr int kThreads = 16;
constexpr int kCalls = 100;

// Runs body(thread index) on kThreads threads that all start at the same moment.
class Crowd {
public:
    template <class Body>
    explicit Crowd(Body body) {
        for (int t = 0; t < kThreads; ++t) {
            threads_.emplace_back([this, body, t] {
                while (!go_.load())
                    std::this_thread::yield();
                body(t);
                ++finished_;
            });
        }
    }
    ~Crowd() { Join(); }
    void Start() { go_ = true; }
    bool Finished() const { return finished_.load() == kThreads; }
    void Join() {
        Start();
        for (std::thread& t : threads_)
            if (t.joinable())
                t.join();
    }

private:
    std::atomic<bool> go_{false};
    std::atomic<int> finished_{0};
    std::vector<std::thread> threads_;
};

// First in this file: it needs a process in which no dispatcher was made yet.
TEST(PublisherThreads, ThreadsThatCallInFirstNeverMakeTheDispatcher) {
    if (Loom::initialized())
        GTEST_SKIP() << "a dispatcher exists already; run this test in a process of its own";
    LogCapture log;
    Scene scene;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> ran{0};
    std::atomic<int> offMain{0};
    std::atomic<bool> early{true};
    std::atomic<int> madeOffMain{0};
    auto queueMany = [&](int) {
        for (int i = 0; i < kCalls; ++i) {
            if (early.load())
                madeOffMain += Loom::Current() != nullptr;
            Loom::QueueOnMainThread(
                [&](const std::any&) {
                    ++ran;
                    offMain += std::this_thread::get_id() != mainThread;
                },
                std::string());
        }
    };

    // Every thread queues before the game made a dispatcher: none makes one.
    Crowd first(queueMany);
    first.Join();
    EXPECT_EQ(madeOffMain.load(), 0);
    EXPECT_FALSE(Loom::initialized());
    EXPECT_TRUE(scene.FindObjectsOfType<Loom>(true).empty());

    // More threads queue while the main thread makes it and runs frames.
    early = false;
    Crowd late(queueMany);
    late.Start();
    ASSERT_NE(Loom::Current(), nullptr);
    while (!late.Finished())
        scene.Frame(1.0 / 60);
    late.Join();
    scene.Frame(1.0 / 60);

    EXPECT_EQ(ran.load(), 2 * kThreads * kCalls);
    EXPECT_EQ(offMain.load(), 0);
    EXPECT_EQ(scene.FindObjectsOfType<Loom>(true).size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Many threads answer through every proxy at once while the main thread runs frames and, as
// the game does, keeps asking for new rewarded advertisements.
TEST(PublisherThreads, EveryProxyCalledFromManyThreadsAtOnce) {
    LogCapture log;
    Scene scene;
    scene.CreateObject("Loom").AddComponent<Loom>();
    VRNSDKCallback::ClearAll();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> clicks{0}, focus{0}, rewards{0}, interstitials{0}, switches{0}, common{0};
    std::atomic<int> offMain{0};
    auto onMain = [&] { offMain += std::this_thread::get_id() != mainThread; };
    VRNSDKCallback::mRewardClickCallback.Set([&] {
        onMain();
        ++clicks;
    });
    VRNSDKCallback::mGameFocusCallback.Set([&](bool) {
        onMain();
        ++focus;
    });
    VRNSDKCallback::mFunctionSwitchCalllback.Set([&](FunctionType, bool) { ++switches; });
    auto askForAds = [&] {
        VRNSDKCallback::mRewardCallback.Set([&](bool) {
            onMain();
            ++rewards;
        });
        VRNSDKCallback::mInterAdCallback.Set([&] {
            onMain();
            ++interstitials;
        });
        VRNSDKCallback::mVRNCommonCallback.Set([&](CommonCallbackCode, std::string) { ++common; });
    };
    askForAds();

    Crowd crowd([](int t) {
        AndroidProxyCallback init;
        AndroidRewardADVRNAdCallback reward;
        AndroidInterADVRNAdCallback interstitial;
        AndroidVRNCommonCalllback commonProxy;
        AndroidFunctionSwitchCalllback switchProxy;
        for (int i = 0; i < kCalls; ++i) {
            reward.onClicked();
            (t % 2 == 0) ? init.onPause() : init.resumeGame();
            reward.onReward("msg " + std::to_string(i), i, i % 2 == 0);
            interstitial.onShowFail(58, "AdIsNotReady");
            commonProxy.onCall(990001, "");
            switchProxy.onFunctionSwitchResult("Function_IA", true);
            EXPECT_THROW(switchProxy.onFunctionSwitchResult("Function_ia", true),
                         std::invalid_argument);
            init.onInitSuccess();
        }
    });
    crowd.Start();
    int frames = 0;
    while (!crowd.Finished()) {
        scene.Frame(1.0 / 60);
        askForAds();
        ++frames;
    }
    crowd.Join();
    scene.Frame(1.0 / 60);

    const int total = kThreads * kCalls;
    EXPECT_EQ(clicks.load(), total);
    EXPECT_EQ(focus.load(), total);
    EXPECT_EQ(switches.load(), total);
    // One-shot slots: at most one answer per request, and the requests were answered.
    EXPECT_GE(rewards.load(), 1);
    EXPECT_LE(rewards.load(), frames + 1);
    EXPECT_GE(interstitials.load(), 1);
    EXPECT_LE(interstitials.load(), frames + 1);
    EXPECT_GE(common.load(), 1);
    EXPECT_EQ(offMain.load(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    VRNSDKCallback::ClearAll();
}

}  // namespace
}  // namespace hh::test
