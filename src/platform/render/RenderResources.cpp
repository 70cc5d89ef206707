/*
 * Connects the render module's asset types to Resources, so that a lookup by type and path ends in
 * the right loader. Materials and meshes go to their own loader classes; textures and fonts go to
 * the two local functions, which look for the file under the root and then load it. A static
 * initialiser calls RegisterLoaders at start-up.
 */
#include "platform/render/RenderResources.h"

#include <stdexcept>

#include "platform/render/Font.h"
#include "platform/render/MaterialLoader.h"
#include "platform/render/MeshLoader.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& root, std::string_view path) {
    auto file = Resources::FindFile(root, path, {".png", ".jpg", ".jpeg", ""});
    // A missing file gives null, but a file that is found and cannot be loaded throws with the
    // loader's message.
    if (!file)
        return nullptr;
    std::string error;
    auto texture = Texture::LoadFile(*file, &error);
    if (!texture)
        throw std::runtime_error(error);
    // Icons are UI pictures: repeating would bleed the opposite edge into their borders.
    if (path.starts_with("Icon/"))
        texture->SetWrap(TextureWrap::Clamp);
    return texture;
}

std::shared_ptr<Font> LoadFont(const std::filesystem::path& root, std::string_view path) {
    auto file = Resources::FindFile(root, path, {".ttf", ".otf", ".ttc", ""});
    if (!file)
        return nullptr;
    std::string error;
    auto font = Font::LoadFile(*file, &error);
    if (!font)
        throw std::runtime_error(error);
    return font;
}

// Registration runs while the program starts, so every Resources user finds the loaders.
[[maybe_unused]] const bool kRegistered = [] {
    RenderResources::RegisterLoaders();
    return true;
}();

}  // namespace

void RenderResources::RegisterLoaders() {
    Resources::RegisterLoader<Material>(&MaterialLoader::Load);
    Resources::RegisterLoader<Mesh>(&MeshLoader::Load);
    Resources::RegisterLoader<Texture>(&LoadTexture);
    Resources::RegisterLoader<Font>(&LoadFont);
}

}  // namespace hh
