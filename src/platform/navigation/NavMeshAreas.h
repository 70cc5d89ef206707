#pragma once
// Polygon flags and limits shared by the navigation sources. Private to navigation.

namespace hh {

constexpr unsigned short kGroundFlag = 1;  // walkable ground polygons
constexpr unsigned short kLinkFlag = 2;    // off-mesh connections that are in use
constexpr int kMaxVertsPerPoly = 6;

}  // namespace hh
