#pragma once
// The player's racer.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class RacePlayer : public Component {
public:
    static void Reflect(Reflector<RacePlayer>& r);
};

}  // namespace hh
