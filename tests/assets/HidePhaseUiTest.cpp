// The shipped screen of the hide phase: the "I'm hidden!" button takes its taps while the
// full-screen stick area is up, also under the tutorial's prompts, and the stick still takes
// every tap beside the button.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "support/ShippedAssets.h"

namespace hh {
namespace {

class HidePhaseUiTest : public testing::Test {
protected:
    void SetUp() override {
        LoadResult r = LoadShippedScene(scene);
        ASSERT_TRUE(r.ok) << r.error;
    }

    GameObject& At(const std::string& path) {
        GameObject* o = scene.FindByPath(path);
        if (o == nullptr)
            throw std::runtime_error("no " + path);
        return *o;
    }

    // The object whose graphic a tap at the screen point lands on.
    std::string TappedAt(glm::vec2 point) {
        Graphic* hit = scene.System<EventSystem>().Raycast(point);
        return hit == nullptr ? std::string("nothing") : hit->gameObject().name();
    }

    Scene scene;
    std::vector<Rect> clips;
};

TEST_F(HidePhaseUiTest, TheHiddenButtonTakesItsTapsOverTheStickArea) {
    const struct {
        const char* name;
        const char* prompt;  // shown with the hide phase, or null
    } cases[] = {{"after the tutorial", nullptr},
                 {"under the tutorial's closing prompt", "Canvas/Guide/Finish"},
                 {"under the drag prompt", "Canvas/Guide/Start"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        At("Canvas/HideUI").SetActive(true);
        At("Canvas/Joystick").SetActive(true);
        At("Canvas/Guide").SetActive(c.prompt != nullptr);
        if (c.prompt != nullptr)
            At(c.prompt).SetActive(true);

        auto* button = At("Canvas/HideUI/ReadyBtn").GetComponent<RectTransform>();
        ASSERT_NE(button, nullptr);
        scene.System<EventSystem>().CollectGraphics(clips);  // lays the canvas out
        const Rect rect = button->ScreenRect();
        const std::string onButton = TappedAt(rect.center());
        EXPECT_TRUE(onButton == "ReadyBtn" ||
                    At("Canvas/HideUI/ReadyBtn").transform().Find(onButton) != nullptr)
            << "the tap landed on " << onButton;
        // Away from the button the stick takes the touch.
        EXPECT_EQ(TappedAt({rect.center().x - rect.width, rect.center().y}), "Joystick");

        if (c.prompt != nullptr)
            At(c.prompt).SetActive(false);
    }
}

}  // namespace
}  // namespace hh
