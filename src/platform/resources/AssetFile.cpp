#include "platform/resources/AssetFile.h"

#include <fstream>

namespace hh {
namespace fs = std::filesystem;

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
