#pragma once
// The pose an animator writes: one value per animated channel of its controller. Each frame
// starts from the rest pose (the parts' values when they were bound); every layer samples its
// states into a layer pose, which is then mixed over the frame's pose with the layer's weight.

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/animation/AnimatorController.h"
#include "platform/scene/Ref.h"

namespace hh {

class Transform;

class AnimatorPose {
public:
    // Finds the controller's parts below root ("" is root itself). Parts already bound stay
    // bound with their rest values; parts still missing are skipped.
    void Bind(const AnimatorController* controller, Transform& root);
    void Unbind();

    void BeginFrame();
    void BeginLayer();
    // Mixes the state's clip at `stateTime` over what the layer holds so far (or the rest
    // pose), with weight in [0, 1].
    void SampleState(const AnimatorState& state, double stateTime, float weight);
    void EndLayer(float weight);
    void Write() const;

private:
    struct Value {
        glm::vec3 vector{0.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    };

    Value Mix(const Value& a, const Value& b, float w, AnimatedProperty property) const;

    std::vector<AnimatedProperty> properties_;
    std::vector<Ref<Transform>> bound_;
    std::vector<Value> rest_, frame_, layer_;
    std::vector<std::uint8_t> layerSet_;
};

}  // namespace hh
