/*
 * Plays a record through a newly built game and tells whether it ended the same way. Run loads the
 * record, turns its flags back into options, and writes the recorded rows into a new save before
 * the game loads. Each frame then gets its input, a settled publisher and its step, while the
 * frame gate holds the answers to the recorded number. The exit code comes from comparing the
 * hashes of the log and the save. RecordedFlags and ReplayOptions are two halves of one agreement:
 * a flag added to the first must be accepted by the second.
 */
#include "app/SessionReplay.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/GameApp.h"
#include "app/SessionRecord.h"
#include "platform/input/InputSystem.h"
#include "platform/log/EventLog.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqliteKeyValueStore.h"
#include "platform/scene/Scene.h"
#include "sdk/native/Loom.h"

namespace hh {
namespace fs = std::filesystem;
namespace {

int Fail(const std::string& what) {
    std::fprintf(stderr, "haunthide: %s\n", what.c_str());
    return 1;
}

// The replay's own options: the recorded flags, headless, the given outputs.
std::optional<CommandLine> ReplayOptions(const SessionRecord& record, const CommandLine& given,
                                         std::string& error) {
    std::vector<std::string> args{"--headless"};
    for (const auto& [name, value] : record.flags) {
        // The flags come from a file, so they are checked by name before the parser sees them. One
        // such as --record would otherwise take effect in the replay.
        if (name != "--ads" && name != "--window" && name != "--safe-area" && name != "--scene") {
            error = "it names a flag this build does not replay: " + name;
            return std::nullopt;
        }
        args.push_back(name);
        args.push_back(value);
    }
    std::optional<CommandLine> options = CommandLine::Parse(args, error);
    if (!options)
        return std::nullopt;
    // Set after parsing, because these do not travel as flags: the seed has its own place in the
    // record, and the paths belong to this run.
    options->seed = record.seed;
    options->eventsPath = given.eventsPath;
    options->savePath = given.savePath;
    options->assetsPackage = given.assetsPackage;
    return options;
}

// A new save holding the recorded rows, at path; none when the path is taken.
bool WriteStartingSave(const std::string& path, const SessionRecord& record, std::string& error) {
    std::error_code ec;
    // Rows already in a save would mix with the recorded ones and change the run, and a player's
    // own save would be overwritten.
    if (fs::exists(path, ec)) {
        error = "the replay writes a new save, and '" + path + "' exists";
        return false;
    }
    SqliteKeyValueStore store(path);
    for (const auto& [key, value] : record.rows)
        store.Set(key, value);
    // The game opens this file next and must find the rows in it.
    store.Flush();
    return true;
}

// The process id keeps replays running at the same time apart: process 4242 uses
// haunthide-replay-4242.db.
std::string TempSavePath() {
    return (fs::temp_directory_path() / ("haunthide-replay-" + std::to_string(::getpid()) + ".db"))
        .string();
}

void RemoveSave(const std::string& path) {
    std::error_code ec;
    // SQLite can leave these files beside the database. One that is not there is no error.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(path + suffix, ec);
}

}  // namespace

std::vector<std::string> SessionReplay::RecordedFlags(const CommandLine& options) {
    // Names and values alternate, because Begin pairs them two by two and ReplayOptions hands them
    // to the parser in that order.
    std::vector<std::string> flags{
        "--ads", options.ads, "--window",
        std::to_string(options.windowWidth) + "x" + std::to_string(options.windowHeight)};
    const ScreenInsets& s = options.safeArea;
    if (s.top || s.bottom || s.left || s.right) {
        flags.push_back("--safe-area");
        flags.push_back(std::to_string(s.top) + "," + std::to_string(s.bottom) + "," +
                        std::to_string(s.left) + "," + std::to_string(s.right));
    }
    if (!options.scenePath.empty()) {
        flags.push_back("--scene");
        flags.push_back(options.scenePath);
    }
    return flags;
}

int SessionReplay::Run(const CommandLine& given) {
    std::string error;
    std::optional<SessionRecord> record = SessionRecord::Load(given.replayPath, error);
    if (!record)
        return Fail(error);
    if (record->build != SessionBuildId())
        std::printf(
            "haunthide: %s was recorded by build %s; this is build %s: playing on, a "
            "changed rule shows as a mismatch at the end\n",
            given.replayPath.c_str(), record->build.c_str(), SessionBuildId());
    std::optional<CommandLine> options = ReplayOptions(*record, given, error);
    if (!options)
        return Fail(given.replayPath + ": " + error);
    // Only a save made up here is removed at the end; one the caller named stays.
    const bool tempSave = options->savePath.empty();
    if (tempSave)
        options->savePath = TempSavePath();
    if (!WriteStartingSave(options->savePath, *record, error))
        return Fail(error);

    int rc = 0;
    {
        // Starts before loading, as in a recorded run, so lines logged while loading count in both
        // hashes.
        EventLog::StartRecording();
        GameApp app(*options);
        if (!app.Load(error)) {
            if (tempSave)
                RemoveSave(options->savePath);
            return Fail(error);
        }
        Scene& scene = app.scene();
        InputSystem& input = scene.System<InputSystem>();
        // The gate reads the current frame through this pointer. Until the first frame is set it
        // lets no answer through.
        const SessionRecord::Frame* frame = nullptr;
        long long partedAt = -1;
        Varno::Loom::SetFrameGate([&](size_t waiting) {
            const size_t due = frame ? frame->answers : 0;
            // With 2 answers due and 3 waiting, 2 run and the third waits for a later frame. With
            // 1 waiting, that one runs and the frame is noted; only the first such frame is kept,
            // since later differences may follow from it.
            if (waiting < due && partedAt < 0)
                partedAt = scene.clock().frameCount;
            return std::min(waiting, due);
        });
        for (const SessionRecord::Frame& f : record->frames) {
            frame = &f;
            for (const InputSystem::Event& e : f.events)
                input.Queue(e);
            // Comes before the step, so that the answers this frame is due are waiting when the
            // gate is asked.
            app.SettlePublisher();
            scene.Frame(f.dt);
        }
        // The gate refers to local variables, so it must go before they do.
        Varno::Loom::SetFrameGate(nullptr);
        // Both hashes are taken with the game still loaded and before the log stops recording, as
        // Snapshot takes them.
        const bool logSame = SessionRecord::HashLog(EventLog::Recorded()) == record->logHash;
        const bool saveSame =
            SessionRecord::HashRows(PlayerPrefs::Store().Rows()) == record->saveHash;
        EventLog::StopRecording();
        std::printf("haunthide: replayed %zu frames (%.2f s of game time) of %s: %s\n",
                    record->frames.size(), scene.clock().time, given.replayPath.c_str(),
                    logSame && saveSame     ? "the event log and the save match the recording"
                    : !logSame && !saveSame ? "the event log and the save differ from the recording"
                    : !logSame ? "the event log differs from the recording (the save matches)"
                               : "the save differs from the recording (the event log matches)");
        if (partedAt >= 0)
            std::printf(
                "haunthide: the replay parted from the recording at frame %lld: a "
                "publisher answer the recording took had not come\n",
                partedAt);
        // An answer that came late does not fail the replay by itself; the hashes decide.
        rc = logSame && saveSame ? 0 : kDiffers;
    }
    // The block above has ended and the game with it, so the save is no longer in use.
    if (tempSave)
        RemoveSave(options->savePath);
    return rc;
}

}  // namespace hh
