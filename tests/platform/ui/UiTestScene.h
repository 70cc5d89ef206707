#pragma once
// A scene with one canvas on a 1080 x 1920 screen (one reference unit per pixel) and helpers
// to place rectangles by their bottom-left corner and to tap and drag through Input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/math/Rect.h"
#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace hh::test {

// Writes every pointer event it gets into a shared log as "<object>:<event>".
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    explicit PointerRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }

private:
    void Add(const char* what) { log_->push_back(name() + ":" + what); }
    std::vector<std::string>* log_;
};

// Like PointerRecorder but without drag handlers, as a button or a toggle.
class ClickRecorder : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    explicit ClickRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }

private:
    void Add(const char* what) { log_->push_back(name() + ":" + what); }
    std::vector<std::string>* log_;
};

class UiTestScene : public ::testing::Test {
protected:
    UiTestScene() {
        Screen::SetSize(1080, 1920);
        canvasObject = &scene.CreateObject("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = &canvasObject->AddComponent<Canvas>();
    }
    ~UiTestScene() override {
        Screen::SetSize(540, 960);
        Screen::SetSafeInsets({});
    }

    void Frame() { scene.Frame(1.0 / 60.0); }

    // An object whose rectangle has its bottom-left corner at (r.x, r.y) inside the parent.
    GameObject& Rectangle(const std::string& name, Rect r, GameObject* parent = nullptr) {
        GameObject& o =
            scene.CreateObject(name, &(parent != nullptr ? *parent : *canvasObject).transform());
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({r.width, r.height});
        rt.SetAnchoredPosition({r.x, r.y});
        return o;
    }
    GameObject& ImageRect(const std::string& name, Rect r, GameObject* parent = nullptr) {
        GameObject& o = Rectangle(name, r, parent);
        o.AddComponent<Image>();
        return o;
    }

    void Tap(glm::vec2 p, int pointer = 0) {
        Input::InjectPointerDown(pointer, p);
        Frame();
        Input::InjectPointerUp(pointer, p);
        Frame();
    }
    // Press at `from`, move in `steps` frames to `to`, release there.
    void DragPath(glm::vec2 from, glm::vec2 to, int steps = 4, int pointer = 0) {
        Input::InjectPointerDown(pointer, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::InjectPointerMove(pointer, from + (to - from) * (float(i) / float(steps)));
            Frame();
        }
        Input::InjectPointerUp(pointer, to);
        Frame();
    }

    Scene scene;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

}  // namespace hh::test
