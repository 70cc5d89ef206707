/*
 * Each frame turns the view from the mouse axes, then moves this object by the held keys. The turn
 * is kept as summed angles and written whole, not added to the object's current rotation.
 */
#include "scenery/RotateMoveCamera.h"

#include <algorithm>
#include <glm/vec3.hpp>

#include "platform/data/Reflect.h"
#include "platform/input/Input.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace hh {

void RotateMoveCamera::Update() {
    Look();
    Move();
}

void RotateMoveCamera::Look() {
    const float x = Input::GetAxis("Mouse X");
    const float y = Input::GetAxis("Mouse Y");
    if (x == lastAxisX_ && y == lastAxisY_)
        return;
    lastAxisX_ = x;
    lastAxisY_ = y;
    rotationX_ += x * sensX * Time::deltaTime();
    // Clamping the stored angle itself means a drag past the limit builds up no excess: dragging
    // back turns the view at once. An axis of 0.5 at sensitivity 100 over 0.02 s adds 1 degree.
    rotationY_ = std::clamp(rotationY_ + y * sensY * Time::deltaTime(), minY, maxY);
    Camera->SetLocalEulerAngles(glm::vec3(-rotationY_, rotationX_, 0.f));
}

// W wins over S and D over A when both are held. A diagonal step is longer, about 0.14 units, as
// the axes add up.
void RotateMoveCamera::Move() {
    glm::vec3 step(0.f);
    if (Input::GetKey(KeyCode::W))
        step.z = kStep;
    else if (Input::GetKey(KeyCode::S))
        step.z = -kStep;
    if (Input::GetKey(KeyCode::D))
        step.x = kStep;
    else if (Input::GetKey(KeyCode::A))
        step.x = -kStep;
    if (step != glm::vec3(0.f))
        transform().Translate(step);
}

void RotateMoveCamera::Reflect(Reflector<RotateMoveCamera>& r) {
    r.Field("minX", &RotateMoveCamera::minX);
    r.Field("maxX", &RotateMoveCamera::maxX);
    r.Field("minY", &RotateMoveCamera::minY);
    r.Field("maxY", &RotateMoveCamera::maxY);
    r.Field("sensX", &RotateMoveCamera::sensX);
    r.Field("sensY", &RotateMoveCamera::sensY);
    r.Field("Camera", &RotateMoveCamera::Camera);
}

HH_REGISTER_COMPONENT(RotateMoveCamera);

}  // namespace hh
