#include "platform/ui/UiDrawListBuilder.h"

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
    for (const EventSystem::GraphicEntry& e : events->CollectGraphics(out.clipRects))
        e.graphic->AddDrawItems(out, e.clip);
}

}  // namespace hh
