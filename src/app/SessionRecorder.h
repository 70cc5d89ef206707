#pragma once
// Records the running session into a SessionRecord as it plays: each frame's step at the start
// of its input phase, the input events queued before it, and the publisher answers the main
// thread takes in it. Lives in the scene as a system that runs before the input system.
//
// --record FILE writes the whole run when it ends; a window run keeps recording in memory
// anyway (about 40 bytes a frame; at most kMaxFrames, three hours at 60 frames a second), so a
// moment seen in play can be saved afterwards with F9 (see DesktopRunner).

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SessionRecord.h"
#include "platform/scene/SceneSystem.h"

namespace hh {

class Scene;

class SessionRecorder : public SceneSystem {
public:
    static constexpr std::size_t kMaxFrames = 3 * 3600 * 60;

    // Starts recording scene: its input and the publisher answers. record holds what is known
    // before play: build, seed, flags and the save's first rows. The caller starts the event
    // log's recording (EventLog::StartRecording) before the game loads, as a replay does.
    SessionRecorder(Scene& scene, SessionRecord record);
    ~SessionRecorder() override;

    int Order() const override { return SystemOrder::kInput - 1; }
    void OnPhase(FramePhase phase, Scene& scene) override;

    // The session so far, with the hashes of the event log and of the save as they are now.
    SessionRecord Snapshot() const;
    // Writes the session so far to path; false with the reason in error.
    bool WriteTo(const std::string& path, std::string& error) const;
    // F9 in a window: the session so far into the sessions folder beside the save, with a line
    // saying where (or why it could not be written).
    void SaveForLater() const;

    // What a recording knows before play, taken from options (a window run without a seed
    // gets one here, so the recording can name it): build, seed, the flags that shape play
    // and the save's rows as they are now. Starts the event log's recording.
    static SessionRecord Begin(CommandLine& options);
    bool full() const { return full_; }

private:
    Scene& scene_;
    SessionRecord record_;
    std::vector<InputSystem::Event> pending_;  // queued since the last frame began
    bool full_ = false;
};

}  // namespace hh
