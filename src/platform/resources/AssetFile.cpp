/*
 * Loads a whole regular file into memory, or says why it cannot. Load opens the file, checks type
 * and size on the open descriptor, then has ReadAll fill a string of exactly that size; Read wraps
 * Load for callers that want just the bytes and an error text.
 */
#include "platform/resources/AssetFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hh {
namespace fs = std::filesystem;
namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        // A failed open leaves a negative descriptor, which must not be closed.
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The whole of an open regular file of the given size.
bool ReadAll(int fd, std::string& bytes) {
    // The string's size is the number of bytes wanted, and short reads continue where the last one
    // stopped. A read interrupted by a signal is retried. End of file before the string is full,
    // as when the file shrank after its size was taken, counts as failure; an empty file succeeds
    // without reading.
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

}  // namespace

std::optional<std::string> AssetFile::Read(const fs::path& file, std::string& error,
                                           std::uintmax_t maxBytes) {
    AssetRead read = Load(file, maxBytes);
    // On success error keeps whatever the caller had in it.
    if (!read)
        error = std::move(read.error);
    return std::move(read.bytes);
}

AssetRead AssetFile::Load(const fs::path& file, std::uintmax_t maxBytes) {
    // Opened without waiting, and checked on the open file itself: a pipe put in its place
    // after a look at the path still cannot block the read.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist
        // either.
        if (errno == ENOENT || errno == ENOTDIR)
            return AssetRead::Failed(AssetProblem::Missing, "no file " + file.string());
        return AssetRead::Failed(AssetProblem::ReadFailed,
                                 file.string() + " cannot be read (" + std::strerror(errno) + ")");
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return AssetRead::Failed(AssetProblem::ReadFailed,
                                 file.string() + " cannot be read (" + std::strerror(errno) + ")");
    // Opening a folder read-only succeeds, so it has to be caught here.
    if (S_ISDIR(info.st_mode))
        return AssetRead::Failed(AssetProblem::NotAFile,
                                 file.string() + " is a folder, not a file");
    if (!S_ISREG(info.st_mode))
        return AssetRead::Failed(AssetProblem::NotAFile, file.string() + " is not a regular file");
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    // A file of exactly maxBytes is still accepted. The check comes before the string is
    // allocated.
    if (size > maxBytes)
        return AssetRead::Failed(AssetProblem::ReadFailed, file.string() + " is larger than " +
                                                               std::to_string(maxBytes) + " bytes");
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!ReadAll(fd.get(), bytes))
        return AssetRead::Failed(AssetProblem::ReadFailed, file.string() + " cannot be read");
    return AssetRead::Bytes(std::move(bytes));
}

}  // namespace hh
