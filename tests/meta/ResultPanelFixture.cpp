/*
 * Assembles the result panel's scene in code, steps it frame by frame and reads back what reached
 * the publisher, the audio backend and the event log. Build comes first: until it has run, the
 * scene, panel and sub-panel pointers are null, and the other helpers work through them. A test
 * then opens a result, lets frames pass with Run or Deliver, and compares labels, clips or frames.
 * The native-advertisement images carry their identity in their width, which is written while
 * building and decoded when the last frame is read.
 */
#include "ResultPanelFixture.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/EventLog.h"
#include "platform/prefs/MemoryKeyValueStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "sdk/config/StaticOtherConfig.h"
#include "sdk/facade/VRNSDKCallback.h"
#include "sdk/native/Loom.h"

namespace hh::test {

// The two pointers are copied out of services, which works because services is declared before
// them and so is constructed first.
ResultPanelFixture::ResultPanelFixture(bool threaded)
    : services(threaded), audio(services.audio), publisher(services.publisher) {}

ResultPanelFixture::~ResultPanelFixture() {
    scenePtr.reset();  // before the services go
}

void ResultPanelFixture::TearDown() {
    // Runs while the scene still exists, so messages logged during its destruction come after this
    // check.
    log.Check();
}

GameObject& ResultPanelFixture::Obj(const std::string& name, GameObject* parent) {
    return scene->CreateObject(name, parent ? &parent->transform() : nullptr);
}

Text& ResultPanelFixture::Label(const std::string& name, GameObject& parent, std::string text) {
    Text& label = Obj(name, &parent).AddComponent<Text>();
    label.SetText(std::move(text));
    return label;
}

// Seven slots in a row, 100 units apart, above a marker that starts off the row's plane.
HideSettlementWinMultiple& ResultPanelFixture::Strip(GameObject& parent, Text* coinLab) {
    GameObject& row = Obj("Multiple", &parent);
    auto& strip = row.AddComponent<HideSettlementWinMultiple>();
    for (int i = 0; i < 7; ++i) {
        Text& slot = Label("Slot" + std::to_string(i), row, "x" + std::to_string(kSlotDigits[i]));
        // Centres the row on its parent: slot 0 sits at x = -300, slot 3 at 0 and slot 6 at 300.
        slot.rectTransform().SetAnchoredPosition({-300.f + 100.f * i, 40.f});
        strip.MultipleTextList.push_back(slot);
    }
    GameObject& sign = Obj("Sign", &row);
    sign.transform().SetLocalPosition({0.f, -20.f, 5.f});
    strip.MultipleSign = sign.transform();
    // A caller's label makes the strip write into that text; with null it gets a label of its own.
    strip.CoinLab = coinLab ? coinLab : &Label("CoinLab", row, "+999");
    return strip;
}

void ResultPanelFixture::NativeFrames(VarnoSDKManager& sdk) {
    const std::pair<Ref<Image> VarnoSDKManager::*, NativeFrame> frames[] = {
        {&VarnoSDKManager::m_LoseNativeAdImg, NativeFrame::Lose},
        {&VarnoSDKManager::m_HideSuccessNativeAdImg, NativeFrame::HideSuccess},
        {&VarnoSDKManager::m_SeekSuccessNativeAdImg, NativeFrame::SeekSuccess},
        {&VarnoSDKManager::m_RaceSuccessNativeAdImg, NativeFrame::RaceSuccess},
        {&VarnoSDKManager::m_RaceLoseNativeAdImg, NativeFrame::RaceLose},
    };
    for (const auto& [field, frame] : frames) {
        Image& image = Obj("NativeAdImg").AddComponent<Image>();
        // The width is the enum value itself, so RaceLose is 50 wide; LastNativeFrame depends on
        // it arriving at the publisher unscaled.
        image.rectTransform().SetSizeDelta({static_cast<float>(frame), 60.f});
        sdk.*field = image;
    }
}

void ResultPanelFixture::Build(bool raceWinStrip) {
    scenePtr = std::make_unique<Scene>();
    scene = scenePtr.get();
    Managers managers = AddManagers(*scene);
    NativeFrames(*managers.sdk);
    sound = managers.sound;

    // The panel stays hidden until a result opens, as in the game scene.
    result = &scene->CreateInactiveObject("SettlementUI");
    GameObject& hideWin = Obj("HideWinPanel", result);
    hideStrip = &Strip(hideWin, nullptr);
    Obj("HideLosePanel", result);

    GameObject& seekWin = Obj("SeekWinPanel", result);
    seek = &seekWin.AddComponent<SeekSettlementPanel>();
    for (int k = 0; k < kSeekSlots; ++k) {
        seek->FindImgList.push_back(Obj("Find" + std::to_string(k), &seekWin));
        seek->NoFindImgList.push_back(Obj("NoFind" + std::to_string(k), &seekWin));
    }
    seek->CoinNum = Label("CoinNum", seekWin, "+0");
    Obj("SeekLosePanel", result);

    for (const char* name : {"RaceWinPanel", "RaceLosePanel"}) {
        GameObject& sub = Obj(name, result);
        auto& race = sub.AddComponent<RaceSettlementPanel>();
        race.BaseReward = Label("BaseReward", sub, "0");
        race.AliveReward = Label("AliveReward", sub, "0");
        race.CoinNum = Label("CoinNum", sub, "+300");
        (sub.name() == "RaceWinPanel" ? raceWin : raceLose) = &race;
    }
    // Has to follow the loop, which sets raceWin. Without the flag raceStrip stays null.
    if (raceWinStrip) {
        raceStrip = &Strip(raceWin->gameObject(), raceWin->CoinNum.Get());
        raceWin->Multipe = *raceStrip;
    }
    panel = &result->AddComponent<SettlementPanel>();
    Run(1);
}

// The count goes to seek and race results only; a hide result ignores it.
void ResultPanelFixture::Open(Mode mode, bool win, int count) {
    result->SetActive(true);
    switch (mode) {
        case Mode::Hide:
            panel->OnHideSettlementAd(win);
            break;
        case Mode::Seek:
            panel->OnSeekSettlementAd(win, count);
            break;
        case Mode::Race:
            panel->OnRaceSettlementAd(win, count);
            break;
    }
}

void ResultPanelFixture::Run(int frames) {
    for (int i = 0; i < frames; ++i)
        scene->Frame(1.0 / 60.0);
}

// The frame run here also advances animations: in the race strip test it and the following Run(31)
// together make 32 frames.
void ResultPanelFixture::Deliver() {
    publisher->ReleaseAnswers();
    Run(1);
}

GameObject& ResultPanelFixture::Sub(const std::string& path) {
    Transform* found = result->transform().Find(path);
    // Throwing with the path tells a misspelt name apart from a sub-panel that is merely hidden.
    if (found == nullptr)
        throw std::runtime_error("no child '" + path + "' under the result panel");
    return found->gameObject();
}

std::vector<std::string> ResultPanelFixture::Events() {
    std::vector<std::string> lines = EventLog::Recorded();
    // Cuts through the first space only, so "12.5 a b" becomes "a b". With no space, npos + 1
    // wraps to 0 and the line stays whole.
    for (std::string& line : lines)
        line = line.substr(line.find(' ') + 1);
    return lines;
}

std::vector<std::string> ResultPanelFixture::Effects() const {
    std::vector<std::string> clips;
    // Repeated clips stay in the list, so a sound played twice shows up twice.
    for (const AudioEvent& e : audio->events()) {
        if (e.kind == AudioEvent::Kind::PlayOneShot && e.source == "Effects")
            clips.push_back(e.clip);
    }
    return clips;
}

std::vector<std::string> ResultPanelFixture::Music() const {
    return audio->AudibleClips(sound->bgmAudioSource->sourceId());
}

NativeFrame ResultPanelFixture::LastNativeFrame() const {
    if (publisher->NativeFrames().empty())
        return NativeFrame::None;
    // Reverses the width coding from NativeFrames: 30.0 becomes 30, then SeekSuccess.
    return static_cast<NativeFrame>(static_cast<int>(publisher->NativeFrames().back().rect.width));
}

}  // namespace hh::test
