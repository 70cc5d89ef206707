#pragma once
// MainThread: which thread runs the game. The thread that creates a Scene becomes the main
// thread; any thread may ask whether it is the one, so code reached from other threads (the
// publisher's Java threads, background jobs) can refuse work that must touch the scene.

#include <thread>

namespace hh {

class MainThread {
public:
    // Marks the calling thread as the main thread (Scene's constructor does this).
    static void MarkCurrent();
    // True on the main thread; false on every thread before any scene was created.
    static bool IsCurrent();
    static std::thread::id Id();
};

}  // namespace hh
