#pragma once
// Reads files packed with the game by their name inside the assets folder, such as
// "Configs/CN/vrn_config.properties". On the desktop the assets are plain files under the assets
// folder (FileAssetReader); on Android they sit inside the package and are read through the
// NDK's asset manager (AndroidAssetReader, built only for Android). Code that reads packed
// files asks AssetReader::Current() and never opens the file system itself.
//
// Names are relative paths with '/' between parts; a name that could leave the assets folder
// (a ".." part, an absolute path, a NUL) is refused, so outside input cannot steer a read.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hh {

// Why a packed file could not be read.
enum class AssetProblem { None, Missing, Refused, NotAFile, ReadFailed };

// The bytes of a packed file, or why there are none.
struct AssetRead {
    std::optional<std::string> bytes;
    AssetProblem problem = AssetProblem::None;
    std::string error;  // the problem in words, for log lines: "no such file in 'assets'", ...

    explicit operator bool() const { return bytes.has_value(); }
    static AssetRead Bytes(std::string bytes) { return {std::move(bytes), AssetProblem::None, {}}; }
    static AssetRead Failed(AssetProblem problem, std::string error) {
        return {std::nullopt, problem, std::move(error)};
    }
};

class AssetReader {
public:
    virtual ~AssetReader() = default;

    // The whole file, or the reason it cannot be read. Never throws.
    virtual AssetRead Read(std::string_view name) const = 0;
    // True when name is a file this reader would read (checked without reading it).
    virtual bool Has(std::string_view name) const { return Read(name).bytes.has_value(); }
    // The names of the files directly inside folder ("Sound" gives "Sound/a.wav", ...), sorted;
    // empty when there is no such folder or its name is not safe.
    virtual std::vector<std::string> List(std::string_view /*folder*/) const { return {}; }

    // The reader of this build. The desktop's default reads files under Resources::Root();
    // Android has none until the start-up code installs one with the activity's asset
    // manager (every read fails with a clear error until then). Main thread only.
    static const AssetReader& Current();
    // Replaces the current reader; nullptr goes back to the build's default.
    static void SetCurrent(std::unique_ptr<AssetReader> reader);

    // True when name is a relative path that stays inside the assets folder.
    static bool IsSafeName(std::string_view name);
};

}  // namespace hh
