#pragma once
// Reads materials from JSON. File: assets/Material/<Name>.json; the material's name is <Name>.
// Every key is optional:
//
//   { "shader": "Lit",                  // "Lit" (default) or "Unlit"
//     "blend": "Opaque",                // "Opaque" (default), "Transparent" or "Additive"
//     "doubleSided": false, "renderQueue": 2000,
//     "color": "#FFFFFF",               // or [r, g, b] / [r, g, b, a] in 0..1
//     "mainTexture": "Texture/Wood", "mainTextureScale": [1, 1], "mainTextureOffset": [0, 0],
//     "emissionColor": "#000000", "emissionMap": "Texture/Glow",
//     "emissionMapScale": [1, 1], "emissionMapOffset": [0, 0],
//     "colors": { "_Name": colour }, "vectors": { "_EmissionMapScaleOffset": [1, 1, 0, 0] },
//     "floats": { "_Name": 0.5 }, "textures": { "_Name": "Texture/Other" },
//     "outline": { "color": "#FFD21F", "width": 4 } }
//
// Texture names are resource names (loaded with Resources::Load<Texture>); a missing texture
// is logged by Resources and leaves the slot empty. Any other problem (bad JSON, unknown key,
// wrong type) is an error that names the file and the JSON path, and no material is made.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Material.h"

namespace hh {

class MaterialLoader {
public:
    // Throws std::runtime_error "<source>: at <path>: <problem>" on bad data.
    static std::shared_ptr<Material> FromJson(std::string_view text, std::string_view source,
                                              std::string name);
    // The Resources loader: root/path + ".json". Null when the file does not exist.
    static std::shared_ptr<Material> Load(const std::filesystem::path& root, std::string_view path);
};

}  // namespace hh
