/*
 * Picks an unused numbered name beside a save, then renames the save and its journal files to
 * match.
 */
#include "platform/prefs/SaveFileAside.h"

#include <string>

namespace hh {
namespace fs = std::filesystem;

fs::path SaveFileAside::FreeName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        // A leftover "-wal" or "-shm" alone also makes n taken, so old journals are neither
        // overwritten nor paired with another save.
        bool taken = fs::exists(aside, ec) || fs::exists(aside.string() + "-wal", ec) ||
                     fs::exists(aside.string() + "-shm", ec);
        if (!taken)
            return aside;
    }
}

bool SaveFileAside::Move(const fs::path& file, const fs::path& aside, std::error_code& ec) {
    // Main file first: if this fails, nothing has moved.
    fs::rename(file, aside, ec);
    if (ec)
        return false;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = file.string() + suffix;
        if (!fs::exists(companion, ec))
            continue;
        fs::rename(companion, aside.string() + suffix, ec);
        if (ec)
            return false;
    }
    return true;
}

}  // namespace hh
