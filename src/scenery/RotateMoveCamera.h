#pragma once
// RotateMoveCamera: a free-look camera for development (haunthide --free-camera). Mouse
// movement turns the object `Camera` (yaw by "Mouse X", pitch by "Mouse Y", pitch held in
// [minY, maxY]); W/S move this object forward/back and D/A right/left in its own space,
// 0.1 units per frame. The view only turns in frames whose mouse axes differ from the last
// frame's, so a steady drag at one speed turns it once.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class RotateMoveCamera : public Component {
public:
    static constexpr float kStep = 0.1f;  // units per frame a key moves the camera

    float minX = -360.f;  // kept for scene data: yaw is not limited
    float maxX = 360.f;
    float minY = -45.f;
    float maxY = 45.f;
    float sensX = 100.f;
    float sensY = 100.f;
    Ref<Transform> Camera;  // the turned object (often this one)

    float rotationX() const { return rotationX_; }
    float rotationY() const { return rotationY_; }

    static void Reflect(Reflector<RotateMoveCamera>& r);

protected:
    void Update() override;

private:
    void Look();
    void Move();

    float rotationX_ = 0.f;
    float rotationY_ = 0.f;
    float lastAxisX_ = 0.f;
    float lastAxisY_ = 0.f;
};

}  // namespace hh
