#pragma once
// Reading an asset file safely: only regular files, and only up to a size limit checked before
// anything is read, so a folder, a device or a pipe where a file should be gives an error
// instead of garbage or a hang, and a huge file is refused instead of filling memory. The
// folder reader (FileAssetReader) reads every kind of asset through here. Names are checked
// before this (AssetReader::IsSafeName).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/resources/AssetReader.h"

namespace hh {

class AssetFile {
public:
    // Larger than any asset the game ships (the largest is under 1 MB); a file beyond it is
    // refused, not read.
    static constexpr std::uintmax_t kMaxBytes = 64u * 1024u * 1024u;

    // The whole file when it is a regular file of at most maxBytes; otherwise none, with the
    // reason in error ("no file ...", "... is a folder, not a file", ...).
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string& error,
                                           std::uintmax_t maxBytes = kMaxBytes);
    // The same, with the kind of problem (Missing, NotAFile, ReadFailed) beside the reason.
    static AssetRead Load(const std::filesystem::path& file, std::uintmax_t maxBytes = kMaxBytes);
};

}  // namespace hh
