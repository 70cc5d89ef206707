#pragma once
// The engine's log: three levels, a switch, and sinks that tests and the app can attach.

#include <functional>
#include <string>
#include <string_view>

namespace hh {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Debug {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // When off, nothing reaches the sinks or the console.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // The console (standard error) is on by default; tests usually turn it off.
    static void SetConsole(bool enabled);

    // Returns an id for RemoveSink. Sinks run on the calling thread, under the log's lock.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

const char* ToString(LogLevel level);

}  // namespace hh
