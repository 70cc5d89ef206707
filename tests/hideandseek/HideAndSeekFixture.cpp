/*
 * Builds a small hide-and-seek world for each test and takes it down again. Set-up first replaces
 * the shared services (preferences, random numbers, audio, resource root), then creates the scene,
 * wires the sound, tutorial and flow managers by hand, and runs one frame for their start hooks.
 * The builders add to that same scene, so a prop's start hook waits until the test next advances a
 * frame. Material files have to be written before a prop that uses them is built.
 */
#include "HideAndSeekFixture.h"

#include <cstdint>
#include <filesystem>

#include "core/HeadPanel.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/MemoryKeyValueStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/SilentWav.h"

namespace hh::test {
namespace {

// Index into the layer list written to project.json, counted from 0: Default is 0, the empty name
// holds slot 3, Character is 6 and HideObject 7. Reordering that list means changing this number
// too.
constexpr int kPropLayer = 7;  // "HideObject"

}  // namespace

void HideAndSeekFixture::SetUp() {
    PlayerPrefs::SetStore(std::make_unique<MemoryKeyValueStore>());
    Random::InitState(7);
    audio = &Audio::UseNullBackend();
    std::filesystem::create_directories(assets / "Sound");
    std::filesystem::create_directories(assets / "Material");
    for (const char* name :
         {"死亡1", "死亡2", "鬼吃人咀嚼声", "被吃叫声1", "被吃叫声2", "转盘", "躲藏阶段BGM"})
        WriteSound(name);
    // The physics layers the props, cone obstacles and racers use.
    WriteBytes(assets / "project.json", R"({"layers": ["Default", "TransparentFX",
        "Ignore Raycast", "", "Water", "UI", "Character", "HideObject", "VisionBlocker",
        "Racer"]})");
    // The root moves to the scratch folder once the layer file is in it, and the physics settings
    // reload after that, so the order of these steps matters.
    Resources::SetRoot(assets.Path());
    PhysicsSettings::ReloadProject();

    scenePtr = std::make_unique<Scene>();
    // A plain alias: scenePtr owns the scene, and the manager pointers set below are valid only as
    // long as it lives.
    scene = scenePtr.get();

    GameObject& sounds = Obj("Sounds");
    sound = &sounds.AddComponent<SoundManager>();
    sound->audioSource = Obj("Effects", &sounds).AddComponent<AudioSource>();
    sound->bgmAudioSource = Obj("Music", &sounds).AddComponent<AudioSource>();
    sound->raceAudioSource = Obj("RaceAudio", &sounds).AddComponent<AudioSource>();
    sound->VoiceOnBtn = Obj("VoiceOn", &sounds);
    sound->VoiceOffBtn = Obj("VoiceOff", &sounds);

    GameObject& canvas = Obj("Canvas");
    guidePanel = &Obj("Guide", &canvas, false);
    GameObject& tip = Obj("Tip", guidePanel, false);
    tip.AddComponent<Button>();
    guide = &Obj("GuideManager").AddComponent<GuideManager>();
    guide->m_GuidePanel = *guidePanel;
    guide->m_StartPanel = Obj("Start", guidePanel, false);
    guide->m_TipPanel = tip;
    guide->m_FinshPanel = Obj("Finish", guidePanel, false);
    guide->m_TipLab = Obj("TipLab", &tip).AddComponent<Text>();

    GameObject& head = Obj("Head", &canvas);
    GameObject& gold = Obj("GoldPanel", &head);
    Obj("GoldText", &gold).AddComponent<Text>();
    Obj("SettingPanel", &head);
    GameObject& time = Obj("TimePanel", &head);
    Obj("TimeText", &time).AddComponent<Text>();
    Obj("HomePanel", &head);

    // Disabled, so that it never enters a level on its own: the tests set its stage.
    GameObject& flow = Obj("GameManager", nullptr, false);
    // The object stays inactive while the component is added, disabled and given its panels, so
    // activation finds it fully wired. The component itself remains disabled, but tests can still
    // call its methods directly.
    gm = &flow.AddComponent<GameManager>();
    gm->SetEnabled(false);
    gm->HideUI = Obj("HideUI", &canvas, false);
    gm->BeTheHunterUI = Obj("BeTheHunterUI", &canvas, false);
    gm->HeadUI = head.AddComponent<HeadPanel>();
    flow.SetActive(true);

    Run(1);  // the managers' start hooks
}

void HideAndSeekFixture::TearDown() {
    // Checked before the scene goes, so this call covers what was logged up to here, not what
    // destruction may log. A test that provokes an error on purpose clears the log first.
    log.Check();
    scenePtr.reset();
    Resources::SetRoot({});
    PlayerPrefs::SetStore(nullptr);
}

GameObject& HideAndSeekFixture::Obj(const std::string& name, GameObject* parent, bool active) {
    Transform* p = parent ? &parent->transform() : nullptr;
    return active ? scene->CreateObject(name, p) : scene->CreateInactiveObject(name, p);
}

void HideAndSeekFixture::Run(int frames) {
    for (int i = 0; i < frames; ++i)
        scene->Frame(kDt);
}

void HideAndSeekFixture::WriteMaterial(const std::string& name, const std::string& json) {
    WriteBytes(assets / "Material" / (name + ".json"), json);
}

void HideAndSeekFixture::WriteSound(const std::string& name) {
    WriteBytes(assets / "Sound" / (name + ".wav"), SilentWav());
}

HideObject& HideAndSeekFixture::Prop(const std::string& name, const std::string& material,
                                     glm::vec3 position, bool withBody) {
    GameObject& object = Obj(name);
    object.SetLayer(kPropLayer);
    object.transform().SetPosition(position);
    object.AddComponent<MeshRenderer>().SetSharedMaterials(
        {Resources::Load<Material>("Material/" + material)});
    object.AddComponent<BoxCollider>();
    if (withBody)
        object.AddComponent<Rigidbody>();
    // Added last, so the renderer, collider and optional body are already there when its start
    // hook runs.
    return object.AddComponent<HideObject>();
}

GameCharacter& HideAndSeekFixture::Character(const std::string& name, glm::vec3 position,
                                             bool withAgent) {
    GameObject& object = Obj(name);
    object.transform().SetPosition(position);
    Obj("Body", &object).AddComponent<SkinnedMeshRenderer>();
    if (withAgent)
        object.AddComponent<NavMeshAgent>();
    return object.AddComponent<GameCharacter>();
}

void HideAndSeekFixture::BuildFloor() {
    GameObject& floor = Obj("Floor");
    // Half of the 0.1 height is 0.05, so a unit cube scaled this way has its top face at y = 0.
    floor.transform().SetPosition({0.f, -0.05f, 0.f});
    floor.transform().SetLocalScale({20.f, 0.1f, 20.f});
    floor.AddComponent<NavMeshSource>();
    NavMesh& nav = scene->System<NavMesh>();
    nav.SetSettings(NavMeshSettings{});
    // Comes after the floor is placed and scaled, because the mesh is built from the sources as
    // they stand now.
    nav.Rebuild();
}

int HideAndSeekFixture::OneShots(const std::string& clip) const {
    return audio->Count(AudioEvent::Kind::PlayOneShot, clip);
}

int HideAndSeekFixture::MusicPlays(const std::string& clip) const {
    return audio->Count(AudioEvent::Kind::Play, clip);
}

int HideAndSeekFixture::Stops() const {
    // Counts stops whatever the clip, unlike the two counters above, which match one clip by name.
    return audio->Count(AudioEvent::Kind::Stop);
}

}  // namespace hh::test
