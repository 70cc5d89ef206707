/*
 * Registers the OffMeshLink component type, and defines nothing else.
 */
#include "platform/navigation/OffMeshLink.h"

namespace hh {

HH_REGISTER_COMPONENT(OffMeshLink);

}  // namespace hh
