#pragma once
// An exclusive lock on a save file, held for as long as the object lives, so two copies of
// the game never write one save at once. The lock is advisory (flock) on the file itself,
// which it creates empty when missing; SQLite's own locks are not affected.

#include <filesystem>

namespace hh {

class SaveFileLock {
public:
    enum class State {
        Held,      // this process holds the lock
        InUse,     // another process (or another store of this one) holds it
        Unlocked,  // the file could not be opened; nothing is held
    };

    explicit SaveFileLock(const std::filesystem::path& file);
    ~SaveFileLock();
    SaveFileLock(const SaveFileLock&) = delete;
    SaveFileLock& operator=(const SaveFileLock&) = delete;

    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unlocked;
};

}  // namespace hh
