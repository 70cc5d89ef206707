/*
 * Registers the two references of a ghost skin under their field names for reflection.
 */
#include "hideandseek/GhostModel.h"

#include "hideandseek/GameBoss.h"
#include "platform/data/Reflect.h"

namespace hh {

void GhostModel::Reflect(Reflector<GhostModel>& r) {
    r.Field("m_ShowModel", &GhostModel::m_ShowModel);
    r.Field("m_SelectModel", &GhostModel::m_SelectModel);
}

}  // namespace hh
