#pragma once
// A number that changes whenever any transform gets another parent (Transform::SetParent):
// caches of layouts compare it to know whether the tree they laid out is still the same.

#include <cstdint>

namespace hh {

std::uint64_t HierarchyVersion();

}  // namespace hh
