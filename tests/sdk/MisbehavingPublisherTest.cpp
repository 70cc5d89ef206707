// The misbehaving publisher's table over the desktop's simulated publisher (stepped: it sends
// its answers when a frame asks for them, so every case repeats exactly).

#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"
#include "sdk/VarnoSDKManager.h"
#include "sdk/desktop/VRNNativeInterfaceSimulated.h"
#include "sdk/facade/VRNSDKCallback.h"
#include "sdk/native/Loom.h"
#include "support/MisbehavingPublisherCases.h"

namespace hh::test {
namespace {

using Varno::VRNNativeInterfaceSimulated;

// Lets the shared case table drive the simulated publisher and the scene. It keeps only
// references, so both must outlive it.
class SimulatedMisbehaving : public MisbehavingPublisher {
public:
    SimulatedMisbehaving(VRNNativeInterfaceSimulated& publisher, Scene& scene)
        : publisher_(publisher), scene_(scene) {}
    void SetFault(const std::string& fault) override {
        // A fault name that does not parse makes value() throw, so a mistyped name in the table
        // fails the test instead of running it without a fault.
        publisher_.SetFault(Varno::ParseSimulatedFault(fault).value());
    }
    void Frame() override {
        // Answers are released before the scene steps, so that this same frame can deliver them to
        // the game.
        publisher_.ReleaseAnswers();
        scene_.Frame(1.0 / 60);
    }
    void SendLateReward() override { publisher_.SendReward(true); }
    void SendLateInterstitialClose() override { publisher_.SendInterstitialClosed(); }

private:
    VRNNativeInterfaceSimulated& publisher_;
    Scene& scene_;
};

class SimulatedPublisherMisbehavesTest : public testing::TestWithParam<MisbehavingCase> {
protected:
    SimulatedPublisherMisbehavesTest() {
        PlayerPrefs::SetStore(nullptr);
        Varno::VRNSDKCallback::ClearAll();
        auto simulated = std::make_unique<VRNNativeInterfaceSimulated>(
            VRNNativeInterfaceSimulated::Settings{.threaded = false});
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
        publisher = simulated.get();
        Varno::VRNNativeInterface::SetInstance(std::move(simulated));
        scene.CreateObject("Loom").AddComponent<Varno::Loom>();
        sdk = &scene.CreateObject("SDK").AddComponent<VarnoSDKManager>();
    }
    ~SimulatedPublisherMisbehavesTest() override {
        // The destructor body runs before the members are destroyed, so the bridge and the
        // callbacks are removed while the scene and the log still exist.
        Varno::VRNNativeInterface::SetInstance(nullptr);
        Varno::VRNSDKCallback::ClearAll();
    }

    LogCapture log;
    Scene scene;
    VRNNativeInterfaceSimulated* publisher = nullptr;
    VarnoSDKManager* sdk = nullptr;
};

TEST_P(SimulatedPublisherMisbehavesTest, EveryRequestEndsOnceAndLaterAnswersOnlyWriteALine) {
    SimulatedMisbehaving driver(*publisher, scene);
    // The first frame has nothing to release and only lets the manager ask for the SDK; the second
    // releases that answer, so the case begins with the SDK started.
    driver.Frame();  // the manager starts the SDK
    driver.Frame();
    RunMisbehavingCase(GetParam(), driver, *sdk, log);
}

// The case name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SimulatedPublisherMisbehavesTest,
                         testing::ValuesIn(kMisbehavingCases),
                         [](const testing::TestParamInfo<MisbehavingCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace hh::test
