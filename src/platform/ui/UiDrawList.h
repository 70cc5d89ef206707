#pragma once
// UiDrawList: everything the UI shows in one frame, as plain data, in draw order (first item at
// the back). The UI fills it (see UiDrawListBuilder.h); a renderer only reads it.
//
// Coordinates are screen pixels with the origin at the bottom-left, the same space as
// Input::mousePosition. Colours are straight (not premultiplied) RGBA in 0..1.

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace hh {

// How a filled image hides part of itself. Horizontal and vertical fills arrive already cut
// (rect and uv shrunk, method None); only radial fills reach the renderer.
enum class UiFillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a radial fill starts. Radial360: the angle 0 is at this edge of the rect.
// Radial90: the corner the wedge turns around. Radial180: the edge the half-disc stands on.
enum class UiFillOrigin { Bottom, Right, Top, Left, BottomLeft, TopLeft, TopRight, BottomRight };

enum class UiTextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// No clipping.
inline constexpr int kUiNoClip = -1;

// A solid or textured rectangle.
struct UiQuad {
    Rect rect;                    // before rotation, screen pixels
    float rotation = 0.f;         // degrees, counter-clockwise, about `pivot`
    glm::vec2 pivot{0.f};         // screen pixels
    Color color;                  // multiplies the texture
    std::string sprite;           // resource path such as "Icon/Gold"; empty = solid colour
    Rect uv{0.f, 0.f, 1.f, 1.f};  // texture coordinates of `rect`, v = 0 at the bottom
    UiFillMethod fillMethod = UiFillMethod::None;
    UiFillOrigin fillOrigin = UiFillOrigin::Bottom;
    bool fillClockwise = true;
    float fillAmount = 1.f;  // 0..1, for radial fills only
    int clip = kUiNoClip;    // index into UiDrawList::clipRects

    // Screen corners after rotation: bottom-left, bottom-right, top-right, top-left.
    void Corners(glm::vec2 out[4]) const {
        const glm::vec2 c[4] = {{rect.x, rect.y},
                                {rect.xMax(), rect.y},
                                {rect.xMax(), rect.yMax()},
                                {rect.x, rect.yMax()}};
        const float rad = rotation * 3.14159265358979f / 180.f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        for (int i = 0; i < 4; ++i) {
            glm::vec2 d = c[i] - pivot;
            out[i] = pivot + glm::vec2{d.x * cs - d.y * sn, d.x * sn + d.y * cs};
        }
    }
};

// A text laid out inside a rectangle.
struct UiText {
    Rect rect;         // screen pixels
    std::string text;  // UTF-8; '\n' breaks lines
    Color color;
    float fontSize = 14.f;  // pixels (already scaled to the screen)
    UiTextAlign align = UiTextAlign::UpperLeft;
    std::string font;         // resource path of the font; empty = the default font
    float lineSpacing = 1.f;  // multiple of the font's line height
    bool wrap = true;         // break words at the rect width; lines below the rect still draw
    bool outline = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 0.f;  // pixels
    // A copy drawn behind the text (and its outline), moved by this many pixels; zero = none.
    glm::vec2 shadowOffset{0.f};
    Color shadowColor{0.f, 0.f, 0.f, 0.5f};
    int clip = kUiNoClip;  // index into UiDrawList::clipRects
};

using UiDrawItem = std::variant<UiQuad, UiText>;

struct UiDrawList {
    int screenWidth = 0;  // the screen size the list was laid out for, pixels
    int screenHeight = 0;
    std::vector<UiDrawItem> items;  // back to front
    std::vector<Rect> clipRects;    // scissor rectangles, screen pixels, already intersected

    void Clear() {
        items.clear();
        clipRects.clear();
    }
};

}  // namespace hh
