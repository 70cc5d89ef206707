// The cone works in three phases per frame while shown: follow the target, cast (the growing
// opening fan, or a full scan every IntervalTime), and after all updates rebuild the mesh
// from the edge points of the last cast. Edge points, vertices and triangles live in buffers
// reserved once for the full fan, so the per-frame work never allocates.
#include "hideandseek/FieldOfView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "hideandseek/IFieldOfViewListener.h"
#include "hideandseek/IFieldOfViewTarget.h"
#include "platform/data/Reflect.h"
#include "platform/log/Debug.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/MissingReference.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace hh {
namespace {

constexpr float kDegToRad = 0.017453292f;

}  // namespace

void FieldOfView::Awake() {
    m_Transform = &transform();
    m_BaseEuler = m_Transform->eulerAngles();
    m_BasePos = m_Transform->position();
    m_Mesh = std::make_shared<Mesh>("Cone");
    BuildRays();
    // The random start spreads the scans of cones that wake together over different frames. The
    // timer stands still during the opening, so the offset lasts until the first scan.
    m_ScanTimer = Random::Range(0.f, IntervalTime);
}

// Builds the fan once, centred on local +z. With Degree 90 and RadiusInterval 1, a runs from 0 to
// 90 and gives 91 rays from -45 to +45 degrees; the first is about (-0.71, 0, 0.71). If the
// interval does not divide Degree, the last ray falls short of the right edge: 90 by 40 gives -45,
// -5 and 35 degrees.
void FieldOfView::BuildRays() {
    m_RayDirs.clear();
    if (RadiusInterval <= 0.f) {
        // The fan would never end; one middle ray keeps the cone usable.
        Debug::LogWarning("FieldOfView on '" + name() + "': RadiusInterval must be above 0");
        m_RayDirs.emplace_back(0.f, 0.f, 1.f);
    } else {
        for (float a = 0.f; a <= Degree; a += RadiusInterval) {
            float theta = (a - Degree * 0.5f) * kDegToRad;
            m_RayDirs.emplace_back(std::sin(theta), 0.f, std::cos(theta));
        }
    }
    // n rays bound n - 1 triangles. The empty case needs its own branch because size() - 1 is
    // unsigned and would wrap to a huge number, for example with a negative Degree.
    size_t triangles = m_RayDirs.empty() ? 0 : m_RayDirs.size() - 1;
    m_EdgePoints.reserve(m_RayDirs.size());
    m_Vertices.reserve(triangles * 3);
    m_Triangles.reserve(triangles * 3);
}

// Uses m_Transform, so Awake must have run. The mesh is built in the cone's local space, so the
// filter that draws it needs the cone's pose.
void FieldOfView::OnEnable() {
    Transform& shadow = ShadowMeshFilter->transform();
    shadow.SetPosition(m_Transform->position());
    shadow.SetEulerAngles(m_Transform->eulerAngles());
}

void FieldOfView::ShowField(bool show, float openSeconds) {
    IsShow = show;
    if (!show) {
        ShadowMeshFilter->SetSharedMesh(nullptr);
        return;
    }
    // Resetting the timer restarts the opening even if the cone is already shown. With openSeconds
    // 0 the opening is skipped and the cone goes straight to scanning.
    m_OpenTimer = 0.f;
    m_OpenDuration = openSeconds;
}

// Widens the span around the middle ray as time passes. For 91 rays over 1 second, timer 0 gives
// ray 45 alone, timer 0.5 gives k = 45 and so 46 rays from ray 22, and timer 1 gives all 91. A
// duration of 0 or less gives the full fan, and the clamp holds a timer beyond the duration to the
// last ray.
FieldOfView::Span FieldOfView::OpeningSpan(float timer, float duration, int rayCount) {
    if (rayCount <= 0)
        return {};
    int last = rayCount - 1;
    int k = duration > 0.f ? static_cast<int>(timer / duration * static_cast<float>(last)) : last;
    k = std::clamp(k, 0, last);
    return {(last - k) / 2, k + 1};
}

void FieldOfView::Update() {
    if (!IsShow)
        return;
    // Must come before the casts, which take their pose from the transform moved here.
    Follow();
    float dt = Time::deltaTime();
    if (m_OpenTimer < m_OpenDuration) {
        Open(dt);
        return;
    }
    m_ScanTimer += dt;
    if (m_ScanTimer > IntervalTime)
        Scan();
}

void FieldOfView::Follow() {
    m_BasePos.z = target->position().z;
    m_Transform->SetPosition(m_BasePos);
    m_BaseEuler.y = target->eulerAngles().y;
    m_Transform->SetEulerAngles(m_BaseEuler);
}

FieldOfView::Pose FieldOfView::CurrentPose() const {
    return {m_Transform->position(), m_Transform->rotation(), m_Transform->localToWorldMatrix()};
}

// Hits count up to ten times Radius, but a miss is drawn only Radius long. With Radius 3, an
// obstacle 12 units away puts the edge point at 12, while nothing within 30 units puts it at 3.
bool FieldOfView::CastEdge(const Pose& pose, glm::vec3 localDir) {
    Ray ray(pose.origin, pose.rotation * localDir);
    if (Physics::Raycast(ray, m_Hit, Radius * kRayReach, kObstacleMask)) {
        m_EdgePoints.push_back(m_Hit.point);
        return true;
    }
    m_EdgePoints.emplace_back(pose.toWorld * glm::vec4(localDir * Radius, 1.f));
    return false;
}

// Works on its own hit and the caller's buffer, so it can be called between scans without
// disturbing m_Hit or the edge points being drawn.
void FieldOfView::CastSight(std::vector<glm::vec3>& stops) const {
    stops.clear();
    const Pose pose = CurrentPose();
    const float reach = Radius * kRayReach;
    RaycastHit hit;
    for (const glm::vec3& localDir : m_RayDirs) {
        const glm::vec3 dir = pose.rotation * localDir;
        if (Physics::Raycast(Ray(pose.origin, dir), hit, reach, kObstacleMask))
            stops.push_back(hit.point);
        else
            stops.push_back(pose.origin + dir * reach);
    }
}

glm::vec3 FieldOfView::origin() const {
    return m_Transform->position();
}

void FieldOfView::Open(float dt) {
    m_EdgePoints.clear();
    Pose pose = CurrentPose();
    // The span is taken before the timer advances, so the first pass casts only the middle ray.
    // One point makes no triangle, so the fan becomes visible on a later pass.
    Span span = OpeningSpan(m_OpenTimer, m_OpenDuration, static_cast<int>(m_RayDirs.size()));
    for (int i = span.first; i < span.first + span.count; ++i)
        CastEdge(pose, m_RayDirs[static_cast<size_t>(i)]);
    m_OpenTimer += dt;
}

void FieldOfView::Scan() {
    m_EdgePoints.clear();
    Pose pose = CurrentPose();
    IFieldOfViewTarget* found = nullptr;
    for (const glm::vec3& dir : m_RayDirs) {
        bool blocked = CastEdge(pose, dir);
        // Once a racer is found the remaining rays are still cast, because the mesh needs every
        // edge point. An obstacle anywhere within reach rules its ray out, even if a racer stands
        // in front of it.
        if (!blocked && found == nullptr)
            found = LookForRacer(pose, dir);
    }
    // The timer is reset and the edge points are complete before the report, so the listener meets
    // a finished scan, even if it hides or reopens the cone.
    m_ScanTimer = 0.f;
    if (found != nullptr)
        Report(*found);
}

// Overwrites m_Hit, which CastEdge also uses, so a hit must be read before the next cast. A hit
// object without the target interface gives null, and Scan goes on looking along the next rays.
IFieldOfViewTarget* FieldOfView::LookForRacer(const Pose& pose, glm::vec3 localDir) {
    Ray ray(pose.origin, pose.rotation * localDir);
    if (!Physics::Raycast(ray, m_Hit, Radius * kRayReach, kRacerMask))
        return nullptr;
    return m_Hit.gameObject()->GetComponent<IFieldOfViewTarget>();
}

void FieldOfView::Report(IFieldOfViewTarget& racer) {
    Component& boss = *BossComp;
    // A reference to the ghost's object (no ":Type") names its Transform: look beside it.
    auto* listener = dynamic_cast<IFieldOfViewListener*>(&boss);
    if (listener == nullptr)
        listener = boss.GetComponent<IFieldOfViewListener>();
    if (listener == nullptr)
        throw MissingReference("FieldOfView on '" + name() + "': BossComp '" + boss.name() +
                               "' has no component that takes the racers it finds.");
    listener->SetTargetCharacter(racer);
}

void FieldOfView::LateUpdate() {
    if (!IsShow)
        return;
    RebuildMesh();
}

void FieldOfView::RebuildMesh() {
    m_Vertices.clear();
    m_Triangles.clear();
    // Nothing cast yet: keep what is shown.
    if (m_EdgePoints.empty())
        return;
    // Edge points are kept in world space and converted again each frame. Between scans the tip
    // therefore moves with the cone while the far edge stays where it was last cast.
    glm::mat4 toLocal = m_Transform->worldToLocalMatrix();
    auto local = [&](glm::vec3 p) { return glm::vec3(toLocal * glm::vec4(p, 1.f)); };
    // Each triangle has its own three vertices, starting at the cone's tip, so the indices simply
    // count up. 91 points give 90 triangles and 270 vertices, exactly what BuildRays reserved.
    for (size_t i = 0; i + 1 < m_EdgePoints.size(); ++i) {
        m_Vertices.emplace_back(0.f);
        m_Vertices.push_back(local(m_EdgePoints[i]));
        m_Vertices.push_back(local(m_EdgePoints[i + 1]));
    }
    for (size_t i = 0; i < m_Vertices.size(); ++i)
        m_Triangles.push_back(static_cast<uint32_t>(i));
    // Clearing first drops the old indices, which would point past the end of a shorter vertex
    // list when the cone reopens with fewer rays.
    m_Mesh->Clear();
    m_Mesh->SetVertices(m_Vertices);
    m_Mesh->SetTriangles(std::span<const uint32_t>(m_Triangles));
    // Assigned on every rebuild because ShowField(false) takes the mesh off the filter.
    ShadowMeshFilter->SetSharedMesh(m_Mesh);
}

void FieldOfView::Reflect(Reflector<FieldOfView>& r) {
    r.Field("Degree", &FieldOfView::Degree);
    r.Field("Radius", &FieldOfView::Radius);
    r.Field("RadiusInterval", &FieldOfView::RadiusInterval);
    r.Field("IntervalTime", &FieldOfView::IntervalTime);
    r.Field("ShadowMeshFilter", &FieldOfView::ShadowMeshFilter);
    r.Field("target", &FieldOfView::target);
    r.Field("BossComp", &FieldOfView::BossComp);
}

HH_REGISTER_COMPONENT(FieldOfView);

}  // namespace hh
