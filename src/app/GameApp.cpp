#include "app/GameApp.h"

#include <chrono>
#include <thread>

#include "app/BotPlayer.h"
#include "app/EngineHooks.h"
#include "app/GameAssets.h"
#include "app/LoadWorkers.h"
#include "app/StopSignals.h"
#include "platform/audio/Audio.h"
#include "platform/camera/CameraBrain.h"
#include "platform/data/SceneLoader.h"
#include "platform/log/Debug.h"
#include "platform/log/EventLog.h"
#include "platform/log/StartupTrace.h"
#include "platform/navigation/NavMesh.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqliteKeyValueStore.h"
#include "platform/random/Random.h"
#include "platform/resources/PackageAssetReader.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"
#include "platform/time/MainLoop.h"
#include "scenery/RotateMoveCamera.h"
#include "sdk/desktop/SimulatedToastPanel.h"
#include "sdk/desktop/VRNNativeInterfaceSimulated.h"
#if defined(HH_WITH_JVM_PUBLISHER)
#include "app/JvmPublisher.h"
#endif

namespace hh {
namespace {

constexpr const char* kGameScene = "scenes/game.json";
constexpr double kDefaultHeadlessSeconds = 10.0;
constexpr double kSecondsPerLevelCap = 300.0;
constexpr unsigned kLoadWorkers = 4;

int ChooseSeed(const CommandLine& options) {
    if (options.seed)
        return static_cast<int>(*options.seed);
    if (options.headless)
        return 0;  // headless runs repeat unless asked otherwise
    auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<int>(now & 0x7fffffff);
}

}  // namespace

GameApp::GameApp(CommandLine options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    Close();
}

void GameApp::Close() {
    workers_.reset();
    scene_.reset();
    // The publisher's thread stops while the engine still runs.
    Varno::VRNNativeInterface::SetInstance(nullptr);
    PlayerPrefs::SetStore(nullptr);  // closes the save: its journal files go with it
    Audio::CloseDevice();
    EventLog::CloseFile();
    if (!options_.assetsPackage.empty())
        AssetReader::SetCurrent(nullptr);
}

void GameApp::OpenAudio() {
    // Screenshots are silent runs too: no device, no ALSA chatter.
    if (options_.headless || !options_.screenshotPath.empty() || !Audio::OpenDevice())
        Audio::UseNullBackend();
    StartupTrace::Mark("audio ready");
}

bool GameApp::SetUpServices(std::string& error) {
    // Headless runs lay out and aim for the screen a window or picture of the same flags has.
    Screen::SetSize(options_.windowWidth, options_.windowHeight);
    Screen::SetSafeInsets(options_.safeArea);
    Random::InitState(ChooseSeed(options_));
    std::string save = options_.savePath.empty() ? DefaultSavePath() : options_.savePath;
    PlayerPrefs::SetStore(std::make_unique<SqliteKeyValueStore>(save));
    StartupTrace::Mark("save opened");
    // The event log's folder is not made: a mistyped path is an error, not a new folder.
    if (!options_.eventsPath.empty() && !EventLog::OpenFile(options_.eventsPath)) {
        error = "--events " + options_.eventsPath + ": the file cannot be opened for writing";
        return false;
    }
    EngineHooks::Install();
    return true;
}

void GameApp::InstallPublisher() {
    Varno::VRNNativeInterfaceSimulated::Settings settings;
    settings.rewardedOutcome =
        Varno::ParseSimulatedAdOutcome(options_.ads).value_or(Varno::SimulatedAdOutcome::Earned);
    settings.fault = Varno::ParseSimulatedFault(options_.ads).value_or(Varno::SimulatedFault::None);
    settings.threaded = true;  // answers come from the publisher's own thread, as on a phone
    // Headless runs and screenshots take the answers between frames only, so they repeat.
    settings.gated = options_.headless || !options_.screenshotPath.empty();
    auto publisher = std::make_unique<Varno::VRNNativeInterfaceSimulated>(settings);
    publisher_ = publisher.get();
    Varno::VRNNativeInterface::SetInstance(std::move(publisher));
}

bool GameApp::InstallJvmPublisher(std::string& error) {
#if defined(HH_WITH_JVM_PUBLISHER)
    std::unique_ptr<JvmPublisher> publisher = JvmPublisher::Create(options_.ads, error);
    if (!publisher) {
        error = "--publisher jvm: " + error;
        return false;
    }
    jvmPublisher_ = publisher.get();
    Varno::VRNNativeInterface::SetInstance(std::move(publisher));
    return true;
#else
    error = "--publisher jvm: this build has no JNI bridge (no JDK was found when it was built)";
    return false;
#endif
}

void GameApp::SettlePublisher() {
    // Headless runs wait for the publisher's answers, so every run repeats frame for frame.
    if (publisher_ != nullptr)
        publisher_->WaitUntilIdle();
#if defined(HH_WITH_JVM_PUBLISHER)
    if (jvmPublisher_ != nullptr)
        jvmPublisher_->WaitUntilIdle();
#endif
}

bool GameApp::Load(std::string& error, const std::function<void()>& alongside) {
    // Before anything reads an asset: with a package, no file is read from the assets folder.
    if (!options_.assetsPackage.empty() && !InstallAssetsPackage(error))
        return false;
    // SDL's audio starts here, before the window's video start, which must not overlap it.
    OpenAudio();
    // The publisher's thread starts before the window too (see LoadWorkers on why).
    if (options_.publisher != "jvm")
        InstallPublisher();
    const auto load = [&] { return SetUpServices(error) && LoadScene(error); };
    // The JVM publisher is created and used on this thread only.
    if (options_.publisher == "jvm") {
        if (alongside)
            alongside();
        return load();
    }
    // The asset folders load on the workers while the scene loads.
    workers_ = std::make_unique<LoadWorkers>(kLoadWorkers);
    GameAssets::PostLoadAll(*workers_);
    bool loaded = false;
    if (alongside) {
        std::thread loader([&] { loaded = load(); });
        alongside();
        loader.join();
    } else {
        loaded = load();
    }
    if (!loaded || !alongside)
        workers_.reset();  // waits for what they still do
    if (loaded && !alongside)
        PrepareSounds();
    return loaded;
}

bool GameApp::InstallAssetsPackage(std::string& error) {
    std::unique_ptr<PackageAssetReader> reader =
        PackageAssetReader::Open(options_.assetsPackage, error);
    if (!reader) {
        error = "--assets-package: " + error;
        return false;
    }
    AssetReader::SetCurrent(std::move(reader));
    StartupTrace::Mark("assets package opened");
    return true;
}

void GameApp::FinishLoading() {
    workers_.reset();  // waits for their jobs
    PrepareSounds();
    StartupTrace::Mark("loading finished");
}

void GameApp::PrepareSounds() {
    // On the main thread (the device's), before a tap can start a level; a window run does
    // it after its first frame is shown, which keeps that frame fast.
    if (soundsPrepared_)
        return;
    soundsPrepared_ = true;
    GameAssets::PrepareSounds(Audio::backend());
    StartupTrace::Mark("sounds prepared");
}

bool GameApp::LoadScene(std::string& error) {
    scene_ = std::make_unique<Scene>();
    SceneLoader loader(*scene_);
    const std::string sceneFile =
        options_.scenePath.empty() ? std::string(kGameScene) : options_.scenePath;
    LoadResult result = loader.LoadScene(sceneFile);
    StartupTrace::Mark("scene loaded");
    if (!result.ok) {
        error = "the scene did not load: " + result.error;
        scene_.reset();
        return false;
    }
    // The JNI bridge needs the scene's dispatcher (Loom) awake before the Java side answers.
    if (options_.publisher == "jvm" && !InstallJvmPublisher(error)) {
        scene_.reset();
        return false;
    }
    if (workers_)
        workers_->Wait();  // the jobs of PostLoadAll
    else
        GameAssets::LoadAll();
    StartupTrace::Mark("assets loaded");
    NavMesh::Build(*scene_, NavMesh::BakedFileFor(sceneFile, Resources::Root()));
    StartupTrace::Mark("navigation mesh ready");
    if (!options_.headless || !options_.screenshotPath.empty())
        GameAssets::LoadForDrawing(*scene_, workers_.get());
    if (options_.freeCamera)
        UseFreeCamera(*scene_);
    if (publisher_ != nullptr) {
        publisher_->SetToastHook([this](const std::string& text) {
            if (scene_ == nullptr)
                return;
            if (auto* toast = scene_->FindObjectOfType<SimulatedToastPanel>(true))
                toast->Show(text);
        });
    }
    if (options_.bot) {
        BotPlayer::Settings bot;
        bot.seed = options_.seed.value_or(1) + 1;
        bot.targetsFile = BotTargets::ListFor(sceneFile, Resources::Root());
        bot_ = &scene_->AddSystem<BotPlayer>(bot);
    }
    return true;
}

bool GameApp::UseFreeCamera(Scene& scene) {
    CameraBrain* brain = scene.FindObjectOfType<CameraBrain>();
    if (brain == nullptr) {
        Debug::LogWarning("--free-camera: the scene has no main camera with a brain.");
        return false;
    }
    brain->SetEnabled(false);
    auto& look = brain->gameObject().AddComponent<RotateMoveCamera>();
    look.Camera = &brain->transform();
    return true;
}

int GameApp::RunHeadless() {
    MainLoop loop(*scene_, MainLoop::Settings{});
    // With the bot and a level count, play that many levels (with a generous time cap).
    bool byLevels = bot_ != nullptr && options_.levels.has_value();
    double seconds = options_.seconds.value_or(byLevels ? kSecondsPerLevelCap * *options_.levels
                                                        : kDefaultHeadlessSeconds);
    loop.Run([&] {
        SettlePublisher();
        if (StopSignals::Received() != 0 || BotFailed() ||
            (byLevels && bot_->levelsCompleted() >= *options_.levels))
            return false;
        return scene_->clock().frameCount == 0 ||
               scene_->clock().time + 1.0 / 60.0 <= seconds + 1e-9;
    });
    if (StopSignals::Received() != 0)
        return 0;  // main says why the run ended
    if (BotFailed())
        return kBotFailed;  // the bot said what it could not find
    if (byLevels && bot_->levelsCompleted() < *options_.levels) {
        Debug::LogError("The bot completed " + std::to_string(bot_->levelsCompleted()) + " of " +
                        std::to_string(*options_.levels) + " levels in " +
                        std::to_string(static_cast<int>(seconds)) + " s of game time.");
        return kBotFailed;
    }
    return 0;
}

bool GameApp::BotFailed() const {
    return bot_ != nullptr && bot_->failed();
}

}  // namespace hh
