#pragma once
// JvmPublisher: `--publisher jvm`. A JVM in the game's process runs the Java test double of the
// publisher SDK (tests/jvm), and the game reaches it through the real JNI bridge, our Java proxy
// classes and Loom, exactly as on a phone. The double answers from its own Java thread.
//
// So that a run can be compared line for line with the simulated publisher, this host writes
// the same event-log lines as the simulated publisher at the same calls ("analytics levelStart
// 1", "ad rewarded RV_FailHunter earned"), and WaitUntilIdle lets a headless run wait for the
// double's answers before each frame. An advertisement request waits for the double's answer
// before it returns, as the simulated publisher's does in headless runs, so both deliver each
// answer at the same frame.

#include <memory>
#include <string>

#include "sdk/android/VRNNativeInterfaceAndroid.h"

namespace hh {

class JvmPublisher : public Varno::VRNNativeInterfaceAndroid {
public:
    // Starts the JVM with our Java classes and the double; rewardedOutcome is the --ads
    // setting (an outcome, or a fault the double knows by the same name). Null, with error set,
    // when there is no JVM or the classes are missing.
    static std::unique_ptr<JvmPublisher> Create(const std::string& rewardedOutcome,
                                                std::string& error);

    JvmPublisher();

    // Blocks until the double has sent every answer asked for so far.
    void WaitUntilIdle();

    void RemoveNativeAd() override;
    void ShowNativeAd(const Varno::NativeAdFrame& frame, const Camera* camera,
                      const std::string& placement) override;
    void showInterstitialAd() override;
    void showInterstitialAd(const std::string& placement, Varno::IVADType type) override;
    void showRewardAd(const std::string& placement, int32_t itemCount) override;
    void showRewardAd(const std::string& placement, int32_t itemCount,
                      const StringMap& extra) override;
    void showVideoAd(const std::string& placement, int32_t itemCount) override;
    void onEvent(const std::string& name) override;
    void onEvent(const std::string& name, const std::string& key,
                 const std::string& value) override;
    void onEvent(const std::string& name, const std::string& key1, const std::string& value1,
                 const std::string& key2, const std::string& value2) override;
    void onEvent(const std::string& name, const StringMap& values) override;
    void LevelStart(const std::string& level) override;
    void LevelEnd(const std::string& level, Varno::StageResult result) override;

private:
    std::string rewardedOutcome_ = "earned";
    std::string interstitialEnd_ = "closed";  // or the --ads fault, as the simulated one says
};

}  // namespace hh
