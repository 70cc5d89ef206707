#pragma once
// StopSignals: SIGINT and SIGTERM in a run without a window (headless, screenshot). The first
// one asks the run to stop at the end of the frame it is in, so the save is closed the way any
// run ends; a second one ends the process at once, as it would have without us. A window run
// leaves both to SDL, which turns them into a request to close the window.

namespace hh {

class StopSignals {
public:
    // Before the run starts (and before SDL starts, which keeps handlers it finds).
    static void Install();
    // The signal that asked to stop (SIGINT or SIGTERM), or 0.
    static int Received();
    // "SIGINT" or "SIGTERM".
    static const char* Name(int signal);
};

}  // namespace hh
