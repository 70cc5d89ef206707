#include "platform/resources/AssetFile.h"

#include <fstream>
#include <vector>

namespace hh {
namespace fs = std::filesystem;

std::optional<fs::path> AssetFile::Resolve(const fs::path& root, std::string_view path,
                                           std::string& error) {
    const std::string shown = "'" + std::string(path) + "'";
    if (path.empty()) {
        error = "an empty asset path";
        return std::nullopt;
    }
    if (path.find('\0') != std::string_view::npos) {
        error = "the asset path " + shown + " holds a NUL byte";
        return std::nullopt;
    }
    bool absolute = path.front() == '/' || path.front() == '\\' ||
                    (path.size() >= 2 && path[1] == ':');  // a drive letter
    if (absolute) {
        error = "the asset path " + shown +
                " is absolute; asset paths are relative to the assets folder";
        return std::nullopt;
    }
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (part != "..") {
            parts.push_back(part);
        } else if (!parts.empty()) {
            parts.pop_back();
        } else {
            error = "the asset path " + shown + " leaves the assets folder";
            return std::nullopt;
        }
    }
    if (parts.empty()) {
        error = "the asset path " + shown + " names the assets folder itself";
        return std::nullopt;
    }
    fs::path file = root;
    for (std::string_view part : parts)
        file /= fs::path(std::string(part));
    return file;
}

std::optional<std::string> AssetFile::Read(const fs::path& file, std::string& error,
                                           std::uintmax_t maxBytes) {
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) {
        error = "no file " + file.string();
        return std::nullopt;
    }
    if (fs::is_directory(status)) {
        error = file.string() + " is a folder, not a file";
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        error = file.string() + " is not a regular file";
        return std::nullopt;
    }
    std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size > maxBytes) {
        error = ec ? file.string() + " cannot be read (" + ec.message() + ")"
                   : file.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (!in || in.gcount() != static_cast<std::streamsize>(size)) {
        error = file.string() + " cannot be read";
        return std::nullopt;
    }
    return text;
}

}  // namespace hh
