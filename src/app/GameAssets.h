#pragma once
// GameAssets: loads every asset the game asks for by name during play (its sounds and music,
// the outline materials and their textures, the shop icons, the animator controllers of
// figures that first wake during play) while the scene loads, so that no frame of play opens
// a file.

namespace hh {

class GameAssets {
public:
    // Call after the scene has loaded (its meshes and materials came with it). Returns the
    // number of assets now in memory from the folders the game reads by name.
    static int LoadAll();
};

}  // namespace hh
