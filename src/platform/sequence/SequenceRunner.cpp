/*
 * Keeps one slot per started sequence, with a stack of coroutine frames whose top is the one that
 * runs or waits. Start runs a new slot at once, and Tick resumes the slots whose top frame is
 * ready; both go through Run, which pushes awaited children and pops finished ones. Stopping or
 * finishing only sets a flag. RemoveDeadSlots frees flagged slots once depth_ is back to 0,
 * because a coroutine may call Start or Stop on its own runner while it is being resumed.
 */
#include "platform/sequence/SequenceRunner.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/scene/CallbackGuard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

// Float sums of frame deltas land a hair below exact multiples; do not lose a frame to that.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

SequenceRunner::~SequenceRunner() {
    for (Slot& slot : slots_)
        DestroyFrames(slot);
}

SequenceHandle SequenceRunner::Start(Sequence sequence) {
    if (!sequence.valid())
        return {};
    if (!host_->isActiveAndEnabled()) {
        Debug::LogError("Sequence not started: " + host_->TypeName() + " on '" + host_->name() +
                        "' is not active and enabled.");
        return {};
    }
    Slot slot;
    // Ids start at 1, since 0 marks an empty handle.
    slot.id = nextId_++;
    slot.stack.push_back(sequence.Release());
    int id = slot.id;
    slots_.push_back(std::move(slot));
    Run(slots_.back());
    // When called from inside a running sequence, the cleanup is left to the outer call.
    if (depth_ == 0)
        RemoveDeadSlots();
    return SequenceHandle(*host_, id);
}

void SequenceRunner::Stop(int id) {
    if (Slot* slot = FindSlot(id))
        slot->stopped = true;
    if (depth_ == 0)
        RemoveDeadSlots();
}

void SequenceRunner::StopAll() {
    for (Slot& slot : slots_)
        slot.stopped = true;
    if (depth_ == 0)
        RemoveDeadSlots();
}

bool SequenceRunner::IsRunning(int id) const {
    const Slot* slot = FindSlot(id);
    return slot != nullptr && !slot->stopped && !slot->finished;
}

int SequenceRunner::runningCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(),
                                          [](const Slot& s) { return !s.stopped && !s.finished; }));
}

void SequenceRunner::Tick() {
    // Index loop: sequences may start new ones while they run; those wait for a later frame.
    size_t count = slots_.size();
    for (size_t i = 0; i < count && i < slots_.size(); ++i) {
        // Checked before each slot, because a sequence resumed earlier in this pass may have
        // disabled the host. The remaining slots keep their waits.
        if (!host_->isActiveAndEnabled())
            break;
        Slot& slot = slots_[i];
        if (slot.stopped || slot.finished || slot.stack.empty())
            continue;
        bool ready = false;
        try {
            ready = IsReady(slot.stack.back());
        } catch (...) {
            LogCallbackException(std::current_exception(), *host_, "sequence wait");
            // A wait predicate that throws ends its whole sequence, while the other slots still
            // get their turn.
            slot.finished = true;
            continue;
        }
        if (ready)
            Run(slots_[i]);
    }
    RemoveDeadSlots();
}

bool SequenceRunner::IsReady(Sequence::Handle h) const {
    const auto& p = h.promise();
    long long frame = host_->scene().clock().frameCount;
    // Even a wait that is already met, such as Wait(0), holds until a later frame.
    if (frame <= p.suspendedFrame)
        return false;
    switch (p.waitKind) {
        case Sequence::WaitKind::Time:
            // With resumeAt 2.5, a clock at 2.4999999 already counts as due.
            return host_->scene().clock().time + kTimeEpsilon >= p.resumeAt;
        case Sequence::WaitKind::Predicate:
            return !p.predicate || p.predicate();
        case Sequence::WaitKind::Child:
            return false;  // the child is on top of the stack, never the parent
        default:
            return true;
    }
}

void SequenceRunner::Run(Slot& slotRef) {
    // slots_ may grow (and move) while we are inside the coroutine: find the slot by id.
    const int id = slotRef.id;
    ++depth_;
    for (;;) {
        Slot* slot = FindSlot(id);
        if (slot == nullptr || slot->stopped || slot->stack.empty())
            break;
        Sequence::Handle h = slot->stack.back();
        h.resume();
        // The resumed code may have started sequences and moved slots_, so the old pointer may
        // dangle. The slot itself still exists, because nothing is erased while depth_ is above 0.
        slot = FindSlot(id);
        if (slot->stopped)
            break;
        auto& promise = h.promise();
        if (h.done()) {
            if (promise.error) {
                LogCallbackException(promise.error, *host_, "sequence");
                // An error in a child ends the whole slot: the parent is not resumed and does not
                // see the exception. The frames stay on the stack until RemoveDeadSlots destroys
                // them.
                slot->finished = true;
                break;
            }
            h.destroy();
            slot->stack.pop_back();
            if (slot->stack.empty()) {
                slot->finished = true;
                break;
            }
            continue;  // the parent goes on in this frame
        }
        if (promise.waitKind == Sequence::WaitKind::Child && promise.child) {
            Sequence::Handle child = promise.child;
            // Ownership passes to the stack; a handle left here would make DestroyFrames destroy
            // the child twice.
            promise.child = {};
            slot->stack.push_back(child);
            continue;  // a child starts at once
        }
        break;  // waiting
    }
    --depth_;
}

void SequenceRunner::DestroyFrames(Slot& slot) {
    // Innermost first, so a parent never outlives nothing it points into.
    while (!slot.stack.empty()) {
        Sequence::Handle h = slot.stack.back();
        slot.stack.pop_back();
        // A child is still here if the sequence was stopped during the same resume that awaited
        // it, before Run could push it.
        if (h.promise().child)
            h.promise().child.destroy();
        h.destroy();
    }
}

void SequenceRunner::RemoveDeadSlots() {
    if (depth_ > 0)
        return;
    // Slots hold raw handles that free nothing by themselves, so the frames must be destroyed
    // before the slots are erased.
    for (Slot& slot : slots_) {
        if (slot.stopped || slot.finished)
            DestroyFrames(slot);
    }
    std::erase_if(slots_, [](const Slot& s) { return s.stopped || s.finished; });
}

SequenceRunner::Slot* SequenceRunner::FindSlot(int id) {
    for (Slot& s : slots_)
        if (s.id == id)
            return &s;
    return nullptr;
}

const SequenceRunner::Slot* SequenceRunner::FindSlot(int id) const {
    for (const Slot& s : slots_)
        if (s.id == id)
            return &s;
    return nullptr;
}

}  // namespace hh
