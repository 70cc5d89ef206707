// A prefab file through the whole loader, as the only file of its own assets folder (so it
// may place itself). The load goes below an inactive object: no component of it ever wakes.

#include "FuzzAssets.h"
#include "FuzzTarget.h"
#include "platform/data/SceneLoader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

HH_FUZZ_TARGET(prefab) {
    hh::fuzz::Quiet();
    hh::fuzz::WriteScratchFile("prefabs/fuzz.json", hh::fuzz::Text(data, size));
    hh::Scene scene;
    hh::GameObject& holder = scene.CreateInactiveObject("FuzzHolder");
    hh::SceneLoader loader(scene, {hh::fuzz::ScratchRoot(), hh::fuzz::GameLayers()});
    loader.LoadPrefab("prefabs/fuzz.json", &holder.transform());
    return 0;
}
