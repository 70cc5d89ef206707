/*
 * Stores a surface's settings as fixed fields plus four maps from property name to value, one each
 * for colours, textures, vectors and floats. Getters never insert: a missing name gives a default,
 * while setters create the entry. A texture's image, scale and offset share one slot, reached
 * through Slot for writing and FindSlot for reading. EffectiveScaleOffset joins the slots with the
 * vector map to give the final texture transform.
 */
#include "platform/render/Material.h"

#include "platform/render/Texture.h"

namespace hh {

Material::Material(std::string name) : name_(std::move(name)) {}

// Copies field by field, so a new member of Material must be added here too or clones lose it. An
// automatic render queue is copied as -1 and still follows the clone's own blend mode.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(name_);
    copy->shader_ = shader_;
    copy->blend_ = blend_;
    copy->doubleSided_ = doubleSided_;
    copy->renderQueue_ = renderQueue_;
    copy->colors_ = colors_;
    copy->textures_ = textures_;
    copy->vectors_ = vectors_;
    copy->floats_ = floats_;
    copy->outlineColor_ = outlineColor_;
    copy->outlineWidth_ = outlineWidth_;
    return copy;
}

int Material::renderQueue() const {
    // Zero counts as an explicit queue; a negative value means automatic, which gives 2000 for
    // opaque and 3000 for both transparent and additive.
    if (renderQueue_ >= 0)
        return renderQueue_;
    return blend_ == MaterialBlend::Opaque ? 2000 : 3000;
}

Color Material::GetColor(std::string_view name) const {
    if (auto it = colors_.find(name); it != colors_.end())
        return it->second;
    if (name == "_EmissionColor")
        return Color::Black();
    return name == "_OverlayColor" ? Color::Clear() : Color::White();
}

void Material::SetColor(std::string_view name, Color c) {
    colors_.insert_or_assign(std::string(name), c);
}

// Creates the slot on first use, so a scale or offset may be set before its texture. From then on
// HasProperty is true for the name, even while the texture is null.
Material::TextureSlot& Material::Slot(std::string_view name) {
    auto it = textures_.find(name);
    if (it == textures_.end())
        it = textures_.emplace(std::string(name), TextureSlot{}).first;
    return it->second;
}

const Material::TextureSlot* Material::FindSlot(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : &it->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const TextureSlot* slot = FindSlot(name);
    return slot ? slot->texture : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Slot(name).texture = std::move(texture);
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
    const TextureSlot* slot = FindSlot(name);
    return slot ? slot->offset : glm::vec2(0.f);
}

void Material::SetTextureOffset(std::string_view name, glm::vec2 offset) {
    Slot(name).offset = offset;
}

glm::vec2 Material::GetTextureScale(std::string_view name) const {
    const TextureSlot* slot = FindSlot(name);
    return slot ? slot->scale : glm::vec2(1.f);
}

void Material::SetTextureScale(std::string_view name, glm::vec2 scale) {
    Slot(name).scale = scale;
}

glm::vec4 Material::GetVector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? glm::vec4(0.f) : it->second;
}

void Material::SetVector(std::string_view name, glm::vec4 v) {
    vectors_.insert_or_assign(std::string(name), v);
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

void Material::SetFloat(std::string_view name, float v) {
    floats_.insert_or_assign(std::string(name), v);
}

bool Material::HasProperty(std::string_view name) const {
    return colors_.contains(name) || textures_.contains(name) || vectors_.contains(name) ||
           floats_.contains(name);
}

glm::vec4 Material::EffectiveScaleOffset(std::string_view textureName) const {
    // The longer name wins over the plain one. With "_EmissionMapScaleOffset" set to (0.25, 0.25,
    // 0.5, 0), "_EmissionMap" shows a quarter of the image per axis, starting halfway along x,
    // whatever its slot says.
    std::string overrideName = std::string(textureName) + "ScaleOffset";
    if (auto it = vectors_.find(overrideName); it != vectors_.end())
        return it->second;
    if (auto it = vectors_.find(textureName); it != vectors_.end())
        return it->second;
    glm::vec2 s = GetTextureScale(textureName), o = GetTextureOffset(textureName);
    return {s.x, s.y, o.x, o.y};
}

}  // namespace hh
