/*
 * Turns an image's settings into one quad on the draw list. Horizontal and vertical fills are done
 * here by cutting the quad, while radial fills are passed on as parameters of the quad. The sprite
 * travels as its path, not as a pointer.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/data/Reflect.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiDrawList.h"

namespace hh {
namespace {

// Keeps the part of the quad given by `amount` along one axis, from its min or max side.
void Cut(UiQuad& q, int axis, bool fromMax, float amount) {
    float& pos = axis == 0 ? q.rect.x : q.rect.y;
    float& len = axis == 0 ? q.rect.width : q.rect.height;
    float& uvPos = axis == 0 ? q.uv.x : q.uv.y;
    float& uvLen = axis == 0 ? q.uv.width : q.uv.height;
    // The start moves while `len` is still the full length. Keeping 0.25 of a 200 wide quad at x =
    // 0 from the max side gives x = 150 and width 50; the uv range shrinks by the same share, so
    // the picture is cropped, not squeezed.
    if (fromMax) {
        pos += len * (1.f - amount);
        uvPos += uvLen * (1.f - amount);
    }
    len *= amount;
    uvLen *= amount;
}

UiFillOrigin RadialOrigin(Image::FillMethod method, int origin) {
    static constexpr UiFillOrigin k90[] = {UiFillOrigin::BottomLeft, UiFillOrigin::TopLeft,
                                           UiFillOrigin::TopRight, UiFillOrigin::BottomRight};
    static constexpr UiFillOrigin k180[] = {UiFillOrigin::Bottom, UiFillOrigin::Left,
                                            UiFillOrigin::Top, UiFillOrigin::Right};
    static constexpr UiFillOrigin k360[] = {UiFillOrigin::Bottom, UiFillOrigin::Right,
                                            UiFillOrigin::Top, UiFillOrigin::Left};
    // The origin is a plain number from scene data, so it is clamped to stay inside the tables.
    // Their orders differ: index 1 is Left for Radial180 but Right for Radial360.
    const int i = std::clamp(origin, 0, 3);
    switch (method) {
        case Image::FillMethod::Radial90:
            return k90[i];
        case Image::FillMethod::Radial180:
            return k180[i];
        default:
            return k360[i];
    }
}

UiFillMethod RadialMethod(Image::FillMethod method) {
    switch (method) {
        case Image::FillMethod::Radial90:
            return UiFillMethod::Radial90;
        case Image::FillMethod::Radial180:
            return UiFillMethod::Radial180;
        default:
            return UiFillMethod::Radial360;
    }
}

}  // namespace

void Image::Reflect(Reflector<Image>& r) {
    r.Base<Graphic>();
    r.Property("sprite", &Image::spritePath, &Image::SetSpritePath);
    r.Field("imageType", &Image::type_);  // "type" names the component in scene data
    r.Field("fillMethod", &Image::fillMethod_);
    r.Field("fillOrigin", &Image::fillOrigin_);
    r.Field("fillClockwise", &Image::fillClockwise_);
    // Goes through the setter, so loaded amounts are clamped to 0..1 as well.
    r.Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
}

std::string Image::spritePath() const {
    return sprite_ ? sprite_->path() : std::string();
}

void Image::SetSpritePath(const std::string& path) {
    // An empty path clears the sprite without asking Resources.
    sprite_ = path.empty() ? nullptr : Resources::Load<Sprite>(path);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

void Image::AddDrawItems(UiDrawList& out, int clip) {
    if (type_ == Type::Filled && fillAmount_ <= 0.f)
        return;
    const ScreenPlacement p = Place();
    UiQuad q;
    q.rect = p.rect;
    q.rotation = p.rotation;
    // The pivot stays that of the full rectangle even after Cut, so the remaining part turns
    // together with the whole image.
    q.pivot = p.pivot;
    q.color = color();
    q.sprite = spritePath();
    q.clip = clip;
    // A full fill needs no cutting and is added as a plain quad.
    if (type_ == Type::Filled && fillAmount_ < 1.f) {
        switch (fillMethod_) {
            case FillMethod::Horizontal:
                // Origin 1 keeps the max side; any other value keeps the min side.
                Cut(q, 0, fillOrigin_ == 1, fillAmount_);
                break;
            case FillMethod::Vertical:
                Cut(q, 1, fillOrigin_ == 1, fillAmount_);
                break;
            default:
                q.fillMethod = RadialMethod(fillMethod_);
                q.fillOrigin = RadialOrigin(fillMethod_, fillOrigin_);
                q.fillClockwise = fillClockwise_;
                q.fillAmount = fillAmount_;
                break;
        }
    }
    out.items.emplace_back(std::move(q));
}

HH_REGISTER_COMPONENT(Image);

}  // namespace hh
