#pragma once
// The state behind a tween handle (engine-internal; game code uses Tweens and TweenHandle).

#include <functional>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace hh {

// The value a tween drives, with its start and end.
template <class V>
struct TweenTrack {
    std::function<V()> get;
    std::function<void(const V&)> set;
    V from{};
    V to{};
    bool hasFrom = false;

    void Apply(float eased) { set(from + (to - from) * eased); }
};

struct TweenState {
    Ref<Component> target;
    double createdAt = 0.0;
    float duration = 0.f;
    float delay = 0.f;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
    bool began = false;
    bool done = false;

    // Type-erased access to the track.
    std::function<void()> captureStart;  // reads the start value unless From gave one
    std::function<void(float)> apply;    // writes the value at an eased progress
    std::shared_ptr<void> track;
};

template <class V>
TypedTween<V>& TypedTween<V>::From(V value) {
    if (state_ && !state_->done) {
        auto* track = static_cast<TweenTrack<V>*>(state_->track.get());
        track->from = value;
        track->hasFrom = true;
        if (state_->target)
            track->set(value);
    }
    return *this;
}

}  // namespace hh
