#pragma once
// CameraConfiner: frames a room. Put it beside a VirtualCamera that follows a target on a
// floor; the camera calls it each frame it is live, after it has placed itself.
//
// The floor area is the box of `area` (its position is the centre, its scale the size; only x
// and z count, the floor lies at its y). The camera slides sideways and forward over the floor
// (never up or down, never turning) so that the bottom edge of the picture stays inside the
// area: the ground in front of the room never fills the bottom of the screen, and the walls
// stay at the picture's sides. When the bottom edge is wider than the area it is centred on it.
// The target's figure (follow target plus `figureOffset`) always stays inside the middle
// `keepInView` of the picture: near a wall the camera gives up as much framing as that needs.

#include <glm/vec3.hpp>

#include "platform/camera/CameraPose.h"
#include "platform/data/Reflect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class Transform;
class VirtualCamera;

class CameraConfiner : public Component {
public:
    Transform* area() const { return area_.TryGet(); }
    void SetArea(Transform* area) { area_ = area; }
    glm::vec3 figureOffset() const { return figureOffset_; }
    void SetFigureOffset(glm::vec3 offset) { figureOffset_ = offset; }
    float keepInView() const { return keepInView_; }
    void SetKeepInView(float share) { keepInView_ = share; }

    // Slides pose.position; `aspect` is the picture's width over its height.
    void Adjust(const VirtualCamera& camera, CameraPose& pose, float aspect) const;

    static void Reflect(Reflector<CameraConfiner>& r) {
        r.Field("area", &CameraConfiner::area_);
        r.Field("figureOffset", &CameraConfiner::figureOffset_);
        r.Field("keepInView", &CameraConfiner::keepInView_);
    }

private:
    // The slide over the floor that brings the picture's bottom edge inside the area.
    glm::vec3 Slide(const CameraPose& pose, float aspect) const;
    // Whether the figure at `figure` lies inside the kept middle of the picture from `pose`.
    bool Keeps(const CameraPose& pose, float aspect, glm::vec3 figure) const;

    Ref<Transform> area_;
    glm::vec3 figureOffset_{0.f};
    float keepInView_ = 0.8f;
};

}  // namespace hh
