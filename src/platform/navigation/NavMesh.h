#pragma once
// NavMesh: the scene's navigation mesh and the service that moves its agents.
//
// Build(scene) makes the mesh from every NavMeshSource and OffMeshLink in the scene, active or
// not (rooms that are hidden now are walked later), for the agent size of the settings. The
// app builds once after loading the scene; building again replaces the mesh and puts every
// enabled agent back onto the new one, without its path.
//
// Agents move once per frame in the Navigation phase, after Update and the timed sequences and
// before the tweens, so a destination set in Update, FixedUpdate or a sequence is planned and
// walked in the same frame; path state read in the next frame's Update reflects that move.

#include <filesystem>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/navigation/NavMeshSettings.h"
#include "platform/scene/SceneSystem.h"

namespace hh {

class NavMeshAgent;
class NavMeshWorld;
class Scene;

class NavMesh : public SceneSystem {
public:
    explicit NavMesh(Scene& scene);
    ~NavMesh() override;

    // Builds (or rebuilds) the mesh of scene, creating its NavMesh on first use. The
    // settings are the project's unless SetSettings was called first. With a baked file (see
    // Bake), its tiles are loaded instead of built when they match the scene and settings;
    // when they do not, the tiles are built and one log line says so.
    static NavMesh& Build(Scene& scene, const std::filesystem::path& baked = {});
    void Rebuild();
    // Builds the scene's tiles with the settings a build would use and writes them to file
    // (the tool's side of the above); false with error set on failure. The mesh in use stays.
    bool Bake(const std::filesystem::path& file, std::string& error);
    // Where the baked tiles of a scene file live: beside it, as .navmesh (a relative scene
    // name that is no file here names one in the assets folder, as the scene loader reads it).
    static std::filesystem::path BakedFileFor(const std::filesystem::path& sceneFile,
                                              const std::filesystem::path& assetsRoot);
    bool isBuilt() const { return world_ != nullptr; }

    // Used instead of the project's settings from the next build on.
    void SetSettings(const NavMeshSettings& settings);
    const NavMeshSettings& settings() const { return settings_; }

    // The point on the mesh nearest to point, if one lies within maxDistance (world units).
    std::optional<glm::vec3> Sample(glm::vec3 point, float maxDistance) const;
    // Sample on the current scene's mesh; none when there is no scene or no mesh.
    static std::optional<glm::vec3> SamplePosition(glm::vec3 point, float maxDistance);

    // The corners of the shortest path between the mesh points nearest to from and to,
    // from first to last; false when there is none. Off-mesh links are part of the path.
    bool CalculatePath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners) const;

    int tileCount() const;
    int polygonCount() const;

    // Engine-facing: agents join while enabled; the world is null until built.
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    NavMeshWorld* world() const { return world_.get(); }

    int Order() const override { return SystemOrder::kNavigation; }
    void OnPhase(FramePhase phase, Scene& scene) override;
    void OnComponentDestroyed(Component& component) override;

private:
    Scene& scene_;
    NavMeshSettings settings_;
    bool customSettings_ = false;
    std::filesystem::path baked_;
    std::unique_ptr<NavMeshWorld> world_;
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace hh
