/*
 * Passes static input calls on to the current scene's InputSystem, which holds all the state.
 * Injections go into that system's queue, while reads return what its last applied frame left. The
 * scene is looked up again on each call, so nothing here outlives a scene change. Axes are
 * computed on demand from the mouse delta or the held keys.
 */
#include "platform/input/Input.h"

#include <stdexcept>
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/log/Debug.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

// Null when there is no current scene; callers test for it before use.
InputSystem* System() {
    Scene* scene = Scene::TryCurrent();
    return scene != nullptr ? &scene->System<InputSystem>() : nullptr;
}

// Two keys on one side count once, so LeftArrow with A gives -1, not -2. Opposite sides held
// together cancel to 0.
float KeyAxis(const InputSystem& in, KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
    float v = 0.f;
    if (in.GetKey(neg1) || in.GetKey(neg2))
        v -= 1.f;
    if (in.GetKey(pos1) || in.GetKey(pos2))
        v += 1.f;
    return v;
}

}  // namespace

void Input::InjectPointerDown(int pointerId, glm::vec2 position) {
    if (InputSystem* in = System())
        in->QueuePointerDown(pointerId, position);
}

void Input::InjectPointerMove(int pointerId, glm::vec2 position) {
    if (InputSystem* in = System())
        in->QueuePointerMove(pointerId, position);
}

void Input::InjectPointerUp(int pointerId, glm::vec2 position) {
    if (InputSystem* in = System())
        in->QueuePointerUp(pointerId, position);
}

void Input::InjectPointerCancel(int pointerId) {
    if (InputSystem* in = System())
        in->QueuePointerCancel(pointerId);
}

void Input::InjectKey(KeyCode key, bool down) {
    if (InputSystem* in = System())
        in->QueueKey(key, down);
}

void Input::ReleaseAll() {
    if (InputSystem* in = System())
        in->ReleaseAll();
}

// key indexes an array sized by KeyCode::Count, so it must be a value below Count.
bool Input::GetKey(KeyCode key) {
    InputSystem* in = System();
    return in != nullptr && in->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    InputSystem* in = System();
    return in != nullptr && in->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    InputSystem* in = System();
    return in != nullptr && in->GetKeyUp(key);
}

bool Input::GetMouseButton(int button) {
    InputSystem* in = System();
    return button == 0 && in != nullptr && in->mouseHeld();
}

bool Input::GetMouseButtonDown(int button) {
    InputSystem* in = System();
    return button == 0 && in != nullptr && in->mouseDown();
}

bool Input::GetMouseButtonUp(int button) {
    InputSystem* in = System();
    return button == 0 && in != nullptr && in->mouseUp();
}

glm::vec2 Input::mousePosition() {
    InputSystem* in = System();
    return in != nullptr ? in->mousePosition() : glm::vec2{0.f};
}

int Input::touchCount() {
    InputSystem* in = System();
    return in != nullptr ? static_cast<int>(in->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    // This also covers having no scene: touchCount() is then 0, so every index throws and System()
    // below is not null.
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("Touch index " + std::to_string(index) + " is out of range.");
    return System()->touches()[static_cast<size_t>(index)];
}

float Input::GetAxis(std::string_view name) {
    return GetAxisRaw(name);
}

float Input::GetAxisRaw(std::string_view name) {
    InputSystem* in = System();
    const bool known =
        name == "Mouse X" || name == "Mouse Y" || name == "Horizontal" || name == "Vertical";
    // The name is checked before the scene, so a misspelled axis is logged even when no scene is
    // running.
    if (!known) {
        Debug::LogError("Input axis " + std::string(name) + " is not set up.");
        return 0.f;
    }
    if (in == nullptr)
        return 0.f;
    // A mouse that moved 25 pixels to the right this frame gives 25 * 0.1 = 2.5.
    if (name == "Mouse X")
        return in->mouseDelta().x * kMouseAxisScale;
    if (name == "Mouse Y")
        return in->mouseDelta().y * kMouseAxisScale;
    if (name == "Horizontal")
        return KeyAxis(*in, KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    // Only "Vertical" can reach this line, since unknown names returned above.
    return KeyAxis(*in, KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
}

}  // namespace hh
