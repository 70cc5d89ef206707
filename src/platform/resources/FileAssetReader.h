#pragma once
// Packed files as plain files below a folder: the desktop and headless builds' assets folder.
// Only regular files inside the folder are read: names are checked first, and a symbolic link
// inside the folder that leads out of it is refused as well.

#include <filesystem>

#include "platform/resources/AssetReader.h"

namespace hh {

class FileAssetReader : public AssetReader {
public:
    // root: the folder that holds the packed files; empty follows Resources::Root() at every
    // read (so a test or tool that moves the assets folder moves this reader too).
    explicit FileAssetReader(std::filesystem::path root = {});

    AssetRead Read(std::string_view name) const override;
    bool Has(std::string_view name) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    static AssetRead Check(const std::filesystem::path& root, std::string_view name);
    std::filesystem::path Root() const;

    std::filesystem::path root_;
};

}  // namespace hh
