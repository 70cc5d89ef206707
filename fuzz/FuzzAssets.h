#pragma once
// Where the fuzz targets find the game's assets and a scratch folder of their own.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hh::fuzz {

// $HH_ASSETS when set, else the assets folder of the source tree.
const std::filesystem::path& AssetsRoot();
// The layer names of the game's project.json (loaded once).
const std::vector<std::string>& GameLayers();
// A folder of this process below the temporary folder, made on the first call.
const std::filesystem::path& ScratchRoot();
// Writes text to ScratchRoot()/relative, creating its folders.
void WriteScratchFile(std::string_view relative, std::string_view text);

}  // namespace hh::fuzz
