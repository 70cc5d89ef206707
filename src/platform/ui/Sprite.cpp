#include "platform/ui/Sprite.h"

// The sprite loader only checks that the picture exists and reads its size from the PNG
// header; pixels are the renderer's business.

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "platform/resources/Resources.h"

namespace hh {
namespace {

// Width and height from a PNG's IHDR chunk, or zeros when it is not a PNG. A file that cannot be
// read (one beyond the size limit) is no sprite: the loader's error gives its line.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    std::string error;
    const std::optional<std::string> bytes = Resources::ReadFile(file, error);
    if (!bytes)
        throw std::runtime_error(Resources::CannotRead(file, error));
    std::array<unsigned char, 24> head{};
    if (bytes->size() < head.size())
        return {0, 0};
    std::copy_n(bytes->begin(), head.size(), head.begin());
    if (head[1] != 'P' || head[2] != 'N' || head[3] != 'G')
        return {0, 0};
    auto be32 = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    return {be32(16), be32(20)};
}

std::shared_ptr<Sprite> LoadSprite(const std::filesystem::path& root, std::string_view path) {
    auto file = Resources::FindFile(root, path, {".png", ""});
    if (!file)
        return nullptr;
    auto [w, h] = PngSize(*file);
    return std::make_shared<Sprite>(std::string(path), w, h);
}

[[maybe_unused]] const bool kLoaderRegistered = [] {
    Resources::RegisterLoader<Sprite>(LoadSprite);
    return true;
}();

}  // namespace
}  // namespace hh
