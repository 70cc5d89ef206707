/*
 * Blends animation clips into one value per channel and writes the result to the bound transforms.
 * Bind comes first, since it sizes the arrays that share the channel index. Then each frame runs
 * BeginFrame, for every layer BeginLayer, SampleState and EndLayer, and finally Write. Values
 * gather in layer_ and then in frame_, so the transforms change only in Write.
 */
#include "platform/animation/AnimatorPose.h"

#include <algorithm>

#include "platform/math/MathUtil.h"
#include "platform/scene/Transform.h"

namespace hh {

void AnimatorPose::Bind(const AnimatorController* controller, Transform& root) {
    size_t count = controller ? controller->channels.size() : 0;
    properties_.resize(count);
    bound_.resize(count);
    rest_.resize(count);
    frame_.resize(count);
    layer_.resize(count);
    layerSet_.resize(count);
    for (size_t ch = 0; ch < count; ++ch) {
        const AnimationChannel& channel = controller->channels[ch];
        properties_[ch] = channel.property;
        // Reading a live part again would take its animated values as its rest pose.
        if (bound_[ch].IsAlive())
            continue;
        Transform* part = channel.path.empty() ? &root : root.Find(channel.path);
        if (part == nullptr)
            continue;  // models without that part simply do not move it
        bound_[ch] = part;
        rest_[ch].rotation = part->localRotation();
        rest_[ch].vector = channel.property == AnimatedProperty::Scale ? part->localScale()
                                                                       : part->localPosition();
    }
}

// Dropping both makes the next Bind look up the parts again and take their current values as rest.
void AnimatorPose::Unbind() {
    bound_.clear();
    rest_.clear();
}

void AnimatorPose::BeginFrame() {
    std::copy(rest_.begin(), rest_.end(), frame_.begin());
}

// Clearing the flags is enough: layer_ keeps old values, but none is read until SampleState has
// set it again.
void AnimatorPose::BeginLayer() {
    std::fill(layerSet_.begin(), layerSet_.end(), 0);
}

AnimatorPose::Value AnimatorPose::Mix(const Value& a, const Value& b, float w,
                                      AnimatedProperty property) const {
    Value out = a;
    if (property == AnimatedProperty::Rotation)
        out.rotation = MathUtil::Slerp(a.rotation, b.rotation, w);
    else
        out.vector = MathUtil::Lerp(a.vector, b.vector, w);
    return out;
}

void AnimatorPose::SampleState(const AnimatorState& state, double stateTime, float weight) {
    if (!state.clip)
        return;
    float t = state.clip->WrapTime(stateTime);
    for (size_t i = 0; i < state.clip->curves.size(); ++i) {
        const AnimationCurve& curve = state.clip->curves[i];
        auto ch = static_cast<size_t>(state.curveChannels[i]);
        glm::vec3 key = curve.Evaluate(t);
        Value sampled;
        if (curve.property == AnimatedProperty::Rotation)
            sampled.rotation = MathUtil::Euler(key);
        else
            sampled.vector = key;
        // The order of samples matters: 10 at weight 1 followed by 20 at 0.25 gives 12.5. A
        // channel's first sample blends from rest, so 20 alone at 0.25 over a rest of 0 gives 5.
        const Value& base = layerSet_[ch] ? layer_[ch] : rest_[ch];
        layer_[ch] = Mix(base, sampled, weight, curve.property);
        layerSet_[ch] = 1;
    }
}

void AnimatorPose::EndLayer(float weight) {
    for (size_t ch = 0; ch < frame_.size(); ++ch) {
        // Channels that no state of this layer sampled keep what earlier layers gave them.
        if (layerSet_[ch])
            frame_[ch] = Mix(frame_[ch], layer_[ch], weight, properties_[ch]);
    }
}

void AnimatorPose::Write() const {
    for (size_t ch = 0; ch < bound_.size(); ++ch) {
        // Null for a part that was not found or no longer exists.
        Transform* part = bound_[ch].TryGet();
        if (part == nullptr)
            continue;
        switch (properties_[ch]) {
            case AnimatedProperty::Position:
                part->SetLocalPosition(frame_[ch].vector);
                break;
            case AnimatedProperty::Rotation:
                part->SetLocalRotation(frame_[ch].rotation);
                break;
            case AnimatedProperty::Scale:
                part->SetLocalScale(frame_[ch].vector);
                break;
        }
    }
}

}  // namespace hh
