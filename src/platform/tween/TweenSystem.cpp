/*
 * Advances the tweens of a scene once per frame in the Tweens phase. Game time since creation,
 * less the delay, becomes a count of cycles, then an eased progress that the state's apply
 * function writes to the target. Killed, orphaned and completed tweens are only marked done, and
 * are erased after the loop.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/CallbackGuard.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenState.h"

namespace hh {
namespace {

// Same tolerance as timed sequences: frame sums land a hair below exact multiples.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

void TweenSystem::KillTweensOf(const Component& target) {
    for (auto& t : tweens_)
        if (t->target.TryGet() == &target)
            t->done = true;
}

int TweenSystem::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return !t->done && t->target.IsAlive();
    }));
}

void TweenSystem::OnPhase(FramePhase phase, Scene& scene) {
    if (phase != FramePhase::Tweens)
        return;
    double now = scene.clock().time;
    // Index loop: completion callbacks may start new tweens, which begin in this pass.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // The copy keeps the state alive and reachable if a callback adds a tween and the vector
        // reallocates.
        std::shared_ptr<TweenState> t = tweens_[i];
        if (!t->done)
            Advance(*t, now);
    }
    std::erase_if(tweens_, [](const auto& t) { return t->done; });
}

void TweenSystem::Advance(TweenState& t, double now) {
    if (!t.target) {
        t.done = true;  // target gone: end silently
        return;
    }
    double elapsed = now - t.createdAt - t.delay;
    // Until the delay has passed, the start value is not read and the target is not touched.
    if (elapsed + kTimeEpsilon < 0.0)
        return;
    if (!t.began) {
        t.began = true;
        t.captureStart();
    }
    // A zero duration counts as a huge number of cycles, so a finite loop count is finished in the
    // first pass after the delay.
    double cycles = t.duration > 0.f ? std::max(0.0, elapsed) / t.duration : 1e30;
    bool finished = t.loops > 0 && cycles + kTimeEpsilon >= t.loops;
    float progress;
    bool backwards;
    if (finished) {
        progress = 1.f;
        // An even number of Yoyo cycles ends on the start value.
        backwards = t.loopType == LoopType::Yoyo && t.loops % 2 == 0;
    } else {
        // Duration 0.5 and elapsed 1.25 give 2.5 cycles: whole 2, progress 0.5, forwards. At
        // 1.9999999 cycles whole is also 2, and the progress is clamped to 0.
        double whole = std::floor(cycles + kTimeEpsilon);
        progress = static_cast<float>(std::max(0.0, cycles - whole));
        backwards = t.loopType == LoopType::Yoyo && static_cast<long long>(whole) % 2 == 1;
    }
    float eased = Easing::Evaluate(t.ease, progress);
    GuardedCall("tween", [&] { t.apply(backwards ? 1.f - eased : eased); });
    if (!finished)
        return;
    t.done = true;
    if (t.onComplete)
        GuardedCall("tween completion", t.onComplete);
}

}  // namespace hh
