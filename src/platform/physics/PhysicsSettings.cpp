/*
 * Holds layer names, a collision matrix and query defaults, and loads them from JSON. Project()
 * fills one shared slot on first use by way of ReloadProject, FromFile and FromJson; SetProject
 * overwrites that slot. A document is read over a freshly built default object, so an absent key
 * keeps its default. The matrix is one 32-bit mask per layer, and every change sets both
 * directions, which keeps it symmetric.
 */
#include "platform/physics/PhysicsSettings.h"

// The file keeps layers by name so scene data never hard-codes numbers:
//   { "layers": ["Default", "TransparentFX", ...32 names, "" for unused],
//     "collisionMatrix": [["HideObject", "Character"], ...],   pairs that do NOT collide
//     "queriesHitTriggers": false, "gravity": [0, -9.81, 0] }

#include "platform/data/JsonReader.h"
#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

bool ValidLayer(int layer) {
    return layer >= 0 && layer < PhysicsSettings::kLayerCount;
}

// An empty slot means nothing has been loaded or set yet. Once filled, it is assigned in place, so
// references from Project() stay valid but see the new values.
std::optional<PhysicsSettings>& ProjectSlot() {
    static std::optional<PhysicsSettings> project;
    return project;
}

void ReadLayers(const JsonReader& layers, PhysicsSettings& out) {
    size_t n = layers.ListSize();
    if (n > PhysicsSettings::kLayerCount)
        layers.Fail("expected a list of at most 32 layer names, got " + std::to_string(n));
    // Runs over all 32 slots, so a shorter list also clears built-in names: a list of two names
    // leaves layer 5 without "UI".
    for (int i = 0; i < PhysicsSettings::kLayerCount; ++i)
        out.SetLayerName(
            i, static_cast<size_t>(i) < n ? layers.Item(static_cast<size_t>(i)).String() : "");
}

void ReadMatrix(const JsonReader& pairs, PhysicsSettings& out) {
    pairs.ForEachItem([&](size_t, const JsonReader& pair) {
        if (!pair.json().is_array() || pair.ListSize() != 2)
            pair.Expected("a [layer, layer] pair");
        int layers[2];
        for (size_t side = 0; side < 2; ++side) {
            JsonReader at = pair.Item(side);
            std::string name = at.String();
            // An empty name gives -1, so an unnamed layer cannot appear in a pair. If two layers
            // share a name, the lower index is meant.
            layers[side] = out.LayerIndex(name);
            if (layers[side] < 0)
                at.Fail("unknown layer \"" + name + "\"");
        }
        // Order within a pair does not matter, and naming one layer twice stops its members from
        // colliding with each other.
        out.SetLayersCollide(layers[0], layers[1], false);
    });
}

}  // namespace

PhysicsSettings::PhysicsSettings() {
    layerNames_[0] = "Default";
    layerNames_[1] = "TransparentFX";
    layerNames_[2] = "Ignore Raycast";
    layerNames_[4] = "Water";
    layerNames_[5] = "UI";
    // All bits set: every layer starts out colliding with all 32, itself included.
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
    // A failed load falls back to the defaults and not to the previous settings. The slot is
    // filled either way, which Project() relies on when it dereferences it.
    ProjectSlot() = loaded ? *loaded : PhysicsSettings();
}

std::optional<PhysicsSettings> PhysicsSettings::FromFile(const std::filesystem::path& file) {
    std::string error;
    const std::optional<std::string> text = Resources::ReadFile(file, error);
    if (!text) {
        Debug::LogError("Physics settings: " + Resources::CannotRead(file, error) +
                        "; only the built-in layers are known.");
        return std::nullopt;
    }
    return FromJson(*text, file.string());
}

std::optional<PhysicsSettings> PhysicsSettings::FromJson(std::string_view text,
                                                         std::string_view source) {
    // Filled locally, so an error halfway through discards what was read before it.
    PhysicsSettings out;
    try {
        Json json = JsonReader::Parse(text, source);
        JsonReader doc(json, source);
        // Layers come before the matrix, whatever their order in the document, because pairs are
        // resolved through the names set here.
        if (auto layers = doc.Optional("layers"))
            ReadLayers(*layers, out);
        if (auto matrix = doc.Optional("collisionMatrix"))
            ReadMatrix(*matrix, out);
        if (auto hitTriggers = doc.Optional("queriesHitTriggers"))
            out.queriesHitTriggers = hitTriggers->Bool();
        if (auto gravity = doc.Optional("gravity"))
            out.gravity = gravity->Vec3();
    } catch (const std::exception& e) {
        Debug::LogError("Physics settings: " + std::string(e.what()));
        return std::nullopt;
    }
    return out;
}

const std::string& PhysicsSettings::LayerName(int layer) const {
    // Gives the returned reference something lasting to point to.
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
    // Both indices are checked before the shift, since shifting a 32-bit value by 32 or more is
    // undefined.
    return ValidLayer(a) && ValidLayer(b) && (collisionMasks_[a] >> b & 1u) != 0;
}

void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b))
        return;
    if (collide) {
        collisionMasks_[a] |= 1u << b;
        collisionMasks_[b] |= 1u << a;
    } else {
        // For layers 2 and 5 this clears bit 5 in mask 2, and the next line clears bit 2 in mask
        // 5.
        collisionMasks_[a] &= ~(1u << b);
        collisionMasks_[b] &= ~(1u << a);
    }
}

uint32_t PhysicsSettings::CollisionMask(int layer) const {
    // An index outside the range collides with nothing.
    return ValidLayer(layer) ? collisionMasks_[layer] : 0u;
}

}  // namespace hh
