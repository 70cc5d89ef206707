#pragma once
// A path to an asset file, relative to the assets root ("prefabs/body.json", "Sound/Win").
// A distinct type so scene data and tools can tell asset paths from plain text.

#include <string>
#include <utility>

namespace hh {

struct AssetPath {
    std::string path;

    AssetPath() = default;
    AssetPath(std::string p) : path(std::move(p)) {}
    AssetPath(const char* p) : path(p) {}

    bool empty() const { return path.empty(); }
    friend bool operator==(const AssetPath&, const AssetPath&) = default;
};

}  // namespace hh
