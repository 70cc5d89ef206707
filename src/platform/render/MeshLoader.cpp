/*
 * Turns a resource path into a Mesh, either by building a primitive or by finding a JSON file and
 * passing its text to FromJson. FromJson reads the vertices first, because their count is what the
 * other per-vertex lists and the triangle indices are checked against. The helpers report bad data
 * through the JsonReader of the value at fault, so the error points at that value. Skin data is
 * read last and may be absent.
 */
#include "platform/render/MeshLoader.h"

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <optional>
#include <vector>

#include "platform/data/JsonReader.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

// The elements of a flat list of numbers, sizeof(T) / sizeof(float) numbers each; vertexCount
// of them unless it is 0.
template <class T>
std::vector<T> ReadElements(const JsonReader& at, size_t vertexCount) {
    // Numbers per element: 3 for glm::vec3, so 12 numbers become 4 vertices.
    const size_t stride = sizeof(T) / sizeof(float);
    std::vector<float> flat = at.Numbers(stride);
    if (vertexCount != 0 && flat.size() / stride != vertexCount)
        at.Fail("has " + std::to_string(flat.size() / stride) + " entries for " +
                std::to_string(vertexCount) + " vertices");
    std::vector<T> out(flat.size() / stride);
    // An empty vector may return a null data pointer, which memcpy must not be given even for zero
    // bytes. The copy takes all of flat, so its size has to be a multiple of stride.
    if (!flat.empty())
        std::memcpy(out.data(), flat.data(), flat.size() * sizeof(float));
    return out;
}

std::vector<int> ReadIndices(const JsonReader& at, size_t vertexCount) {
    std::vector<int> out = at.Ints(3);
    // Valid indices run from 0 to vertexCount - 1: with 4 vertices, 3 passes and 4 fails. The
    // error is raised on the item itself, so it names the position in the list.
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] < 0 || static_cast<size_t>(out[i]) >= vertexCount)
            at.Item(i).Fail("expected a vertex index below " + std::to_string(vertexCount) +
                            ", got " + std::to_string(out[i]));
    }
    return out;
}

void ReadTriangles(const JsonReader& doc, Mesh& mesh) {
    // Needs the vertices to be set on the mesh already, as the index checks use this count.
    const size_t n = static_cast<size_t>(mesh.vertexCount());
    std::optional<JsonReader> triangles = doc.Optional("triangles");
    std::optional<JsonReader> lists = doc.Optional("subMeshes");
    if (triangles && lists)
        triangles->Fail("give either \"triangles\" or \"subMeshes\", not both");
    if (triangles) {
        mesh.SetTriangles(ReadIndices(*triangles, n));
        return;
    }
    if (!lists)
        doc.Fail("a mesh needs \"triangles\" or \"subMeshes\"");
    if (lists->ListSize() == 0)
        lists->Fail("expected a non-empty list of index lists");
    // The sub-meshes are created before the loop fills them by position; list s becomes sub-mesh
    // s.
    mesh.SetSubMeshCount(static_cast<int>(lists->ListSize()));
    lists->ForEachItem([&](size_t s, const JsonReader& list) {
        mesh.SetTriangles(ReadIndices(list, n), static_cast<int>(s));
    });
}

void ReadSkin(const JsonReader& doc, Mesh& mesh) {
    if (auto bones = doc.Optional("boneIndices")) {
        std::vector<int> indices = bones->Ints();
        // Unlike the coordinate lists, bone indices are single integers, so the list length is
        // compared with the vertex count directly.
        if (indices.size() != static_cast<size_t>(mesh.vertexCount()))
            bones->Fail("expected one bone index per vertex (" +
                        std::to_string(mesh.vertexCount()) + "), got " +
                        std::to_string(indices.size()));
        mesh.SetBoneIndices(indices);
    }
    if (auto bindposes = doc.Optional("bindposes")) {
        std::vector<glm::mat4> poses;
        bindposes->ForEachItem([&](size_t, const JsonReader& pose) {
            std::vector<float> m = pose.Numbers(16);
            if (m.size() != 16)
                pose.Fail("expected 16 numbers, got " + std::to_string(m.size()));
            // make_mat4 takes the numbers column by column, so a translation sits at positions 12,
            // 13 and 14 of the list.
            poses.push_back(glm::make_mat4(m.data()));
        });
        mesh.SetBindposes(poses);
    }
}

}  // namespace

std::shared_ptr<Mesh> MeshLoader::FromJson(std::string_view text, std::string_view source,
                                           std::string name) {
    Json json = JsonReader::Parse(text, source);
    JsonReader doc(json, source);
    // Rejects keys outside this list, so a new field has to be added here as well as read below.
    doc.ExpectKeys({"vertices", "normals", "uv", "colors", "triangles", "subMeshes", "boneIndices",
                    "bindposes"});
    auto mesh = std::make_shared<Mesh>(std::move(name));
    auto vertices =
        ReadElements<glm::vec3>(doc.Required("vertices", "a mesh needs \"vertices\""), 0);
    mesh->SetVertices(vertices);
    if (auto uv = doc.Optional("uv"))
        mesh->SetUVs(ReadElements<glm::vec2>(*uv, vertices.size()));
    if (auto rgba = doc.Optional("colors")) {
        std::vector<Color> colors;
        // Colours are read as glm::vec4, so alpha must be given for each vertex; Color is then
        // built component by component.
        for (const auto& c : ReadElements<glm::vec4>(*rgba, vertices.size()))
            colors.emplace_back(c.r, c.g, c.b, c.a);
        mesh->SetColors(colors);
    }
    // Triangles come before normals because RecalculateNormals works from the triangles when the
    // file gives no normals.
    ReadTriangles(doc, *mesh);
    if (auto normals = doc.Optional("normals"))
        mesh->SetNormals(ReadElements<glm::vec3>(*normals, vertices.size()));
    else
        mesh->RecalculateNormals();
    ReadSkin(doc, *mesh);
    return mesh;
}

// Primitive names are handled before any file lookup, so a file under "Primitive/" is not reached
// by this route. "Primitive/Cube" leaves "Cube" for FromName, and an unknown name gives null, as a
// missing file does. Each call builds a new mesh.
std::shared_ptr<Mesh> MeshLoader::Load(const std::filesystem::path& root, std::string_view path) {
    constexpr std::string_view kPrimitive = "Primitive/";
    if (path.starts_with(kPrimitive)) {
        auto type = PrimitiveMesh::FromName(path.substr(kPrimitive.size()));
        return type ? PrimitiveMesh::Create(*type) : nullptr;
    }
    auto file = Resources::FindFile(root, path, {".json"});
    if (!file)
        return nullptr;
    // The full file path serves as the error source, while the stem names the mesh: "Chair.json"
    // gives "Chair".
    return FromJson(Resources::ReadTextFile(*file), file->string(), file->stem().string());
}

}  // namespace hh
