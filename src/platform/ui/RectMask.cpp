/*
 * Registers the component, which has no behaviour of its own.
 */
#include "platform/ui/RectMask.h"

#include "platform/data/Reflect.h"

namespace hh {

HH_REGISTER_COMPONENT(RectMask);

}  // namespace hh
