/*
 * Generates the built-in meshes and maps their types to names and back. Create picks a build
 * function that fills a Builder with vertices and triangles, and Finish turns that into a Mesh.
 * Shared keeps one result per type, while Create builds a fresh one each time. Name is the single
 * source of the spellings, which FromName searches and resource paths such as "Primitive/Cube"
 * depend on.
 */
#include "platform/render/PrimitiveMesh.h"

// Primitives are built from vertex grids. Each triangle is oriented against the average of its
// vertex normals, so every builder only lists corners and the winding rule lives in one place.

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

namespace hh {
namespace {

constexpr float kPi = 3.14159265358979f;
// Shared by the round shapes: 24 segments give 25 columns of vertices where a seam is needed, and
// kRings must stay even so that a ring falls exactly on the equator.
constexpr int kSegments = 24;
constexpr int kRings = 16;

// Collects one mesh as parallel arrays: entry i of positions, normals and uvs describes vertex i,
// and indices holds three entries per triangle. Vertices must be added before a triangle refers to
// them.
struct Builder {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;

    uint32_t Add(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<uint32_t>(positions.size() - 1);
    }

    // Front side clockwise: cross(b - a, c - a) points along the vertex normals.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        // The length of this cross product is twice the triangle's area, so it is near zero when
        // two corners coincide.
        glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (glm::length(face) < 1e-9f)
            return;  // collapsed at a pole
        glm::vec3 hint = normals[a] + normals[b] + normals[c];
        // Swapping two corners flips the face. In BuildQuad, corners 0, 1, 3 give a face vector of
        // (0, 0, 1) against normals summing to (0, 0, -3); the dot product is -3, so the triangle
        // is stored as 0, 3, 1.
        if (glm::dot(face, hint) < 0.f)
            std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }

    // Corners must be given in order around the outline, since the split runs along the diagonal
    // from a to c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Joins a (rows x cols) grid of vertices starting at `first`, row-major.
    void Grid(uint32_t first, int rows, int cols) {
        // Stops one short in both directions, as each cell needs a next row and column: 11 x 11
        // vertices give 100 cells and 200 triangles.
        for (int r = 0; r + 1 < rows; ++r) {
            for (int c = 0; c + 1 < cols; ++c) {
                uint32_t i = first + static_cast<uint32_t>(r * cols + c);
                uint32_t cols32 = static_cast<uint32_t>(cols);
                Quad(i, i + 1, i + cols32 + 1, i + cols32);
            }
        }
    }

    std::shared_ptr<Mesh> Finish(std::string_view name) {
        auto mesh = std::make_shared<Mesh>(std::string(name));
        mesh->SetVertices(positions);
        mesh->SetNormals(normals);
        mesh->SetUVs(uvs);
        mesh->SetTriangles(std::span<const uint32_t>(indices));
        return mesh;
    }
};

// Faces share no vertices, because a corner needs a different normal on each of the three faces
// that meet there.
void BuildCube(Builder& b) {
    // Each face: its normal and two in-plane axes spanning the unit square.
    struct Face {
        glm::vec3 n, u, v;
    };
    const std::array<Face, 6> faces = {{{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
                                        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                                        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                                        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}}};
    for (const Face& f : faces) {
        uint32_t first = static_cast<uint32_t>(b.positions.size());
        for (int j = 0; j < 2; ++j) {
            for (int i = 0; i < 2; ++i) {
                // Starts at the face centre, half a unit out, and steps half a unit along each
                // axis. For the +X face, i = 0 and j = 0 give (0.5, -0.5, -0.5).
                glm::vec3 p = 0.5f * f.n + (i - 0.5f) * f.u + (j - 0.5f) * f.v;
                b.Add(p, f.n, {float(i), float(j)});
            }
        }
        b.Grid(first, 2, 2);
    }
}

// Rings of a sphere of radius 0.5 from the top pole down; `lift` moves the upper half up and
// the lower half down (capsules), duplicating the equator ring.
void BuildRoundBody(Builder& b, float lift) {
    const int half = kRings / 2;
    int rows = 0;
    uint32_t first = static_cast<uint32_t>(b.positions.size());
    for (int ring = 0; ring <= kRings; ++ring) {
        // A capsule gets the equator ring twice, once lifted and once lowered. The grid joins the
        // two copies into the straight wall, and their equal horizontal normals keep the shading
        // smooth across it.
        const int copies = (lift > 0.f && ring == half) ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            float theta = kPi * float(ring) / float(kRings);
            // Exact poles, so the collapsed triangles there are dropped.
            float sinTheta = (ring == 0 || ring == kRings) ? 0.f : std::sin(theta);
            // Of the two equator copies, the first belongs to the upper half. For a sphere the
            // result has no effect, as the offset is 0.
            bool upper = ring < half || (ring == half && copy == 0 && copies == 2);
            float offset = lift > 0.f ? (upper ? lift : -lift) : 0.f;
            // The last column repeats the position of the first but has u = 1 instead of 0;
            // sharing one vertex would squeeze the whole texture backwards into the last segment.
            for (int seg = 0; seg <= kSegments; ++seg) {
                float phi = 2.f * kPi * float(seg) / float(kSegments);
                glm::vec3 n{sinTheta * std::cos(phi), std::cos(theta), sinTheta * std::sin(phi)};
                // The lift moves the position only, so the normal still points away from the
                // centre of its own hemisphere.
                glm::vec3 p = 0.5f * n + glm::vec3(0.f, offset, 0.f);
                // A capsule spreads v by height so the wall gets its share of the texture: with
                // lift 0.5, the top at y = 1 gives 1, the equator copies give 0.75 and 0.25, and
                // the bottom gives 0. A sphere spreads v evenly by ring.
                float v = lift > 0.f ? (p.y + 0.5f + lift) / (1.f + 2.f * lift)
                                     : 1.f - float(ring) / float(kRings);
                b.Add(p, n, {float(seg) / float(kSegments), v});
            }
            // Counts the rows really added, 17 for a sphere and 18 for a capsule, which Grid needs
            // to reach the last ring.
            ++rows;
        }
    }
    b.Grid(first, rows, kSegments + 1);
}

// The wall and the caps have separate rim vertices, because wall normals point outwards and cap
// normals point along Y. That makes 50 wall vertices and 25 for each cap.
void BuildCylinder(Builder& b) {
    uint32_t side = static_cast<uint32_t>(b.positions.size());
    for (int row = 0; row < 2; ++row) {
        float y = row == 0 ? 1.f : -1.f;
        for (int seg = 0; seg <= kSegments; ++seg) {
            float phi = 2.f * kPi * float(seg) / float(kSegments);
            glm::vec3 n{std::cos(phi), 0.f, std::sin(phi)};
            b.Add(0.5f * n + glm::vec3(0.f, y, 0.f), n, {float(seg) / kSegments, float(1 - row)});
        }
    }
    b.Grid(side, 2, kSegments + 1);
    // y serves as both the height of the cap and the direction of its normal.
    for (float y : {1.f, -1.f}) {
        glm::vec3 n{0.f, y, 0.f};
        uint32_t center = b.Add({0.f, y, 0.f}, n, {0.5f, 0.5f});
        // No seam column is needed here: the texture coordinates follow the position on the disc,
        // so the rim can close on its first vertex.
        for (int seg = 0; seg < kSegments; ++seg) {
            float phi = 2.f * kPi * float(seg) / float(kSegments);
            glm::vec2 c{std::cos(phi), std::sin(phi)};
            b.Add({0.5f * c.x, y, 0.5f * c.y}, n, 0.5f + 0.5f * c);
        }
        for (int seg = 0; seg < kSegments; ++seg) {
            uint32_t a = center + 1 + static_cast<uint32_t>(seg);
            // The modulo closes the fan: after segment 23 the next rim vertex is number 0 again.
            uint32_t next = center + 1 + static_cast<uint32_t>((seg + 1) % kSegments);
            // The same corner order serves both caps, as Triangle turns each one to match its
            // normal.
            b.Triangle(center, a, next);
        }
    }
}

void BuildPlane(Builder& b) {
    const int cells = 10;
    uint32_t first = static_cast<uint32_t>(b.positions.size());
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            glm::vec2 uv{float(x) / cells, float(z) / cells};
            // Maps 0..1 to -5..5, so x = 3 gives u = 0.3 and position -2. The texture covers the
            // whole plane once.
            b.Add({10.f * uv.x - 5.f, 0.f, 10.f * uv.y - 5.f}, {0.f, 1.f, 0.f}, uv);
        }
    }
    b.Grid(first, cells + 1, cells + 1);
}

void BuildQuad(Builder& b) {
    const glm::vec3 n{0.f, 0.f, -1.f};
    // Corners are added row by row from the bottom, the layout Grid expects; a different order
    // would cross the triangles.
    uint32_t first = b.Add({-0.5f, -0.5f, 0.f}, n, {0, 0});
    b.Add({0.5f, -0.5f, 0.f}, n, {1, 0});
    b.Add({-0.5f, 0.5f, 0.f}, n, {0, 1});
    b.Add({0.5f, 0.5f, 0.f}, n, {1, 1});
    b.Grid(first, 2, 2);
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMesh::Create(PrimitiveType type) {
    Builder b;
    switch (type) {
        case PrimitiveType::Cube:
            BuildCube(b);
            break;
        case PrimitiveType::Sphere:
            BuildRoundBody(b, 0.f);
            break;
        case PrimitiveType::Cylinder:
            BuildCylinder(b);
            break;
        case PrimitiveType::Capsule:
            BuildRoundBody(b, 0.5f);
            break;
        case PrimitiveType::Plane:
            BuildPlane(b);
            break;
        case PrimitiveType::Quad:
            BuildQuad(b);
            break;
    }
    return b.Finish(Name(type));
}

std::shared_ptr<const Mesh> PrimitiveMesh::Shared(PrimitiveType type) {
    // Indexed by the enum's value, so the size must cover every PrimitiveType. The static array
    // holds a reference to each mesh, which keeps it alive until the program ends.
    static std::array<std::shared_ptr<const Mesh>, 6> cache;
    auto& slot = cache[static_cast<size_t>(type)];
    if (!slot)
        slot = Create(type);
    return slot;
}

std::string_view PrimitiveMesh::Name(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return "Cube";
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
    }
    // Reached only by a value outside the enum.
    return "";
}

// A new type has to be added to this list too, or its name will not be found. The comparison is
// case-sensitive.
std::optional<PrimitiveType> PrimitiveMesh::FromName(std::string_view name) {
    for (PrimitiveType t : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                            PrimitiveType::Capsule, PrimitiveType::Plane, PrimitiveType::Quad}) {
        if (Name(t) == name)
            return t;
    }
    return std::nullopt;
}

}  // namespace hh
