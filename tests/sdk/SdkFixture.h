#pragma once
// A scene with a running Loom, fresh player prefs, empty callback slots and a stepped simulated
// publisher installed as the native bridge: requests are answered only when a test releases
// the answers, and the next frame delivers them on the main thread.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/EventLog.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"
#include "sdk/config/StaticOtherConfig.h"
#include "sdk/config/VRNUtils.h"
#include "sdk/desktop/VRNNativeInterfaceSimulated.h"
#include "sdk/facade/VRNSDKCallback.h"
#include "sdk/native/Loom.h"
#include "support/StrictLog.h"

namespace hh::test {

class SdkFixture : public ::testing::Test {
protected:
    using Simulated = Varno::VRNNativeInterfaceSimulated;

    SdkFixture() : SdkFixture(Simulated::Settings{.threaded = false}) {}
    explicit SdkFixture(Simulated::Settings settings) {
        PlayerPrefs::SetStore(nullptr);
        Varno::VRNSDKCallback::ClearAll();
        Varno::StaticOtherConfig::IsDebugLog = true;
        Varno::StaticOtherConfig::FirstLoginPopLevel = -1;
        Varno::StaticOtherConfig::OtherLoginPopLevel = -1;
        auto simulated = std::make_unique<Simulated>(std::move(settings));
        publisher = simulated.get();
        Varno::VRNNativeInterface::SetInstance(std::move(simulated));
        scene.CreateObject("Loom").AddComponent<Varno::Loom>();
        // No test may start the desktop's browser.
        Varno::VRNUtils::SetUrlOpener([this](const std::string& url) {
            openedUrls.push_back(url);
            return true;
        });
        EventLog::StartRecording();
    }
    void TearDown() override { log.Check(); }
    ~SdkFixture() override {
        EventLog::StopRecording();
        Varno::VRNNativeInterface::SetInstance(nullptr);
        Varno::VRNSDKCallback::ClearAll();
        Varno::VRNUtils::SetUrlOpener(nullptr);
        Varno::StaticOtherConfig::IsDebugLog = true;
    }

    void Frame() { scene.Frame(1.0 / 60); }
    // The publisher answers what it was asked, and the next frame hands the answers to the game.
    void Deliver() {
        publisher->ReleaseAnswers();
        Frame();
    }

    // The publisher's calls from index `from` on.
    std::vector<std::string> CallsSince(size_t from) const {
        const auto& calls = publisher->Calls();
        return {calls.begin() + static_cast<long>(std::min(from, calls.size())), calls.end()};
    }
    // Event-log lines without their time stamps.
    static std::vector<std::string> Events() {
        std::vector<std::string> lines = EventLog::Recorded();
        for (std::string& line : lines)
            line = line.substr(line.find(' ') + 1);
        return lines;
    }
    // Messages of the captured log entries, in order.
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        for (const LogEntry& e : log.Entries())
            lines.push_back(e.message);
        return lines;
    }

    StrictLog log;
    Scene scene;
    Simulated* publisher = nullptr;
    std::vector<std::string> openedUrls;
};

}  // namespace hh::test
