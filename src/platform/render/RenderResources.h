#pragma once
// Registers the Resources loaders of the render module's asset types:
//   Material "Material/<Name>" (.json, see MaterialLoader.h), Mesh "Mesh/<Name>" (.json, see
//   MeshLoader.h) and "Primitive/<Type>", Texture "Icon/<Name>" and any other image path
//   (.png, .jpg; icons clamp at their edges, other textures repeat), Font "Fonts/<Name>"
//   (.ttf, .otf, .ttc).
// Done once at start-up by the module itself; call again after replacing a loader in a test.

#include <string_view>

namespace hh {

class RenderResources {
public:
    static void RegisterLoaders();
    // The font texts use when they name none; "Fonts/DejaVuSans-Bold" ships too.
    static constexpr std::string_view kDefaultFont = "Fonts/DejaVuSans";
};

}  // namespace hh
