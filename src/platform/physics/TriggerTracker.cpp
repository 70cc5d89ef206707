/*
 * Collects the pairs touching in one physics step as 64-bit keys, trigger id in the high half, and
 * compares them with the pairs of the step before to report exits and enters. A step runs
 * BeginStep, Touch per contact, then EndStep; without BeginStep, the keys that the last swap left
 * in current_ would count as touches again.
 */
#include "platform/physics/TriggerTracker.h"

#include <algorithm>

namespace hh {
namespace {

void Append(std::vector<TriggerEvent>& out, uint64_t key, bool enter) {
    out.push_back({static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key), enter});
}

}  // namespace

void TriggerTracker::Touch(uint32_t trigger, uint32_t other) {
    current_.push_back(Key(trigger, other));
}

void TriggerTracker::EndStep(std::vector<TriggerEvent>& out) {
    out.clear();
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    // Both lists are sorted: one merge walk finds what left and what came.
    enters_.clear();
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && previous_[i] < current_[j])) {
            Append(out, previous_[i++], false);
        } else if (i == previous_.size() || current_[j] < previous_[i]) {
            enters_.push_back(current_[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    // Enters wait in enters_ until the walk is done, so that the exits come first in out.
    for (uint64_t key : enters_)
        Append(out, key, true);
    previous_.swap(current_);
}

void TriggerTracker::Forget(uint32_t id) {
    // Erasing keeps the remaining keys sorted, which the merge walk in EndStep relies on.
    std::erase_if(previous_, [id](uint64_t key) {
        return static_cast<uint32_t>(key >> 32) == id || static_cast<uint32_t>(key) == id;
    });
}

}  // namespace hh
