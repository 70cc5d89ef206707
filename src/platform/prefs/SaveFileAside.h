#pragma once
// Moving a save that cannot be used out of the way, keeping every earlier copy.

#include <filesystem>
#include <system_error>

namespace hh {

class SaveFileAside {
public:
    // "<file>.corrupt-<n>" for the first n where neither it nor its journal files exist.
    static std::filesystem::path FreeName(const std::filesystem::path& file);
    // Moves the file and its journal files; a stale journal left behind would be replayed
    // into the fresh database.
    static bool Move(const std::filesystem::path& file, const std::filesystem::path& aside,
                     std::error_code& ec);
};

}  // namespace hh
