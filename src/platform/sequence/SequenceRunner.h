#pragma once
// The sequences hosted by one component. The scene ticks every runner once per frame after
// Update; a runner resumes the sequences whose wait is met. Stopping only marks a slot: the
// frame is destroyed when the runner is not inside it.

#include <vector>

#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceHandle.h"

namespace hh {

class Component;

class SequenceRunner {
public:
    explicit SequenceRunner(Component& host) : host_(&host) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Runs the sequence at once up to its first wait. On a host that is not active and
    // enabled it logs an error and returns an empty handle.
    SequenceHandle Start(Sequence sequence);
    void Stop(int id);
    void StopAll();
    bool IsRunning(int id) const;
    int runningCount() const;

    // Resumes the sequences whose wait is met (scene-driven).
    void Tick();

private:
    struct Slot {
        int id = 0;
        std::vector<Sequence::Handle> stack;  // outermost first
        bool stopped = false;
        bool finished = false;
    };

    bool IsReady(Sequence::Handle h) const;
    void Run(Slot& slot);
    void DestroyFrames(Slot& slot);
    void RemoveDeadSlots();
    Slot* FindSlot(int id);
    const Slot* FindSlot(int id) const;

    Component* host_;
    std::vector<Slot> slots_;
    int nextId_ = 1;
    int depth_ = 0;  // > 0 while a sequence of this runner is being resumed
};

}  // namespace hh
