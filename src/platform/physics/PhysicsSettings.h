#pragma once
// The project's physics settings: the 32 named layers, which layers collide, whether queries
// hit trigger colliders, and gravity. Read from "project.json" in the assets folder on first
// use; a missing or broken file leaves the built-in layers and logs why.

#include <array>
#include <cstdint>
#include <filesystem>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace hh {

class PhysicsSettings {
public:
    static constexpr int kLayerCount = 32;

    // The settings every physics world reads. Loaded on the first call. Main thread only.
    static PhysicsSettings& Project();
    // Replaces the project settings (loaders, tests). Worlds read layers and the collision
    // matrix when they add a collider, the trigger flag on each query.
    static void SetProject(const PhysicsSettings& settings);
    // Reads the project file again from the current assets folder.
    static void ReloadProject();

    // Parses a settings document; on an error logs "<source>: <what>" and returns nothing.
    // Keys left out keep the built-in values.
    static std::optional<PhysicsSettings> FromJson(std::string_view text, std::string_view source);
    static std::optional<PhysicsSettings> FromFile(const std::filesystem::path& file);

    // Built-in: the five standard layer names, every layer colliding, no trigger hits.
    PhysicsSettings();

    // "" for an unnamed layer or an index outside 0..31.
    const std::string& LayerName(int layer) const;
    void SetLayerName(int layer, std::string name);
    // -1 when no layer has that name.
    int LayerIndex(std::string_view name) const;

    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    // Bit i set: layer i collides with this layer.
    uint32_t CollisionMask(int layer) const;

    bool queriesHitTriggers = false;
    glm::vec3 gravity{0.f, -9.81f, 0.f};  // units per second squared

private:
    std::array<std::string, kLayerCount> layerNames_;
    std::array<uint32_t, kLayerCount> collisionMasks_;
};

}  // namespace hh
