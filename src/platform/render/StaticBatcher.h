#pragma once
// StaticBatcher: fewer draw calls for what stands still. Opaque, small, not outlined items that
// look the same (one material, or copies of it) and share point lights, stood where they are
// in the last frame too and lie in the same patch of the world are merged into one world-space mesh
// and drawn as one item. The merged mesh is kept while its members stay the same, so standing
// scenery is sent to the GPU once; a member that moves leaves its batch (the batch is made again
// without it).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/RenderFrame.h"

namespace hh {

class Texture;

class StaticBatcher {
public:
    StaticBatcher();
    ~StaticBatcher();

    // Replaces batchable items of `items` by their batches (the list is to be sorted after).
    // The batches' meshes live until the next call.
    void Batch(std::vector<RenderItem>& items, glm::vec3 eye);

private:
    struct Member {
        uint64_t mesh = 0, version = 0;
        int subMesh = 0;
        glm::mat4 model{1.f};
        bool operator==(const Member&) const = default;
    };
    struct Entry {
        std::vector<Member> members;
        std::unique_ptr<Mesh> mesh;
        long long lastUsed = 0;
    };
    // What the scene pass reads of a material (copies of one material look the same):
    // colour, emission and overlay colours, the two textures' scale and offset; shader, blend,
    // sides, queue; the two textures.
    using Look =
        std::tuple<std::array<float, 19>, std::array<int, 4>, const Texture*, const Texture*>;
    // The look, the point lights, the patch of the world.
    using Key = std::tuple<Look, int, uint16_t, uint16_t, int, int>;

    static Look LookOf(const Material& m);

    bool Batchable(const RenderItem& item) const;
    // The mesh, its version and sub-mesh, and where it stands.
    static uint64_t Placement(const RenderItem& item);
    // The placement and the material.
    static uint64_t Fingerprint(const RenderItem& item);
    static void Merge(const std::vector<const RenderItem*>& members, Mesh& into);

    std::unordered_set<uint64_t> standing_;  // fingerprints of the last frame's items
    std::unordered_set<uint64_t> next_;
    std::unordered_map<uint64_t, Entry> entries_;  // by their members' placements
    long long calls_ = 0;
};

}  // namespace hh
