/*
 * Finds the flow controller through a shared slot that RegisterFlow fills, and searches the
 * current scene when the slot is empty or its flow belongs elsewhere.
 */
#include "core/GameFlow.h"

#include "core/Singleton.h"
#include "platform/scene/MissingReference.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

Ref<GameFlow>& Slot() {
    static Ref<GameFlow> slot;
    return slot;
}

}  // namespace

GameFlow& GameFlow::Instance() {
    Ref<GameFlow>& slot = Slot();
    if (GameFlow* registered = slot.TryGet();
        registered != nullptr && !SingletonOfAnotherScene(*registered, nullptr))
        return *registered;
    if (GameFlow* found = Scene::Current().FindObjectOfType<GameFlow>()) {
        slot = Ref<GameFlow>(found);
        return *found;
    }
    throw MissingReference("There is no GameManager in the scene to run the game flow.");
}

bool GameFlow::HasInstance() {
    // Looks at the slot alone, so it can be false where Instance would still find one.
    return Slot().IsAlive();
}

void GameFlow::RegisterFlow() {
    Slot() = Ref<GameFlow>(this);
}

}  // namespace hh
