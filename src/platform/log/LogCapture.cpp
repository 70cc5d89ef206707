/*
 * Registers a sink for the object's lifetime and copies each entry it receives into a list that
 * the queries search. The mutex guards that list, because sinks run on whichever thread logs.
 */
#include "platform/log/LogCapture.h"

#include <algorithm>

namespace hh {

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
    if (quiet_)
        Debug::SetConsole(false);
    sinkId_ = Debug::AddSink([this](const LogEntry& e) {
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    });
}

// The sink holds a pointer to this object, so it is removed before the members are destroyed.
LogCapture::~LogCapture() {
    Debug::RemoveSink(sinkId_);
    if (quiet_)
        Debug::SetConsole(true);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

// The match is case-sensitive; an empty text matches as soon as one entry exists.
bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& e) { return e.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace hh
