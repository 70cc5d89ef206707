// The project settings file as the loader (layers) and the physics world read it.

#include "FuzzTarget.h"
#include "platform/data/ProjectSettings.h"
#include "platform/physics/PhysicsSettings.h"

HH_FUZZ_TARGET(config) {
    hh::fuzz::Quiet();
    std::string_view text = hh::fuzz::Text(data, size);
    std::string error;
    hh::ProjectSettings::FromText(text, "project.json", error);
    hh::PhysicsSettings::FromJson(text, "project.json");
    return 0;
}
