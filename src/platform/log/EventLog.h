#pragma once
// The run's event log: one line per game event ("12.50 stage HideStage Hide",
// "3.00 gold +300 = 300") in a stable text form, for the --events flag, tests and the bot.
// Lines carry the game time with two decimals, read from the clock set by SetClock.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hh {

class EventLog {
public:
    // Writes "<time> <text>" to every open output. Cheap when nothing is listening.
    static void Write(std::string_view text);

    // Outputs: a file path, or "-" for standard output. Returns false if it cannot open. A
    // line that cannot be written (a full disk) closes the output with one error line.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    // A line could not be written to the output since it was opened.
    static bool WriteFailed();
    // Keeps lines in memory for tests (cleared by StopRecording).
    static void StartRecording();
    static std::vector<std::string> Recorded();
    static void StopRecording();

    // Where game time comes from; every Scene points it at the current scene's clock.
    static void SetClock(std::function<double()> now);
};

}  // namespace hh
