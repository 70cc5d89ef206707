#pragma once
// Numbers that caches compare to know whether what they looked up still holds.

#include <cstdint>

namespace hh {

// Changes whenever any transform gets another parent (Transform::SetParent): caches of
// layouts compare it to know whether the tree they laid out is still the same.
std::uint64_t HierarchyVersion();
// Changes whenever an object is made or deleted, or any object gains a component or loses
// one (destroyed counts from the call on): a component found on an object is still the one
// to find while it stays the same.
std::uint64_t ComponentSetVersion();

}  // namespace hh
