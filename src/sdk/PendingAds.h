#pragma once
// PendingAds: the advertisement requests the game waits on, and the one outcome each gets.
//
// Publishers misbehave the way real ad SDKs do: they send the reward and the "could not be
// shown" answer for one request (in either order, or from two threads), answer after the game
// gave up, never answer, or throw. The game must neither pay twice nor wait forever, so every
// request ends exactly once, by the first of:
//   - the publisher's first answer;
//   - its timeout, in game time from the request: it counts as not shown. A game whose frames
//     run is on screen, so an advertisement that takes that long is not being shown;
//   - the game's return to the foreground, which means the advertisement's own screen has
//     closed: an answer still has kForegroundGrace to arrive, then it counts as not shown;
//   - Drop, when the screen that asked is gone: it ends with no outcome at all.
// Anything that arrives after that writes one line and does nothing else.
//
// One rewarded and one interstitial request wait at a time, as the SDK's callback slots hold
// one of each: a new request replaces the waiting one of its kind, which ends with no outcome.
// Main thread only.

#include <functional>
#include <memory>
#include <string>

namespace hh {

class PendingAds {
public:
    // Game seconds a request may wait for its answer.
    static constexpr double kRewardedTimeout = 30.0;
    static constexpr double kInterstitialTimeout = 10.0;
    // Game seconds an answer may still take once the game is back in the foreground.
    static constexpr double kForegroundGrace = 1.0;

    using RewardResult = std::function<void(bool rewarded)>;
    using ShowFailed = std::function<void()>;
    using Continue = std::function<void()>;

    // What the publisher is handed for a rewarded request.
    struct RewardedAnswers {
        RewardResult onResult;
        ShowFailed onShowFailed;
    };

    PendingAds() = default;
    // Whatever is still waiting ends with no outcome: the game that asked is gone.
    ~PendingAds();
    PendingAds(const PendingAds&) = delete;
    PendingAds& operator=(const PendingAds&) = delete;

    // A rewarded request made at game time now: onResult(earned) or onShowFailed runs once.
    RewardedAnswers BeginRewarded(const std::string& placement, RewardResult onResult,
                                  ShowFailed onShowFailed, double now);
    // An interstitial made at game time now: onClosed runs once, shown or not.
    Continue BeginInterstitial(const std::string& placement, Continue onClosed, double now);

    // Ends the requests whose time is up as not shown. Call once per frame.
    void Tick(double now);
    // The game came back to the foreground at game time now.
    void OnForeground(double now);
    // The screen that asked is gone: what still waits ends with no outcome.
    void Drop();

    bool IsWaiting() const;

private:
    struct Request;
    struct Outcomes {
        RewardResult onResult;
        Continue onNotShown;
    };
    static bool End(Request& request, std::string answer, Outcomes& outcomes);
    static void Replace(std::shared_ptr<Request>& slot, std::shared_ptr<Request> next);
    static void EndIfDue(std::shared_ptr<Request>& slot, double now);

    std::shared_ptr<Request> rewarded_;
    std::shared_ptr<Request> interstitial_;
};

}  // namespace hh
