/*
 * Turns SIGINT and SIGTERM into a number the run can poll: the handler only stores it, and
 * Received reads it back.
 */
#include "app/StopSignals.h"

#include <atomic>
#include <csignal>

namespace hh {
namespace {

std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler must not lock");

// A handler may interrupt any code, even in the middle of an allocation, so it does nothing beyond
// this store.
extern "C" void AskToStop(int signal) {
    received.store(signal);
}

}  // namespace

void StopSignals::Install() {
    struct sigaction action = {};
    action.sa_handler = AskToStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the second signal ends the process
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignals::Received() {
    return received.load();
}

const char* StopSignals::Name(int signal) {
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal";
}

}  // namespace hh
