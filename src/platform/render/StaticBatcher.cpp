/*
 * Merges small opaque items that stand still into shared world-space meshes, so that many draws
 * become one. An item qualifies when the previous call saw it with the same mesh, matrix and
 * material, so nothing is merged on the first call. Qualifying items are grouped by look, point
 * lights and ground patch, and a group of two or more draws from a cached mesh. The groups point
 * into the caller's list, which must therefore stay unchanged until the new list is built at the
 * end.
 */
#include "platform/render/StaticBatcher.h"

#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace hh {
namespace {

constexpr int kMaxBatchedVertices = 2048;  // larger meshes are worth a draw of their own
constexpr float kPatchSize = 32.f;         // world units: culling still skips far patches
constexpr long long kKeepUnused = 30;      // calls a batch is kept while not drawn
constexpr int kOpaqueQueueEnd = 3000;

// Folds one value into a running hash. Multiplying after each step makes the order of the values
// matter.
uint64_t Mix(uint64_t h, uint64_t v) {
    return (h ^ v) * 1099511628211ull;
}

}  // namespace

StaticBatcher::StaticBatcher() = default;
StaticBatcher::~StaticBatcher() = default;

// Outlined items are left out because each has a group of its own that a merged draw could not
// keep. An item that moves fails the standing_ test and is drawn alone until it has kept its place
// for one call.
bool StaticBatcher::Batchable(const RenderItem& item) const {
    const Material& m = *item.material;
    return item.outlineGroup == 0 && m.blend() == MaterialBlend::Opaque &&
           m.renderQueue() < kOpaqueQueueEnd && item.mesh->vertexCount() <= kMaxBatchedVertices &&
           standing_.contains(Fingerprint(item));
}

// Compares materials by value, so separate materials that look alike can share a batch. The batch
// is drawn with the first member's material: a property that affects drawing but is missing here
// would be taken from that one for the whole group.
StaticBatcher::Look StaticBatcher::LookOf(const Material& m) {
    const Color c = m.color(), e = m.GetColor("_EmissionColor"), o = m.GetColor("_OverlayColor");
    const glm::vec4 main = m.EffectiveScaleOffset("_MainTex");
    const glm::vec4 emission = m.EffectiveScaleOffset("_EmissionMap");
    return Look{{c.r, c.g, c.b, c.a, e.r, e.g, e.b, o.r, o.g, o.b, o.a, main.x, main.y, main.z,
                 main.w, emission.x, emission.y, emission.z, emission.w},
                {static_cast<int>(m.shader()), static_cast<int>(m.blend()), m.doubleSided() ? 1 : 0,
                 m.renderQueue()},
                m.mainTexture().get(),
                m.GetTexture("_EmissionMap").get()};
}

uint64_t StaticBatcher::Placement(const RenderItem& item) {
    uint64_t h = 1469598103934665603ull;
    h = Mix(h, item.mesh->id());
    h = Mix(h, item.mesh->version());
    h = Mix(h, static_cast<uint64_t>(item.subMesh));
    const float* f = &item.model[0][0];
    for (int i = 0; i < 16; ++i) {
        // The exact bits are hashed, so even the smallest change of the matrix counts as a move.
        uint32_t bits;
        std::memcpy(&bits, f + i, sizeof(bits));
        h = Mix(h, bits);
    }
    return h;
}

uint64_t StaticBatcher::Fingerprint(const RenderItem& item) {
    // The material enters by address: giving an item another material makes it new for one call,
    // while animating the colour of the same material does not.
    return Mix(Placement(item), reinterpret_cast<uintptr_t>(item.material));
}

void StaticBatcher::Batch(std::vector<RenderItem>& items, glm::vec3 eye) {
    ++calls_;
    next_.clear();
    std::map<Key, std::vector<const RenderItem*>> groups;
    for (const RenderItem& item : items) {
        next_.insert(Fingerprint(item));
        if (!Batchable(item))
            continue;
        const glm::vec3 at(item.model[3]);
        // Patches use floor so that cells stay equal in size across zero: x = -5 falls in patch
        // -1, 5 in patch 0 and 40 in patch 1.
        groups[Key{LookOf(*item.material), item.pointLightCount, item.pointLights[0],
                   item.pointLights[1], static_cast<int>(std::floor(at.x / kPatchSize)),
                   static_cast<int>(std::floor(at.z / kPatchSize))}]
            .push_back(&item);
    }
    // Swapped after the loop, because Batchable has to test against the previous call's items and
    // not those just inserted.
    std::swap(standing_, next_);

    std::vector<RenderItem> batches;
    std::unordered_set<const RenderItem*> merged;
    for (auto& [key, members] : groups) {
        if (members.size() < 2)
            continue;
        // Found by its members alone: a material whose colour or texture offset is animated
        // keeps its batch's mesh.
        std::vector<Member> now;
        now.reserve(members.size());
        uint64_t id = 1469598103934665603ull;
        for (const RenderItem* m : members) {
            now.push_back({m->mesh->id(), m->mesh->version(), m->subMesh, m->model});
            id = Mix(id, Placement(*m));
        }
        Entry& e = entries_[id];
        // The hash finds the entry, and the full comparison of members decides whether its mesh
        // still fits or has to be merged again.
        if (!e.mesh || e.members != now) {
            if (!e.mesh)
                e.mesh = std::make_unique<Mesh>("Static batch");
            Merge(members, *e.mesh);
            e.members = std::move(now);
        }
        e.lastUsed = calls_;
        RenderItem batch = *members.front();
        // The entry owns the mesh and the item only points to it. Setting lastUsed just above
        // keeps the clean-up below from deleting a mesh that this call draws.
        batch.mesh = e.mesh.get();
        batch.model = glm::mat4(1.f);
        batch.subMesh = 0;
        const Bounds& box = e.mesh->bounds();
        batch.viewDistance = glm::length(box.center - eye);
        batch.farDistance = 0.f;
        for (const RenderItem* m : members) {
            batch.farDistance = std::max(batch.farDistance, m->farDistance);
            merged.insert(m);
        }
        batches.push_back(batch);
    }
    // A batch last used in call 10 is dropped in call 41, when the difference of 31 first exceeds
    // 30. A group that briefly leaves the view thus keeps its mesh.
    std::erase_if(entries_,
                  [&](const auto& kv) { return calls_ - kv.second.lastUsed > kKeepUnused; });
    if (merged.empty())
        return;
    std::vector<RenderItem> kept;
    kept.reserve(items.size() - merged.size() + batches.size());
    for (const RenderItem& item : items) {
        // Members are recognised by their address in items, which is why the list is replaced only
        // after this loop.
        if (!merged.contains(&item))
            kept.push_back(item);
    }
    kept.insert(kept.end(), batches.begin(), batches.end());
    items = std::move(kept);
}

void StaticBatcher::Merge(const std::vector<const RenderItem*>& members, Mesh& into) {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> triangles;
    for (const RenderItem* item : members) {
        const Mesh& mesh = *item->mesh;
        // Indices are shifted by the vertices already written: after a mesh of 24 vertices, index
        // 0 of the next becomes 24. All vertices of a mesh are copied, even those its chosen
        // sub-mesh does not use, so one offset is enough.
        const auto first = static_cast<uint32_t>(positions.size());
        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item->model)));
        const auto& v = mesh.vertices();
        // Missing data is filled with defaults below, so all four arrays keep the same length
        // whatever the members provide.
        const bool hasNormals = mesh.normals().size() == v.size();
        const bool hasUv = mesh.uv().size() == v.size();
        const bool hasColors = mesh.colors().size() == v.size();
        for (size_t i = 0; i < v.size(); ++i) {
            positions.push_back(glm::vec3(item->model * glm::vec4(v[i], 1.f)));
            // As the shader does: the normal matrix, not normalised (the pixels normalise).
            normals.push_back(normalMatrix * (hasNormals ? mesh.normals()[i] : glm::vec3(0, 1, 0)));
            uvs.push_back(hasUv ? mesh.uv()[i] : glm::vec2(0.f));
            colors.push_back(hasColors ? mesh.colors()[i] : Color::White());
        }
        // A mirroring matrix turns fronts round; the batch is drawn unmirrored.
        const bool mirrored = glm::determinant(glm::mat3(item->model)) < 0.f;
        const auto& tris = mesh.triangles(item->subMesh);
        // Stops before an incomplete last triple. For a mirrored item the triangle 0, 1, 2 is
        // written as 0, 2, 1.
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            triangles.push_back(first + tris[t]);
            triangles.push_back(first + tris[mirrored ? t + 2 : t + 1]);
            triangles.push_back(first + tris[mirrored ? t + 1 : t + 2]);
        }
    }
    into.SetSubMeshCount(1);
    into.SetVertices(positions);
    into.SetNormals(normals);
    into.SetUVs(uvs);
    into.SetColors(colors);
    into.SetTriangles(std::span<const uint32_t>(triangles));
}

}  // namespace hh
