#pragma once
// Text: a UTF-8 string drawn inside the rectangle. Font size and outline width are in the
// rectangle's units (reference pixels on a canvas); the draw list gets them in screen pixels.
// Rotation is not applied to text.

#include <string>

#include "platform/data/EnumTable.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawList.h"

namespace hh {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    UiTextAlign alignment() const { return alignment_; }
    void SetAlignment(UiTextAlign a) { alignment_ = a; }
    // Resource path of the font; "" = the default font.
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }
    bool outline() const { return outline_; }
    void SetOutline(bool on) { outline_ = on; }
    Color outlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color c) { outlineColor_ = c; }
    float outlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float w) { outlineWidth_ = w; }
    // Drop shadow: offset in the rectangle's units (x right, y down); zero = no shadow.
    glm::vec2 shadowOffset() const { return shadowOffset_; }
    void SetShadowOffset(glm::vec2 offset) { shadowOffset_ = offset; }
    Color shadowColor() const { return shadowColor_; }
    void SetShadowColor(Color c) { shadowColor_ = c; }

    void AddDrawItems(UiDrawList& out, int clip) override;

    static void Reflect(Reflector<Text>& r);

private:
    std::string text_;
    int fontSize_ = 14;
    UiTextAlign alignment_ = UiTextAlign::UpperLeft;
    std::string font_;
    float lineSpacing_ = 1.f;
    bool wrap_ = true;
    bool outline_ = false;
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 2.f;
    glm::vec2 shadowOffset_{0.f};
    Color shadowColor_ = Color(0.f, 0.f, 0.f, 0.5f);
};

HH_ENUM_NAMES(UiTextAlign, {{UiTextAlign::UpperLeft, "UpperLeft"},
                            {UiTextAlign::UpperCenter, "UpperCenter"},
                            {UiTextAlign::UpperRight, "UpperRight"},
                            {UiTextAlign::MiddleLeft, "MiddleLeft"},
                            {UiTextAlign::MiddleCenter, "MiddleCenter"},
                            {UiTextAlign::MiddleRight, "MiddleRight"},
                            {UiTextAlign::LowerLeft, "LowerLeft"},
                            {UiTextAlign::LowerCenter, "LowerCenter"},
                            {UiTextAlign::LowerRight, "LowerRight"}});

}  // namespace hh
