#pragma once
// Game resources by name, such as "Sound/转盘", "Material/Green_Bed" or "Icon/skin_1", read
// from the assets folder. Every byte of an asset comes through AssetReader::Current(): plain
// files on the desktop, the package on a phone or with --assets-package; paths below Root()
// are turned into asset names for it (ReadFile, IsFile, FindFile, List). Only a file named from
// outside the assets folder (a scene on the command line, a test's fixture) is read from disk,
// by the same rule (regular files of at most AssetFile::kMaxBytes). Asset types belong to the
// modules that define them: each module registers one loader per type, which turns a name into an
// object and knows the file extensions of its type (FindFile helps with that).
//
// Load caches per (type, name): asking again gives the same object until UnloadAll. A name
// that cannot be loaded gives nullptr and one log line the first time, not on every call.
// Names come from game data, so names that could leave the assets folder (a ".." part, an
// absolute path) are refused the same way. Any thread may load (a loader may itself call
// Load); a name asked for while another thread loads it waits for that load.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/resources/AssetReader.h"

namespace hh {

class Resources {
public:
    // Builds the object for path (the name as given to Load) below assetsRoot, or returns
    // nullptr when there is none. May throw; the error is logged and the load gives nullptr.
    template <typename T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& assetsRoot,
                                                    std::string_view path)>;

    // Sets (or replaces) the loader for T and forgets T's cached objects.
    template <typename T>
    static void RegisterLoader(Loader<T> loader) {
        RegisterErased(
            typeid(T),
            [loader = std::move(loader)](const std::filesystem::path& root, std::string_view path)
                -> std::shared_ptr<void> { return loader(root, path); });
    }

    // The T named path, or nullptr (see above).
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }

    // The assets folder. By default the HH_ASSETS environment variable when set, otherwise
    // "assets" in the working directory. Setting it forgets every cached object; an empty path
    // goes back to the default.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();

    // Forgets every cached object and every name already reported missing. Loaders stay.
    static void UnloadAll();

    // The first existing file root/(path + extension), trying extensions in order; "" tries
    // the name as it is. For loaders. When none can be read but one is there and refused (a link
    // out of the assets folder, a folder or a pipe), that one: reading it gives the reason.
    static std::optional<std::filesystem::path> FindFile(
        const std::filesystem::path& root, std::string_view path,
        std::initializer_list<std::string_view> extensions);
    // A file that goes with another one (a scene's baked data): the other file with its
    // extension replaced, looked for below root when it is relative and not found as given.
    static std::filesystem::path FileBeside(const std::filesystem::path& file,
                                            const std::filesystem::path& root,
                                            std::string_view extension);
    // The whole file as text, for loaders; throws std::runtime_error when it cannot be read
    // (a loader that throws gives one log line and no resource).
    static std::string ReadTextFile(const std::filesystem::path& file);
    // The whole file, or none with the reason in error. The one way any asset is read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file,
                                               std::string& error);
    // The same, with the kind of problem, for a caller that tells a missing file from a refused
    // one (a link out of the assets folder, a folder or a pipe in a file's place, one too large).
    static AssetRead Read(const std::filesystem::path& file);
    // What a player or maintainer reads when a file cannot be read, the same for every kind of
    // asset: "cannot read '<file>': <reason>".
    static std::string CannotRead(const std::filesystem::path& file, std::string_view reason);
    // True when file is a file ReadFile would read (checked without reading it).
    static bool IsFile(const std::filesystem::path& file);
    // The asset name of a path below Root() ("assets/Sound/a.wav" gives "Sound/a.wav"), judged
    // by the path alone; none for a path outside it.
    static std::optional<std::string> AssetName(const std::filesystem::path& file);

    // The names of the assets in a folder of the assets root ("Sound" gives "Sound/转盘", ...):
    // its files without their extension, sorted; empty when there is no such folder.
    static std::vector<std::string> List(std::string_view folder);
    // Loads (and caches) every T of the folder, so nothing is read from disk at first use
    // during play; the number of names that loaded.
    template <typename T>
    static int LoadAll(std::string_view folder) {
        int loaded = 0;
        for (const std::string& name : List(folder))
            loaded += Load<T>(name) ? 1 : 0;
        return loaded;
    }

private:
    using ErasedLoader =
        std::function<std::shared_ptr<void>(const std::filesystem::path&, std::string_view)>;

    static void RegisterErased(std::type_index type, ErasedLoader loader);
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
};

}  // namespace hh
