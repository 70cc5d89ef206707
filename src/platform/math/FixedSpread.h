#pragma once
// FixedSpread: a value in [0, 1) fixed by an index and a salt, for effects that must look the
// same every time and take nothing from the game's random numbers (each piece of a burst its
// own direction, speed and spin). An integer hash, so the values of one index under different
// salts do not follow one another.

#include <cstdint>

namespace hh {

inline float FixedSpread(uint32_t index, uint32_t salt) {
    uint32_t h = index * 0x9E3779B1u + salt * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFFFu) / 16777216.f;
}

}  // namespace hh
