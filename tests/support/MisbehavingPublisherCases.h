#pragma once
// The ways a publisher misbehaves with advertisements, as one table run over both publishers the
// game talks to: the desktop's simulated one (tests/sdk) and the Java test double of the SDK
// through the real JNI bridge (tests/jvm). Whatever the publisher does, a request the game waits
// on ends in exactly one outcome, the first, and every answer after that writes one line and
// changes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "sdk/PendingAds.h"
#include "sdk/VarnoSDKManager.h"

namespace hh::test {

struct MisbehavingCase {
    const char* name;
    const char* fault;  // the publisher's fault setting (same names on both publishers)
    bool late;          // the publisher answers once more after the game stopped waiting
    // The one outcome of a rewarded request ("earned" or "not shown"); null: either, whichever
    // answer reached the main thread first.
    const char* rewarded;
    int rewardedLines;  // answers to the rewarded request that changed nothing
    int interstitialLines;
    // The request ends inside the show call, before any frame: nothing was shown, so there is
    // nothing to wait for.
    bool atOnce;
};

inline const MisbehavingCase kMisbehavingCases[] = {
    {"both_answers", "both", false, "earned", 1, 1, false},
    {"both_answers_failure_first", "both-fail-first", false, "not shown", 1, 1, false},
    {"both_answers_from_two_threads", "two-threads", false, nullptr, 1, 1, false},
    {"late", "never", true, "not shown", 1, 1, false},
    {"never", "never", false, "not shown", 0, 0, false},
    {"throwing", "throws", false, "not shown", 0, 0, true},
};

// What the table needs of a publisher.
class MisbehavingPublisher {
public:
    virtual ~MisbehavingPublisher() = default;
    // Misbehave from now on.
    virtual void SetFault(const std::string& fault) = 0;
    // The publisher sends what it was asked, and a frame of 1/60 s hands it to the game.
    virtual void Frame() = 0;
    virtual void SendLateReward() = 0;
    virtual void SendLateInterstitialClose() = 0;
};

inline int LinesWith(const LogCapture& log, const std::string& part) {
    int n = 0;
    for (const LogEntry& e : log.Entries())
        n += e.message.find(part) != std::string::npos;
    return n;
}

// A rewarded request, then an interstitial, each run well past its timeout.
inline void RunMisbehavingCase(const MisbehavingCase& c, MisbehavingPublisher& publisher,
                               VarnoSDKManager& sdk, const LogCapture& log) {
    SCOPED_TRACE(c.name);
    auto runFor = [&](double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
            publisher.Frame();
    };
    const std::string nothing = "changes nothing";

    publisher.SetFault(c.fault);
    std::vector<std::string> outcomes;
    sdk.OnShowSuccessMoreRVAd(
        [&](bool earned) { outcomes.push_back(earned ? "earned" : "closed early"); },
        [&] { outcomes.push_back("not shown"); });
    if (c.atOnce) {
        EXPECT_EQ(outcomes, std::vector<std::string>{"not shown"}) << "inside the show call";
    }
    runFor(PendingAds::kRewardedTimeout + 1);
    if (c.late) {
        publisher.SendLateReward();
        publisher.Frame();
    }
    ASSERT_EQ(outcomes.size(), 1u);
    if (c.rewarded != nullptr) {
        EXPECT_EQ(outcomes[0], c.rewarded);
    }
    EXPECT_EQ(LinesWith(log, nothing), c.rewardedLines);

    int closed = 0;
    sdk.OnShowSuccessIVAd([&] { ++closed; });
    if (c.atOnce) {
        EXPECT_EQ(closed, 1) << "inside the show call";
    }
    runFor(PendingAds::kInterstitialTimeout + 1);
    if (c.late) {
        publisher.SendLateInterstitialClose();
        publisher.Frame();
    }
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(LinesWith(log, nothing), c.rewardedLines + c.interstitialLines);
}

}  // namespace hh::test
