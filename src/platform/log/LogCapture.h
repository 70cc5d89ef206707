#pragma once
// Collects every log entry written while it lives; tests read what the game logged.

#include <mutex>
#include <string_view>
#include <vector>

#include "platform/log/Debug.h"

namespace hh {

class LogCapture {
public:
    // quiet: also silence the console while capturing.
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    bool Contains(std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    int sinkId_ = 0;
    bool quiet_;
};

}  // namespace hh
