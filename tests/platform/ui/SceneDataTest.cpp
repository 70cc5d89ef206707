// UI built from scene data: layout fields, images, button and toggle bindings.

#include <gtest/gtest.h>

#include "BindingTarget.h"
#include "platform/data/ObjectCloner.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace hh::test {

namespace {

// A reference such as "@/Canvas/Target:BindingTarget" names an object by its path and then the
// component on it. Start's two bindings spell their argument "arg" and "argument", and both must
// be read. The toggles' bindings give no argument, so Hit receives the new state as 0 or 1.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Target", "components": [{"type": "BindingTarget"}]},
    {"name": "Start", "transform": {"position": [999, 999, 0]}, "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "sizeDelta": [200, 100], "anchoredPosition": [40, 60]},
      {"type": "Image", "color": "#FF000080", "imageType": "Filled",
       "fillMethod": "Horizontal", "fillAmount": 0.5},
      {"type": "Button", "onClick": [
        {"target": "@/Canvas/Target:BindingTarget", "method": "Hit", "arg": 7},
        {"target": "@/Canvas/Target:BindingTarget", "method": "Hit", "argument": 8}]}]},
    {"name": "Group", "components": [{"type": "ToggleGroup"}]},
    {"name": "RowA", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [0, 500]},
      {"type": "Image"},
      {"type": "Toggle", "isOn": true, "group": "@/Canvas/Group:ToggleGroup",
       "onValueChanged": [{"target": "@/Canvas/Target:BindingTarget", "method": "Hit"}]}]},
    {"name": "RowB", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [200, 500]},
      {"type": "Image"},
      {"type": "Toggle", "group": "@/Canvas/Group:ToggleGroup",
       "onValueChanged": [{"target": "@/Canvas/Target:BindingTarget", "method": "Hit"}]}]}
  ]}]})";

TEST(UiSceneData, LoadedControlsLayOutAndCallTheirBindings) {
    Screen::SetSize(1080, 1920);
    Scene scene;
    LoadResult result = SceneLoader(scene).LoadSceneText(kScene, "ui.json");
    ASSERT_TRUE(result.ok) << result.error;
    scene.Frame(1.0 / 60.0);

    GameObject* start = scene.FindByPath("Canvas/Start");
    ASSERT_NE(start, nullptr);
    const Rect r = start->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_EQ(r.x, 40.f);  // the RectTransform places it, not the Transform's position
    EXPECT_EQ(r.y, 60.f);
    EXPECT_EQ(r.width, 200.f);
    const Image& image = *start->GetComponent<Image>();
    EXPECT_EQ(image.type(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.5f);
    // Hex 80 is 128, so the alpha is about 0.502 and not exactly one half.
    EXPECT_FLOAT_EQ(image.color().a, 128.f / 255.f);

    // Press and release each need a frame of their own to be delivered; both at the same point
    // make a click.
    auto tap = [&](glm::vec2 p) {
        Input::InjectPointerDown(0, p);
        scene.Frame(1.0 / 60.0);
        Input::InjectPointerUp(0, p);
        scene.Frame(1.0 / 60.0);
    };
    // Inside Start, which spans 40 to 240 across and 60 to 160 up.
    tap({50, 70});
    tap({250, 550});  // RowB on, RowA off first

    auto* target = scene.FindByPath("Canvas/Target")->GetComponent<BindingTarget>();
    ASSERT_NE(target, nullptr);
    // The button's bindings run in listed order, giving 7 and 8; then RowA reports 0 before RowB
    // reports 1. Nothing comes before the 7, so loading RowA with isOn set called no binding.
    EXPECT_EQ(target->hits, (std::vector<int>{7, 8, 0, 1}));
    EXPECT_TRUE(scene.FindByPath("Canvas/RowB")->GetComponent<Toggle>()->isOn());
    EXPECT_FALSE(scene.FindByPath("Canvas/RowA")->GetComponent<Toggle>()->isOn());

    // A copy lands in the same place, joins the same group and keeps passing the new state.
    GameObject& copy =
        Instantiate(*scene.FindByPath("Canvas/RowA"), &scene.FindByPath("Canvas")->transform());
    // Cleared after copying, so only the next tap is counted.
    target->hits.clear();
    tap({50, 550});
    // RowA lies at the same spot and would produce the same hits, so this check is what shows that
    // the copy on top took the tap.
    EXPECT_TRUE(copy.GetComponent<Toggle>()->isOn());
    EXPECT_EQ(target->hits, (std::vector<int>{0, 1}));
    // The screen size is static and stays in force after this test's scene is gone.
    Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace hh::test
