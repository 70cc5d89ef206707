/*
 * Each LateUpdate asks for the ghost's mood and either takes the mesh off the filter or draws the
 * area afresh: the vision fills m_Stops with ray ends, Rebuild turns them into a mesh lying on the
 * floors, and Paint sets its colour and stripes. The one mesh made in Awake is refilled each time,
 * so the filter needs it again only after a Hide, which m_Shown tracks.
 */
#include "race/RaceSightArea.h"

#include <cmath>
#include <glm/mat4x4.hpp>

#include "hideandseek/FieldOfView.h"
#include "platform/data/Reflect.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "race/GameModeRace.h"
#include "race/RaceGhostMood.h"

namespace hh {

void RaceSightArea::Awake() {
    m_Mesh = std::make_shared<Mesh>("SightArea");
    if (auto* renderer = GetComponent<Renderer>())
        m_Material = renderer->material();
}

void RaceSightArea::LateUpdate() {
    const RaceGhostMood mood = GhostMoodOf(m_Race.TryGet(), m_Ghost.TryGet(), m_WarnSeconds);
    FieldOfView* vision = m_Vision.TryGet();
    if (vision == nullptr || (mood != RaceGhostMood::Warning && mood != RaceGhostMood::Looking)) {
        Hide();
        return;
    }
    // Must come before Rebuild, which reads the stops.
    vision->CastSight(m_Stops);
    Rebuild();
    Paint(mood == RaceGhostMood::Looking && vision->IsOpen());
    if (!m_Shown)
        m_Filter->SetSharedMesh(m_Mesh);
    m_Shown = true;
}

void RaceSightArea::Hide() {
    if (m_Shown)
        m_Filter->SetSharedMesh(nullptr);
    m_Shown = false;
}

void RaceSightArea::Paint(bool scanning) {
    if (!m_Material)
        return;
    Color c = scanning ? m_LookColor : m_WarnColor;
    // A heartbeat: faster once the ghost looks.
    const double beat = scanning ? 3.0 : 1.6;
    // The factor 6.2832 makes beat a count of pulses per second. The pulse swings between 0.5 and
    // 1, so a look colour of alpha 0.7 goes from 0.35 to 0.7.
    const float pulse =
        0.75f + 0.25f * static_cast<float>(std::sin(Time::timeAsDouble() * beat * 6.2832));
    c.a *= pulse;
    m_Material->SetColor(c);
    // The wrap keeps the float small and so precise in a long session. At a stripe length of 2.5
    // it drops 1000 / 2.5 = 400 whole stripes, so nothing jumps.
    const float run = static_cast<float>(std::fmod(Time::timeAsDouble() * m_StripeSpeed, 1000.0));
    m_Material->SetMainTextureOffset({-run / m_StripeLength, 0.f});
}

// One strip of quads between each pair of neighbouring rays, m_Rings points along each ray
// from the cone to its stop; every point lies on the floor below it.
void RaceSightArea::Rebuild() {
    m_Vertices.clear();
    m_UVs.clear();
    m_Triangles.clear();
    const size_t rays = m_Stops.size();
    // At least two points per ray, or the division by rings - 1 would be by zero.
    const int rings = std::max(m_Rings, 2);
    // A strip needs two neighbouring rays, and rays - 1 divides below.
    if (rays < 2)
        return;
    const glm::vec3 origin = m_Vision->origin();
    const glm::mat4 toLocal = transform().worldToLocalMatrix();
    for (size_t i = 0; i < rays; ++i) {
        const glm::vec3 reach = m_Stops[i] - origin;
        const float length = glm::length(reach);
        for (int k = 0; k < rings; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(rings - 1);
            glm::vec3 p = toLocal * glm::vec4(origin + reach * t, 1.f);
            // Only the point's local x and z survive; its height comes from the floor there.
            p.y = FloorTop(p.z) + m_Lift;
            m_Vertices.push_back(p);
            // U counts stripes by distance along the ray, so they are equally wide on short and
            // long rays; V runs from 0 to 1 across the fan.
            m_UVs.emplace_back(length * t / m_StripeLength,
                               static_cast<float>(i) / static_cast<float>(rays - 1));
        }
    }
    // Vertices lie ray by ray: with 8 rings, point 3 of ray 2 is 2 * 8 + 3 = 19.
    const auto at = [rings](size_t ray, int k) {
        return static_cast<uint32_t>(ray * static_cast<size_t>(rings) + static_cast<size_t>(k));
    };
    for (size_t i = 0; i + 1 < rays; ++i) {
        for (int k = 0; k + 1 < rings; ++k) {
            m_Triangles.insert(m_Triangles.end(), {at(i, k), at(i, k + 1), at(i + 1, k + 1)});
            m_Triangles.insert(m_Triangles.end(), {at(i, k), at(i + 1, k + 1), at(i + 1, k)});
        }
    }
    m_Mesh->Clear();
    m_Mesh->SetVertices(m_Vertices);
    m_Mesh->SetUVs(m_UVs);
    m_Mesh->SetTriangles(std::span<const uint32_t>(m_Triangles));
}

// The last floor starting at or before z wins, which relies on the increasing order. With floors
// (0, 0) and (10, 0.5), z = 12 gives 0.5; a z before the first start gets the first top.
float RaceSightArea::FloorTop(float z) const {
    float top = m_Floors.empty() ? 0.f : m_Floors.front().y;
    for (const glm::vec2& floor : m_Floors)
        if (z >= floor.x)
            top = floor.y;
    return top;
}

void RaceSightArea::Reflect(Reflector<RaceSightArea>& r) {
    r.Field("m_Vision", &RaceSightArea::m_Vision);
    r.Field("m_Race", &RaceSightArea::m_Race);
    r.Field("m_Ghost", &RaceSightArea::m_Ghost);
    r.Field("m_Filter", &RaceSightArea::m_Filter);
    r.Field("m_WarnSeconds", &RaceSightArea::m_WarnSeconds);
    r.Field("m_WarnColor", &RaceSightArea::m_WarnColor);
    r.Field("m_LookColor", &RaceSightArea::m_LookColor);
    r.Field("m_Floors", &RaceSightArea::m_Floors);
    r.Field("m_Lift", &RaceSightArea::m_Lift);
    r.Field("m_Rings", &RaceSightArea::m_Rings);
    r.Field("m_StripeLength", &RaceSightArea::m_StripeLength);
    r.Field("m_StripeSpeed", &RaceSightArea::m_StripeSpeed);
}

HH_REGISTER_COMPONENT(RaceSightArea);

}  // namespace hh
