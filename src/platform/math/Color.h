/*
 * A plain colour value usable in constant expressions; components are stored as given, without
 * clamping.
 */
#pragma once
// RGBA colour with components in 0..1.

namespace hh {

struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Transparent black: alpha is 0, unlike Black.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }

    // Compares components exactly, so colours that differ only by rounding are unequal.
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace hh
