#pragma once
// Runs every tween of a scene in the frame's Tweens phase (after Update, the sequences and
// the agents' move).

#include <memory>
#include <vector>

#include "platform/scene/SceneSystem.h"

namespace hh {

struct TweenState;

class TweenSystem : public SceneSystem {
public:
    void Add(std::shared_ptr<TweenState> state) { tweens_.push_back(std::move(state)); }
    // Ends every tween of the target, without completion callbacks.
    void KillTweensOf(const Component& target);
    int activeCount() const;

    int Order() const override { return SystemOrder::kTweens; }
    void OnPhase(FramePhase phase, Scene& scene) override;

private:
    void Advance(TweenState& t, double now);

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace hh
