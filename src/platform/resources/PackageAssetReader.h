#pragma once
// Packed files read from one archive laid out like an Android package: the game's files sit
// under "assets/" inside a zip file, media stored uncompressed as an APK keeps it. The desktop
// runs from such an archive with --assets-package, so the way a phone reads its files (one
// package, no loose folder) is tried here. tools/package_assets.sh makes the archive.
//
// The rules are the folder reader's: safe names only, regular entries only (a folder or a
// symbolic link stored in the archive is not a file), at most AssetFile::kMaxBytes, checked
// before anything is read. Reads may come from any thread; they take turns on the archive.

#include <memory>
#include <mutex>
#include <string>

#include "platform/resources/AssetReader.h"

namespace hh {

class PackageAssetReader : public AssetReader {
public:
    // The archive at path, checked whole (its central directory and local headers agree), or
    // none with the reason in error, naming the file.
    static std::unique_ptr<PackageAssetReader> Open(const std::string& path, std::string& error);
    // The open archive (made by Open only; opaque outside this reader).
    struct Archive;
    explicit PackageAssetReader(std::unique_ptr<Archive> archive);
    ~PackageAssetReader() override;

    AssetRead Read(std::string_view name) const override;
    bool Has(std::string_view name) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    // The entry's index when name is a regular entry, or why it cannot be read.
    AssetRead Find(std::string_view name, long long& index) const;

    std::unique_ptr<Archive> archive_;
    mutable std::mutex mutex_;
};

}  // namespace hh
