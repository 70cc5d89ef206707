#pragma once
// One run of the game: the services the command line chooses (save file, event log, audio,
// random seed), the loaded scene, and the loop that drives it.

#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace hh {

class BotPlayer;
class JvmPublisher;
class LoadWorkers;
class Scene;
namespace Varno {
class VRNNativeInterfaceSimulated;
}

class GameApp {
public:
    explicit GameApp(CommandLine options);
    ~GameApp();
    // Ends the run: the scene goes, the publisher stops, the save and the event log are
    // closed. The destructor does it too.
    void Close();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Sets up the services and loads the scene. False (with error set) when the scene does
    // not load or the publisher cannot be reached; nothing runs then. `alongside`, when given,
    // runs on this thread while the scene loads on another (the window opens meanwhile; it
    // must not touch the scene or the services); Load returns when both are done.
    bool Load(std::string& error, const std::function<void()>& alongside = {});
    // After a Load with `alongside`, the loads that drawing needs after the first frame go on
    // in the background: call this before the second frame (it waits for them, then gets the
    // sounds ready to play; a Load without `alongside` has done that already).
    void FinishLoading();
    // Runs headless with fixed 1/60 s frames until --seconds of game time have passed, or with
    // the bot and --levels until that many levels are paid out, or until a SIGINT or SIGTERM
    // (StopSignals) ends the frame. kBotFailed when the bot could not play (something it needs
    // is missing) or did not finish the levels in time.
    int RunHeadless();
    static constexpr int kBotFailed = 3;
    // The bot stopped because something it needs is not in the scene (it logged what).
    bool BotFailed() const;

    // --free-camera: the main camera leaves the game's virtual cameras for mouse look and
    // W/A/S/D. False (with a warning) when the scene has no main camera with a brain.
    static bool UseFreeCamera(Scene& scene);

    Scene& scene() { return *scene_; }
    const CommandLine& options() const { return options_; }

    // The simulated publisher (desktop and headless builds).
    Varno::VRNNativeInterfaceSimulated* publisher() { return publisher_; }
    // Waits until the publisher has answered every request made so far.
    void SettlePublisher();

private:
    void OpenAudio();
    bool SetUpServices(std::string& error);
    bool InstallAssetsPackage(std::string& error);
    bool LoadScene(std::string& error);
    void PrepareSounds();
    void InstallPublisher();
    bool InstallJvmPublisher(std::string& error);

    CommandLine options_;
    std::unique_ptr<Scene> scene_;
    Varno::VRNNativeInterfaceSimulated* publisher_ = nullptr;
    JvmPublisher* jvmPublisher_ = nullptr;  // --publisher jvm
    BotPlayer* bot_ = nullptr;
    std::unique_ptr<LoadWorkers> workers_;  // while a load runs alongside something else
    bool soundsPrepared_ = false;
};

}  // namespace hh
