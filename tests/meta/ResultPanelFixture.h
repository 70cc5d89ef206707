#pragma once
// The result panel built in code with its six sub-panels, the multiplier strip of the hide win
// (and, when asked, one on the race win), the five native-advertisement frames, the sound
// channels and a simulated publisher: stepped by default, threaded for the end-to-end check.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "meta/HideSettlementWinMultiple.h"
#include "meta/RaceSettlementPanel.h"
#include "meta/SeekSettlementPanel.h"
#include "meta/SettlementPanel.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "sdk/VarnoSDKManager.h"
#include "sdk/desktop/VRNNativeInterfaceSimulated.h"
#include "support/ManagerRig.h"
#include "support/StrictLog.h"

namespace hh::test {

enum class Mode { Hide, Seek, Race };

// Frame of each native advertisement, told apart by its width in pixels.
enum class NativeFrame {
    None = 0,
    Lose = 10,
    HideSuccess = 20,
    SeekSuccess = 30,
    RaceSuccess = 40,
    RaceLose = 50
};

class ResultPanelFixture : public testing::Test {
protected:
    // The multipliers of the strip's seven slots, first to last.
    static constexpr int kSlotDigits[7] = {2, 3, 4, 5, 4, 3, 2};
    static constexpr int kSeekSlots = 3;

    explicit ResultPanelFixture(bool threaded = false);
    ~ResultPanelFixture() override;
    // No warning or error on the way that the test did not expect.
    void TearDown() override;

    // Builds the scene and runs its first frame, which starts the SDK. raceWinStrip: the
    // race-win sub-panel carries a strip whose coin label is the sub-panel's CoinNum.
    void Build(bool raceWinStrip = false);
    // What the flow controller does at a settlement stage: show the panel, open the result.
    void Open(Mode mode, bool win, int count = 0);
    // What GameEnter does on the way home.
    void Close() { result->SetActive(false); }
    void Run(int frames);
    // Stepped publisher: answers what it was asked; the next frame hands the answers over.
    void Deliver();

    // A sub-panel (or a deeper child) of the result panel by path.
    GameObject& Sub(const std::string& path);
    bool Shown(const std::string& path) { return Sub(path).activeSelf(); }
    // Event-log lines without their time stamps.
    static std::vector<std::string> Events();
    // Clips played once on the effects channel, in order.
    std::vector<std::string> Effects() const;
    // Clips audible on the music channel now.
    std::vector<std::string> Music() const;
    NativeFrame LastNativeFrame() const;

    GameServices services;  // first in, last out
    StrictLog log;
    std::unique_ptr<Scene> scenePtr;
    Scene* scene = nullptr;
    NullAudioBackend* audio = nullptr;
    Varno::VRNNativeInterfaceSimulated* publisher = nullptr;
    SoundManager* sound = nullptr;
    GameObject* result = nullptr;
    SettlementPanel* panel = nullptr;
    HideSettlementWinMultiple* hideStrip = nullptr;
    HideSettlementWinMultiple* raceStrip = nullptr;
    SeekSettlementPanel* seek = nullptr;
    RaceSettlementPanel* raceWin = nullptr;
    RaceSettlementPanel* raceLose = nullptr;

private:
    GameObject& Obj(const std::string& name, GameObject* parent = nullptr);
    Text& Label(const std::string& name, GameObject& parent, std::string text);
    HideSettlementWinMultiple& Strip(GameObject& parent, Text* coinLab);
    void NativeFrames(VarnoSDKManager& sdk);
};

}  // namespace hh::test
