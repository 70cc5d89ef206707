// The queues live in a shared block that outlives the component: a native thread that took the
// queues just before the dispatcher went away pushes into a block nobody drains, instead of
// into freed memory. Each queue has its own lock; a producer holds at most one lock at a time,
// and no work runs while a lock is held. Queue lengths are mirrored in atomics so the frame
// step can skip empty queues without locking.
//
// The dispatcher is a scene object, so only the main thread creates it. Work that another
// thread queues before it exists waits in a block of its own, which the first dispatcher
// takes over. The record of the dispatcher in use is never destroyed: the publisher's Java
// threads may call in while the process exits.

#include "sdk/native/Loom.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <iterator>
#include <mutex>
#include <thread>

#include "platform/data/Reflect.h"
#include "platform/log/Debug.h"
#include "platform/scene/CallbackGuard.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/ProcessLifetime.h"
#include "platform/scene/Scene.h"

namespace hh::Varno {

struct LoomQueues {
    using NoDelayedQueueItem = Loom::NoDelayedQueueItem;
    using DelayedQueueItem = Loom::DelayedQueueItem;

    std::mutex actionsLock;
    std::vector<NoDelayedQueueItem> _actions;
    std::atomic<size_t> actionsCount{0};

    std::mutex delayedLock;
    std::vector<DelayedQueueItem> _delayed;
    std::atomic<size_t> delayedCount{0};

    // The dispatcher's scene clock; written and read on the main thread only.
    const GameClock* clock = nullptr;
    // Game time of the last frame step, for delays asked for on other threads.
    std::atomic<float> now{0.f};
};

namespace {

// Set on the main thread before the session starts; read by the dispatcher's frame step.
Loom::FrameGate& Gate() {
    static Loom::FrameGate gate;
    return gate;
}

struct Dispatcher {
    std::mutex mutex;
    // The queues of the dispatcher in use; before the first one exists, the waiting block.
    std::shared_ptr<LoomQueues> queues = std::make_shared<LoomQueues>();
    bool owned = false;  // queues belong to a dispatcher
};

Dispatcher& TheDispatcher() {
    static ProcessLifetime<Dispatcher> dispatcher;
    return *dispatcher;
}

std::atomic<Loom*> g_current{nullptr};
std::atomic<bool> g_initialized{false};
std::atomic<int32_t> g_numThreads{0};

struct AsyncJobs {
    std::mutex mutex;
    std::vector<std::future<void>> running;

    void Add(std::future<void> job) {
        std::lock_guard lock(mutex);
        std::erase_if(running, [](const std::future<void>& f) {
            return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        running.push_back(std::move(job));
    }
};

std::shared_ptr<LoomQueues> CurrentQueues() {
    std::lock_guard lock(TheDispatcher().mutex);
    return TheDispatcher().queues;
}

// Destroyed at exit like any static: its futures join the jobs still running, so no background
// job outlives the process's statics.
AsyncJobs& Jobs() {
    static AsyncJobs jobs;
    return jobs;
}

Loom::AsyncLauncher& Launcher() {
    static ProcessLifetime<Loom::AsyncLauncher> launcher;
    return *launcher;
}

std::future<void> Launch(std::function<void()> job) {
    if (Launcher())
        return Launcher()(std::move(job));
    return std::async(std::launch::async, std::move(job));
}

}  // namespace

int32_t Loom::numThreads() {
    return g_numThreads.load();
}

bool Loom::initialized() {
    return g_initialized.load();
}

Loom::Loom() : queues_(std::make_shared<LoomQueues>()) {}

Loom::~Loom() {
    Release();
}

Loom* Loom::Current() {
    // Another thread never creates the dispatcher: that would touch the scene off the main
    // thread, and two threads asking at once could make two.
    if (!g_initialized.load() && MainThread::IsCurrent()) {
        g_initialized = true;
        GameObject& object = Scene::Current().CreateObject("Loom");
        object.AddComponent<Loom>();  // its Awake makes it the current dispatcher
        Scene::Current().DontDestroyOnLoad(object);
    }
    return g_current;
}

void Loom::Awake() {
    Dispatcher& dispatcher = TheDispatcher();
    {
        std::lock_guard lock(dispatcher.mutex);
        // The first dispatcher takes over the block where other threads queued work before it
        // existed; a thread that holds the block still pushes into the drained one.
        if (dispatcher.queues && !dispatcher.owned)
            queues_ = dispatcher.queues;
        queues_->clock = &scene().clock();
        queues_->now = static_cast<float>(scene().clock().time);
        dispatcher.queues = queues_;
        dispatcher.owned = true;
    }
    g_current = this;
    g_initialized = true;
}

void Loom::OnDisable() {
    Release();
}

void Loom::Release() {
    Loom* self = this;
    g_current.compare_exchange_strong(self, nullptr);
    std::lock_guard lock(TheDispatcher().mutex);
    if (TheDispatcher().queues == queues_)
        TheDispatcher().queues.reset();
}

void Loom::QueueOnMainThread(Action action, std::any param) {
    QueueOnMainThread(std::move(action), std::move(param), 0.f);
}

void Loom::QueueOnMainThread(Action action, std::any param, float delay) {
    if (!g_initialized.load())
        Current();  // creates the dispatcher on the main thread only
    std::shared_ptr<LoomQueues> queues = CurrentQueues();
    if (!queues) {
        Debug::LogError("Loom: no dispatcher is running; the queued work is dropped.");
        return;
    }
    if (delay == 0.f) {
        std::lock_guard lock(queues->actionsLock);
        queues->_actions.push_back({std::move(action), std::move(param)});
        queues->actionsCount = queues->_actions.size();
        return;
    }
    bool onMainThread = MainThread::IsCurrent() && queues->clock != nullptr;
    float now = onMainThread ? static_cast<float>(queues->clock->time) : queues->now.load();
    std::lock_guard lock(queues->delayedLock);
    queues->_delayed.push_back({now + delay, std::move(action), std::move(param)});
    queues->delayedCount = queues->_delayed.size();
}

void Loom::RunAsync(std::function<void()> action) {
    Current();
    // Take a place only while one is free, so no more than maxThreads ever run.
    int32_t running = g_numThreads.load();
    while (true) {
        if (running >= maxThreads) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            running = g_numThreads.load();
        } else if (g_numThreads.compare_exchange_weak(running, running + 1)) {
            break;
        }
    }
    std::future<void> job;
    try {
        job = Launch([action = std::move(action)] {
            try {
                action();
            } catch (...) {
                // A failing background job must not take the process down.
            }
            --g_numThreads;
        });
    } catch (...) {
        // No thread could be started: give the place back, or it stays taken for good.
        --g_numThreads;
        throw;
    }
    Jobs().Add(std::move(job));
}

Loom::AsyncLauncher Loom::SetAsyncLauncher(AsyncLauncher launcher) {
    return std::exchange(Launcher(), std::move(launcher));
}

void Loom::Update() {
    queues_->now = static_cast<float>(scene().clock().time);
    RunActions();
    RunDelayed();
}

void Loom::SetFrameGate(FrameGate gate) {
    Gate() = std::move(gate);
}

void Loom::RunActions() {
    const FrameGate& gate = Gate();
    if (queues_->actionsCount.load() == 0 && !gate)
        return;
    {
        std::lock_guard lock(queues_->actionsLock);
        std::vector<NoDelayedQueueItem>& waiting = queues_->_actions;
        const size_t taken = gate ? std::min(gate(waiting.size()), waiting.size()) : waiting.size();
        _currentActions.clear();
        _currentActions.assign(std::make_move_iterator(waiting.begin()),
                               std::make_move_iterator(waiting.begin() + taken));
        waiting.erase(waiting.begin(), waiting.begin() + taken);
        queues_->actionsCount = waiting.size();
    }
    for (NoDelayedQueueItem& item : _currentActions)
        GuardedCall("Loom", [&] { item.action(item.param); });
    _currentActions.clear();
}

void Loom::RunDelayed() {
    if (queues_->delayedCount.load() == 0)
        return;
    float now = queues_->now.load();
    {
        std::lock_guard lock(queues_->delayedLock);
        std::vector<DelayedQueueItem>& delayed = queues_->_delayed;
        // Waiting items first, due ones after, each group in queue order.
        auto firstDue = std::stable_partition(delayed.begin(), delayed.end(),
                                              [now](const auto& item) { return item.time > now; });
        _currentDelayed.assign(std::make_move_iterator(firstDue),
                               std::make_move_iterator(delayed.end()));
        delayed.erase(firstDue, delayed.end());
        queues_->delayedCount = delayed.size();
    }
    for (DelayedQueueItem& item : _currentDelayed)
        GuardedCall("Loom", [&] { item.action(item.param); });
    _currentDelayed.clear();
}

}  // namespace hh::Varno

HH_REGISTER_COMPONENT(hh::Varno::Loom);
