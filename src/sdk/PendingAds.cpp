#include "sdk/PendingAds.h"

#include <utility>

#include "platform/log/Debug.h"

namespace hh {

struct PendingAds::Request {
    std::string what;  // "rewarded advertisement RV_Revive"
    double timeout = 0.0;
    double deadline = 0.0;
    bool backInForeground = false;  // the deadline is the grace after the return
    bool ended = false;
    std::string endedAs;
    // The game's callbacks, emptied when the request ends. A rewarded request has both; an
    // interstitial only onNotShown, its continuation whatever the answer.
    RewardResult onResult;
    Continue onNotShown;
};

namespace {

std::string Seconds(double s) {
    std::string text = std::to_string(s);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

}  // namespace

// Ends the request as `answer` and hands over its callbacks. False, with one line, when it had
// ended before: then nothing may run.
bool PendingAds::End(Request& request, std::string answer, Outcomes& outcomes) {
    if (request.ended) {
        Debug::LogWarning("The " + request.what + " answered \"" + answer +
                          "\" after it had ended (" + request.endedAs +
                          "); the answer changes nothing.");
        return false;
    }
    request.ended = true;
    request.endedAs = std::move(answer);
    outcomes.onResult = std::exchange(request.onResult, nullptr);
    outcomes.onNotShown = std::exchange(request.onNotShown, nullptr);
    return true;
}

PendingAds::~PendingAds() {
    Drop();
}

PendingAds::RewardedAnswers PendingAds::BeginRewarded(const std::string& placement,
                                                      RewardResult onResult,
                                                      ShowFailed onShowFailed, double now) {
    auto request = std::make_shared<Request>();
    request->what = "rewarded advertisement " + placement;
    request->timeout = kRewardedTimeout;
    request->deadline = now + kRewardedTimeout;
    request->onResult = std::move(onResult);
    request->onNotShown = std::move(onShowFailed);
    Replace(rewarded_, request);
    RewardedAnswers answers;
    answers.onResult = [request](bool earned) {
        Outcomes taken;
        if (End(*request, earned ? "earned" : "closed early", taken) && taken.onResult)
            taken.onResult(earned);
    };
    answers.onShowFailed = [request] {
        Outcomes taken;
        if (End(*request, "not shown", taken) && taken.onNotShown)
            taken.onNotShown();
    };
    return answers;
}

PendingAds::Continue PendingAds::BeginInterstitial(const std::string& placement, Continue onClosed,
                                                   double now) {
    auto request = std::make_shared<Request>();
    request->what = "interstitial " + placement;
    request->timeout = kInterstitialTimeout;
    request->deadline = now + kInterstitialTimeout;
    request->onNotShown = std::move(onClosed);
    Replace(interstitial_, request);
    return [request] {
        Outcomes taken;
        if (End(*request, "closed", taken) && taken.onNotShown)
            taken.onNotShown();
    };
}

// The slots of the SDK hold one request of a kind: the one replaced gets no answer any more.
void PendingAds::Replace(std::shared_ptr<Request>& slot, std::shared_ptr<Request> next) {
    if (slot && !slot->ended) {
        Outcomes dropped;
        End(*slot, "replaced by a new request", dropped);
    }
    slot = std::move(next);
}

void PendingAds::Tick(double now) {
    EndIfDue(rewarded_, now);
    EndIfDue(interstitial_, now);
}

void PendingAds::EndIfDue(std::shared_ptr<Request>& slot, double now) {
    if (slot && slot->ended)
        slot.reset();
    if (!slot || now < slot->deadline)
        return;
    // Out of the slot first: what the outcome runs may ask for the next advertisement.
    std::shared_ptr<Request> request = std::exchange(slot, nullptr);
    Debug::LogWarning("The " + request->what +
                      (request->backInForeground
                           ? " had not answered when the game came back to the foreground"
                           : " has not answered in " + Seconds(request->timeout) + " s") +
                      "; it counts as not shown.");
    Outcomes taken;
    if (End(*request, "no answer in time", taken) && taken.onNotShown)
        taken.onNotShown();
}

void PendingAds::OnForeground(double now) {
    for (std::shared_ptr<Request>* slot : {&rewarded_, &interstitial_}) {
        Request* request = slot->get();
        if (request == nullptr || request->ended || request->deadline <= now + kForegroundGrace)
            continue;
        request->deadline = now + kForegroundGrace;
        request->backInForeground = true;
    }
}

void PendingAds::Drop() {
    for (std::shared_ptr<Request>* slot : {&rewarded_, &interstitial_}) {
        if (*slot && !(*slot)->ended) {
            Outcomes dropped;
            End(**slot, "its screen had closed", dropped);
        }
        slot->reset();
    }
}

bool PendingAds::IsWaiting() const {
    return (rewarded_ && !rewarded_->ended) || (interstitial_ && !interstitial_->ended);
}

}  // namespace hh
