#pragma once
// The shipped game scene (assets/scenes/game.json), headless, with an in-memory save, no sound
// device and a stepped simulated publisher: for tests that tap through the real screens as a
// player would.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/Scene.h"
#include "sdk/desktop/VRNNativeInterfaceSimulated.h"

namespace hh::test {

class GameSceneFixture : public testing::Test {
protected:
    void SetUp() override;
    // Nothing the engine caught and logged as an error on the way.
    void TearDown() override;

    // Loads the scene and runs its first frame (the home screen).
    void Start();
    void Run(int frames);
    // The publisher answers what it was asked and the next frames hand the answers over.
    void SettleAds();
    // A finger taps the middle of the object's rectangle; the frames after deliver it.
    void Tap(const std::string& path);
    void PressKey(KeyCode key);
    GameObject& Find(const std::string& path);
    // Shown on screen: active with all its parents.
    bool Shown(const std::string& path);
    // Event-log lines without their time stamps.
    static std::vector<std::string> Events();

    LogCapture log;
    std::unique_ptr<Scene> scene;
    Varno::VRNNativeInterfaceSimulated* publisher = nullptr;
};

}  // namespace hh::test
