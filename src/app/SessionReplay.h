#pragma once
// Plays a recorded session (--replay FILE) headless, as fast as the machine goes: the save
// starts with the recorded rows, every frame gets its recorded step, the input events queued
// before it and as many publisher answers as the recorded run took in it. The event log and
// the final save are then the recorded run's, byte for byte; the replay checks the hashes the
// recording ends with and says whether they match.
//
// A recording made by another build plays on (with one line saying so): a rule that changed
// shows as a mismatch at the end. A damaged or hostile file is refused with one line naming
// the file and the line, before anything runs.

#include "app/CommandLine.h"

namespace hh {

struct SessionRecord;

class SessionReplay {
public:
    // Exit codes: 0 the replay matches, kDiffers it does not, 1 it could not run.
    static constexpr int kDiffers = 4;

    static int Run(const CommandLine& options);
    // The flags of a run that a recording keeps (and a replay takes back), as arguments.
    static std::vector<std::string> RecordedFlags(const CommandLine& options);
};

}  // namespace hh
