#pragma once
// Where an inline native advertisement is laid out: the frame of a UI image.

#include <array>

#include <glm/vec3.hpp>

namespace hh::Varno {

struct NativeAdFrame {
    // World-space corners in the order bottom-left, top-left, top-right, bottom-right. For a
    // screen-space canvas world space is screen pixels (origin bottom-left).
    std::array<glm::vec3, 4> worldCorners{};
};

// The rectangle the native side receives, in screen pixels measured from the top-left.
struct NativeAdScreenRect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    friend bool operator==(const NativeAdScreenRect&, const NativeAdScreenRect&) = default;
};

}  // namespace hh::Varno
