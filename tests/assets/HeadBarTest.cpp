// The shipped head bar: however much gold a long run has saved, the number stays on one line
// inside its box, so it never reads as a smaller number broken in two.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Font.h"
#include "platform/render/RenderResources.h"
#include "platform/render/TextLayout.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/ShippedAssets.h"

namespace hh {
namespace {

TEST(HeadBarTest, GoldUpToSevenDigitsStaysOnOneLineInsideItsBox) {
    Scene scene;
    LoadResult loaded = LoadShippedScene(scene);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    GameObject* gold = scene.FindByPath("Canvas/Head/GoldPanel/GoldText");
    ASSERT_NE(gold, nullptr);
    const Text* text = gold->GetComponent<Text>();
    const RectTransform* box = gold->GetComponent<RectTransform>();
    ASSERT_TRUE(text && box);
    auto font = Resources::Load<Font>(RenderResources::kDefaultFont);
    ASSERT_TRUE(font);

    for (const std::string value : {"0", "1300", "457700", "9999999"}) {
        UiText shown;
        shown.text = value;
        shown.rect = {0.f, 0.f, box->sizeDelta().x, box->sizeDelta().y};
        shown.fontSize = static_cast<float>(text->fontSize());
        shown.wrap = text->wrap();
        const std::u32string digits = TextLayout::DecodeUtf8(value);
        EXPECT_EQ(TextLayout::BreakLines(digits, shown, *font).size(), 1u) << value;
        const float inked =
            TextLayout::MeasureRun(digits, 0, digits.size(), *font, shown.fontSize) +
            2.f * text->outlineWidth();
        EXPECT_LE(inked, shown.rect.width) << value << " is wider than the gold's box";
    }
}

}  // namespace
}  // namespace hh
