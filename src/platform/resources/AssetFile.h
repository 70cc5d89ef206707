#pragma once
// Asset paths from game data turned into files, and those files read, safely: a path never
// leaves the assets folder, only regular files are read, and only up to a size limit, so a
// scene or a sound name can neither reach a system file nor hang the game on a device.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hh {

class AssetFile {
public:
    // Larger than any asset the game ships; a file beyond it is refused, not read.
    static constexpr std::uintmax_t kMaxBytes = 64u * 1024u * 1024u;

    // root joined with path, or none (with the reason in error) when path is absolute, empty,
    // holds a NUL byte, or steps above root with "..". "a/../b" stays inside and is allowed.
    // '/' and '\' both separate parts.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root,
                                                        std::string_view path, std::string& error);

    // The whole file when it is a regular file of at most maxBytes; otherwise none, with the
    // reason in error ("no file ...", "... is a folder, not a file", ...).
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string& error,
                                           std::uintmax_t maxBytes = kMaxBytes);
};

}  // namespace hh
