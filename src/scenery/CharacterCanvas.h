#pragma once
// CharacterCanvas: after every frame's updates turns its object to the world rotation
// (0, 90, 0), so a label riding above a character keeps facing the same way however the
// character turns.

#include <glm/vec3.hpp>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class CharacterCanvas : public Component {
public:
    static constexpr glm::vec3 kWorldEulerAngles{0.f, 90.f, 0.f};

    static void Reflect(Reflector<CharacterCanvas>&) {}

protected:
    void LateUpdate() override;
};

}  // namespace hh
