// The misbehaving publisher's table over the Java test double of the SDK, through the real JNI
// bridge, our Java proxy classes and Loom, as on a phone.

#include "jvm/JvmFixture.h"
#include "sdk/VarnoSDKManager.h"
#include "support/MisbehavingPublisherCases.h"

namespace hh::test {
namespace {

class JvmMisbehavingTest : public JvmFixture, public testing::WithParamInterface<MisbehavingCase> {
public:
    // What the table's driver asks of the double.
    void Double(const char* method, const std::string& text) {
        CallDouble(method, "(Ljava/lang/String;)V", text);
    }
    void SendReward() {
        CallDouble("sendReward", "(Ljava/lang/String;IZ)V", std::string(), int32_t{0}, true);
    }
    void SendClosed() { CallDouble("sendInterstitialClosed"); }
    void NextFrame() { Settle(); }

protected:
    JvmMisbehavingTest() {
        Varno::VRNNativeInterface::SetInstance(std::move(bridge));
        sdk = &scene.CreateObject("SDK").AddComponent<VarnoSDKManager>();
    }
    ~JvmMisbehavingTest() override {
        CallDouble("awaitIdle");
        Varno::VRNNativeInterface::SetInstance(nullptr);
    }

    VarnoSDKManager* sdk = nullptr;
};

class JvmMisbehaving : public MisbehavingPublisher {
public:
    explicit JvmMisbehaving(JvmMisbehavingTest& test) : test_(test) {}
    void SetFault(const std::string& fault) override { test_.Double("setFault", fault); }
    void Frame() override { test_.NextFrame(); }
    void SendLateReward() override { test_.SendReward(); }
    void SendLateInterstitialClose() override { test_.SendClosed(); }

private:
    JvmMisbehavingTest& test_;
};

TEST_P(JvmMisbehavingTest, EveryRequestEndsOnceAndLaterAnswersOnlyWriteALine) {
    JvmMisbehaving driver(*this);
    driver.Frame();  // the manager starts the SDK
    driver.Frame();
    RunMisbehavingCase(GetParam(), driver, *sdk, log);
}

INSTANTIATE_TEST_SUITE_P(Cases, JvmMisbehavingTest, testing::ValuesIn(kMisbehavingCases),
                         [](const testing::TestParamInfo<MisbehavingCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace hh::test
