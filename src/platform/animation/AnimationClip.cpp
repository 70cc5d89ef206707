/*
 * Samples curves and finds passed events without keeping playback state. WrapTime folds a running
 * time into the clip for sampling, while CollectEvents takes unwrapped times, which it needs to
 * tell loops apart.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/math/MathUtil.h"

namespace hh {

glm::vec3 AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return glm::vec3(0.f);
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The early returns leave a time strictly inside the keys, so a key exists on both sides. For
    // keys at 0 and 2, time 0.5 gives t = 0.25.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *after;
    const Keyframe& a = *(after - 1);
    float span = b.time - a.time;
    float t = span > 0.f ? (time - a.time) / span : 1.f;
    return MathUtil::Lerp(a.value, b.value, t);
}

float AnimationClip::WrapTime(double stateTime) const {
    if (stateTime <= 0.0)
        return 0.f;
    // At length 2, time 5 shows 1 when looping and 2 when not.
    if (loops())
        return static_cast<float>(std::fmod(stateTime, static_cast<double>(length)));
    return static_cast<float>(std::min(stateTime, static_cast<double>(length)));
}

void AnimationClip::CollectEvents(double from, double to,
                                  std::vector<const AnimationEvent*>& out) const {
    if (events.empty() || to <= from)
        return;
    if (!loops()) {
        for (const AnimationEvent& e : events) {
            if (e.time > from && e.time <= to)
                out.push_back(&e);
        }
        return;
    }
    // Visit every loop the step touches; a long step passes an event once per loop.
    const double len = length;
    // At length 2, a step from 1.5 to 5 passes an event at 1 twice, at 3 and 5.
    for (double start = std::floor(std::max(from, 0.0) / len) * len; start <= to; start += len) {
        for (const AnimationEvent& e : events) {
            double at = start + e.time;
            if (at > from && at <= to)
                out.push_back(&e);
        }
    }
}

}  // namespace hh
