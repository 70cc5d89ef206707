/*
 * Stamps each event with the clock's time and sends the line to one output stream, to a list in
 * memory, or to both. The functions share one state object and hold its mutex while they use it,
 * so lines from several threads do not mix. Output, recording and clock are set independently, and
 * a line written with neither output nor recording on is dropped.
 */
#include "platform/log/EventLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/log/Debug.h"

namespace hh {
namespace {

// Lets the owning pointer hold stdout as well as opened files: stdout belongs to the process and
// must stay open when the log lets go of it.
struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f != nullptr && f != stdout)
            std::fclose(f);
    }
};

struct EventLogState {
    std::mutex mutex;
    std::unique_ptr<std::FILE, FileCloser> file;
    std::string path;
    bool writeFailed = false;
    bool recording = false;
    std::vector<std::string> recorded;
    std::function<double()> now;
};

// Built on first use, so code that runs during static initialisation can already write events.
EventLogState& State() {
    static EventLogState state;
    return state;
}

}  // namespace

void EventLog::Write(std::string_view text) {
    EventLogState& s = State();
    std::string failure;
    {
        std::lock_guard lock(s.mutex);
        if (!s.file && !s.recording)
            return;
        char stamp[32];
        // The time is 0.00 until a clock is set. The clock runs with the mutex held, so it must
        // not call back into EventLog.
        std::snprintf(stamp, sizeof stamp, "%.2f ", s.now ? s.now() : 0.0);
        std::string line = stamp + std::string(text);
        // Flushing each line makes a full disk show up at the line that hit it.
        if (s.file && (std::fprintf(s.file.get(), "%s\n", line.c_str()) < 0 ||
                       std::fflush(s.file.get()) != 0)) {
            failure = "The event log '" + s.path + "' cannot be written (" + std::strerror(errno) +
                      "); it stops here.";
            // Later calls then find no file, so the error is reported once; recording goes on,
            // this line included.
            s.file.reset();
            s.writeFailed = true;
        }
        if (s.recording)
            s.recorded.push_back(std::move(line));
    }
    if (!failure.empty())
        Debug::LogError(failure);  // outside the lock: a log sink may write events
}

bool EventLog::WriteFailed() {
    std::lock_guard lock(State().mutex);
    return State().writeFailed;
}

bool EventLog::OpenFile(const std::string& path) {
    EventLogState& s = State();
    std::lock_guard lock(s.mutex);
    s.path = path == "-" ? "standard output" : path;
    s.writeFailed = false;
    if (path == "-") {
        s.file.reset(stdout);
        return true;
    }
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) {
        Debug::LogError("Cannot open the event log '" + path + "' for writing (" +
                        std::strerror(errno) + ").");
        return false;
    }
    s.file.reset(f);
    return true;
}

void EventLog::CloseFile() {
    std::lock_guard lock(State().mutex);
    State().file.reset();
}

void EventLog::StartRecording() {
    std::lock_guard lock(State().mutex);
    State().recording = true;
    State().recorded.clear();
}

// Hands out a copy taken under the lock, so later events do not change it.
std::vector<std::string> EventLog::Recorded() {
    std::lock_guard lock(State().mutex);
    return State().recorded;
}

void EventLog::StopRecording() {
    std::lock_guard lock(State().mutex);
    State().recording = false;
    State().recorded.clear();
}

void EventLog::SetClock(std::function<double()> now) {
    std::lock_guard lock(State().mutex);
    State().now = std::move(now);
}

}  // namespace hh
