/*
 * Turns a JSON document into a Material: the text is parsed, top-level keys are checked against a
 * fixed list, then small readers each copy their part into the new material. Absent keys are
 * skipped, so the defaults of Material stay in force. The named tables are read after the
 * shorthand keys and write to the same properties, so a table entry wins over its shorthand. Bad
 * data ends the read with an exception, and the half-filled material is dropped with it.
 */
#include "platform/render/MaterialLoader.h"

#include <optional>

#include "platform/data/JsonReader.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

std::shared_ptr<Texture> LoadTexture(const JsonReader& at) {
    return Resources::Load<Texture>(at.String());
}

void ReadBasics(const JsonReader& doc, Material& m) {
    if (auto shader = doc.Optional("shader")) {
        constexpr MaterialShader kShaders[] = {MaterialShader::Lit, MaterialShader::Unlit};
        // OneOf's result is used as an index, so the names must stand in the same order as
        // kShaders; the blend modes below work the same way.
        m.SetShader(kShaders[shader->OneOf({"Lit", "Unlit"})]);
    }
    if (auto blend = doc.Optional("blend")) {
        constexpr MaterialBlend kBlends[] = {MaterialBlend::Opaque, MaterialBlend::Transparent,
                                             MaterialBlend::Additive};
        m.SetBlend(kBlends[blend->OneOf({"Opaque", "Transparent", "Additive"})]);
    }
    if (auto doubleSided = doc.Optional("doubleSided"))
        m.SetDoubleSided(doubleSided->Bool());
    if (auto queue = doc.Optional("renderQueue"))
        m.SetRenderQueue(queue->Int());
}

// One texture slot with its optional scale and offset keys.
void ReadSlot(const JsonReader& doc, Material& m, std::string_view slot, const std::string& key) {
    // The three keys are independent: a scale or offset without a texture is still stored in the
    // slot.
    if (auto texture = doc.Optional(key))
        m.SetTexture(slot, LoadTexture(*texture));
    if (auto scale = doc.Optional(key + "Scale"))
        m.SetTextureScale(slot, scale->Vec2());
    if (auto offset = doc.Optional(key + "Offset"))
        m.SetTextureOffset(slot, offset->Vec2());
}

void ReadNamed(const JsonReader& doc, Material& m) {
    auto each = [&](const char* key, auto&& read) {
        if (auto table = doc.Optional(key))
            table->ForEachMember(read);
    };
    // Names in these tables are free, so a misspelled property is stored as it stands and raises
    // no error. An entry "_Color" here replaces the value read from "color".
    each("colors", [&](const std::string& n, const JsonReader& v) { m.SetColor(n, v.Rgba()); });
    each("vectors", [&](const std::string& n, const JsonReader& v) { m.SetVector(n, v.Vec4()); });
    each("floats", [&](const std::string& n, const JsonReader& v) { m.SetFloat(n, v.Number()); });
    // Replaces only the texture of a slot; a scale or offset read earlier, such as
    // "mainTextureScale" for "_MainTex", stays.
    each("textures",
         [&](const std::string& n, const JsonReader& v) { m.SetTexture(n, LoadTexture(v)); });
}

void ReadOutline(const JsonReader& doc, Material& m) {
    std::optional<JsonReader> outline = doc.Optional("outline");
    if (!outline)
        return;
    // The outline object has its own key check, since the top-level one lists only "outline"
    // itself.
    outline->ExpectKeys({"color", "width"});
    m.SetOutlineColor(outline->Required("color", "an outline needs a \"color\"").Rgba());
    if (auto width = outline->Optional("width")) {
        float w = width->Number();
        // Zero is accepted and leaves the material without an outline, as hasOutline needs a width
        // above 0. Without the key, the material's default of 4 stays.
        if (w < 0.f)
            width->Fail("must not be negative");
        m.SetOutlineWidth(w);
    }
}

}  // namespace

std::shared_ptr<Material> MaterialLoader::FromJson(std::string_view text, std::string_view source,
                                                   std::string name) {
    Json json = JsonReader::Parse(text, source);
    JsonReader doc(json, source);
    // A new top-level key must be added to this list as well as to a reader, or files that use it
    // are rejected.
    doc.ExpectKeys({"shader", "blend", "doubleSided", "renderQueue", "color", "mainTexture",
                    "mainTextureScale", "mainTextureOffset", "emissionColor", "emissionMap",
                    "emissionMapScale", "emissionMapOffset", "colors", "vectors", "floats",
                    "textures", "outline"});
    auto m = std::make_shared<Material>(std::move(name));
    ReadBasics(doc, *m);
    if (auto color = doc.Optional("color"))
        m->SetColor(color->Rgba());
    if (auto emission = doc.Optional("emissionColor"))
        m->SetColor("_EmissionColor", emission->Rgba());
    ReadSlot(doc, *m, "_MainTex", "mainTexture");
    ReadSlot(doc, *m, "_EmissionMap", "emissionMap");
    ReadNamed(doc, *m);
    ReadOutline(doc, *m);
    return m;
}

std::shared_ptr<Material> MaterialLoader::Load(const std::filesystem::path& root,
                                               std::string_view path) {
    auto file = Resources::FindFile(root, path, {".json"});
    if (!file)
        return nullptr;
    // The full file path serves as the source in error messages, while the stem becomes the name:
    // "Wood.json" gives "Wood".
    return FromJson(Resources::ReadTextFile(*file), file->string(), file->stem().string());
}

}  // namespace hh
