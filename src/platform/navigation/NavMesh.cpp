/*
 * Holds one scene's walkable world together with a list of agents it does not own, and steps those
 * agents once per frame. Rebuild replaces the world and hands the new one to the listed agents.
 * Queries are passed on to the world and give an empty result while there is none. Agents have to
 * leave the list when they are disabled or destroyed, because OnPhase and Rebuild call through the
 * stored pointers.
 */
#include "platform/navigation/NavMesh.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

namespace hh {

NavMesh::NavMesh(Scene& scene) : scene_(scene) {}

NavMesh::~NavMesh() = default;

NavMesh& NavMesh::Build(Scene& scene, const std::filesystem::path& baked) {
    NavMesh& navMesh = scene.System<NavMesh>();
    navMesh.baked_ = baked;
    navMesh.Rebuild();
    return navMesh;
}

bool NavMesh::Bake(const std::filesystem::path& file, std::string& error) {
    if (!customSettings_)
        settings_ = NavMeshSettings::Project();
    return NavMeshWorld::Bake(scene_, settings_, file, error);
}

std::filesystem::path NavMesh::BakedFileFor(const std::filesystem::path& sceneFile,
                                            const std::filesystem::path& assetsRoot) {
    return Resources::FileBeside(sceneFile, assetsRoot, ".navmesh");
}

void NavMesh::Rebuild() {
    if (!customSettings_)
        settings_ = NavMeshSettings::Project();
    // The assignment destroys the old world, so the agents are told right after it. They are told
    // about a null world too, because their place on the old mesh no longer counts.
    world_ = NavMeshWorld::Build(scene_, settings_, baked_);
    if (!world_)
        Debug::LogWarning("Navigation mesh: the scene has nothing to walk on");
    for (NavMeshAgent* agent : agents_)
        agent->OnMeshRebuilt(world_.get());
}

void NavMesh::SetSettings(const NavMeshSettings& settings) {
    settings_ = settings;
    customSettings_ = true;
}

std::optional<glm::vec3> NavMesh::Sample(glm::vec3 point, float maxDistance) const {
    if (!world_)
        return std::nullopt;
    return world_->Sample(point, maxDistance);
}

std::optional<glm::vec3> NavMesh::SamplePosition(glm::vec3 point, float maxDistance) {
    Scene* scene = Scene::TryCurrent();
    NavMesh* navMesh = scene ? scene->FindSystem<NavMesh>() : nullptr;
    return navMesh ? navMesh->Sample(point, maxDistance) : std::nullopt;
}

bool NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners) const {
    // Emptied first, so that without a world the caller gets false and no corners left from an
    // earlier query.
    corners.clear();
    return world_ && world_->FindPath(from, to, corners);
}

int NavMesh::tileCount() const {
    return world_ ? world_->tileCount() : 0;
}

int NavMesh::polygonCount() const {
    return world_ ? world_->polygonCount() : 0;
}

void NavMesh::AddAgent(NavMeshAgent& agent) {
    // An agent listed twice would be ticked twice per frame and move for double the time.
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end())
        agents_.push_back(&agent);
}

void NavMesh::RemoveAgent(NavMeshAgent& agent) {
    std::erase(agents_, &agent);
}

void NavMesh::OnPhase(FramePhase phase, Scene& scene) {
    if (phase != FramePhase::Navigation || !world_)
        return;
    // Runs before the agents tick, so that paths planned in this frame use the synced links.
    world_->SyncLinks();
    const float dt = static_cast<float>(scene.clock().deltaTime);
    // Index loop: an agent update never adds agents, but stay safe if one is removed.
    for (size_t i = 0; i < agents_.size(); ++i)
        agents_[i]->Tick(*world_, dt);
}

void NavMesh::OnComponentDestroyed(Component& component) {
    if (auto* agent = dynamic_cast<NavMeshAgent*>(&component))
        RemoveAgent(*agent);
}

}  // namespace hh
