#pragma once
// FieldOfView: a vision cone drawn as a flat fan. It casts a fan of rays across `Degree`
// degrees, one every `RadiusInterval` degrees, stops each at the first obstacle (layer mask
// 256) and draws the fan through those points. When shown it opens from the middle ray to
// the full width over the opening time, then scans every `IntervalTime` seconds for a racer
// (layer mask 512) along the rays that meet no obstacle, and reports the first one found
// (lowest-angle ray) to `BossComp`.
//
// The cone keeps the x, height, pitch and roll it had when it woke, and follows `target`
// along z and in heading. Its mesh is built in the cone's local space every frame after the
// updates, in buffers reserved at wake-up (no allocation per frame).

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/data/Reflector.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"

namespace hh {

class IFieldOfViewTarget;
class Mesh;
class MeshFilter;

class FieldOfView : public Component {
public:
    static constexpr int kObstacleMask = 256;  // layer 8
    static constexpr int kRacerMask = 512;     // layer 9
    static constexpr float kRayReach = 10.f;   // rays reach this many times Radius

    // Scene data.
    float Degree = 90.f;         // width of the cone, degrees
    float Radius = 3.f;          // drawn length of a ray that hits nothing, world units
    float RadiusInterval = 1.f;  // degrees between neighbouring rays; must be > 0
    float IntervalTime = 0.1f;   // seconds between scans once open
    Ref<MeshFilter> ShadowMeshFilter;
    Ref<Transform> target;
    // The component that takes the racers found (IFieldOfViewListener), or any component on
    // its object ("@/Path:RaceBoss" or "@/Path" in scene data).
    Ref<Component> BossComp;

    bool IsShow = false;
    // Shown and fully open: the cone scans for racers.
    bool IsOpen() const { return IsShow && m_OpenTimer >= m_OpenDuration; }

    // show false: the filter loses its mesh and nothing is scanned. show true: the cone
    // opens again from the middle over openSeconds, then scans.
    void ShowField(bool show, float openSeconds);

    // The first ray and the number of rays drawn after `timer` of an opening of `duration`
    // seconds, for a fan of rayCount rays.
    struct Span {
        int first = 0;
        int count = 0;
    };
    static Span OpeningSpan(float timer, float duration, int rayCount);

    // Where each ray, cast now, stops for the racer scan: at the first obstacle it meets, or
    // at its full reach; one point per ray in ray order. A racer is seen only on rays that
    // reach their end, so these points bound everything the cone can see (its drawn edge
    // points stop a ray that meets nothing at Radius instead).
    void CastSight(std::vector<glm::vec3>& stops) const;
    // The cone's origin in the world, as the rays leave it.
    glm::vec3 origin() const;

    // Unit directions in the cone's local space, in increasing angle (first: left edge).
    const std::vector<glm::vec3>& rayDirections() const { return m_RayDirs; }
    // World points where the rays of the last cast stopped.
    const std::vector<glm::vec3>& edgePoints() const { return m_EdgePoints; }
    const std::shared_ptr<Mesh>& mesh() const { return m_Mesh; }

    static void Reflect(Reflector<FieldOfView>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    // The cone's world pose, taken once per cast pass.
    struct Pose {
        glm::vec3 origin;
        glm::quat rotation;
        glm::mat4 toWorld;
    };

    void BuildRays();
    void Follow();
    Pose CurrentPose() const;
    // Casts the obstacle ray of one direction and appends where it stopped; true on a hit.
    bool CastEdge(const Pose& pose, glm::vec3 localDir);
    void Open(float dt);
    void Scan();
    IFieldOfViewTarget* LookForRacer(const Pose& pose, glm::vec3 localDir);
    void Report(IFieldOfViewTarget& racer);
    void RebuildMesh();

    Transform* m_Transform = nullptr;
    std::vector<glm::vec3> m_RayDirs;
    std::vector<glm::vec3> m_EdgePoints;
    std::vector<glm::vec3> m_Vertices;
    std::vector<uint32_t> m_Triangles;
    std::shared_ptr<Mesh> m_Mesh;
    RaycastHit m_Hit;
    float m_ScanTimer = 0.f;
    glm::vec3 m_BasePos{0.f};
    glm::vec3 m_BaseEuler{0.f};
    float m_OpenTimer = 0.f;
    float m_OpenDuration = 0.f;
};

}  // namespace hh
