/*
 * Keeps the id of the thread last marked as main in one atomic that other threads can read.
 */
#include "platform/scene/MainThread.h"

#include <atomic>

namespace hh {
namespace {

std::atomic<std::thread::id> g_mainThread{};

}  // namespace

void MainThread::MarkCurrent() {
    g_mainThread.store(std::this_thread::get_id());
}

bool MainThread::IsCurrent() {
    std::thread::id main = g_mainThread.load();
    // A default id means no thread was marked.
    return main != std::thread::id() && main == std::this_thread::get_id();
}

std::thread::id MainThread::Id() {
    return g_mainThread.load();
}

}  // namespace hh
