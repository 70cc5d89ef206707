#pragma once
// Internal to the physics module: remembers which (trigger, collider) pairs touched in the
// last step and turns this step's touches into exit and enter events. Colliders are known
// by ids that are never reused, so a collider that leaves the world and comes back is new.

#include <cstdint>
#include <vector>

namespace hh {

struct TriggerEvent {
    uint32_t trigger = 0;
    uint32_t other = 0;
    bool enter = false;
};

class TriggerTracker {
public:
    void BeginStep() { current_.clear(); }
    // May be called more than once for the same pair in a step.
    void Touch(uint32_t trigger, uint32_t other);
    // Fills out with this step's exits, then enters, each in pair order; this step's pairs
    // become the ones remembered.
    void EndStep(std::vector<TriggerEvent>& out);
    // Drops every remembered pair with this collider, without events.
    void Forget(uint32_t id);

    int pairCount() const { return static_cast<int>(previous_.size()); }

private:
    static uint64_t Key(uint32_t trigger, uint32_t other) {
        return static_cast<uint64_t>(trigger) << 32 | other;
    }

    std::vector<uint64_t> previous_;
    std::vector<uint64_t> current_;
    std::vector<uint64_t> enters_;  // scratch
};

}  // namespace hh
