/*
 * Builds a small race world in code and drives it frame by frame for tests. SetUp wires managers,
 * settlement screen, HUD, joystick, game flow, camera and a course holding the player and the
 * ghost, but leaves the course inactive. A test then adds floors, walls and NPCs and calls Build,
 * which makes the navigation mesh and wakes the course, before it starts a race. Touches are
 * injected through Hold and Release, and the results are read from the race stage, the recorded
 * audio and the event log. TearDown puts back the state that outlives a scene.
 */
#include "RaceFixture.h"

#include "core/GameSave.h"
#include "core/TransitionPanel.h"
#include "hideandseek/FieldOfView.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/data/ProjectSettings.h"
#include "platform/input/Input.h"
#include "platform/log/EventLog.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/prefs/MemoryKeyValueStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "platform/render/MeshFilter.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "race/AgentLinkMover.h"
#include "sdk/VarnoSDKManager.h"
#include "sdk/config/StaticOtherConfig.h"
#include "sdk/facade/VRNSDKCallback.h"
#include "sdk/native/Loom.h"

namespace hh::test {
namespace {

// Centre of the 1080 x 1920 screen that SetUp sets. It is a fixed pixel position, so it does not
// follow a test that resizes the screen.
constexpr glm::vec2 kTouch{540.f, 960.f};

}  // namespace

// Objects whose components need references are mostly made inactive, or under an inactive parent,
// so their fields are filled before anything on them wakes. Keep that order when adding to the
// scene.
void RaceFixture::SetUp() {
    audio = services.audio;
    publisher = services.publisher;
    Resources::SetRoot(ProjectSettings::DefaultAssetsRoot());
    AnimatorController::RegisterLoaders();
    Screen::SetSize(1080, 1920);
    GameSave::SetRaceGuideDone();

    scenePtr = std::make_unique<Scene>();
    scene = scenePtr.get();

    AddManagers(*scene);  // first, so they wake before anyone asks for them

    GameObject& canvas = Obj("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& guidePanel = Obj("Guide", &canvas, false);
    GameObject& tip = Obj("Tip", &guidePanel, false);
    tip.AddComponent<Button>();
    guide = &Obj("GuideManager").AddComponent<GuideManager>();
    guide->m_GuidePanel = guidePanel;
    guide->m_StartPanel = Obj("Start", &guidePanel, false);
    guide->m_TipPanel = tip;
    guide->m_FinshPanel = Obj("Finish", &guidePanel, false);
    guide->m_TipLab = Obj("TipLab", &tip).AddComponent<Text>();

    GameObject& fade = Obj("Transition", &canvas, false);
    TransitionPanel& transition = fade.AddComponent<TransitionPanel>();
    transition.BgImg = Obj("Bg", &fade).AddComponent<Image>();

    GameObject& result = Obj("SettlementUI", &canvas, false);
    for (const char* panel : {"HideWinPanel", "HideLosePanel", "SeekWinPanel", "SeekLosePanel",
                              "RaceWinPanel", "RaceLosePanel"})
        Obj(panel, &result);
    settlement = &result.AddComponent<RecordingSettlement>();

    // The race HUD.
    GameObject& hudObject = Obj("RaceHud", &canvas, false);
    // The HUD parts are active themselves but stay hidden with their inactive parent, so every
    // field below is set before the panel can wake.
    hud = &hudObject.AddComponent<RaceGamePanel>();
    hud->FindingTip = Obj("FindingTip", &hudObject);
    hud->GoTip = Obj("GoTip", &hudObject);
    hud->HideTip = Obj("HideTip", &hudObject);
    hud->CountDownText = Obj("CountDownText", &hudObject).AddComponent<Text>();
    GameObject& slider = Obj("GameSlider", &hudObject);
    slider.AddComponent<RectTransform>();
    hud->GameSlider = slider.AddComponent<Slider>();
    GameObject& tipPanel = Obj("TipPanel", &hudObject);
    tipPanel.AddComponent<Image>();
    hud->TipPanel = tipPanel.AddComponent<Button>();
    GameObject& offer = Obj("WaitReplayPanel", &hudObject);
    hud->WaitReplayPanel = offer;
    hud->ReplayCountDownText = Obj("ReplayCountDownText", &offer).AddComponent<Text>();
    hud->ReplayCloseBtn = Obj("ReplayCloseBtn", &offer).AddComponent<Button>();
    reviveButton = &Obj("ReviveBtn", &offer).AddComponent<Button>();

    // A stick over the whole screen; its background appears under the finger.
    GameObject& stickObject = Obj("Joystick", &canvas, false);
    auto& stickRect = stickObject.AddComponent<RectTransform>();
    // Anchors from corner to corner with no extra size stretch the stick over its parent, which is
    // what lets a touch at kTouch land on it.
    stickRect.SetAnchors({0, 0}, {1, 1});
    stickRect.SetSizeDelta({0, 0});
    stickObject.AddComponent<Image>().SetColor(Color::Clear());
    GameObject& background = Obj("Background", &stickObject);
    background.AddComponent<RectTransform>().SetSizeDelta({200, 200});
    GameObject& handle = Obj("Handle", &background);
    handle.AddComponent<RectTransform>().SetSizeDelta({80, 80});
    stick = &stickObject.AddComponent<HideGameJoystick>();
    stick->SetBackground(background.GetComponent<RectTransform>());
    stick->SetHandle(handle.GetComponent<RectTransform>());

    // The game flow, disabled so that it never enters a level on its own.
    GameObject& flow = Obj("GameManager", nullptr, false);
    gm = &flow.AddComponent<GameManager>();
    // Must come before the object is activated below; otherwise the flow would already be enabled
    // when it wakes.
    gm->SetEnabled(false);
    gm->SettlementUI = result;
    gm->TransitionUI = Ref<TransitionPanel>(&transition);
    flow.SetActive(true);
    gm->SetInnerType(GameMode::Race);
    gm->SetIsWin(true);  // as entering the level leaves it

    GameObject& camera = Obj("MainCamera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 8, -8});
    camera.transform().SetEulerAngles({35, 0, 0});
    camera.AddComponent<Camera>();

    // The course, woken only by Build.
    course = &Obj("Course", nullptr, false);
    race = &Obj("Race", course).AddComponent<GameModeRace>();
    GameObject& playerObject = Obj("Player", course);
    playerObject.SetLayer(kRacerLayer);
    auto& capsule = playerObject.AddComponent<CapsuleCollider>();
    // Half of the 1.1 height, so the capsule's lower end sits at the object's origin, at floor
    // level.
    capsule.SetCenter({0.f, 0.55f, 0.f});
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.1f);
    playerObject.AddComponent<NavMeshAgent>().speed = 4.f;
    playerObject.AddComponent<Animator>().SetController(
        Resources::Load<AnimatorController>("Animation/RaceCharacter"));
    playerObject.AddComponent<AgentLinkMover>();
    player = &playerObject.AddComponent<RacePlayer>();
    GameObject& finish = Obj("PlayerFinish", course);
    finish.transform().SetPosition({0.f, 0.f, kFinishZ});
    player->TargetTrans = finish.transform();

    GameObject& ghost = Obj("Ghost", course);
    // Beside the default floor, which reaches only from x -10 to 10, so the ghost stands off the
    // running area.
    ghost.transform().SetPosition({-14.f, 0.f, 0.f});
    ghost.transform().SetEulerAngles({0.f, 90.f, 0.f});
    ghost.AddComponent<Animator>().SetController(
        Resources::Load<AnimatorController>("Animation/RaceGhost"));
    boss = &ghost.AddComponent<RaceBoss>();
    GameObject& hand = Obj("Hand", &ghost);
    hand.transform().SetLocalPosition({0.f, 1.5f, 1.f});
    GameObject& coneObject = Obj("Cone", &ghost);
    coneObject.transform().SetLocalPosition({0.f, 0.6f, 1.f});
    GameObject& coneMesh = Obj("ConeMesh", &coneObject);
    cone = &coneObject.AddComponent<FieldOfView>();
    cone->ShadowMeshFilter = coneMesh.AddComponent<MeshFilter>();
    cone->target = ghost.transform();
    cone->BossComp = *boss;
    boss->TargetTrans = playerObject.transform();
    boss->RaceGame = *race;
    boss->HandTrans = hand.transform();
    boss->FieldComp = *cone;
    boss->WaveFx = Obj("WaveFx", &ghost);

    race->Player = *player;
    race->Boss = *boss;
    // The field is picked by letters of the name: 'S' first gives SceneEnterCamera, 'r' second
    // gives PrepareCamera, and anything else, here "PlayCamera", falls through to PlayCamera. A
    // further name in this list would overwrite one of the three unless the choice is extended.
    for (const char* name : {"SceneEnterCamera", "PrepareCamera", "PlayCamera"}) {
        auto& cam = Obj(name, course).AddComponent<VirtualCamera>();
        Ref<VirtualCamera>& field = name[0] == 'S'   ? race->SceneEnterCamera
                                    : name[1] == 'r' ? race->PrepareCamera
                                                     : race->PlayCamera;
        field = cam;
    }
    race->Joystick = *stick;
    race->RaceGameUI = *hud;
    // The course starts with the easy obstacles on and the hard ones off.
    race->EasyObs = Obj("EasyObs", course);
    race->HardObs = Obj("HardObs", course, false);
    gm->RaceGame = *race;
}

// The log is checked while the scene still exists, so lines written during its destruction are not
// part of the check. The raw pointers the fixture keeps into the scene dangle once it is reset.
// Resource root and screen size are global and would otherwise leak into the next test.
void RaceFixture::TearDown() {
    Input::ReleaseAll();
    log.Check();
    scenePtr.reset();
    Resources::SetRoot({});
    Screen::SetSize(540, 960);
}

// A null parent makes a root object. With active false, components can be added and wired first
// and wake only when the object is activated.
GameObject& RaceFixture::Obj(const std::string& name, GameObject* parent, bool active) {
    Transform* p = parent ? &parent->transform() : nullptr;
    return active ? scene->CreateObject(name, p) : scene->CreateInactiveObject(name, p);
}

// Adds a racer like the player but with agent speed 3 instead of 4. Its finish marker starts at
// its own position, so it has nowhere to run until SetNpcTarget moves the marker. The same index
// in npcs and npcTargets belongs to the same NPC.
RaceNpc& RaceFixture::Npc(const std::string& name, glm::vec3 position) {
    GameObject& object = Obj(name, course);
    object.SetLayer(kRacerLayer);
    object.transform().SetPosition(position);
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.SetCenter({0.f, 0.55f, 0.f});
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.1f);
    object.AddComponent<NavMeshAgent>().speed = 3.f;
    object.AddComponent<Animator>().SetController(
        Resources::Load<AnimatorController>("Animation/RaceCharacter"));
    object.AddComponent<AgentLinkMover>();
    RaceNpc& npc = object.AddComponent<RaceNpc>();
    GameObject& marker = Obj(name + "Finish", course);
    marker.transform().SetPosition(position);
    npc.TargetTrans = marker.transform();
    npcs.push_back(&npc);
    npcTargets.push_back(&marker.transform());
    race->AllNpcs.emplace_back(&npc);
    return npc;
}

// Moves the NPC's own marker rather than replacing it, so the pointer in npcTargets stays valid
// and sees the new place.
void RaceFixture::SetNpcTarget(RaceNpc& npc, glm::vec3 finish) {
    npc.TargetTrans->SetPosition(finish);
}

// The size goes in as scale on a unit box, so a wall 3 high needs its centre at y 1.5 to stand on
// the floor. Call it before Build, which reads the obstacles into the navigation mesh.
GameObject& RaceFixture::Wall(const std::string& name, glm::vec3 center, glm::vec3 size) {
    GameObject& wall = Obj(name, course);
    wall.SetLayer(kObstacleLayer);
    wall.transform().SetPosition(center);
    wall.transform().SetLocalScale(size);
    wall.AddComponent<BoxCollider>();
    wall.AddComponent<NavMeshSource>().kind = NavMeshSourceKind::Obstacle;
    return wall;
}

// The counter gives each floor its own name, and it also tells Build that the test brought its own
// ground.
GameObject& RaceFixture::Floor(glm::vec3 center, glm::vec3 size) {
    GameObject& floor = Obj("Floor" + std::to_string(floors++), course);
    floor.transform().SetPosition(center);
    floor.transform().SetLocalScale(size);
    floor.AddComponent<NavMeshSource>();
    floor.AddComponent<BoxCollider>();
    return floor;
}

// Call once the course is complete. The mesh is rebuilt before the course is activated, so the
// agents find it when they wake.
void RaceFixture::Build() {
    // Without a floor from the test, one is laid with its top at y 0, from x -10 to 10 and z -15
    // to 65.
    if (floors == 0)
        Floor({0.f, -0.5f, 25.f}, {20.f, 1.f, 80.f});
    NavMesh& nav = scene->System<NavMesh>();
    nav.SetSettings(NavMeshSettings{});
    nav.Rebuild();
    stick->gameObject().SetActive(true);
    course->SetActive(true);
    Run(1);  // start hooks: placements remembered, the stage listeners listed
}

void RaceFixture::Run(int frames) {
    for (int i = 0; i < frames; ++i)
        scene->Frame(kDt);
}

// Returns the time that passed: none if the stage is already reached, about maxSeconds if it never
// is. The result alone does not prove success, so check Stage() afterwards.
double RaceFixture::RunUntilStage(RaceStage stage, double maxSeconds) {
    const double start = Now();
    // Sixty frames to the second, rounded to the nearest: 10.0 gives 600, and a product just under
    // a whole number does not lose a frame.
    const int frames = static_cast<int>(maxSeconds * 60.0 + 0.5);
    for (int i = 0; i < frames && Stage() != stage; ++i)
        Run(1);
    return Now() - start;
}

// A failed assert leaves only this helper; the calling test runs on unless it checks for the
// failure itself.
void RaceFixture::StartRace() {
    SetStage(RaceStage::Prepare);
    RunUntilStage(RaceStage::Moving, 10.0);
    ASSERT_EQ(Stage(), RaceStage::Moving);
}

// Press and drag get a frame each, so the stick sees the touch begin at kTouch before it moves.
// Hold({0, 100}) ends at (540, 1060). The finger stays down until Release, and the call itself
// uses up two frames.
void RaceFixture::Hold(glm::vec2 offset) {
    Input::InjectPointerDown(0, kTouch);
    Run(1);
    Input::InjectPointerMove(0, kTouch + offset);
    Run(1);
}

void RaceFixture::Release() {
    Input::InjectPointerUp(0, kTouch);
    Run(1);
}

// Several rounds, because an answer may lead to another request that is only made in the following
// frame. It always advances five frames, even with nothing waiting.
void RaceFixture::SettleAds() {
    for (int i = 0; i < 5; ++i) {
        publisher->ReleaseAnswers();
        Run(1);
    }
}

// Start times in the order recorded, counting one-shots as well as other plays; only stops are
// left out.
std::vector<double> RaceFixture::Plays(const std::string& clip) const {
    std::vector<double> times;
    for (const AudioEvent& e : audio->events()) {
        if (e.clip == clip && e.kind != AudioEvent::Kind::Stop)
            times.push_back(e.time);
    }
    return times;
}

// Matches any part of a line, so a short text may also hit unrelated messages.
bool RaceFixture::Logged(const std::string& text) const {
    for (const std::string& line : EventLog::Recorded())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// Counts one-shots only, so it can be lower than the number of times Plays returns for the same
// clip.
int RaceFixture::OneShots(const std::string& clip) const {
    return audio->Count(AudioEvent::Kind::PlayOneShot, clip);
}

}  // namespace hh::test
