/*
 * Checks a dispatcher that carries work from any thread to the main thread, and a launcher that
 * runs jobs away from it. QueueOnMainThread takes an action, its parameter and an optional delay,
 * and a scene frame runs whatever is due. RunAsync takes one of a limited number of places, blocks
 * while none is free, and gives the place back when the job ends, throws or can't be started. The
 * queue tests step frames by hand so that game time is known, while the RunAsync tests need no
 * frames and watch numThreads() instead.
 */
#include "sdk/native/Loom.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/scene/Scene.h"

namespace hh::test {
namespace {

using Varno::Loom;

class LoomTest : public ::testing::Test {
protected:
    LoomTest() : loom(scene.CreateObject("Loom").AddComponent<Loom>()) {}

    void Frame() { scene.Frame(1.0 / 60); }

    // The order of these members matters. The log capture is built before the dispatcher and
    // outlives it, and the scene must exist before the constructor can bind loom to a component
    // made in it.
    LogCapture log;
    Scene scene;
    Loom& loom;
};

TEST_F(LoomTest, PlacedDispatcherIsTheCurrentOne) {
    EXPECT_EQ(Loom::Current(), &loom);
    EXPECT_TRUE(Loom::initialized());
}

// The second frame adds nothing, so a batch leaves the queue once it has run.
TEST_F(LoomTest, ImmediateWorkRunsAtTheNextFrameInQueueOrder) {
    std::vector<int> ran;
    for (int i = 0; i < 3; ++i)
        Loom::QueueOnMainThread([&ran, i](const std::any&) { ran.push_back(i); }, std::string());
    EXPECT_TRUE(ran.empty());
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    Frame();
    EXPECT_EQ(ran.size(), 3u);
}

// The parameter travels as std::any, whose cast needs the exact type. A bare literal would be
// stored as a const char* and the cast to std::string would throw.
TEST_F(LoomTest, ParameterReachesTheAction) {
    std::string got;
    Loom::QueueOnMainThread([&](const std::any& p) { got = std::any_cast<std::string>(p); },
                            std::string("hello"));
    Frame();
    EXPECT_EQ(got, "hello");
}

// A frame runs only what was queued before its batch began. An action that queues itself again
// therefore can't keep one frame from ending.
TEST_F(LoomTest, WorkQueuedByABatchWaitsForTheNextFrame) {
    std::vector<std::string> ran;
    Loom::QueueOnMainThread(
        [&](const std::any&) {
            ran.push_back("outer");
            Loom::QueueOnMainThread([&](const std::any&) { ran.push_back("inner"); }, 0);
        },
        0);
    Frame();
    EXPECT_EQ(ran, std::vector<std::string>{"outer"});
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(LoomTest, DelayedWorkRunsAtTheFirstFrameThatReachesItsTime) {
    Frame();  // game time 0
    std::vector<double> ranAt;
    // The sign tells the two actions apart: this one records its time as positive, the next as
    // negative. A negative first entry proves that the shorter delay ran first although it was
    // queued second.
    Loom::QueueOnMainThread([&](const std::any&) { ranAt.push_back(scene.clock().time); }, 0,
                            0.51f);
    Loom::QueueOnMainThread([&](const std::any&) { ranAt.push_back(-scene.clock().time); }, 0,
                            0.26f);
    while (scene.clock().time < 1.0)
        Frame();
    ASSERT_EQ(ranAt.size(), 2u);
    EXPECT_NEAR(-ranAt[0], 16.0 / 60, 1e-6);  // 0.26 lies between 15/60 and 16/60
    EXPECT_NEAR(ranAt[1], 31.0 / 60, 1e-6);   // 0.51 lies between 30/60 and 31/60
}

TEST_F(LoomTest, AFailingActionDoesNotStopTheBatch) {
    std::vector<int> ran;
    Loom::QueueOnMainThread([](const std::any&) { throw std::runtime_error("boom"); }, 0);
    Loom::QueueOnMainThread([&](const std::any&) { ran.push_back(2); }, 0);
    Frame();
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_TRUE(log.Contains("boom"));
}

// Work is dropped at the moment of queueing, not held back: enabling the dispatcher again before
// the frame doesn't bring it back. It still counts as initialized while disabled, so no second one
// is created.
TEST_F(LoomTest, DisabledDispatcherDropsWorkAndIsNotReplaced) {
    loom.SetEnabled(false);
    EXPECT_EQ(Loom::Current(), nullptr);
    EXPECT_TRUE(Loom::initialized());
    bool ran = false;
    Loom::QueueOnMainThread([&](const std::any&) { ran = true; }, 0);
    loom.SetEnabled(true);
    Frame();
    EXPECT_FALSE(ran);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(scene.FindObjectsOfType<Loom>().size(), 1u);
}

// Producers on 8 threads queue immediate and delayed work while the main thread runs frames.
// Every item runs exactly once, on the main thread, each producer's items in its own order.
TEST_F(LoomTest, EightProducerThreadsWithImmediateAndDelayedWork) {
    constexpr int kProducers = 8;
    constexpr int kItems = 200;
    const std::thread::id mainThread = std::this_thread::get_id();
    // These vectors and the flag need no lock because the actions that write them are expected to
    // run on the main thread, inside Frame(). The producers only queue.
    std::vector<std::vector<int>> immediate(kProducers), delayed(kProducers);
    bool offMainThread = false;
    std::atomic<int> finished{0};

    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < kItems; ++i) {
                Loom::QueueOnMainThread(
                    [&, p, i](const std::any&) {
                        offMainThread |= std::this_thread::get_id() != mainThread;
                        immediate[p].push_back(i);
                    },
                    std::string());
                if (i % 4 == 0) {
                    Loom::QueueOnMainThread(
                        [&, p, i](const std::any&) {
                            offMainThread |= std::this_thread::get_id() != mainThread;
                            delayed[p].push_back(i);
                        },
                        std::string(), 0.1f);
                }
            }
            ++finished;
        });
    }
    // Frames run while the producers are still queueing, so adding to the queue and draining it
    // overlap.
    while (finished.load() < kProducers)
        Frame();
    for (std::thread& t : producers)
        t.join();
    // Nothing is queued after this point, so the last delayed item is due at most 0.1 s from now.
    // Running for 0.2 s leaves room for rounding to whole frames.
    double lastQueue = scene.clock().time;
    while (scene.clock().time < lastQueue + 0.2)
        Frame();

    EXPECT_FALSE(offMainThread);
    std::vector<int> all(kItems), everyFourth;
    for (int i = 0; i < kItems; ++i) {
        all[i] = i;
        if (i % 4 == 0)
            everyFourth.push_back(i);
    }
    // Several items of one producer can fall due in the same frame, so the delayed check also
    // needs equal times to keep their queue order.
    for (int p = 0; p < kProducers; ++p) {
        EXPECT_EQ(immediate[p], all) << "producer " << p;
        EXPECT_EQ(delayed[p], everyFourth) << "producer " << p;
    }
}

TEST_F(LoomTest, RunAsyncRunsAtMostEightJobsAtOnce) {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0, most = 0, done = 0;
    bool release = false;
    // Each job records the highest number running together, then holds its place until release is
    // set. The wait gives up the mutex, so other jobs can enter meanwhile.
    auto job = [&] {
        std::unique_lock lock(mutex);
        most = std::max(most, ++running);
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
        --running;
        ++done;
        changed.notify_all();
    };
    for (int i = 0; i < Loom::maxThreads; ++i)
        Loom::RunAsync(job);
    {
        std::unique_lock lock(mutex);
        // Waits until every job is inside its body, since RunAsync may return before the job has
        // started.
        changed.wait(lock, [&] { return running == Loom::maxThreads; });
    }
    EXPECT_EQ(Loom::numThreads(), Loom::maxThreads);
    // A ninth job waits for a free place; another thread asks so this one can release.
    bool asking = false;
    std::thread ninth([&] {
        {
            std::lock_guard lock(mutex);
            asking = true;
        }
        changed.notify_all();
        Loom::RunAsync(job);
    });
    {
        // The flag only says that the ninth thread is about to ask. The count can't drop yet,
        // because no job may leave before release is set.
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return asking; });
        EXPECT_EQ(running, Loom::maxThreads);
        release = true;
    }
    changed.notify_all();
    ninth.join();
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return done == Loom::maxThreads + 1; });
    }
    EXPECT_LE(most, Loom::maxThreads);
    // A job raises done before it returns, so its place may still be taken here. Waiting for zero
    // also keeps the locals the jobs refer to alive until they are finished.
    while (Loom::numThreads() != 0)
        std::this_thread::yield();
}

TEST_F(LoomTest, RunAsyncSwallowsErrors) {
    std::atomic<bool> ran{false};
    Loom::RunAsync([&] {
        ran = true;
        throw std::runtime_error("lost");
    });
    // This loop ends only if the throwing job gave its place back.
    while (Loom::numThreads() != 0)
        std::this_thread::yield();
    EXPECT_TRUE(ran);
}

// When no thread can be started (std::async throws), RunAsync gives its place back: nine such
// failures would otherwise leave every later job waiting forever.
TEST_F(LoomTest, RunAsyncGivesItsPlaceBackWhenNoThreadStarts) {
    // The launcher is shared by all users of the class, so the previous one is kept and put back
    // before the real job below.
    Loom::AsyncLauncher previous =
        Loom::SetAsyncLauncher([](std::function<void()>) -> std::future<void> {
            throw std::system_error(
                std::make_error_code(std::errc::resource_unavailable_try_again));
        });
    // The bound is inclusive, giving one call more than there are places. If failures kept their
    // places, the last call would block instead of throwing.
    for (int i = 0; i <= Loom::maxThreads; ++i)
        EXPECT_THROW(Loom::RunAsync([] {}), std::system_error);
    EXPECT_EQ(Loom::numThreads(), 0);
    Loom::SetAsyncLauncher(std::move(previous));
    std::atomic<bool> ran{false};
    Loom::RunAsync([&] { ran = true; });
    while (Loom::numThreads() != 0)
        std::this_thread::yield();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace hh::test
