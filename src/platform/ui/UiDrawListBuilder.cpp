/*
 * Turns the graphics collected by the scene's EventSystem into draw items. CollectGraphics
 * supplies the entries and fills the clip rectangles; each graphic then appends its items, and an
 * entry's scale, offset and tint are applied to just those.
 */
#include "platform/ui/UiDrawListBuilder.h"

#include <variant>

#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawList.h"

namespace hh {
namespace {

// A held or shaking control's subtree (EventSystem::GraphicEntry): placed and tinted here,
// after layout, so its rectangle and what a touch hits stay where they are.
glm::vec2 Moved(glm::vec2 p, const EventSystem::GraphicEntry& e) {
    // Scaling is about the screen origin, so the offset has to hold a control in place: with scale
    // 0.5 and offset (50, 50), the point (100, 100) stays put.
    return p * e.scale + e.offset;
}

Color Tinted(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

void MoveRect(Rect& r, const EventSystem::GraphicEntry& e) {
    const glm::vec2 at = Moved({r.x, r.y}, e);
    r = {at.x, at.y, r.width * e.scale, r.height * e.scale};
}

void Move(UiQuad& q, const EventSystem::GraphicEntry& e) {
    MoveRect(q.rect, e);
    // The pivot follows the rectangle, or a rotated quad would swing about its old place.
    q.pivot = Moved(q.pivot, e);
    q.color = Tinted(q.color, e.tint);
}

void Move(UiText& t, const EventSystem::GraphicEntry& e) {
    MoveRect(t.rect, e);
    t.fontSize *= e.scale;
    t.outlineWidth *= e.scale;
    // A displacement, not a point: scaled but never offset.
    t.shadowOffset *= e.scale;
    t.color = Tinted(t.color, e.tint);
    t.outlineColor = Tinted(t.outlineColor, e.tint);
}

}  // namespace

void UiDrawListBuilder::Build(Scene& scene, UiDrawList& out) {
    out.Clear();
    out.screenWidth = Screen::width();
    out.screenHeight = Screen::height();
    EventSystem* events = scene.FindSystem<EventSystem>();
    if (events == nullptr)
        return;  // no canvas ever woke
    for (const EventSystem::GraphicEntry& e : events->CollectGraphics(out.clipRects)) {
        // A graphic may append several items or none; an index survives reallocation.
        const size_t first = out.items.size();
        e.graphic->AddDrawItems(out, e.clip);
        if (e.scale != 1.f || e.offset != glm::vec2{0.f} || !(e.tint == Color::White()))
            for (size_t i = first; i < out.items.size(); ++i)
                std::visit([&](auto& item) { Move(item, e); }, out.items[i]);
    }
}

}  // namespace hh
