// bake_navmesh: builds the navigation tiles of a scene once and stores them beside it, so the
// game loads them at start instead of building them.
//   bake_navmesh [SCENE]          writes SCENE's .navmesh (default: scenes/game.json in the
//                                 assets folder, HH_ASSETS or ./assets)
//   bake_navmesh --check [SCENE]  exit 1 when the stored tiles do not match the scene
// Run it again whenever the scene's floors, furniture or the navigation settings change.
#include <cstdio>
#include <string>
#include <vector>

#include "app/EngineHooks.h"
#include "platform/data/SceneLoader.h"
#include "platform/log/LogCapture.h"
#include "platform/navigation/NavMesh.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool check = !args.empty() && args.front() == "--check";
    if (check)
        args.erase(args.begin());
    if (args.size() > 1 || (!args.empty() && args.front().starts_with("-"))) {
        std::fprintf(stderr, "usage: bake_navmesh [--check] [SCENE]\n");
        return 2;
    }
    const std::string sceneFile = args.empty() ? "scenes/game.json" : args.front();
    hh::EngineHooks::Install();
    hh::Scene scene;
    hh::LoadResult loaded = hh::SceneLoader(scene).LoadScene(sceneFile);
    if (!loaded.ok) {
        std::fprintf(stderr, "bake_navmesh: %s\n", loaded.error.c_str());
        return 1;
    }
    const auto file = hh::NavMesh::BakedFileFor(sceneFile, hh::Resources::Root());
    if (check) {
        hh::LogCapture log;
        hh::NavMesh::Build(scene, file);
        if (log.Contains("building the tiles")) {
            std::fprintf(stderr,
                         "bake_navmesh: %s does not match %s: run bake_navmesh to bake it again\n",
                         file.string().c_str(), sceneFile.c_str());
            return 1;
        }
        std::printf("bake_navmesh: %s matches the scene\n", file.string().c_str());
        return 0;
    }
    std::string error;
    if (!scene.System<hh::NavMesh>().Bake(file, error)) {
        std::fprintf(stderr, "bake_navmesh: %s\n", error.c_str());
        return 1;
    }
    std::printf("bake_navmesh: wrote %s\n", file.string().c_str());
    return 0;
}
