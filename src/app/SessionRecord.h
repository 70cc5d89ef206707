#pragma once
// A recorded session: everything a run reads from outside that can change it, so that playing
// it back gives the same run, byte for byte (the same event log, the same save). Written by
// --record, played by --replay (SessionReplay).
//
// What is kept: the build that made it, the seed, the flags that shape play, the save's rows at
// the start, and per frame its time step, the input events queued before it (touches, keys,
// focus lost as a release of everything), and how many publisher answers the main thread took
// in it. At the end: hashes of the event log and of the final save, which a replay checks.
//
// The file is text, one item per line, so a diff shows where two recordings part:
//   haunthide-session 1
//   build <id>                    seed <n>                  flag <name> <value>
//   row <key> i <int> | f <float bits in hex> | s <text>
// Texts (the build, flag values, keys, strings) are one word each: printable ASCII as it is,
// any other byte as %XX, the empty text as "-".
//   frames
//   D|M|U <pointer> <x> <y>    a pointer down, move or up queued before the next frame
//   C <pointer>                a pointer cancelled; K|k <key> a key down or up; R everything
//                              released (the window lost the focus)
//   l <n>                      publisher answers taken in the next frame
//   u <microseconds>           sets the step and runs a frame; d <seconds> when the step is not
//                              a whole number of microseconds
//   f [n]                      runs n frames (default 1) of the step set last
//   end <frames> log <hash> save <hash>
// Frames without events collapse into one line per stretch, so a fixed-step session costs
// little more than its events, and a window run about 8 bytes a frame.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/prefs/KeyValueStore.h"

namespace hh {

struct SessionRecord {
    static constexpr int kVersion = 1;
    // More frames are refused: no real session comes near (files are read up to 64 MB).
    static constexpr std::size_t kMaxFrames = 50'000'000;

    struct Frame {
        double dt = 1.0 / 60.0;
        std::vector<InputSystem::Event> events;  // queued before the frame
        std::uint32_t answers = 0;               // publisher answers taken in it
    };

    std::string build;
    std::uint32_t seed = 0;
    std::vector<std::pair<std::string, std::string>> flags;  // name, value; in file order
    std::vector<std::pair<std::string, PrefValue>> rows;
    std::vector<Frame> frames;
    std::uint64_t logHash = 0;
    std::uint64_t saveHash = 0;

    std::optional<std::string> Flag(const std::string& name) const;

    std::string Write() const;
    // The record in text, or none with error naming the source and the line:
    // "session.rec: line 12: unknown input kind 'z'".
    static std::optional<SessionRecord> Parse(const std::string& text, const std::string& source,
                                              std::string& error);
    // Parse of a whole file (a regular file within the asset readers' size limit).
    static std::optional<SessionRecord> Load(const std::string& path, std::string& error);

    // The hashes a replay compares: 64-bit FNV-1a of the log's lines and of the rows.
    static std::uint64_t HashLog(const std::vector<std::string>& lines);
    static std::uint64_t HashRows(const std::vector<std::pair<std::string, PrefValue>>& rows);
};

// The build this program is: its source revision and compiler, as recordings name it.
const char* SessionBuildId();

}  // namespace hh
