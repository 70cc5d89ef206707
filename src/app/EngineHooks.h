#pragma once
// Connections between engine services that know nothing of each other: collision meshes
// read from mesh filters.

namespace hh {

class EngineHooks {
public:
    static void Install();
};

}  // namespace hh
