#include "platform/render/MeshLoader.h"

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "platform/data/JsonText.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/RenderJson.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

using nlohmann::json;

// A flat list of numbers, `stride` per element.
std::vector<float> ReadFlat(const RenderJson& r, const json& v, const std::string& path,
                            size_t stride) {
    if (!v.is_array())
        r.Fail(path, "expected a flat array of numbers");
    if (v.size() % stride != 0)
        r.Fail(path, "expected a multiple of " + std::to_string(stride) + " numbers, got " +
                         std::to_string(v.size()));
    std::vector<float> out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number())
            r.Fail(path + "/" + std::to_string(i), "expected a number");
        if (!FitsFloat(v[i]))
            r.Fail(path + "/" + std::to_string(i), "expected a number in the float range");
        out.push_back(v[i].get<float>());
    }
    return out;
}

template <class T>
std::vector<T> ReadElements(const RenderJson& r, const json& doc, const char* key,
                            size_t vertexCount) {
    const size_t stride = sizeof(T) / sizeof(float);
    std::vector<float> flat = ReadFlat(r, doc[key], std::string("/") + key, stride);
    if (vertexCount != 0 && flat.size() / stride != vertexCount)
        r.Fail(std::string("/") + key, "has " + std::to_string(flat.size() / stride) +
                                           " entries for " + std::to_string(vertexCount) +
                                           " vertices");
    std::vector<T> out(flat.size() / stride);
    if (!flat.empty())
        std::memcpy(out.data(), flat.data(), flat.size() * sizeof(float));
    return out;
}

std::vector<int> ReadIndices(const RenderJson& r, const json& v, const std::string& path,
                             size_t vertexCount) {
    if (!v.is_array())
        r.Fail(path, "expected an array of vertex indices");
    if (v.size() % 3 != 0)
        r.Fail(path, "expected three indices per triangle, got " + std::to_string(v.size()));
    std::vector<int> out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        const json& e = v[i];
        if (!e.is_number_integer() || e.get<long long>() < 0 ||
            e.get<long long>() >= static_cast<long long>(vertexCount))
            r.Fail(path + "/" + std::to_string(i),
                   "expected a vertex index below " + std::to_string(vertexCount));
        out.push_back(e.get<int>());
    }
    return out;
}

void ReadTriangles(const RenderJson& r, const json& doc, Mesh& mesh) {
    const size_t n = static_cast<size_t>(mesh.vertexCount());
    if (doc.contains("triangles") && doc.contains("subMeshes"))
        r.Fail("/triangles", "give either \"triangles\" or \"subMeshes\", not both");
    if (doc.contains("triangles")) {
        mesh.SetTriangles(ReadIndices(r, doc["triangles"], "/triangles", n));
        return;
    }
    if (!doc.contains("subMeshes"))
        r.Fail("", "a mesh needs \"triangles\" or \"subMeshes\"");
    const json& lists = doc["subMeshes"];
    if (!lists.is_array() || lists.empty())
        r.Fail("/subMeshes", "expected a non-empty array of index lists");
    mesh.SetSubMeshCount(static_cast<int>(lists.size()));
    for (size_t s = 0; s < lists.size(); ++s) {
        mesh.SetTriangles(ReadIndices(r, lists[s], "/subMeshes/" + std::to_string(s), n),
                          static_cast<int>(s));
    }
}

void ReadSkin(const RenderJson& r, const json& doc, Mesh& mesh) {
    if (doc.contains("boneIndices")) {
        const json& v = doc["boneIndices"];
        if (!v.is_array() || v.size() != static_cast<size_t>(mesh.vertexCount()))
            r.Fail("/boneIndices", "expected one bone index per vertex");
        std::vector<int> bones;
        for (size_t i = 0; i < v.size(); ++i)
            bones.push_back(r.ReadInt(v[i], "/boneIndices/" + std::to_string(i)));
        mesh.SetBoneIndices(bones);
    }
    if (doc.contains("bindposes")) {
        const json& v = doc["bindposes"];
        if (!v.is_array())
            r.Fail("/bindposes", "expected an array of 16-number matrices");
        std::vector<glm::mat4> poses;
        for (size_t i = 0; i < v.size(); ++i) {
            std::string path = "/bindposes/" + std::to_string(i);
            std::vector<float> m = ReadFlat(r, v[i], path, 16);
            if (m.size() != 16)
                r.Fail(path, "expected 16 numbers");
            poses.push_back(glm::make_mat4(m.data()));
        }
        mesh.SetBindposes(poses);
    }
}

}  // namespace

std::shared_ptr<Mesh> MeshLoader::FromJson(std::string_view text, std::string_view source,
                                           std::string name) {
    RenderJson r{std::string(source)};
    json doc = r.Parse(text);
    r.CheckKeys(doc, "",
                {"vertices", "normals", "uv", "colors", "triangles", "subMeshes", "boneIndices",
                 "bindposes"});
    if (!doc.contains("vertices"))
        r.Fail("", "a mesh needs \"vertices\"");
    auto mesh = std::make_shared<Mesh>(std::move(name));
    auto vertices = ReadElements<glm::vec3>(r, doc, "vertices", 0);
    mesh->SetVertices(vertices);
    if (doc.contains("uv"))
        mesh->SetUVs(ReadElements<glm::vec2>(r, doc, "uv", vertices.size()));
    if (doc.contains("colors")) {
        auto rgba = ReadElements<glm::vec4>(r, doc, "colors", vertices.size());
        std::vector<Color> colors;
        for (const auto& c : rgba)
            colors.emplace_back(c.r, c.g, c.b, c.a);
        mesh->SetColors(colors);
    }
    ReadTriangles(r, doc, *mesh);
    if (doc.contains("normals"))
        mesh->SetNormals(ReadElements<glm::vec3>(r, doc, "normals", vertices.size()));
    else
        mesh->RecalculateNormals();
    ReadSkin(r, doc, *mesh);
    return mesh;
}

std::shared_ptr<Mesh> MeshLoader::Load(const std::filesystem::path& root, std::string_view path) {
    constexpr std::string_view kPrimitive = "Primitive/";
    if (path.starts_with(kPrimitive)) {
        auto type = PrimitiveMesh::FromName(path.substr(kPrimitive.size()));
        return type ? PrimitiveMesh::Create(*type) : nullptr;
    }
    auto file = Resources::FindFile(root, path, {".json"});
    if (!file)
        return nullptr;
    return FromJson(Resources::ReadTextFile(*file), file->string(), file->stem().string());
}

}  // namespace hh
