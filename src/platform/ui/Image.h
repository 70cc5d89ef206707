#pragma once
// Image: a sprite (or a solid colour when it has none) stretched over the rectangle. A
// filled image shows only the part given by fillAmount, cut horizontally, vertically or as a
// pie; fillAmount is kept within 0..1.

#include <memory>
#include <string>

#include "platform/data/EnumTable.h"
#include "platform/ui/Graphic.h"

namespace hh {

class Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // The sprite's resource path, or "" without one.
    std::string spritePath() const;
    // Loads the sprite by resource path; "" clears it.
    void SetSpritePath(const std::string& path);

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: 0 bottom-left,
    // 1 top-left, 2 top-right, 3 bottom-right. Radial180 and Radial360: 0 bottom, 1 left
    // (Radial360: right), 2 top, 3 right (Radial360: left).
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void AddDrawItems(UiDrawList& out, int clip) override;

    static void Reflect(Reflector<Image>& r);

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.f;
};

HH_ENUM_NAMES(Image::Type, {{Image::Type::Simple, "Simple"}, {Image::Type::Filled, "Filled"}});
HH_ENUM_NAMES(Image::FillMethod, {{Image::FillMethod::Horizontal, "Horizontal"},
                                  {Image::FillMethod::Vertical, "Vertical"},
                                  {Image::FillMethod::Radial90, "Radial90"},
                                  {Image::FillMethod::Radial180, "Radial180"},
                                  {Image::FillMethod::Radial360, "Radial360"}});

}  // namespace hh
