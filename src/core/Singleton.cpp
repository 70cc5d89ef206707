/*
 * Decides whether a registered singleton belongs to a foreign scene and, if so, reports both
 * parties by type and object path. It changes no slot itself; on true, the Singleton template goes
 * on to fill the slot from the current scene.
 */
#include "core/Singleton.h"

#include <string>

#include "platform/data/ValueCodec.h"
#include "platform/log/Misuse.h"

namespace hh {
namespace {

std::string Describe(const Component& c) {
    return "the " + TypeNameOf(typeid(c)) + " on '" + ValueCodec::PathOf(c.gameObject()) + "'";
}

}  // namespace

bool SingletonOfAnotherScene(const Component& registered, const Component* newcomer) {
    // A lookup brings no component, so the current scene is compared instead.
    const Scene* here = newcomer != nullptr ? &newcomer->scene() : Scene::TryCurrent();
    if (&registered.scene() == here)
        return false;
    const std::string second = newcomer != nullptr
                                   ? Describe(*newcomer) + ", which wakes in the current scene"
                                   : "a lookup from the current scene";
    ReportMisuse(Describe(registered) +
                     " of another live scene is still the registered one, met by " + second +
                     ": a singleton belongs to one scene; destroy the first scene "
                     "before building a second.",
                 __FILE__, __LINE__);
    return true;
}

}  // namespace hh
