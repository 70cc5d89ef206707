#pragma once
// Loom: moves work from other threads (the native SDK's callbacks, background jobs) to the main
// thread. Work queued from any thread runs on the main thread in the dispatcher's frame step:
// immediate work at the next frame, delayed work at the first frame whose game time has
// reached the due time. Work queued while a batch runs waits for the next frame.
//
// There is one dispatcher. Current() creates it on first use on the main thread, as the scene
// object "Loom" kept across loads; on any other thread Current() never creates it. Work that
// other threads queue before the dispatcher exists waits and runs at its first frame. Once the
// dispatcher is disabled, queued work is dropped with an error line and no new dispatcher is
// made.

#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace hh::Varno {

struct LoomQueues;

class Loom : public Component {
public:
    using Action = std::function<void(const std::any& param)>;

    struct NoDelayedQueueItem {
        Action action;
        std::any param;
    };
    struct DelayedQueueItem {
        float time = 0.f;  // game time (seconds) at which the work becomes due
        Action action;
        std::any param;
    };

    // Most background jobs of RunAsync that run at once.
    static constexpr int32_t maxThreads = 8;
    // Background jobs running now.
    static int32_t numThreads();
    // A dispatcher was created or placed in the scene.
    static bool initialized();

    Loom();
    ~Loom() override;

    // The dispatcher in use; created on demand when called on the main thread. Null on other
    // threads before the main thread made it, and after it was disabled.
    static Loom* Current();

    // Any thread. Runs action(param) on the main thread at the next frame.
    static void QueueOnMainThread(Action action, std::any param);
    // Any thread. delay in seconds of game time; 0 means the next frame.
    static void QueueOnMainThread(Action action, std::any param, float delay);

    // Runs action on a background thread, at most maxThreads at once: while all places are
    // taken the caller waits in 100 ms steps. Whatever the action throws is swallowed. When no
    // thread can be started, the place is given back and the launcher's error is rethrown.
    static void RunAsync(std::function<void()> action);

    // How RunAsync starts a job (empty: std::async). Returns the previous one; for tests.
    using AsyncLauncher = std::function<std::future<void>(std::function<void()> job)>;
    static AsyncLauncher SetAsyncLauncher(AsyncLauncher launcher);

    // Decides how many of the immediate actions waiting at a frame step run in it (the oldest
    // first; the rest wait for the next step): a session recording notes what ran, its replay
    // runs the same number at the same frame, however early the answers came. Null: all.
    using FrameGate = std::function<size_t(size_t waiting)>;
    static void SetFrameGate(FrameGate gate);

    static void VarnoGamesInit() {}

    static void Reflect(auto& /*r*/) {}

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Release();
    void RunActions();
    void RunDelayed();

    std::shared_ptr<LoomQueues> queues_;
    // The batch taken out of the queues in this frame; main thread only.
    std::vector<NoDelayedQueueItem> _currentActions;
    std::vector<DelayedQueueItem> _currentDelayed;
};

}  // namespace hh::Varno
