#include "platform/ui/UiDrawListBuilder.h"

#include <vector>

#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawList.h"

namespace hh {

void UiDrawListBuilder::Build(Scene& scene, UiDrawList& out) {
    out.Clear();
    out.screenWidth = Screen::width();
    out.screenHeight = Screen::height();
    EventSystem* events = scene.FindSystem<EventSystem>();
    if (events == nullptr)
        return;  // no canvas ever woke
    static thread_local std::vector<EventSystem::GraphicEntry> graphics;
    events->CollectGraphics(graphics, out.clipRects);
    for (const EventSystem::GraphicEntry& e : graphics)
        e.graphic->AddDrawItems(out, e.clip);
}

}  // namespace hh
