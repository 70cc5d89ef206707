#pragma once
// GameAssets: loads every asset the game asks for by name during play (its sounds and music,
// the outline materials and their textures, the shop icons, the animator controllers of
// figures that first wake during play) while the scene loads, so that no frame of play opens
// a file. Runs that draw also load what drawing needs ahead of the first frame.

namespace hh {

class AudioBackend;
class LoadWorkers;
class Scene;

class GameAssets {
public:
    // Call after the scene has loaded (its materials came with it). Returns the number of
    // assets now in memory from the folders the game reads by name.
    static int LoadAll();
    // LoadAll as jobs for the workers, one per asset; they need no scene, so they may run
    // while it loads. The workers' Wait ends them.
    static void PostLoadAll(LoadWorkers& workers);
    // Gets every sound and music clip ready to play on the backend (the device decodes them),
    // so no play during the level decodes one. Main thread, after LoadAll or the workers of
    // PostLoadAll finished. Returns the number of clips prepared.
    static int PrepareSounds(AudioBackend& backend);
    // For runs that draw: the meshes of every mesh filter and skinned renderer of the scene
    // (inactive ones too) and the glyph images of its texts and of the printable ASCII
    // characters (numbers, names). With workers, returns once what the first frame may draw
    // (every mesh, the glyphs of the texts shown now) is ready and leaves the other glyphs to
    // them: wait for the workers before the second frame.
    static void LoadForDrawing(Scene& scene, LoadWorkers* workers = nullptr);
};

}  // namespace hh
