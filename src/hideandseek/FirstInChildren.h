#pragma once
// The first component of type T on an object or its active children, remembered between
// calls: per-frame lookups walk the tree only when the one found last is gone or hidden.

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace hh {

template <class T>
T* FirstInChildren(const GameObject& root, Ref<T>& cache) {
    T* found = cache.TryGet();
    if (found == nullptr || !found->gameObject().activeInHierarchy()) {
        found = root.GetComponentInChildren<T>();
        cache = found;
    }
    return found;
}

}  // namespace hh
