/*
 * Throws up a burst of coloured pieces when a race is won, and holds the view still meanwhile.
 * LateUpdate watches for the change to Settlement, starts the burst and then rebuilds one shared
 * mesh each frame until the time is up. A piece keeps no state of its own: its place, spin and
 * colour follow from its index and the elapsed time. Stop puts view and renderer back, both at the
 * end and when the component is disabled.
 */
#include "race/RaceFinishBurst.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>

#include "core/GameFlow.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/data/Reflect.h"
#include "platform/math/FixedSpread.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace hh {

void RaceFinishBurst::Awake() {
    m_Mesh = std::make_shared<Mesh>("FinishBurst");
    m_Renderer = GetComponent<Renderer>();
    if (m_Renderer)
        m_Renderer->SetEnabled(false);  // nothing to draw until a win
    // A negative piece count is treated as zero, since the cast would turn it into a huge size.
    const size_t pieces = static_cast<size_t>(std::max(m_Pieces, 0));
    // Each piece is a quad of 4 corners and 2 triangles, so 50 pieces need 200 vertices and 300
    // indices. Reserving them here spares the per-frame rebuilds from growing the buffers.
    m_Vertices.reserve(4 * pieces);
    m_VertexColors.reserve(4 * pieces);
    m_Triangles.reserve(6 * pieces);
}

void RaceFinishBurst::OnEnable() {
    // Only a race won while this is shown bursts, not one that ended before.
    if (GameFlow::HasInstance())
        m_LastStage = GameFlow::Instance().RaceStage();
}

void RaceFinishBurst::LateUpdate() {
    if (!GameFlow::HasInstance())
        return;
    const GameFlow& game = GameFlow::Instance();
    const RaceStage stage = game.RaceStage();
    // The stage can stay at Settlement for many frames; comparing it with the last one starts the
    // burst once.
    if (stage == RaceStage::Settlement && m_LastStage != RaceStage::Settlement && game.IsWin() &&
        game.InnerType() == GameMode::Race)
        Burst();
    // Recorded before the early return, so stage changes are also followed while no burst runs.
    m_LastStage = stage;
    if (!Bursting())
        return;
    m_Elapsed += Time::deltaTime();
    if (m_Elapsed >= m_Seconds)
        Stop();
    else
        Rebuild(m_Elapsed);
}

void RaceFinishBurst::OnDisable() {
    Stop();
}

void RaceFinishBurst::Burst() {
    m_Elapsed = 0.f;
    // The view holds where it was as the player crossed the line, looking at the arch.
    GameObject* view = m_View.TryGet();
    const Camera* main = Camera::main();
    if (view != nullptr && main != nullptr) {
        // Placed before it is switched on, so the view starts exactly where the main camera is.
        // Without a main camera the view stays off, but the pieces still fly.
        view->transform().SetPositionAndRotation(main->transform().position(),
                                                 main->transform().rotation());
        if (auto* camera = view->GetComponent<VirtualCamera>()) {
            camera->SetFieldOfView(main->fieldOfView());
            camera->SetMinHorizontalFieldOfView(0.f);
        }
        view->SetActive(true);
    }
    if (m_Filter)
        m_Filter->SetSharedMesh(m_Mesh);
    if (m_Renderer)
        m_Renderer->SetEnabled(true);
    Rebuild(0.f);
}

void RaceFinishBurst::Stop() {
    // With no burst running, the view and renderer are left untouched.
    if (!Bursting())
        return;
    // A negative time marks the burst as over; Burst sets it back to 0.
    m_Elapsed = -1.f;
    if (m_View)
        m_View->SetActive(false);
    if (m_Renderer)
        m_Renderer->SetEnabled(false);
}

// Gives the position straight from the time, so the result does not depend on the frame rate. The
// second argument of FixedSpread keeps the piece's random values apart. A spread of 0.5 throughout
// means a start in the middle, 0.725 of m_Speed and no lean.
glm::vec3 RaceFinishBurst::PieceAt(int k, float t) const {
    const auto piece = static_cast<uint32_t>(k);
    const glm::vec3 start((FixedSpread(piece, 1) - 0.5f) * m_Width, 0.f, 0.f);
    // Up in a fan, a little toward the course; faster pieces go higher.
    const float speed = m_Speed * (0.45f + 0.55f * FixedSpread(piece, 2));
    // A spread of 0 leans the piece 50 degrees to one side, a spread of 1 the same to the other.
    const float lean = (FixedSpread(piece, 3) - 0.5f) * 100.f * kDeg2Rad;
    const glm::vec3 velocity(std::sin(lean) * speed, std::cos(lean) * speed,
                             -(0.05f + 0.15f * FixedSpread(piece, 4)) * speed);
    glm::vec3 p = start + velocity * t;
    p.y -= 0.5f * m_Gravity * t * t;
    // The index shifts the phase, so the pieces do not sway in step.
    p.x += 0.25f * std::sin(7.f * t + static_cast<float>(k));  // flutter
    // Only the height is held, so a piece that has landed still drifts along the floor.
    p.y = std::max(p.y, m_Floor);
    return p;
}

void RaceFinishBurst::Rebuild(float t) {
    m_Vertices.clear();
    m_VertexColors.clear();
    m_Triangles.clear();
    // Full size until the last third, then shrinking away.
    const float size = m_Size * std::clamp((m_Seconds - t) / (m_Seconds / 3.f), 0.f, 1.f);
    for (int k = 0; k < m_Pieces; ++k) {
        const auto piece = static_cast<uint32_t>(k);
        // The fixed z of 0.5 keeps the vector from having zero length, which could not be
        // normalised.
        const glm::vec3 axis = glm::normalize(
            glm::vec3(FixedSpread(piece, 5) - 0.5f, FixedSpread(piece, 6) - 0.5f, 0.5f));
        // Every piece starts 37 degrees further round than the one before, and the spread varies
        // its turning speed.
        const float turn = ((360.f + 720.f * FixedSpread(piece, 7)) * t + 37.f * k) * kDeg2Rad;
        const glm::quat spin = glm::angleAxis(turn, axis);
        // u and v are half edges, so a piece is size wide and 0.7 of size high.
        const glm::vec3 u = spin * glm::vec3(0.5f * size, 0.f, 0.f);
        const glm::vec3 v = spin * glm::vec3(0.f, 0.35f * size, 0.f);
        const glm::vec3 c = PieceAt(k, t);
        // Index of this piece's first corner: the second piece starts at 4 and gets the triangles
        // 4, 5, 6 and 4, 6, 7.
        const auto first = static_cast<uint32_t>(m_Vertices.size());
        m_Vertices.insert(m_Vertices.end(), {c - u - v, c + u - v, c + u + v, c - u + v});
        // Colours repeat in order: with three of them, piece 4 takes the one at index 1.
        const Color colour = m_Colors.empty() ? Color::White() : m_Colors[k % m_Colors.size()];
        m_VertexColors.insert(m_VertexColors.end(), 4, colour);
        m_Triangles.insert(m_Triangles.end(),
                           {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // The mesh is reused, so the last frame's pieces go first. Triangles come last because they
    // refer to the vertices.
    m_Mesh->Clear();
    m_Mesh->SetVertices(m_Vertices);
    m_Mesh->SetColors(m_VertexColors);
    m_Mesh->SetTriangles(std::span<const uint32_t>(m_Triangles));
}

void RaceFinishBurst::Reflect(Reflector<RaceFinishBurst>& r) {
    r.Field("m_Filter", &RaceFinishBurst::m_Filter);
    r.Field("m_View", &RaceFinishBurst::m_View);
    r.Field("m_Pieces", &RaceFinishBurst::m_Pieces);
    r.Field("m_Seconds", &RaceFinishBurst::m_Seconds);
    r.Field("m_Width", &RaceFinishBurst::m_Width);
    r.Field("m_Speed", &RaceFinishBurst::m_Speed);
    r.Field("m_Gravity", &RaceFinishBurst::m_Gravity);
    r.Field("m_Size", &RaceFinishBurst::m_Size);
    r.Field("m_Floor", &RaceFinishBurst::m_Floor);
    r.Field("m_Colors", &RaceFinishBurst::m_Colors);
}

HH_REGISTER_COMPONENT(RaceFinishBurst);

}  // namespace hh
