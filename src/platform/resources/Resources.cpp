#include "platform/resources/Resources.h"

// The cache maps (type, name) to the loaded object; a failed name is cached as nullptr, which
// is what keeps a missing sound played every round to a single log line.
//
// One lock guards the state, never held while a loader runs: loaders may load other names,
// and threads may load different names at once. A thread asking for a name another thread
// is loading waits for that load, so every name is loaded (and reported missing) once.

#include <cxxabi.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/log/Debug.h"
#include "platform/resources/AssetFile.h"
#include "platform/resources/AssetReader.h"

namespace hh {
namespace fs = std::filesystem;
namespace {

struct CacheKey {
    std::type_index type;
    std::string path;
};

struct CacheKeyView {
    std::type_index type;
    std::string_view path;
};

// Lets Load look a name up without building a std::string.
struct CacheKeyLess {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        if (a.type != b.type)
            return a.type < b.type;
        return std::string_view(a.path) < std::string_view(b.path);
    }
};

struct ResourceState {
    std::mutex mutex;
    std::condition_variable loaded;  // a name left `loading`
    std::optional<fs::path> root;
    std::unordered_map<std::type_index,
                       std::function<std::shared_ptr<void>(const fs::path&, std::string_view)>>
        loaders;
    std::map<CacheKey, std::shared_ptr<void>, CacheKeyLess> cache;
    std::set<CacheKey, CacheKeyLess> loading;  // names whose loader runs now
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// "hh::AudioClip" rather than the compiler's mangled name.
std::string TypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    return name;
}

// Names are relative paths inside the assets folder, with '/' (or '\') between parts.
bool IsSafeName(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos)
        return false;
    if (path.front() == '/' || path.front() == '\\')
        return false;
    if (path.size() >= 2 && path[1] == ':')
        return false;  // a drive letter
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = path.size();
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

fs::path DefaultRoot() {
    const char* env = std::getenv("HH_ASSETS");
    if (env && *env)
        return fs::path(env);
    std::error_code ec;
    return fs::current_path(ec) / "assets";
}

// Runs the loader and turns a missing result or an error into one log line.
std::shared_ptr<void> RunLoader(std::type_index type, std::string_view path) {
    ResourceState& s = State();
    const std::string what = TypeName(type) + " '" + std::string(path) + "'";
    if (!IsSafeName(path)) {
        Debug::LogWarning("Resources: refused " + what +
                          ": names must stay inside the assets folder");
        return nullptr;
    }
    // A copy, so a loader that registers loaders cannot pull this one away mid-call.
    std::function<std::shared_ptr<void>(const fs::path&, std::string_view)> load;
    {
        std::lock_guard lock(s.mutex);
        if (auto loader = s.loaders.find(type); loader != s.loaders.end())
            load = loader->second;
    }
    if (!load) {
        Debug::LogError("Resources: no loader is registered for " + TypeName(type) + ", so " +
                        what + " cannot be loaded");
        return nullptr;
    }
    const fs::path root = Resources::Root();
    std::shared_ptr<void> object;
    try {
        object = load(root, path);
    } catch (const std::exception& e) {
        Debug::LogWarning("Resources: loading " + what + " from '" + root.string() +
                          "' failed: " + e.what());
        return nullptr;
    }
    if (!object) {
        Debug::LogWarning("Resources: no " + what + " in '" + root.string() + "'");
    }
    return object;
}

}  // namespace

void Resources::RegisterErased(std::type_index type, ErasedLoader loader) {
    ResourceState& s = State();
    std::lock_guard lock(s.mutex);
    s.loaders.insert_or_assign(type, std::move(loader));
    std::erase_if(s.cache, [&](const auto& entry) { return entry.first.type == type; });
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    ResourceState& s = State();
    const CacheKeyView key{type, path};
    std::unique_lock lock(s.mutex);
    for (;;) {
        auto hit = s.cache.find(key);
        if (hit != s.cache.end())
            return hit->second;
        if (!s.loading.contains(key))
            break;
        s.loaded.wait(lock);
    }
    s.loading.insert(CacheKey{type, std::string(path)});
    lock.unlock();
    std::shared_ptr<void> object = RunLoader(type, path);
    lock.lock();
    s.loading.erase(s.loading.find(key));
    s.loaded.notify_all();
    // Not emplace_hint: the loader may have loaded (and cached) other names meanwhile.
    return s.cache.insert_or_assign(CacheKey{type, std::string(path)}, std::move(object))
        .first->second;
}

void Resources::SetRoot(fs::path root) {
    ResourceState& s = State();
    std::lock_guard lock(s.mutex);
    s.root = root.empty() ? std::nullopt : std::optional<fs::path>(std::move(root));
    s.cache.clear();
}

fs::path Resources::Root() {
    ResourceState& s = State();
    std::lock_guard lock(s.mutex);
    return s.root ? *s.root : DefaultRoot();
}

void Resources::UnloadAll() {
    ResourceState& s = State();
    std::lock_guard lock(s.mutex);
    s.cache.clear();
}

std::optional<fs::path> Resources::FindFile(const fs::path& root, std::string_view path,
                                            std::initializer_list<std::string_view> extensions) {
    for (std::string_view extension : extensions) {
        fs::path candidate = root / (std::string(path) + std::string(extension));
        if (IsFile(candidate))
            return candidate;
    }
    for (std::string_view extension : extensions) {
        fs::path candidate = root / (std::string(path) + std::string(extension));
        if (Read(candidate).problem != AssetProblem::Missing)
            return candidate;
    }
    return std::nullopt;
}

fs::path Resources::FileBeside(const fs::path& file, const fs::path& root,
                               std::string_view extension) {
    fs::path found = file;
    if (found.is_relative() && !IsFile(found) && IsFile(root / found))
        found = root / found;
    return found.replace_extension(extension);
}

std::string Resources::ReadTextFile(const fs::path& file) {
    std::string error;
    std::optional<std::string> text = ReadFile(file, error);
    if (!text)
        throw std::runtime_error(CannotRead(file, error));
    return std::move(*text);
}

std::optional<std::string> Resources::AssetName(const fs::path& file) {
    std::error_code ec;
    const fs::path root = fs::absolute(Root(), ec).lexically_normal();
    const fs::path rel = fs::absolute(file, ec).lexically_normal().lexically_relative(root);
    if (rel.empty() || *rel.begin() == ".." || rel == ".")
        return std::nullopt;
    return rel.generic_string();
}

std::optional<std::string> Resources::ReadFile(const fs::path& file, std::string& error) {
    AssetRead read = Read(file);
    if (!read)
        error = std::move(read.error);
    return std::move(read.bytes);
}

AssetRead Resources::Read(const fs::path& file) {
    if (std::optional<std::string> name = AssetName(file))
        return AssetReader::Current().Read(*name);
    return AssetFile::Load(file);
}

std::string Resources::CannotRead(const fs::path& file, std::string_view reason) {
    return "cannot read '" + file.string() + "': " + std::string(reason);
}

bool Resources::IsFile(const fs::path& file) {
    if (std::optional<std::string> name = AssetName(file))
        return AssetReader::Current().Has(*name);
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> names;
    if (!IsSafeName(folder))
        return names;
    for (const std::string& file : AssetReader::Current().List(folder))
        names.push_back(std::string(folder) + "/" + fs::path(file).stem().string());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace hh
