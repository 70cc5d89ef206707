#pragma once
// What an agent knows about the off-mesh link it is on.

#include <glm/vec3.hpp>

namespace hh {

class OffMeshLink;

struct OffMeshLinkData {
    bool valid = false;           // false when the agent is on no link
    glm::vec3 startPos{0.f};      // mesh point where the crossing starts, world units
    glm::vec3 endPos{0.f};        // mesh point where it lands, world units
    OffMeshLink* link = nullptr;  // the component, for the length of a call only
};

}  // namespace hh
