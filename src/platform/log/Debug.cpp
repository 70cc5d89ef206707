#include "platform/log/Debug.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace hh {
namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    bool console = true;
    int nextId = 1;
    std::map<int, Debug::Sink> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Debug::Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Debug::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.enabled)
        return;
    LogEntry entry{level, std::string(message)};
    if (s.console) {
        std::fprintf(stderr, "[%s] %s\n", ToString(level), entry.message.c_str());
    }
    for (auto& [id, sink] : s.sinks)
        sink(entry);
}

void Debug::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

bool Debug::IsEnabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Debug::SetConsole(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

int Debug::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

}  // namespace hh
