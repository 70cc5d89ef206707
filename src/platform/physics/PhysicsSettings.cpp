#include "platform/physics/PhysicsSettings.h"

// The file keeps layers by name so scene data never hard-codes numbers:
//   { "layers": ["Default", "TransparentFX", ...32 names, "" for unused],
//     "collisionMatrix": [["HideObject", "Character"], ...],   pairs that do NOT collide
//     "queriesHitTriggers": false, "gravity": [0, -9.81, 0] }

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

using nlohmann::json;

bool ValidLayer(int layer) {
    return layer >= 0 && layer < PhysicsSettings::kLayerCount;
}

std::optional<PhysicsSettings>& ProjectSlot() {
    static std::optional<PhysicsSettings> project;
    return project;
}

void ReadLayers(const json& layers, PhysicsSettings& out) {
    if (!layers.is_array() || layers.size() > PhysicsSettings::kLayerCount)
        throw std::runtime_error("\"layers\" must be an array of at most 32 names");
    for (int i = 0; i < PhysicsSettings::kLayerCount; ++i)
        out.SetLayerName(i,
                         i < static_cast<int>(layers.size()) ? layers[i].get<std::string>() : "");
}

void ReadMatrix(const json& pairs, PhysicsSettings& out) {
    if (!pairs.is_array())
        throw std::runtime_error("\"collisionMatrix\" must be an array of [layer, layer] pairs");
    for (const json& pair : pairs) {
        if (!pair.is_array() || pair.size() != 2)
            throw std::runtime_error("a \"collisionMatrix\" entry is not a [layer, layer] pair");
        int layers[2];
        for (int side = 0; side < 2; ++side) {
            std::string name = pair[side].get<std::string>();
            layers[side] = out.LayerIndex(name);
            if (layers[side] < 0)
                throw std::runtime_error("\"collisionMatrix\" names the unknown layer \"" + name +
                                         "\"");
        }
        out.SetLayersCollide(layers[0], layers[1], false);
    }
}

}  // namespace

PhysicsSettings::PhysicsSettings() {
    layerNames_[0] = "Default";
    layerNames_[1] = "TransparentFX";
    layerNames_[2] = "Ignore Raycast";
    layerNames_[4] = "Water";
    layerNames_[5] = "UI";
    collisionMasks_.fill(~0u);
}

PhysicsSettings& PhysicsSettings::Project() {
    auto& slot = ProjectSlot();
    if (!slot)
        ReloadProject();
    return *slot;
}

void PhysicsSettings::SetProject(const PhysicsSettings& settings) {
    ProjectSlot() = settings;
}

void PhysicsSettings::ReloadProject() {
    std::filesystem::path file = Resources::Root() / "project.json";
    std::optional<PhysicsSettings> loaded = FromFile(file);
    ProjectSlot() = loaded ? *loaded : PhysicsSettings();
}

std::optional<PhysicsSettings> PhysicsSettings::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Debug::LogError("Physics settings: cannot read " + file.string() +
                        "; only the built-in layers are known.");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return FromJson(text.str(), file.string());
}

std::optional<PhysicsSettings> PhysicsSettings::FromJson(std::string_view text,
                                                         std::string_view source) {
    PhysicsSettings out;
    try {
        json doc = json::parse(text);
        if (!doc.is_object())
            throw std::runtime_error("the document is not an object");
        if (doc.contains("layers"))
            ReadLayers(doc["layers"], out);
        if (doc.contains("collisionMatrix"))
            ReadMatrix(doc["collisionMatrix"], out);
        if (doc.contains("queriesHitTriggers"))
            out.queriesHitTriggers = doc["queriesHitTriggers"].get<bool>();
        if (doc.contains("gravity")) {
            const json& g = doc["gravity"];
            if (!g.is_array() || g.size() != 3)
                throw std::runtime_error("\"gravity\" must be [x, y, z]");
            out.gravity = {g[0].get<float>(), g[1].get<float>(), g[2].get<float>()};
        }
    } catch (const std::exception& e) {
        Debug::LogError("Physics settings " + std::string(source) + ": " + e.what());
        return std::nullopt;
    }
    return out;
}

const std::string& PhysicsSettings::LayerName(int layer) const {
    static const std::string none;
    return ValidLayer(layer) ? layerNames_[layer] : none;
}

void PhysicsSettings::SetLayerName(int layer, std::string name) {
    if (ValidLayer(layer))
        layerNames_[layer] = std::move(name);
}

int PhysicsSettings::LayerIndex(std::string_view name) const {
    if (name.empty())
        return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (layerNames_[i] == name)
            return i;
    return -1;
}

bool PhysicsSettings::LayersCollide(int a, int b) const {
    return ValidLayer(a) && ValidLayer(b) && (collisionMasks_[a] >> b & 1u) != 0;
}

void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b))
        return;
    if (collide) {
        collisionMasks_[a] |= 1u << b;
        collisionMasks_[b] |= 1u << a;
    } else {
        collisionMasks_[a] &= ~(1u << b);
        collisionMasks_[b] &= ~(1u << a);
    }
}

uint32_t PhysicsSettings::CollisionMask(int layer) const {
    return ValidLayer(layer) ? collisionMasks_[layer] : 0u;
}

}  // namespace hh
