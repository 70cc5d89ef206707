/*
 * Builds a complete hide-and-seek scene in code and drives it frame by frame with injected touches
 * and direct calls on the game's own objects. Build runs the builders in a fixed order, since
 * later ones look up or reference what earlier ones made, and BuildController wires the results
 * together last. The helpers for the round then advance the scene until a stage or a condition is
 * reached, all through RunUntil. The remaining helpers steer the hunter's view or read back the
 * scene, the recorded audio events and the event log. They work on raw pointers into the scene,
 * which are valid only between Build and TearDown.
 */
#include "RoundFixture.h"

#include <cmath>
#include <cstdint>
#include <filesystem>

#include "core/HeadPanel.h"
#include "core/HideSetting.h"
#include "core/SceneManager.h"
#include "core/SeekSetting.h"
#include "core/TransitionPanel.h"
#include "hideandseek/CharacterController.h"
#include "hideandseek/SeekLeftItem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/input/Input.h"
#include "platform/log/EventLog.h"
#include "platform/math/MathUtil.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/MemoryKeyValueStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "race/GameModeRace.h"
#include "sdk/VarnoSDKManager.h"
#include "sdk/config/StaticOtherConfig.h"
#include "sdk/facade/VRNSDKCallback.h"
#include "sdk/native/Loom.h"
#include "support/GhostAnimator.h"
#include "support/SilentWav.h"

namespace hh::test {
namespace {

// Must equal the position of "HideObject" in the kLayers list, counting from 0.
constexpr int kPropLayer = 7;
constexpr float kStickRadiusPx = 50.f;  // a 200-unit background on a half-size screen

const char* kLayers = R"({"layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water",
  "UI", "Character", "HideObject"], "collisionMatrix": [["HideObject", "Character"]]})";

const char* kPlayerController = R"({
  "parameters": [ {"name": "IsMoving", "type": "bool"}, {"name": "MoveSpeed", "type": "float"} ],
  "layers": [ { "name": "Base", "states": [ {"name": "Idle"} ] } ] })";

// Angles start at +z and grow toward +x, the same sense as a yaw: 0 degrees gives (0, 0, radius)
// and 90 gives (radius, 0, 0).
glm::vec3 OnCircle(float radius, float degrees) {
    float r = glm::radians(degrees);
    return {radius * std::sin(r), 0.f, radius * std::cos(r)};
}

}  // namespace

// ---- Set-up ----

void RoundFixture::SetUp() {
    // The project settings are shared by the whole process, so the old ones are kept for TearDown
    // to put back before another test runs.
    savedPhysics = PhysicsSettings::Project();
    PhysicsSettings::SetProject(*PhysicsSettings::FromJson(kLayers, "round fixture"));
    audio = services.audio;
    publisher = services.publisher;
    WriteAssets();
}

void RoundFixture::TearDown() {
    log.Check();
    // A test may end with the finger still down, as after TurnToward, and the injected pointer
    // state would otherwise reach the next test.
    Input::ReleaseAll();
    // The scene goes first, while the asset root and the physics settings it was built with are
    // still in place.
    scenePtr.reset();
    Resources::SetRoot({});
    PhysicsSettings::SetProject(savedPhysics);
}

void RoundFixture::WriteAssets() {
    std::filesystem::create_directories(assets / "Sound");
    std::filesystem::create_directories(assets / "Material");
    // Clips are found by file name, so these must match the names the game plays and those tests
    // pass to OneShots. The content is silence because only the playing is recorded.
    for (const char* name : {"转盘", "变身", "躲藏阶段BGM", "鬼脚步声", "鬼吼声", "死亡1", "死亡2",
                             "鬼吃人咀嚼声", "被吃叫声1", "被吃叫声2"})
        WriteBytes(assets / "Sound" / (std::string(name) + ".wav"), SilentWav());
    // An empty object is enough for a material here, since tests tell materials apart by name
    // through Look.
    for (const char* name : {"Crate", "Yellow_Crate", "Green_Crate", "Red_Crate"})
        WriteBytes(assets / "Material" / (std::string(name) + ".json"), "{}");
    Resources::SetRoot(assets.Path());
}

// An object made inactive can be given its children and components before anything wakes it, which
// matters for components that look up their parts by name. A null parent puts the object at the
// top of the scene.
GameObject& RoundFixture::Obj(const std::string& name, GameObject* parent, bool active) {
    Transform* p = parent ? &parent->transform() : nullptr;
    return active ? scene->CreateObject(name, p) : scene->CreateInactiveObject(name, p);
}

GameObject& RoundFixture::Rect(const std::string& name, GameObject& parent, glm::vec2 anchorMin,
                               glm::vec2 anchorMax, glm::vec2 size, bool active) {
    GameObject& o = Obj(name, &parent, active);
    auto& rect = o.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.f, 0.f});
    return o;
}

void RoundFixture::Build(RoomOptions roomOptions) {
    options = roomOptions;
    // These lists hold raw pointers into the previous scene, so they are emptied before that scene
    // is replaced.
    characters.clear();
    props.clear();
    zones.clear();
    showModels.clear();
    ghosts.clear();
    // When the tutorial is not done the key is left unset rather than written as zero. Both
    // preferences are stored before any object exists, so whatever reads them on waking finds
    // them.
    if (options.tutorialDone)
        PlayerPrefs::SetInt("Guidestage", 31);
    PlayerPrefs::SetInt("BossSkin", options.storedSkin);
    scenePtr = std::make_unique<Scene>();
    scene = scenePtr.get();

    // The order matters: the panels hang under the "UI" object made with the managers, characters
    // and ghosts stand in the room, zones refer to props, and the controller collects everything.
    BuildManagers();
    BuildPanels();
    BuildHud();
    BuildRoom();
    BuildCharacters();
    BuildProps();
    BuildGhosts();
    BuildController();
    // All references must be set by now, because this frame runs the start hooks. Sounds recorded
    // up to here are then dropped, so OneShots and FirstOneShotTime cover only what a test does
    // after Build.
    Run(1);
    audio->ClearEvents();
}

void RoundFixture::BuildManagers() {
    sound = AddManagers(*scene).sound;

    GameObject& ui = Obj("UI");
    // The whole guide tree starts hidden. The tip and the start and finish panels are inactive in
    // their own right too, so showing the root alone reveals none of them.
    GameObject& guideRoot = Obj("Guide", &ui, false);
    GameObject& tip = Obj("Tip", &guideRoot, false);
    tip.AddComponent<Button>();
    guide = &Obj("GuideManager").AddComponent<GuideManager>();
    guide->m_GuidePanel = guideRoot;
    guideStartPanel = &Obj("Start", &guideRoot, false);
    guide->m_StartPanel = *guideStartPanel;
    guide->m_TipPanel = tip;
    guide->m_FinshPanel = Obj("Finish", &guideRoot, false);
    guide->m_TipLab = Obj("TipLab", &tip).AddComponent<Text>();
}

void RoundFixture::BuildPanels() {
    GameObject& ui = *scene->FindByPath("UI");
    // The names and nesting below are used as paths: HideTimeText reads
    // "UI/Head/TimePanel/TimeText" and BuildController fetches the HeadPanel from "UI/Head". The
    // children are made before the component that goes with them.
    GameObject& head = Obj("Head", &ui);
    Obj("GoldText", &Obj("GoldPanel", &head)).AddComponent<Text>();
    Obj("SettingPanel", &head);
    Obj("TimeText", &Obj("TimePanel", &head)).AddComponent<Text>();
    Obj("HomePanel", &head);
    head.AddComponent<HeadPanel>();

    GameObject& fade = Obj("Transition", &ui, false);
    fade.AddComponent<TransitionPanel>().BgImg = Obj("Bg", &fade).AddComponent<Image>();
    GameObject& result = Obj("SettlementUI", &ui, false);
    settlement = &result.AddComponent<RecordingSettlement>();

    // The fixture never assigns m_CountDownLab, though tests read it, so keep the label's name and
    // its place under the panel. The object stays inactive until the round shows it.
    GameObject& hunterCount = Obj("HunterCountDownUI", &ui, false);
    Obj("CountDownLab", &hunterCount).AddComponent<Text>();
    countdown = &hunterCount.AddComponent<HunterCountDownPanel>();
    enterSkin = &Obj("EnterSkin", &ui);
}

void RoundFixture::BuildHud() {
    GameObject& hud = Obj("Hud");
    hud.AddComponent<RectTransform>();
    hud.AddComponent<Canvas>();

    // The touch area is anchored to all four corners of the HUD and drawn fully clear, while the
    // visible background and handle are its descendants.
    GameObject& stick = Rect("Joystick", hud, {0, 0}, {1, 1}, {0, 0}, false);
    stick.AddComponent<Image>().SetColor(Color::Clear());
    GameObject& background = Rect("Background", stick, {0, 0}, {0, 0}, {200, 200});
    background.AddComponent<Image>();
    GameObject& handle = Rect("Handle", background, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 80});
    handle.AddComponent<Image>();
    joystick = &stick.AddComponent<HideGameJoystick>();
    joystick->SetBackground(background.GetComponent<RectTransform>());
    joystick->SetHandle(handle.GetComponent<RectTransform>());

    // The aim mark sits at the screen centre; its parts are found by name when it wakes.
    GameObject& seek = Rect("SeekUI", hud, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, false);
    for (const char* part : {"TipLab", "FindImg", "NoFindImg", "CenterImg"})
        Rect(part, seek, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    Image& slider =
        Rect("SeekSlider", seek, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}).AddComponent<Image>();
    slider.SetType(Image::Type::Filled);
    seekPanel = &seek.AddComponent<SeekPanel>();
    // Each item is created inactive, given its four images and its component, and only then
    // switched on. SeekUI itself is still inactive, so this sets just the item's own flag and it
    // appears together with the panel.
    for (int i = 1; i <= 3; ++i) {
        GameObject& item =
            Rect("Item" + std::to_string(i), seek, {0.5f, 1.f}, {0.5f, 1.f}, {10, 10}, false);
        for (const char* part : {"NomralImg", "FindImg", "ErrorImg", "SureImg"})
            Rect(part, item, {0.5f, 0.5f}, {0.5f, 0.5f}, {5, 5});
        seekPanel->m_ItemList.emplace_back(&item.AddComponent<SeekLeftItem>());
        item.SetActive(true);
    }
    hideTip = &Rect("HideTip", hud, {0, 0}, {0, 0}, {40, 40}, false);
}

void RoundFixture::BuildRoom() {
    room = &Obj("Room");
    GameObject& floor = Obj("Floor", room);
    // The centre lies half the thickness below zero, so the top surface is at y = -0.05 + 0.05 =
    // 0, the height at which characters, props and spawns are placed. With 20 units a side the
    // floor reaches 10 units from the centre, past the prop ring at 7 and the door at 9.5.
    floor.transform().SetPosition({0.f, -0.05f, 0.f});
    floor.transform().SetLocalScale({20.f, 0.1f, 20.f});
    floor.AddComponent<NavMeshSource>();
    floor.AddComponent<BoxCollider>();
    // The mesh is built from the floor, the only NavMeshSource in the room, and before any
    // NavMeshAgent is added. Props are not sources, so they do not cut holes in it.
    scene->System<NavMesh>().SetSettings(NavMeshSettings{});
    NavMesh::Build(*scene);

    door = &Obj("Door", room);
    door->transform().SetPosition({0.f, 0.f, -9.5f});
    hideSettingObject = &Obj("HideSetting", room);
    bossSpawn = &Obj("BossSpawn", hideSettingObject);
    bossSpawn->transform().SetPosition({0.f, 0.f, -9.f});
    bossSpawn->transform().SetEulerAngles({0.f, 20.f, 0.f});
    GameObject& lookAround = Obj("LookAround", hideSettingObject);
    lookAround.transform().SetPosition({0.f, 0.f, -5.f});
    GameObject& doorMan = Obj("DoorManPose", room);
    seekSettingObject = &Obj("SeekSetting", room);
    seekSpawn = &Obj("SeekSpawn", seekSettingObject);
    seekSpawn->transform().SetPosition({0.f, 0.f, -3.f});

    GameObject& cameras = Obj("Cameras", room);
    // Each virtual camera looks from its position toward the room's centre: one at (0, 6, -8)
    // faces along (0, -6, 8). They start inactive, leaving the choice of view to the round.
    auto camera = [&](const char* name, glm::vec3 at) -> VirtualCamera& {
        GameObject& o = Obj(name, &cameras, false);
        o.transform().SetPosition(at);
        o.transform().SetRotation(MathUtil::LookRotation(-at));
        return o.AddComponent<VirtualCamera>();
    };
    ghostSpawnCamera = &camera("GhostSpawnCamera", {0.f, 6.f, -8.f});
    playerCamera = &camera("PlayerCamera", {0.f, 6.f, -6.f});
    // The offset equals the camera's own starting position, so following a target at the origin
    // leaves it where it was placed.
    playerCamera->SetFollowOffset({0.f, 6.f, -6.f});
    ghostCamera = &camera("GhostCamera", {0.f, 8.f, 6.f});

    GameObject& main = Obj("MainCamera");
    main.SetTag("MainCamera");
    main.transform().SetPosition({0.f, 10.f, -10.f});
    main.transform().SetRotation(MathUtil::LookRotation({0.f, -10.f, 10.f}));
    main.AddComponent<Camera>();
    // A cut of zero length makes a change of virtual camera take effect without a blend, so no
    // test has to wait for one.
    main.AddComponent<CameraBrain>().SetDefaultBlend({BlendStyle::Cut, 0.f});

    // The settings component is filled once everything it points to exists. Its list of props
    // stays empty here and is completed in BuildController, after the props are made.
    auto& hide = hideSettingObject->AddComponent<HideSetting>();
    hide.m_BossSpawn = *bossSpawn;
    hide.m_GhostSpawnCamera = *ghostSpawnCamera;
    hide.m_PlayerCamera = *playerCamera;
    hide.m_GhostCamera = *ghostCamera;
    hide.m_Door = *door;
    hide.m_GhostLookAroundTrans = lookAround.transform();
    hide.m_DoorManTrans = doorMan.transform();
    auto& seekSetting = seekSettingObject->AddComponent<SeekSetting>();
    seekSetting.m_BossSpawn = *seekSpawn;

    circle = &Obj("Circle", room, false);
    circle->transform().SetLocalScale(glm::vec3(2.f));  // characters stand at 0.8
    SceneSetting map;
    map.Scene = *room;
    map.HideSetting_ = hide;
    map.SeekSetting_ = seekSetting;
    map.RandomRoleTrans = circle->transform();
    map.PlayerSpeed = kPlayerSpeed;
    map.BossSpeed = kBossSpeed;
    auto& maps = Obj("SceneManager").AddComponent<SceneManager>();
    // The list receives a copy of the map, so later changes to the local variable would not reach
    // the game. The room is the only entry.
    maps.SceneSettingList.push_back(map);
    maps.RaceGameScene = Obj("RaceCourse", nullptr, false);
}

void RoundFixture::BuildCharacters() {
    // One inactive effect object is shared by all the characters.
    GameObject& effect = Obj("ChangeFx", nullptr, false);
    for (int i = 0; i < kCharacters; ++i) {
        GameObject& o = Obj(i == 0 ? "Player" : "Npc" + std::to_string(i), room);
        // Five characters stand 72 degrees apart. The player is at (0, 0, 2) and the first NPC at
        // about (1.90, 0, 0.62).
        o.transform().SetPosition(OnCircle(kCircleRadius, 72.f * static_cast<float>(i)));
        BoxCollider& body = o.AddComponent<BoxCollider>();
        // Two units high and centred at y = 1, the box has its underside on the floor.
        body.SetSize({1.f, 2.f, 1.f});
        body.SetCenter({0.f, 1.f, 0.f});
        Obj("Body", &o).AddComponent<SkinnedMeshRenderer>();
        o.AddComponent<NavMeshAgent>();
        // Only the player gets an animator and a CharacterController. They are added ahead of
        // GameCharacter, as are the body renderer and the agent.
        if (i == 0) {
            auto& animator = o.AddComponent<Animator>();
            animator.SetController(AnimatorController::FromJson(kPlayerController, "player"));
            o.AddComponent<CharacterController>().m_Animator = animator;
        }
        auto& character = o.AddComponent<GameCharacter>();
        character.m_ChangeEffect = effect;
        if (i == 0) {
            character.m_HideTipUI = *hideTip;
            GameObject& anchor = Obj("TipAnchor", &o);
            anchor.transform().SetLocalPosition({0.f, 2.f, 0.f});
            character.m_HideTipTrans = anchor.transform();
        }
        // The player must stay first: Player takes the front of this list, Npcs takes the rest,
        // and the controller receives the same order.
        characters.push_back(&character);
    }
}

void RoundFixture::BuildProps() {
    auto material = Resources::Load<Material>("Material/Crate");
    for (int i = 0; i < options.props; ++i) {
        // The 18 degree offset keeps the default ten props, 36 degrees apart, halfway between the
        // directions of the characters: props stand at 18, 54, 90 and so on, characters at 0, 72,
        // 144. With zero props the loop body, and so the division, is not reached.
        float degrees = 18.f + 360.f / static_cast<float>(options.props) * static_cast<float>(i);
        GameObject& o = Obj("Prop" + std::to_string(i), room);
        o.SetLayer(kPropLayer);
        o.transform().SetPosition(OnCircle(kRingRadius, degrees));
        o.AddComponent<MeshRenderer>().SetSharedMaterials({material});
        o.AddComponent<BoxCollider>().SetCenter({0.f, 0.5f, 0.f});
        // Every other prop carries a rigidbody, so a round with two or more props meets both
        // kinds.
        if (i % 2 == 1)
            o.AddComponent<Rigidbody>();
        props.push_back(&o.AddComponent<HideObject>());
    }
    if (options.zones == Zones::None)
        return;
    // Zones get their own loop because a zone may list the prop after its own, which has to exist
    // already.
    for (int i = 0; i < options.props; ++i) {
        GameObject& o = Obj("Zone" + std::to_string(i), room);
        o.transform().SetPosition(props[static_cast<size_t>(i)]->transform().position());
        BoxCollider& volume = o.AddComponent<BoxCollider>();
        volume.SetSize({2.f, 2.f, 2.f});
        volume.SetCenter({0.f, 1.f, 0.f});
        volume.SetIsTrigger(true);
        auto& zone = o.AddComponent<SafeTrigger>();
        int listed = i;
        // With ten props, Crossed makes zone 3 list prop 4 and zone 9 wrap round to prop 0. Mixed
        // does this for odd zones only, so zone 2 still lists prop 2. With a single prop the wrap
        // leads back to that prop, and Crossed equals Matching.
        if (options.zones == Zones::Crossed || (options.zones == Zones::Mixed && i % 2 == 1))
            listed = (i + 1) % options.props;
        zone.safeList = {Ref<GameObject>(&props[static_cast<size_t>(listed)]->gameObject())};
        zones.push_back(&zone);
    }
}

void RoundFixture::BuildGhosts() {
    for (int s = 0; s < options.skins; ++s) {
        showModels.push_back(&Obj("GhostFigure" + std::to_string(s), room, false));
        GameObject& o = Obj("Ghost" + std::to_string(s), room);
        // Ghosts stand in a row three units apart, skin 0 at x = -3 and skin 1 at x = 0.
        o.transform().SetPosition({3.f * static_cast<float>(s) - 3.f, 0.f, -8.f});
        auto& animator = o.AddComponent<Animator>();
        animator.SetController(AnimatorController::FromJson(kGhostAnimator, "ghost"));
        o.AddComponent<NavMeshAgent>();
        // The ghost's references are filled in after the component is added, which is early enough
        // for the start hooks, as no frame runs until the end of Build.
        auto& ghost = o.AddComponent<GameBoss>();
        GameObject& left = Obj("HandL", &o);
        left.transform().SetLocalPosition({-0.5f, 1.f, 0.5f});
        GameObject& right = Obj("HandR", &o);
        right.transform().SetLocalPosition({0.5f, 1.f, 0.5f});
        ghost.m_HandTransform = left.transform();
        ghost.m_RightHandTransform = right.transform();
        GameObject& eye = Obj("SeekCamera", &o, false);
        eye.transform().SetLocalPosition({0.f, 0.5f, 0.f});
        eye.AddComponent<VirtualCamera>();
        ghost.m_SeekCamera = eye;
        GameObject& pose = Obj("SeekSettlementCamera", &o, false);
        // Four units in front of the ghost and turned by 180 degrees, this camera looks back at
        // it.
        pose.transform().SetLocalPosition({0.f, 2.f, 4.f});
        pose.transform().SetLocalEulerAngles({0.f, 180.f, 0.f});
        pose.AddComponent<VirtualCamera>();
        ghost.m_SeekSettlementCamera = pose;
        GameObject& look = Obj("LookAt", &o);
        look.transform().SetLocalPosition({0.f, 1.5f, 0.f});
        ghost.m_LookAtTrans = look.transform();
        ghosts.push_back(&ghost);
    }
}

void RoundFixture::BuildController() {
    // The root stays inactive through Build's first frame, so the controller is fully wired before
    // the start of a round activates it.
    root = &Obj("HideAndSeek", nullptr, false);
    root->transform().SetPosition({5.f, 0.f, 5.f});  // the round moves it to the circle
    arrow = &Obj("Arrow", root);
    selection = &Obj("Selection", root);
    disappearEffect = &Obj("GhostDisappearEffect", root, false);
    mode = &root->AddComponent<GameModeHideAndSeek>();
    // Figure and acting ghost are paired by skin index, so both lists must have the same length
    // and order.
    for (size_t s = 0; s < ghosts.size(); ++s)
        mode->m_GhostModels.push_back({*showModels[s], *ghosts[s]});
    mode->m_Arrow = *arrow;
    mode->m_Selection = *selection;
    mode->m_GhostDisappearEffect = *disappearEffect;
    for (GameCharacter* c : characters)
        mode->m_AllPlayers.emplace_back(c);
    mode->m_Player = *characters.front();
    mode->m_Joystick = *joystick;
    mode->m_EnterSkin = *enterSkin;
    // Props are handed over in ring order, which lets a test match an index in m_OptionalObjs with
    // the one in props.
    HideSetting& hide = *hideSettingObject->GetComponent<HideSetting>();
    for (HideObject* p : props)
        hide.m_OptionalObjs.emplace_back(p);

    GameObject& race = Obj("Race", nullptr, false);
    auto& raceMode = race.AddComponent<GameModeRace>();
    raceMode.Player = Obj("RacePlayer", &race, false).AddComponent<RacePlayer>();

    GameObject& ui = *scene->FindByPath("UI");
    gm = &Obj("GameManager").AddComponent<GameManager>();
    gm->MainUI = Obj("MainUI", &ui);
    gm->SettingUI = Obj("SettingUI", &ui, false);
    gm->SettlementUI = settlement->gameObject();
    gm->ShopUI = Obj("ShopUI", &ui, false);
    gm->HideUI = Obj("HideUI", &ui, false);
    gm->BeTheHunterUI = Obj("BeTheHunterUI", &ui, false);
    gm->HunterCountDownUI = countdown->gameObject();
    gm->RaceCountDownUI = Obj("RaceCountDownUI", &ui, false);
    gm->SeekUI = *seekPanel;
    // Head and Transition were made in BuildPanels and are fetched by path. The results are
    // dereferenced unchecked, so renaming either object there breaks this step.
    gm->HeadUI = *scene->FindByPath("UI/Head")->GetComponent<HeadPanel>();
    gm->TransitionUI = *scene->FindByPath("UI/Transition")->GetComponent<TransitionPanel>();
    gm->HideAndSeek = *mode;
    gm->RaceGame = raceMode;
    gm->DoorMan = Obj("DoorMan");
}

// ---- Time ----

void RoundFixture::Run(int frames) {
    // Every frame has the same length, so a number of frames maps exactly to game time: 60 frames
    // are one second.
    for (int i = 0; i < frames; ++i)
        scene->Frame(kDt);
}

// The condition is tested before the first frame, so one that already holds costs no time, and
// again after each frame. Callers also use it as a per-frame hook to gather data. The limit is
// compared after a frame has run, so the clock can pass it by a fraction of a frame.
bool RoundFixture::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    double end = Now() + maxSeconds;
    while (!done()) {
        if (Now() > end)
            return false;
        Run(1);
    }
    return true;
}

// ---- The round ----

void RoundFixture::AimArrowAt(const GameCharacter& character) {
    // The arrow points along its -right; it turns in every frame of the spin but the last.
    glm::vec3 d = character.transform().position() - circle->transform().position();
    // A yaw of t turns -right to (-cos t, 0, sin t), hence the swapped arguments and the minus
    // sign. The player at (0, 0, 2) gives 90 degrees and the first NPC gives 162.
    float finalYaw = glm::degrees(std::atan2(d.z, -d.x));
    // Five seconds are 300 frames, of which 299 turn the arrow. Starting that much behind the
    // final yaw makes it stop on the character, so this must be set before the round starts.
    float spin = mode->m_RotateSpeed * 299.f / 60.f;
    arrow->transform().SetLocalEulerAngles({0.f, finalYaw - spin, 0.f});
}

void RoundFixture::StartRound() {
    gm->InnerGameStart();
}

void RoundFixture::RunToRoleChosen(const GameCharacter& chosen) {
    AimArrowAt(chosen);
    StartRound();
    // Ten seconds leave room for the 5 s spin. A failed ASSERT returns from this helper only, and
    // the calling test goes on unless it checks for the failure itself.
    ASSERT_TRUE(RunUntil(
        [&] { return Stage() == HideStage::Hide || Stage() == HideStage::SeekCountDown; }, 10.0));
    // Confirms that the round picked the intended character, as everything a test does next
    // depends on it.
    ASSERT_EQ(mode->m_ChosenCharacter.TryGet(), &chosen.gameObject());
}

void RoundFixture::RunToNpcsWalking() {
    bool sent = RunUntil(
        [&] {
            for (GameCharacter* c : Npcs()) {
                // An inactive NPC takes no part and must not hold up the wait. Each active one
                // needs a prop assigned already, because m_HideObj is used without a check.
                if (!c->gameObject().activeSelf())
                    continue;
                glm::vec3 to = c->m_HideObj->GetOriginalPos();
                // The agent's destination is compared, not the NPC's position, so this holds as
                // soon as the NPCs are sent off. Half a unit allows for a destination that differs
                // slightly from the prop's place.
                if (glm::distance(c->m_Agent->destination(), to) > 0.5f)
                    return false;
            }
            return true;
        },
        5.0);
    ASSERT_TRUE(sent);
}

void RoundFixture::RunToNpcsHidden() {
    RunToNpcsWalking();
    bool hidden = RunUntil(
        [&] {
            for (GameCharacter* c : Npcs()) {
                if (!c->gameObject().activeSelf())
                    continue;
                glm::vec3 at = c->transform().position();
                glm::vec3 home = c->m_HideObj->GetOriginalPos();
                // Being shown as a prop is not enough, since the NPC must also have arrived.
                // Height is left out of the distance, so only the position on the floor counts.
                if (!ShownAsProp(*c) ||
                    glm::distance(glm::vec2(at.x, at.z), glm::vec2(home.x, home.z)) > 0.3f)
                    return false;
            }
            return true;
        },
        15.0);
    ASSERT_TRUE(hidden);
}

void RoundFixture::RunToGhostAppear(bool waitForTheCountdown) {
    // The ready control is used only in the Hide stage. In any other stage the helper just waits,
    // for up to 60 s.
    if (!waitForTheCountdown && Stage() == HideStage::Hide)
        mode->OnHideReady();
    ASSERT_TRUE(RunUntil([&] { return Stage() == HideStage::GhostAppear; }, 60.0));
}

std::vector<HideObject*> RoundFixture::RunSearchToEnd() {
    std::vector<HideObject*> picks;
    GameObject* last = nullptr;
    // The result is ignored, so after 120 s the picks so far are returned as if the round had
    // ended; a test that needs the end must check Stage itself.
    RunUntil(
        [&] {
            GameObject* target = ActingGhost().m_GrabTarget.TryGet();
            // The target is polled every frame but noted only when it changes. A gap without a
            // target does not clear the last one, so grabbing the same prop again after a gap adds
            // nothing, while A, B, A gives three entries.
            if (target != nullptr && target != last) {
                last = target;
                picks.push_back(target->GetComponent<HideObject>());
            }
            return Stage() == HideStage::HideSettlement;
        },
        120.0);
    return picks;
}

void RoundFixture::ReleaseAds() {
    // Releasing in three passes with a frame after each lets requests made in response to one
    // answer be served by the next pass.
    for (int i = 0; i < 3; ++i) {
        publisher->ReleaseAnswers();
        Run(1);
    }
}

// ---- Touches ----

void RoundFixture::TouchDown(glm::vec2 at) {
    // The position is remembered because lifting the finger has to report where it was. All three
    // touch helpers use pointer 1 and run one frame, so the game sees each change separately.
    touch_ = at;
    Input::InjectPointerDown(1, at);
    Run(1);
}

void RoundFixture::DragTo(glm::vec2 to) {
    touch_ = to;
    Input::InjectPointerMove(1, to);
    Run(1);
}

void RoundFixture::TouchUp() {
    Input::InjectPointerUp(1, touch_);
    Run(1);
}

void RoundFixture::HoldStick(glm::vec2 axes, int frames) {
    TouchDown(kStickTouch);
    DragTo(kStickTouch + axes * kStickRadiusPx);
    // DragTo has already run one frame with the stick deflected, so asking for 30 frames holds it
    // for 31 before the release.
    Run(frames);
    TouchUp();
}

// ---- The hunter ----

float RoundFixture::GhostYaw() const {
    return MathUtil::WrapAngle(ActingGhost().transform().localEulerAngles().y);
}

float RoundFixture::GhostPitch() const {
    return MathUtil::WrapAngle(ActingGhost().transform().localEulerAngles().x);
}

bool RoundFixture::TurnToward(const HideObject& prop) {
    glm::vec3 d = prop.transform().position() - ActingGhost().transform().position();
    // Yaw is measured from +z toward +x, so x comes first: a prop straight along +x is at 90
    // degrees.
    float wanted = glm::degrees(std::atan2(d.x, d.z));
    TouchDown(kStickTouch);
    double end = Now() + 30.0;
    while (Now() < end) {
        // Wrapping picks the shorter way round. For a wanted 170 and a yaw of -170 the raw
        // difference is 340, which becomes -20, a small turn to the left.
        float diff = MathUtil::WrapAngle(wanted - GhostYaw());
        // Returns with the finger still down, and likewise on timeout. The caller has to lift it
        // before running more frames, or the deflected stick keeps turning the view.
        if (std::abs(diff) < 1.f)
            return true;
        // Full deflection covers large angles. Within 4 degrees the stick eases to 0.3 so that one
        // frame's turn does not jump across the 1 degree tolerance.
        float h = std::abs(diff) < 4.f ? 0.3f : 1.f;
        DragTo(kStickTouch + glm::vec2(diff > 0.f ? h : -h, 0.f) * kStickRadiusPx);
    }
    return false;
}

bool RoundFixture::GuessAt(const HideObject& prop) {
    if (!TurnToward(prop))
        return false;
    TouchUp();
    // The round is normally in Seek when the guess begins, so waiting for Seek alone would succeed
    // at once. Seeing MoveToSeek first proves that the guess has started, and the second wait then
    // finds its end.
    if (!RunUntil([&] { return Stage() == HideStage::MoveToSeek; }, 1.5))
        return false;
    return RunUntil(
        [&] { return Stage() == HideStage::Seek || Stage() == HideStage::SeekSettlement; }, 6.0);
}

// ---- Looking at things ----

std::vector<GameCharacter*> RoundFixture::Npcs() const {
    // Skips the player at the front. A chosen or inactive NPC is still included, so callers filter
    // by activeSelf where it matters.
    return {characters.begin() + 1, characters.end()};
}

std::string RoundFixture::Look(const HideObject& prop) {
    // The prop must carry a MeshRenderer, as those from BuildProps do. Without a material the
    // result is an empty string.
    auto material = prop.GetComponent<MeshRenderer>()->sharedMaterial();
    return material ? material->name() : std::string();
}

bool RoundFixture::ShownAsProp(const GameCharacter& c) {
    // All three must hold: a prop is assigned, that prop is switched on, and the character's own
    // body is not drawn. The first check also guards the second against a missing prop.
    return c.m_HideObj && c.m_HideObj->gameObject().activeSelf() && !c.m_BodyRenderer->enabled();
}

std::string RoundFixture::HideTimeText() const {
    return scene->FindByPath("UI/Head/TimePanel/TimeText")->GetComponent<Text>()->text();
}

int RoundFixture::OneShots(const std::string& clip) const {
    return audio->Count(AudioEvent::Kind::PlayOneShot, clip);
}

std::optional<double> RoundFixture::FirstOneShotTime(const std::string& clip) const {
    // Events are scanned in recorded order, so the first match is the earliest play. An empty
    // result means the clip has not been played as a one-shot since the events were last cleared.
    for (const AudioEvent& e : audio->events()) {
        if (e.kind == AudioEvent::Kind::PlayOneShot && e.clip == clip)
            return e.time;
    }
    return std::nullopt;
}

std::vector<std::string> RoundFixture::Stages() const {
    std::vector<std::string> out;
    const std::string marker = "stage HideStage ";
    for (const std::string& line : EventLog::Recorded()) {
        // Everything after the marker is taken as the stage name, so a line ending in "stage
        // HideStage Seek" yields "Seek". Lines without the marker are passed over, and a change in
        // the log wording would leave the list empty.
        size_t at = line.find(marker);
        if (at != std::string::npos)
            out.push_back(line.substr(at + marker.size()));
    }
    return out;
}

}  // namespace hh::test
