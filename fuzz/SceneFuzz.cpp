// A scene file through the whole loader: plans, prefab expansion (the game's own prefabs),
// overrides, references and every component field. The load goes below an inactive object,
// so no component of it ever wakes; only the loader runs.

#include "FuzzAssets.h"
#include "FuzzTarget.h"
#include "platform/data/SceneLoader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

HH_FUZZ_TARGET(scene) {
    hh::fuzz::Quiet();
    hh::Scene scene;
    hh::GameObject& holder = scene.CreateInactiveObject("FuzzHolder");
    hh::SceneLoader loader(scene, {hh::fuzz::AssetsRoot(), hh::fuzz::GameLayers()});
    loader.LoadSceneText(std::string(hh::fuzz::Text(data, size)), "fuzz.json", &holder.transform());
    return 0;
}
