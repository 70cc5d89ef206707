#pragma once
// The game as the app starts it, for benchmarks: the real scene loaded from the assets, every
// asset it asks for by name, the navmesh (baked tiles when they match), the bot, the silent audio
// backend, an in-memory save and the simulated publisher answering on the game's own thread.

#include <functional>
#include <memory>

namespace hh {
class BotPlayer;
class Scene;
namespace Varno {
class VRNNativeInterfaceSimulated;
}
}  // namespace hh

namespace hh::bench {

constexpr double kFrameDelta = 1.0 / 60.0;

// Owns the scene; the services it installed are reset when it goes.
struct GameRun {
    std::unique_ptr<Scene> scene;
    Varno::VRNNativeInterfaceSimulated* publisher = nullptr;
    BotPlayer* bot = nullptr;

    GameRun();
    GameRun(GameRun&&) noexcept;
    GameRun& operator=(GameRun&&) = delete;
    ~GameRun();
};

struct GameStartSettings {
    int levelId = 1;  // the saved level counter: 3 starts with a race
    unsigned seed = 7;
    bool bot = true;  // without it the game waits on the home screen
};

// Everything the app does before its first frame, without that frame. Throws when the scene
// does not load.
GameRun LoadGame(const GameStartSettings& settings = {});
// One frame of 1/60 s after the publisher has answered.
void StepFrame(GameRun& run);
// Steps until `done` holds or the game clock passes capSeconds; false on the cap.
bool StepUntil(GameRun& run, const std::function<bool()>& done, double capSeconds);

}  // namespace hh::bench
