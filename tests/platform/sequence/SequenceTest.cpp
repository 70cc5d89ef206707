// Timed sequences: wait timing on game time, stopping, host deactivation, errors, children.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/SequenceRunner.h"

namespace hh {
namespace {

// Frame 1 runs at t = 0, so after n frames the clock reads (n - 1) / 60 s. Tests that count
// seconds run one frame first, and 30 more then bring it to 0.5 s.
constexpr double kDt = 1.0 / 60.0;

class Host : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;

    // Start runs the body up to its first wait, so the start entry is logged before another frame
    // runs. The coroutine keeps a pointer to this Host, not a copy of it.
    Sequence Timed(double seconds) {
        log.push_back("start@" + Now());
        co_await Wait(seconds);
        log.push_back("after@" + Now());
    }
    Sequence Frames() {
        co_await NextFrame();
        log.push_back("f1@" + std::to_string(scene().clock().frameCount));
        co_await NextFrame();
        log.push_back("f2@" + std::to_string(scene().clock().frameCount));
    }
    Sequence WaitFlag() {
        co_await Until([this] { return flag; });
        log.push_back("flag@" + std::to_string(scene().clock().frameCount));
    }
    // The tag is taken by value, so it lives in the coroutine frame and is still valid after the
    // wait.
    Sequence Child(std::string tag) {
        log.push_back(tag + ":in");
        co_await Wait(0.5);
        log.push_back(tag + ":out");
    }
    Sequence Parent() {
        co_await Child("a");
        co_await Child("b");
        log.push_back("parent:done@" + Now());
    }
    Sequence Throws() {
        co_await NextFrame();
        // Using an unset reference throws. Because of the wait above, the exception leaves the
        // body when a frame resumes it, not inside Start.
        Ref<Transform> never;
        never->position();
        log.push_back("unreachable");
    }
    // Ticks before it waits, so a run gives one tick from Start and one for each frame after that.
    Sequence Forever() {
        for (;;) {
            log.push_back("tick");
            co_await NextFrame();
        }
    }
    std::string Now() const {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.4f", scene().clock().time);
        return buf;
    }
};

struct Fixture : testing::Test {
    Scene scene;
    // Must stay declared after scene: members are built in declaration order, and this one is made
    // from the scene.
    Host& host = scene.CreateObject("Host").AddComponent<Host>();
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            scene.Frame(kDt);
    }
};

using SequenceTest = Fixture;

TEST_F(SequenceTest, WaitResumesInFirstFrameAtOrPastTheTime) {
    Run(1);  // frame 1, t = 0
    host.sequences().Start(host.Timed(5.0));
    Run(299);  // last frame t = 299/60 < 5
    EXPECT_EQ(host.log.size(), 1u);
    Run(1);  // t = 300/60 = 5.0
    ASSERT_EQ(host.log.size(), 2u);
    EXPECT_EQ(host.log[1], "after@5.0000");
}

TEST_F(SequenceTest, ZeroWaitAndNextFrameNeverResumeInTheSameFrame) {
    host.sequences().Start(host.Timed(0.0));
    EXPECT_EQ(host.log.size(), 1u);  // ran up to its first wait at once
    Run(1);
    EXPECT_EQ(host.log.size(), 2u);
    host.sequences().Start(host.Frames());
    Run(2);
    // Frames was started after frame 1, so its two waits end in frames 2 and 3. Entries 0 and 1
    // came from Timed.
    EXPECT_EQ(host.log[2], "f1@2");
    EXPECT_EQ(host.log[3], "f2@3");
}

TEST_F(SequenceTest, UntilChecksEachLaterFrame) {
    host.sequences().Start(host.WaitFlag());
    Run(3);
    EXPECT_TRUE(host.log.empty());
    host.flag = true;
    Run(1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"flag@4"}));
}

TEST_F(SequenceTest, ChildSequencesRunInlineInOrder) {
    Run(1);
    host.sequences().Start(host.Parent());
    EXPECT_EQ(host.log, (std::vector<std::string>{"a:in"}));
    Run(30);  // t = 0.5: a ends, b starts in the same frame
    EXPECT_EQ(host.log, (std::vector<std::string>{"a:in", "a:out", "b:in"}));
    // The second child began its wait at t = 0.5, so it ends at 1.0, and the parent finishes in
    // that same frame.
    Run(30);
    EXPECT_EQ(host.log.back(), "parent:done@1.0000");
}

TEST_F(SequenceTest, HandleStopsOnlyItsSequence) {
    SequenceHandle a = host.sequences().Start(host.Timed(1.0));
    SequenceHandle b = host.sequences().Start(host.Forever());
    EXPECT_TRUE(a.IsRunning());
    a.Stop();
    EXPECT_FALSE(a.IsRunning());
    // 120 frames reach t = 119/60, about 1.98 s, past the 1 s that the stopped sequence was
    // waiting for.
    Run(120);
    // One tick from Start plus 120 from the frames: stopping the first sequence costs the second
    // none.
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "tick"), 121);
    EXPECT_EQ(std::count_if(host.log.begin(), host.log.end(),
                            [](const std::string& s) { return s.rfind("after", 0) == 0; }),
              0);
    b.Stop();
    b.Stop();  // twice is harmless
    EXPECT_EQ(host.sequences().runningCount(), 0);
}

TEST_F(SequenceTest, DisablingOrDeactivatingTheHostStopsItsSequences) {
    SequenceHandle s = host.sequences().Start(host.Forever());
    host.SetEnabled(false);
    EXPECT_FALSE(s.IsRunning());
    host.SetEnabled(true);
    s = host.sequences().Start(host.Forever());
    host.gameObject().SetActive(false);
    EXPECT_FALSE(s.IsRunning());
    // Reactivating does not revive a stopped sequence, so these five frames add no ticks.
    host.gameObject().SetActive(true);
    Run(5);
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "tick"), 2);  // one per Start
}

TEST_F(SequenceTest, DestroyedHostEndsItsSequences) {
    SequenceHandle s = host.sequences().Start(host.Forever());
    // The handle outlives its host and must still answer once the object is gone.
    scene.Destroy(host.gameObject());
    Run(3);
    EXPECT_FALSE(s.IsRunning());
}

TEST_F(SequenceTest, ExceptionEndsThatSequenceOnlyAndIsLogged) {
    LogCapture capture;
    SequenceHandle bad = host.sequences().Start(host.Throws());
    SequenceHandle good = host.sequences().Start(host.Forever());
    Run(3);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    ASSERT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("MissingReference in Host.sequence on 'Host'"));
}

TEST_F(SequenceTest, StartOnInactiveHostIsRefused) {
    LogCapture capture;
    host.gameObject().SetActive(false);
    SequenceHandle s = host.sequences().Start(host.Forever());
    // Refusal gives an unset handle, and the body has not run at all: Forever would have ticked at
    // once.
    EXPECT_FALSE(s.IsSet());
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace hh
