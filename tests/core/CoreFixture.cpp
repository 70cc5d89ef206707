/*
 * Builds the scene that the GameManager tests run in, steps it and takes it down. SetUp only
 * fetches the audio and publisher pointers, so a test can store preferences first and then call
 * Build, which creates managers, maps, panels and fakes, wires them into GameManager and runs one
 * frame. The fakes that record are given the address of the same call list, so calls to different
 * objects form one ordered record.
 */
#include "CoreFixture.h"

namespace hh::test {

void CoreFixture::SetUp() {
    audio = services.audio;
    publisher = services.publisher;
}

void CoreFixture::TearDown() {
    // The log is checked first, so messages logged while the scene is being destroyed are not part
    // of this check. The reset does nothing if the test never called Build.
    log.Check();
    scenePtr.reset();
}

GameObject& CoreFixture::Obj(const std::string& name, GameObject* parent, bool active) {
    Transform* p = parent ? &parent->transform() : nullptr;
    return active ? scene->CreateObject(name, p) : scene->CreateInactiveObject(name, p);
}

void CoreFixture::Run(int frames) {
    for (int i = 0; i < frames; ++i)
        scene->Frame(1.0 / 60.0);
}

void CoreFixture::Build() {
    // Assignment creates the new scene before it destroys the old one, so a test that builds more
    // than once resets scenePtr first.
    scenePtr = std::make_unique<Scene>();
    scene = scenePtr.get();

    sound = AddManagers(*scene).sound;
    GameObject& canvas = Obj("Canvas");
    GameObject& settings = Obj("SettingUI", &canvas, false);
    sound->VoiceOnBtn = Obj("VoiceOn", &settings);
    sound->VoiceOffBtn = Obj("VoiceOff", &settings);

    GameObject& guideRoot = Obj("Guide", &canvas, false);
    GameObject& tip = Obj("Tip", &guideRoot, false);
    tip.AddComponent<Button>();
    guide = &Obj("GuideManager").AddComponent<GuideManager>();
    guide->m_GuidePanel = guideRoot;
    guide->m_StartPanel = Obj("Start", &guideRoot, false);
    guide->m_TipPanel = tip;
    guide->m_FinshPanel = Obj("Finish", &guideRoot, false);
    guide->m_TipLab = Obj("TipLab", &tip).AddComponent<Text>();

    // Four maps, each with its hide settings and door-keeper pose.
    maps = &Obj("SceneManager").AddComponent<SceneManager>();
    // Each room gets a pose of its own, so a test can tell from the door-keeper which map was
    // used: room 2 puts him at x = 20, turned by 180 degrees. The order of the list is the map
    // index.
    for (int i = 0; i < 4; ++i) {
        GameObject& room = Obj("Room" + std::to_string(i));
        SceneSetting s;
        s.Scene = room;
        auto& hide = room.AddComponent<HideSetting>();
        Transform& pose = Obj("DoorManPose", &room).transform();
        pose.SetPosition({10.f * i, 0, 1});
        pose.SetEulerAngles({0, 90.f * i, 0});
        hide.m_DoorManTrans = pose;
        s.HideSetting_ = hide;
        maps->SceneSettingList.push_back(s);
    }
    maps->RaceGameScene = Obj("RaceCourse");

    // Panels.
    GameObject& headObj = Obj("Head", &canvas);
    // HeadPanel is handed no references here; its children already exist under these names when
    // the component is added.
    GameObject& goldPanel = Obj("GoldPanel", &headObj);
    Obj("GoldText", &goldPanel).AddComponent<Text>();
    Obj("SettingPanel", &headObj);
    GameObject& timePanel = Obj("TimePanel", &headObj);
    Obj("TimeText", &timePanel).AddComponent<Text>();
    Obj("HomePanel", &headObj);
    head = &headObj.AddComponent<HeadPanel>();

    GameObject& fade = Obj("Transition", &canvas, false);
    transition = &fade.AddComponent<TransitionPanel>();
    transition->BgImg = Obj("Bg", &fade).AddComponent<Image>();

    GameObject& result = Obj("SettlementUI", &canvas, false);
    settlement = &result.AddComponent<FakeSettlement>();
    settlement->calls = &calls;
    GameObject& hideWin = Obj("HideWinPanel", &result);
    settlement->m_HideWinPanel = hideWin.transform();
    multiplier = &Obj("Strip", &hideWin).AddComponent<FakeMultiplier>();

    GameObject& seek = Obj("SeekUI", &canvas, false);
    seekPanel = &seek.AddComponent<FakeSeekPanel>();
    seekPanel->calls = &calls;

    // Created inactive because FakeHideAndSeek's OnEnable writes through calls, which is null
    // until it is set below.
    GameObject& hs = Obj("HideAndSeek", nullptr, false);
    hideAndSeek = &hs.AddComponent<FakeHideAndSeek>();
    hideAndSeek->calls = &calls;
    GameObject& raceObj = Obj("Race", nullptr, false);
    race = &raceObj.AddComponent<FakeRace>();
    race->calls = &calls;
    race->Player = Obj("RacePlayer", &raceObj, false).AddComponent<RacePlayer>();

    gm = &Obj("GameManager").AddComponent<GameManager>();
    gm->MainUI = Obj("MainUI", &canvas);
    gm->SettingUI = settings;
    gm->SettlementUI = result;
    gm->ShopUI = Obj("ShopUI", &canvas, false);
    gm->HideUI = Obj("HideUI", &canvas, false);
    gm->BeTheHunterUI = Obj("BeTheHunterUI", &canvas, false);
    gm->HunterCountDownUI = Obj("HunterCountDownUI", &canvas, false);
    gm->RaceCountDownUI = Obj("RaceCountDownUI", &canvas, false);
    gm->SeekUI = Ref<SeekPanel>(seekPanel);
    gm->HeadUI = Ref<HeadPanel>(head);
    gm->TransitionUI = Ref<TransitionPanel>(transition);
    gm->HideAndSeek = Ref<GameModeHideAndSeek>(hideAndSeek);
    gm->RaceGame = Ref<GameModeRace>(race);
    gm->DoorMan = Obj("DoorMan");
    // This has to stay last: GameManager's Start runs in this frame and needs the references set
    // above.
    Run(1);
}

}  // namespace hh::test
