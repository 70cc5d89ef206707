/*
 * Serves assets from one zip archive kept open for the reader's lifetime. Open checks the path,
 * opens the archive and hands it to a reader; Has and Read then resolve a name through Find, while
 * List walks the entry table itself with the same link test. All three take mutex_ before touching
 * the archive, because a libzip handle must not be used by two threads at once. Read passes its
 * size checks before it allocates or decompresses anything.
 */
#include "platform/resources/PackageAssetReader.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>

#include "platform/resources/AssetFile.h"

namespace hh {

// Sole owner of the libzip handle: destroying it closes the archive, so it must outlive every
// zip_file_t opened from it.
struct PackageAssetReader::Archive {
    zip_t* zip = nullptr;
    std::string path;
    ~Archive() {
        if (zip)
            zip_discard(zip);  // opened read-only: nothing to write back
    }
};

namespace {

constexpr const char* kFolder = "assets/";

// Turns the bare code from a failed zip_open into text, as there is no zip_t to ask then. The text
// is copied before zip_error_fini, which frees the storage behind it.
std::string OpenError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// True when the entry was stored from a symbolic link (a Unix archiver keeps the mode).
bool IsStoredLink(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0)
        return false;
    // The upper 16 bits of the attributes hold the Unix mode: 0xA1FF0000 shifts to 0xA1FF, and
    // masking with S_IFMT leaves 0xA000, which is S_IFLNK. Other systems need not use those bits
    // this way, hence the system test first.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

}  // namespace

std::unique_ptr<PackageAssetReader> PackageAssetReader::Open(const std::string& path,
                                                             std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        error = "no assets package at '" + path + "'";
        return nullptr;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "the assets package '" + path + "' is not a regular file";
        return nullptr;
    }
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip) {
        error = "the assets package '" + path + "' cannot be read: " + OpenError(code);
        return nullptr;
    }
    auto archive = std::make_unique<Archive>();
    archive->zip = zip;
    archive->path = path;
    return std::make_unique<PackageAssetReader>(std::move(archive));
}

PackageAssetReader::PackageAssetReader(std::unique_ptr<Archive> archive)
    : archive_(std::move(archive)) {}

// Defined here, where Archive is complete, because unique_ptr needs the full type to delete it.
PackageAssetReader::~PackageAssetReader() = default;

// The caller must hold mutex_. index is meaningful only when the result's problem is None: a
// refused name leaves it untouched and a missing one makes it negative.
AssetRead PackageAssetReader::Find(std::string_view name, long long& index) const {
    if (!IsSafeName(name))
        return AssetRead::Failed(AssetProblem::Refused,
                                 "refused: names must stay inside the assets folder");
    const std::string entry = kFolder + std::string(name);
    zip_t* zip = archive_->zip;
    index = zip_name_locate(zip, entry.c_str(), 0);
    if (index < 0) {
        // A folder of the package is stored as "name/", or only implied by its files' names.
        const bool folder = zip_name_locate(zip, (entry + "/").c_str(), 0) >= 0;
        return folder ? AssetRead::Failed(AssetProblem::NotAFile, "not a regular file")
                      : AssetRead::Failed(AssetProblem::Missing,
                                          "no such file in '" + archive_->path + "'");
    }
    if (IsStoredLink(zip, static_cast<zip_uint64_t>(index)))
        return AssetRead::Failed(AssetProblem::NotAFile, "not a regular file (a stored link)");
    return AssetRead{};
}

bool PackageAssetReader::Has(std::string_view name) const {
    std::lock_guard lock(mutex_);
    long long index = -1;
    return Find(name, index).problem == AssetProblem::None;
}

std::vector<std::string> PackageAssetReader::List(std::string_view folder) const {
    std::vector<std::string> names;
    if (!IsSafeName(folder))
        return names;
    const std::string prefix = kFolder + std::string(folder) + "/";
    std::lock_guard lock(mutex_);
    zip_t* zip = archive_->zip;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
        if (!entry)
            continue;
        std::string_view rest(entry);
        if (!rest.starts_with(prefix))
            continue;
        // For folder "Sound", "assets/Sound/a.wav" leaves "a.wav" and is listed as "Sound/a.wav";
        // "assets/Sound/x/b.wav" leaves "x/b.wav" and is skipped for its slash.
        rest.remove_prefix(prefix.size());
        // Files directly inside the folder: not its sub-folders, not the folder's own entry.
        if (rest.empty() || rest.find('/') != std::string_view::npos ||
            IsStoredLink(zip, static_cast<zip_uint64_t>(i)))
            continue;
        names.push_back(std::string(folder) + "/" + std::string(rest));
    }
    std::sort(names.begin(), names.end());
    return names;
}

AssetRead PackageAssetReader::Read(std::string_view name) const {
    std::lock_guard lock(mutex_);
    long long index = -1;
    if (AssetRead problem = Find(name, index); problem.problem != AssetProblem::None)
        return problem;
    zip_t* zip = archive_->zip;
    zip_stat_t stat;
    // The size is usable only when libzip flags it as valid; the limit and the buffer below both
    // depend on it.
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
        return AssetRead::Failed(AssetProblem::ReadFailed, zip_strerror(zip));
    // Tested before the buffer exists, so an entry that states a huge size costs no memory.
    if (stat.size > AssetFile::kMaxBytes)
        return AssetRead::Failed(
            AssetProblem::ReadFailed,
            "larger than " + std::to_string(AssetFile::kMaxBytes) + " bytes, not read");
    zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        return AssetRead::Failed(AssetProblem::ReadFailed, zip_strerror(zip));
    std::string bytes(static_cast<size_t>(stat.size), '\0');
    // Reading to the end checks the entry's CRC; one byte more proves the size was true.
    char extra = 0;
    const zip_int64_t got = zip_fread(file, bytes.data(), stat.size);
    const bool whole =
        got == static_cast<zip_int64_t>(stat.size) && zip_fread(file, &extra, 1) == 0;
    // The error text belongs to the open entry, so it is copied before zip_fclose releases it.
    std::string problem = whole ? "" : zip_file_strerror(file);
    zip_fclose(file);
    if (!whole)
        return AssetRead::Failed(
            AssetProblem::ReadFailed,
            "damaged in the package: " + (problem.empty() ? "short read" : problem));
    return AssetRead::Bytes(std::move(bytes));
}

}  // namespace hh
