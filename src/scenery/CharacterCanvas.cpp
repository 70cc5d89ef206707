/*
 * Overwrites the world rotation in LateUpdate, so turns made during Update don't show.
 */
#include "scenery/CharacterCanvas.h"

#include "platform/data/Reflect.h"
#include "platform/scene/Transform.h"

namespace hh {

void CharacterCanvas::LateUpdate() {
    transform().SetEulerAngles(kWorldEulerAngles);
}

HH_REGISTER_COMPONENT(CharacterCanvas);

}  // namespace hh
