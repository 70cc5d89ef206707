#pragma once
// EventSystem: routes pointers to the UI. At the frame's Input phase, after the input state is
// applied, it lays out the canvases and, for every touch, raycasts the topmost raycast target
// and sends pointer-down, up, click, potential-drag, begin-drag, drag and end-drag to the
// handlers found from there (PointerHandlers.h):
// - down: the first down handler up from the hit; the press belongs to it, or to the first
//   click handler when there is no down handler.
// - a drag begins once the pointer moved dragThreshold pixels (or at the first move when the
//   press turned the threshold off); if another object takes the drag, the pressed object
//   gets its pointer-up at once and no click follows.
// - up goes to the pressed object; click follows when the release is over that same handler.
// The last drag motion of a frame in which the finger lifts is delivered before the release.
// - the controls (Selectable) on the object that holds a press are told so (SetPressed) from
//   the press until the release, or until another object takes the drag.
//
// Canvases register themselves; the scene creates this system on first use (a Canvas wakes).

#include <glm/vec2.hpp>
#include <map>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/scene/SceneSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiEvent.h"

namespace hh {

class Canvas;
class GameObject;
class Graphic;
class InputSystem;
class Selectable;
struct Touch;

class EventSystem : public SceneSystem {
public:
    explicit EventSystem(Scene& scene);

    // Pixels a pointer moves before a drag begins.
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Enabled root canvases, bottom first.
    const std::vector<Canvas*>& RootCanvases();

    struct GraphicEntry {
        Graphic* graphic;
        int clip;  // index into the clip list, or kUiNoClip
        // How the controls above it move it when drawn (Selectable::Motion), in screen
        // pixels: p' = p * scale + offset, colours times tint. Raycasts ignore it.
        float scale = 1.f;
        glm::vec2 offset{0.f};
        Color tint = Color::White();
    };
    // Active, enabled graphics of all root canvases, back to front, with their clipping
    // rectangles in `clips`. The list is reused by the next call; its pointers are valid
    // until the scene changes. Lays the canvases out first.
    const std::vector<GraphicEntry>& CollectGraphics(std::vector<Rect>& clips);
    // The topmost raycast target under a screen point, or null.
    Graphic* Raycast(glm::vec2 screen);

    // The press state of a pointer, or null when it is not pressed.
    const PointerEventData* FindPointer(int pointerId) const;

    // Every tap on a control ends here once: the control and whether it was taken (false:
    // denied, see Selectable::Deny). The place to answer taps, say with a sound.
    UiEvent<Selectable&, bool>& onTap() { return onTap_; }

    int Order() const override { return SystemOrder::kEvents; }
    void OnPhase(FramePhase phase, Scene& scene) override;
    void OnComponentDestroyed(Component& component) override;

private:
    void ProcessTouch(const Touch& touch);
    void Press(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data, bool canceled);
    GameObject* RaycastObject(glm::vec2 screen);
    static void SetPressed(GameObject* object, bool pressed);

    InputSystem& input_;
    float dragThreshold_ = 10.f;
    std::vector<Canvas*> canvases_;  // enabled, in enable order
    std::vector<Canvas*> roots_;     // scratch for RootCanvases
    std::vector<GraphicEntry> graphics_;
    std::vector<Rect> clips_;
    std::map<int, PointerEventData> pointers_;
    UiEvent<Selectable&, bool> onTap_;
};

}  // namespace hh
