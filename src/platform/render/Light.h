#pragma once
// Light: a directional light (parallel rays along the object's +Z) or a point light (from the
// object's position, fading to nothing at `range` world units). Colour times intensity is
// what reaches a surface facing the light. The renderer lights every pixel with the brightest
// directional light, and each object with the two point lights that reach it most.

#include "platform/data/Reflect.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace hh {

enum class LightType { Directional, Point };
HH_ENUM_NAMES(LightType, {{LightType::Directional, "Directional"}, {LightType::Point, "Point"}});

class Light : public Component {
public:
    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    float range() const { return range_; }
    void SetRange(float range) { range_ = range; }

    static void Reflect(Reflector<Light>& r) {
        r.Field("lightType", &Light::type_);  // "type" names the component in scene data
        r.Field("color", &Light::color_);
        r.Field("intensity", &Light::intensity_);
        r.Field("range", &Light::range_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType type_ = LightType::Directional;
    Color color_ = Color::White();
    float intensity_ = 1.f;
    float range_ = 10.f;
};

}  // namespace hh
