#pragma once
// RaceSightArea: the patch of course the race ghost will see, drawn on the floor so that a
// racer can tell at a glance whether it stands in the light or in a wall's shadow. It is built
// from the vision cone's own rays (FieldOfView::CastSight), each drawn from the cone to where
// it stops: the first obstacle, or its full reach. A racer is seen only where the area is lit.
//
// Yellow while the ghost turns (the warning before a look) and while the cone opens, red once
// the cone scans; stripes run outward from the ghost and the whole area pulses. Hidden while
// the racers run and while the ghost eats. The mesh is rebuilt each shown frame in buffers
// reserved once, in the area object's local space.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/data/Reflector.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class FieldOfView;
class GameModeRace;
class Material;
class Mesh;
class MeshFilter;
class Transform;

class RaceSightArea : public Component {
public:
    Ref<FieldOfView> m_Vision;
    Ref<GameModeRace> m_Race;
    Ref<Transform> m_Ghost;
    Ref<MeshFilter> m_Filter;  // on this object, beside its renderer
    float m_WarnSeconds = 4.f;
    Color m_WarnColor{1.f, 0.88f, 0.2f, 0.65f};
    Color m_LookColor{1.f, 0.18f, 0.12f, 0.7f};
    // Floor tops along the course, in this object's space: (z where a floor starts, its top),
    // in increasing z. The area lies m_Lift above the floor under each of its points.
    std::vector<glm::vec2> m_Floors;
    float m_Lift = 0.04f;
    int m_Rings = 8;              // points along each ray
    float m_StripeLength = 2.5f;  // world units of one stripe of the texture
    float m_StripeSpeed = 3.f;    // world units a second the stripes run outward

    bool Shown() const { return m_Shown; }

    static void Reflect(Reflector<RaceSightArea>& r);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Hide();
    void Paint(bool scanning);
    void Rebuild();
    float FloorTop(float z) const;

    std::vector<glm::vec3> m_Stops;
    std::vector<glm::vec3> m_Vertices;
    std::vector<glm::vec2> m_UVs;
    std::vector<uint32_t> m_Triangles;
    std::shared_ptr<Mesh> m_Mesh;
    std::shared_ptr<Material> m_Material;
    bool m_Shown = false;
};

}  // namespace hh
