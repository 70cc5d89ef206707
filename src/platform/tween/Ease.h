#pragma once

#include <optional>
#include <string_view>

namespace hh {

// Easing curves; OutQuad is the default of every tween.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
public:
    // Eased progress for t in [0, 1]; 0 and 1 map to 0 and 1 exactly.
    static float Evaluate(Ease ease, float t);
    static std::optional<Ease> FromName(std::string_view name);
};

}  // namespace hh
