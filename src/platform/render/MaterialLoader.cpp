#include "platform/render/MaterialLoader.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/render/RenderJson.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

using nlohmann::json;

std::shared_ptr<Texture> LoadTexture(const RenderJson& r, const json& v, const std::string& path) {
    return Resources::Load<Texture>(r.ReadString(v, path));
}

void ReadBasics(const RenderJson& r, const json& doc, Material& m) {
    if (doc.contains("shader")) {
        std::string s = r.ReadString(doc["shader"], "/shader");
        if (s == "Lit")
            m.SetShader(MaterialShader::Lit);
        else if (s == "Unlit")
            m.SetShader(MaterialShader::Unlit);
        else
            r.Fail("/shader", "expected \"Lit\" or \"Unlit\", got \"" + s + "\"");
    }
    if (doc.contains("blend")) {
        std::string s = r.ReadString(doc["blend"], "/blend");
        if (s == "Opaque")
            m.SetBlend(MaterialBlend::Opaque);
        else if (s == "Transparent")
            m.SetBlend(MaterialBlend::Transparent);
        else if (s == "Additive")
            m.SetBlend(MaterialBlend::Additive);
        else
            r.Fail("/blend",
                   "expected \"Opaque\", \"Transparent\" or \"Additive\", got \"" + s + "\"");
    }
    if (doc.contains("doubleSided"))
        m.SetDoubleSided(r.ReadBool(doc["doubleSided"], "/doubleSided"));
    if (doc.contains("renderQueue"))
        m.SetRenderQueue(r.ReadInt(doc["renderQueue"], "/renderQueue"));
}

// One texture slot with its optional scale and offset keys.
void ReadSlot(const RenderJson& r, const json& doc, Material& m, std::string_view slot,
              const std::string& key) {
    if (doc.contains(key))
        m.SetTexture(slot, LoadTexture(r, doc[key], "/" + key));
    if (doc.contains(key + "Scale"))
        m.SetTextureScale(slot, r.ReadVec2(doc[key + "Scale"], "/" + key + "Scale"));
    if (doc.contains(key + "Offset"))
        m.SetTextureOffset(slot, r.ReadVec2(doc[key + "Offset"], "/" + key + "Offset"));
}

void ReadNamed(const RenderJson& r, const json& doc, Material& m) {
    auto each = [&](const char* key, auto&& read) {
        if (!doc.contains(key))
            return;
        const json& table = doc[key];
        if (!table.is_object())
            r.Fail(std::string("/") + key, "expected an object of named values");
        for (const auto& [name, value] : table.items())
            read(name, value, std::string("/") + key + "/" + name);
    };
    each("colors", [&](const std::string& n, const json& v, const std::string& p) {
        m.SetColor(n, r.ReadColor(v, p));
    });
    each("vectors", [&](const std::string& n, const json& v, const std::string& p) {
        m.SetVector(n, r.ReadVec4(v, p));
    });
    each("floats", [&](const std::string& n, const json& v, const std::string& p) {
        m.SetFloat(n, r.ReadFloat(v, p));
    });
    each("textures", [&](const std::string& n, const json& v, const std::string& p) {
        m.SetTexture(n, LoadTexture(r, v, p));
    });
}

void ReadOutline(const RenderJson& r, const json& doc, Material& m) {
    if (!doc.contains("outline"))
        return;
    const json& o = doc["outline"];
    r.CheckKeys(o, "/outline", {"color", "width"});
    if (!o.contains("color"))
        r.Fail("/outline", "an outline needs a \"color\"");
    m.SetOutlineColor(r.ReadColor(o["color"], "/outline/color"));
    if (o.contains("width")) {
        float w = r.ReadFloat(o["width"], "/outline/width");
        if (w < 0.f)
            r.Fail("/outline/width", "must not be negative");
        m.SetOutlineWidth(w);
    }
}

}  // namespace

std::shared_ptr<Material> MaterialLoader::FromJson(std::string_view text, std::string_view source,
                                                   std::string name) {
    RenderJson r{std::string(source)};
    json doc = r.Parse(text);
    r.CheckKeys(doc, "",
                {"shader", "blend", "doubleSided", "renderQueue", "color", "mainTexture",
                 "mainTextureScale", "mainTextureOffset", "emissionColor", "emissionMap",
                 "emissionMapScale", "emissionMapOffset", "colors", "vectors", "floats", "textures",
                 "outline"});
    auto m = std::make_shared<Material>(std::move(name));
    ReadBasics(r, doc, *m);
    if (doc.contains("color"))
        m->SetColor(r.ReadColor(doc["color"], "/color"));
    if (doc.contains("emissionColor"))
        m->SetColor("_EmissionColor", r.ReadColor(doc["emissionColor"], "/emissionColor"));
    ReadSlot(r, doc, *m, "_MainTex", "mainTexture");
    ReadSlot(r, doc, *m, "_EmissionMap", "emissionMap");
    ReadNamed(r, doc, *m);
    ReadOutline(r, doc, *m);
    return m;
}

std::shared_ptr<Material> MaterialLoader::Load(const std::filesystem::path& root,
                                               std::string_view path) {
    auto file = Resources::FindFile(root, path, {".json"});
    if (!file)
        return nullptr;
    return FromJson(Resources::ReadTextFile(*file), file->string(), file->stem().string());
}

}  // namespace hh
