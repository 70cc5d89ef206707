#pragma once

namespace hh {

// Anything with a colour whose alpha a tween can fade (images, texts, sprites).
class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace hh
