/*
 * Keeps a running session in memory and turns it into a record on request. Begin runs before the
 * game loads and takes down what play starts from; the constructor then hooks into the input
 * system and the publisher's gate, and OnPhase opens a new frame at each input phase. Input
 * gathers in pending_ until a frame takes it, while answers are added to the frame opened last.
 * Writing works on a copy, so a session can be saved in the middle and go on recording.
 */
#include "app/SessionRecorder.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>

#include "app/SessionReplay.h"
#include "platform/log/Debug.h"
#include "platform/log/EventLog.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqliteKeyValueStore.h"
#include "platform/scene/Scene.h"
#include "sdk/native/Loom.h"

namespace hh {

SessionRecorder::SessionRecorder(Scene& scene, SessionRecord record)
    : scene_(scene), record_(std::move(record)) {
    scene_.System<InputSystem>().SetObserver(
        [this](const InputSystem::Event& e) { pending_.push_back(e); });
    // Every answer waiting at a frame step runs, as without a recording; the count is noted.
    Varno::Loom::SetFrameGate([this](size_t waiting) {
        // Answers that come before the first input phase have no frame to belong to. Once the
        // limit is reached, counting on would charge the last kept frame with answers of frames
        // that were dropped.
        if (!record_.frames.empty() && !full_)
            record_.frames.back().answers += static_cast<std::uint32_t>(waiting);
        return waiting;
    });
}

SessionRecorder::~SessionRecorder() {
    // Both hooks hold this, so they must be taken back before the recorder is destroyed.
    Varno::Loom::SetFrameGate(nullptr);
    if (InputSystem* input = scene_.FindSystem<InputSystem>())
        input->SetObserver(nullptr);
}

void SessionRecorder::OnPhase(FramePhase phase, Scene& scene) {
    if (phase != FramePhase::Input || full_)
        return;
    if (record_.frames.size() >= kMaxFrames) {
        full_ = true;
        Debug::LogWarning("Session recording: the session passed " + std::to_string(kMaxFrames) +
                          " frames; later frames are not kept");
        return;
    }
    // The count starts at 0; the gate raises it when answers are taken.
    record_.frames.push_back(SessionRecord::Frame{scene.clock().deltaTime, std::move(pending_), 0});
    // A moved-from vector may hold anything, so it is emptied before new events arrive.
    pending_.clear();
}

SessionRecord SessionRecorder::Begin(CommandLine& options) {
    if (!options.seed) {
        std::random_device device;
        // The seed goes into options as well, so the game built from them plays with the seed the
        // record names. The mask keeps it within 0 to 2147483647.
        options.seed = device() & 0x7fffffffu;
    }
    SessionRecord record;
    record.build = SessionBuildId();
    record.seed = *options.seed;
    const std::vector<std::string> flags = SessionReplay::RecordedFlags(options);
    for (size_t i = 0; i + 1 < flags.size(); i += 2)
        record.flags.emplace_back(flags[i], flags[i + 1]);
    {
        // The rows as the game will read them; the store lets go of the file at once.
        SqliteKeyValueStore save(options.savePath.empty() ? DefaultSavePath() : options.savePath);
        record.rows = save.Rows();
    }
    EventLog::StartRecording();
    return record;
}

void SessionRecorder::SaveForLater() const {
    namespace fs = std::filesystem;
    // A folder that cannot be made is not reported here: opening the file in WriteTo then fails
    // and gives the reason.
    std::error_code ec;
    const fs::path folder = fs::path(DefaultSavePath()).parent_path() / "sessions";
    fs::create_directories(folder, ec);
    const fs::path file = folder / ("session-" + std::to_string(std::time(nullptr)) + ".rec");
    std::string error;
    if (WriteTo(file.string(), error))
        std::printf("haunthide: the session so far is in %s (play it with --replay %s)\n",
                    file.c_str(), file.c_str());
    else
        std::fprintf(stderr, "haunthide: %s\n", error.c_str());
}

SessionRecord SessionRecorder::Snapshot() const {
    SessionRecord out = record_;
    out.logHash = SessionRecord::HashLog(EventLog::Recorded());
    out.saveHash = SessionRecord::HashRows(PlayerPrefs::Store().Rows());
    return out;
}

bool SessionRecorder::WriteTo(const std::string& path, std::string& error) const {
    const std::string text = Snapshot().Write();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        error = "cannot write the recording to '" + path + "'";
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Buffered bytes may reach the disk only on closing, so a full disk can show here first.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        error = "the recording '" + path + "' was not written whole (disk full?)";
        return false;
    }
    return true;
}

}  // namespace hh
