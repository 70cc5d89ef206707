/*
 * Opens the file, creating it only when missing, and tries once, without waiting, for the lock.
 * The descriptor stays open only while the lock is held.
 */
#include "platform/prefs/SaveFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace hh {

SaveFileLock::SaveFileLock(const std::filesystem::path& file) {
    fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0 && errno == ENOENT)
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    // errno is read before close, which may change it.
    state_ = errno == EWOULDBLOCK ? State::InUse : State::Unlocked;
    ::close(fd_);
    fd_ = -1;
}

SaveFileLock::~SaveFileLock() {
    if (fd_ >= 0)
        ::close(fd_);  // closing releases the lock
}

}  // namespace hh
