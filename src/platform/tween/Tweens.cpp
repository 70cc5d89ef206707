/*
 * Builds tweens and hands them to the TweenSystem of the target's scene. Each factory supplies a
 * getter and a setter for one value; Start stores them in a typed track and wraps that in untyped
 * functions the system can call. The getters and setters hold plain references or pointers to the
 * target, which is sound because the state's target is checked before they are called.
 */
#include "platform/tween/Tweens.h"

#include "platform/log/Debug.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/Scene.h"
#include "platform/tween/IAlphaTarget.h"
#include "platform/tween/TweenState.h"
#include "platform/tween/TweenSystem.h"

namespace hh {

// The header declares these extern, so other files rely on the instantiations here. A new value
// type needs a line in both places.
template class TypedTween<glm::vec3>;
template class TypedTween<float>;

namespace {

template <class V>
TypedTween<V> Start(Component& target, float duration, V to, std::function<V()> get,
                    std::function<void(const V&)> set) {
    auto track = std::make_shared<TweenTrack<V>>();
    track->get = std::move(get);
    track->set = std::move(set);
    track->to = to;
    auto state = std::make_shared<TweenState>();
    state->target = Ref<Component>(&target);
    state->createdAt = target.scene().clock().time;
    state->duration = duration < 0.f ? 0.f : duration;
    // The raw pointer stays valid because the state that holds these functions also owns the
    // track.
    TweenTrack<V>* raw = track.get();
    state->captureStart = [raw] {
        // A start value given through From wins, and the getter is then not called.
        if (!raw->hasFrom)
            raw->from = raw->get();
    };
    state->apply = [raw](float eased) { raw->Apply(eased); };
    state->track = track;
    target.scene().System<TweenSystem>().Add(state);
    return TypedTween<V>(state);
}

}  // namespace

TypedTween<glm::vec3> Tweens::LocalMove(Transform& t, glm::vec3 to, float duration) {
    return Start<glm::vec3>(
        t, duration, to, [&t] { return t.localPosition(); },
        [&t](const glm::vec3& v) { t.SetLocalPosition(v); });
}

TypedTween<glm::vec3> Tweens::Move(Transform& t, glm::vec3 to, float duration) {
    return Start<glm::vec3>(
        t, duration, to, [&t] { return t.position(); },
        [&t](const glm::vec3& v) { t.SetPosition(v); });
}

TypedTween<glm::vec3> Tweens::LocalScale(Transform& t, glm::vec3 to, float duration) {
    return Start<glm::vec3>(
        t, duration, to, [&t] { return t.localScale(); },
        [&t](const glm::vec3& v) { t.SetLocalScale(v); });
}

TypedTween<float> Tweens::LocalRotateAxis(Transform& t, int axis, float toDegrees, float duration) {
    // Keeps the index within the vector: -1 becomes 0 and 5 becomes 2.
    axis = axis < 0 ? 0 : (axis > 2 ? 2 : axis);
    // The other two angles are the ones the transform has when the tween begins.
    auto others = std::make_shared<glm::vec3>(t.localEulerAngles());
    return Start<float>(
        t, duration, toDegrees,
        [&t, axis, others] {
            *others = t.localEulerAngles();
            // A start of 350 degrees is read as -10, so a turn to 90 covers 100 degrees instead of
            // running back through 260.
            return MathUtil::WrapAngle((*others)[axis]);
        },
        [&t, axis, others](const float& deg) {
            glm::vec3 e = *others;
            e[axis] = deg;
            t.SetLocalEulerAngles(e);
        });
}

TypedTween<float> Tweens::Fade(Component& graphic, float toAlpha, float duration) {
    // The pointer refers to the same object as graphic, so it lives exactly as long as the tween's
    // target.
    auto* alpha = dynamic_cast<IAlphaTarget*>(&graphic);
    if (alpha == nullptr) {
        Debug::LogError("Fade: " + graphic.TypeName() + " on '" + graphic.name() +
                        "' has no alpha.");
        return {};
    }
    return Start<float>(
        graphic, duration, toAlpha, [alpha] { return alpha->GetAlpha(); },
        [alpha](const float& a) { alpha->SetAlpha(a); });
}

TypedTween<float> Tweens::Value(Component& owner, float from, float to, float duration,
                                std::function<void(float)> set) {
    // The getter returns the fixed start value, as there is nothing to read from the owner. From 0
    // to 10, an eased progress of 0.25 calls set with 2.5.
    auto tween = Start<float>(
        owner, duration, to, [from] { return from; },
        [set = std::move(set)](const float& v) { set(v); });
    return tween;
}

void Tweens::Kill(Component& target) {
    target.scene().System<TweenSystem>().KillTweensOf(target);
}

}  // namespace hh
