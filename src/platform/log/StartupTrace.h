#pragma once
// --trace-startup: one line on standard error at each step of the start, with the time since
// the program's static data was set up, so a slow start shows where its time goes. Off by
// default; marks cost nothing then. Safe to call from any thread.

#include <string_view>

namespace hh {

class StartupTrace {
public:
    // Turning it on writes "startup: 0 ms is unix time <seconds> s", so a script that knows
    // when it launched the program can add the time before the program's static data.
    static void Enable(bool enabled);
    static bool IsEnabled();
    // Writes "startup: <ms> ms <what>" when enabled.
    static void Mark(std::string_view what);
    // Milliseconds since the program's static data was set up.
    static double Milliseconds();
};

}  // namespace hh
