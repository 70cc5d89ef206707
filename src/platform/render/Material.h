#pragma once
// Material: how a surface looks, as plain data (no graphics context needed). Materials are
// shared assets loaded with Resources::Load<Material>("Material/Wood") from
// assets/Material/Wood.json (format in MaterialLoader.h); every renderer that uses a loaded
// material sees its changes. For a per-object change use Renderer::material(), which gives the
// renderer its own copy.
//
// Properties are named as shaders name them:
//   "_Color"          main colour (color())            "_MainTex"      main texture
//   "_EmissionColor"  emission colour, added unlit      "_EmissionMap"  emission texture
//   "_OverlayColor"   a see-through colour laid over the lit surface, as if blended on top
// Each texture has a scale and an offset (SetTextureScale/Offset). A vector property named
// "<texture>ScaleOffset" (or just "<texture>") holding (scale x, scale y, offset x, offset y)
// overrides them while it is set; sprite sheets animate "_EmissionMapScaleOffset" that way.
//
// An outline colour with alpha > 0 draws a solid border of that colour around the object's
// silhouette, outlineWidth pixels wide on a 960-pixel-high screen (scaled with the screen).

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace hh {

class Texture;

enum class MaterialShader { Lit, Unlit };
enum class MaterialBlend { Opaque, Transparent, Additive };

class Material {
public:
    explicit Material(std::string name = {});

    // A copy with the same name and properties (textures are shared, not copied).
    std::shared_ptr<Material> Clone() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    MaterialShader shader() const { return shader_; }
    void SetShader(MaterialShader shader) { shader_ = shader; }
    MaterialBlend blend() const { return blend_; }
    void SetBlend(MaterialBlend blend) { blend_ = blend; }
    bool doubleSided() const { return doubleSided_; }
    void SetDoubleSided(bool doubleSided) { doubleSided_ = doubleSided; }
    // Draw order: opaque queues (< 3000) first, then the rest back to front by queue.
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // Main colour and texture.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    glm::vec2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(glm::vec2 o) { SetTextureOffset("_MainTex", o); }
    glm::vec2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(glm::vec2 s) { SetTextureScale("_MainTex", s); }

    // Named properties. Unset colours read as white ("_EmissionColor": black, "_OverlayColor":
    // clear), unset vectors and floats as zero, unset textures as null.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color c);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    glm::vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, glm::vec2 offset);
    glm::vec2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, glm::vec2 scale);
    glm::vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, glm::vec4 v);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    bool HasProperty(std::string_view name) const;

    // (scale x, scale y, offset x, offset y) the shader uses for a texture, after overrides.
    glm::vec4 EffectiveScaleOffset(std::string_view textureName) const;

    Color outlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color c) { outlineColor_ = c; }
    float outlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float pixels) { outlineWidth_ = pixels; }
    bool hasOutline() const { return outlineColor_.a > 0.f && outlineWidth_ > 0.f; }

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        glm::vec2 scale{1.f};
        glm::vec2 offset{0.f};
    };
    TextureSlot& Slot(std::string_view name);
    const TextureSlot* FindSlot(std::string_view name) const;

    std::string name_;
    MaterialShader shader_ = MaterialShader::Lit;
    MaterialBlend blend_ = MaterialBlend::Opaque;
    bool doubleSided_ = false;
    int renderQueue_ = -1;  // -1: from the blend mode
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::map<std::string, glm::vec4, std::less<>> vectors_;
    std::map<std::string, float, std::less<>> floats_;
    Color outlineColor_ = Color::Clear();
    float outlineWidth_ = 4.f;
};

}  // namespace hh
