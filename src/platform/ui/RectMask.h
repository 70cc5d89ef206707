#pragma once
// RectMask: clips the graphics below its object, and the pointer hits on them, to its own
// screen rectangle (the axis-aligned bounds when rotated). Put it on a scroll view's viewport.

#include "platform/scene/Component.h"

namespace hh {

class RectMask : public Component {};

}  // namespace hh
