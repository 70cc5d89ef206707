#pragma once
// The assets the game ships, for tests that check them: the assets root and the loaders their
// scenes and prefabs need (meshes, materials, fonts, animator controllers).

#include "platform/animation/AnimatorController.h"
#include "platform/data/ProjectSettings.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/RenderResources.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

namespace hh {

inline void UseShippedAssets() {
    Resources::SetRoot(ProjectSettings::DefaultAssetsRoot());
    RenderResources::RegisterLoaders();
    AnimatorController::RegisterLoaders();
}

// The game's scene, loaded into `scene` from the shipped assets.
inline LoadResult LoadShippedScene(Scene& scene) {
    UseShippedAssets();
    return SceneLoader(scene).LoadScene("scenes/game.json");
}

}  // namespace hh
