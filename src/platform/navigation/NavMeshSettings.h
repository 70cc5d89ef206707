#pragma once
// The agent size and voxel resolution the navigation mesh is built for. One agent size serves
// every figure of the game. Values are metres and degrees.

#include <filesystem>
#include <optional>
#include <string>

namespace hh {

struct NavMeshSettings {
    float agentRadius = 0.4f;    // the mesh keeps this far from walls and obstacles
    float agentHeight = 1.8f;    // lower clearance is not walkable
    float agentMaxClimb = 0.4f;  // highest step an agent walks up
    float agentMaxSlope = 45.f;  // steepest walkable surface, degrees
    float cellSize = 0.2f;       // horizontal voxel size
    float cellHeight = 0.1f;     // vertical voxel size
    int tileSize = 128;          // tile edge in cells; empty tiles cost nothing

    // Settings from the "navigation" object of a project file; keys missing from it keep
    // their defaults. None when the file cannot be read or the object is malformed (logged).
    static std::optional<NavMeshSettings> FromProjectFile(const std::filesystem::path& file);
    // Settings from "project.json" in the assets folder (HH_ASSETS, else ./assets), or the
    // defaults when the file or its "navigation" object is missing.
    static NavMeshSettings Project();
};

}  // namespace hh
