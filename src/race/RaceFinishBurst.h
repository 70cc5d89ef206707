#pragma once
// RaceFinishBurst: confetti at the finish arch when the player wins the race. The moment the
// race ends won, m_Pieces small pieces of the palette's colours shoot up from along the arch's
// banner, spin, fall and shrink away over m_Seconds; for those seconds m_View (a camera on the
// arch) has the screen, so the burst is seen before the course goes back to its overview.
// A piece's path is fixed by its place in the burst, so the burst looks the same every time and
// draws nothing from the game's random numbers. All pieces are one mesh in this object's space,
// rebuilt each frame of the burst in buffers reserved once: one small opaque draw.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "core/RaceStage.h"
#include "platform/data/Reflector.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class Mesh;
class MeshFilter;
class Renderer;

class RaceFinishBurst : public Component {
public:
    Ref<MeshFilter> m_Filter;  // on this object, beside its renderer (which draws only a burst)
    Ref<GameObject> m_View;    // shown while the burst flies
    int m_Pieces = 40;
    float m_Seconds = 1.8f;
    float m_Width = 20.f;    // the pieces start spread along this object's x over this width
    float m_Speed = 9.f;     // world units a second at the start, fastest piece
    float m_Gravity = 12.f;  // world units a second squared
    float m_Size = 0.5f;     // side of a piece
    float m_Floor = -4.f;    // this object's y of the ground the pieces come to rest on
    std::vector<Color> m_Colors;

    bool Bursting() const { return m_Elapsed >= 0.f; }
    // Where piece k is, in this object's space, t seconds into the burst.
    glm::vec3 PieceAt(int k, float t) const;

    static void Reflect(Reflector<RaceFinishBurst>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Burst();
    void Stop();
    void Rebuild(float t);

    RaceStage m_LastStage = RaceStage::Prepare;
    float m_Elapsed = -1.f;  // seconds into the burst; negative when none flies
    std::vector<glm::vec3> m_Vertices;
    std::vector<glm::vec3> m_Normals;
    std::vector<Color> m_VertexColors;
    std::vector<uint32_t> m_Triangles;
    std::shared_ptr<Mesh> m_Mesh;
    Renderer* m_Renderer = nullptr;  // beside the filter: enabled only while the burst flies
};

}  // namespace hh
