/*
 * Turns a text component into a single draw-list item, converting its sizes from the rectangle's
 * units with the scale that Place returns.
 */
#include "platform/ui/Text.h"

#include "platform/data/Reflect.h"

namespace hh {

void Text::Reflect(Reflector<Text>& r) {
    r.Base<Graphic>();
    r.Field("text", &Text::text_);
    r.Field("fontSize", &Text::fontSize_);
    r.Field("alignment", &Text::alignment_);
    r.Field("font", &Text::font_);
    r.Field("lineSpacing", &Text::lineSpacing_);
    r.Field("wrap", &Text::wrap_);
    r.Field("outline", &Text::outline_);
    r.Field("outlineColor", &Text::outlineColor_);
    r.Field("outlineWidth", &Text::outlineWidth_);
    r.Field("shadowOffset", &Text::shadowOffset_);
    r.Field("shadowColor", &Text::shadowColor_);
}

void Text::AddDrawItems(UiDrawList& out, int clip) {
    // Empty text adds no item to the list.
    if (text_.empty())
        return;
    const ScreenPlacement p = Place();
    UiText t;
    t.rect = p.rect;
    t.text = text_;
    t.color = color();
    // Glyph size follows the vertical scale alone: size 14 at a scale.y of 2 is drawn at 28.
    t.fontSize = static_cast<float>(fontSize_) * p.scale.y;
    t.align = alignment_;
    t.font = font_;
    t.lineSpacing = lineSpacing_;
    t.wrap = wrap_;
    t.outline = outline_;
    t.outlineColor = outlineColor_;
    // Uses the same vertical scale as the font size, so the outline keeps its proportion to the
    // glyphs when the two axes scale differently.
    t.outlineWidth = outlineWidth_ * p.scale.y;
    // Screen y grows upward: a shadow below the text has a negative screen offset.
    t.shadowOffset = {shadowOffset_.x * p.scale.x, -shadowOffset_.y * p.scale.y};
    t.shadowColor = shadowColor_;
    t.clip = clip;
    out.items.emplace_back(std::move(t));
}

HH_REGISTER_COMPONENT(Text);

}  // namespace hh
