/*
 * Sorts the active components into one index list per pass in a single sweep, repeated only when a
 * pass asks after the activity version has moved or the stale flag was set.
 */
#include "platform/scene/ComponentPassLists.h"

#include "platform/scene/Component.h"

namespace hh {

const std::vector<size_t>& ComponentPassLists::For(Pass pass,
                                                   const std::vector<Component*>& ordered) {
    // The caller gets a reference into lists_, so a later rebuild changes the very list it holds.
    if (madeAt_ != activityVersion_ || stale_)
        Make(ordered);
    return lists_[static_cast<size_t>(pass)];
}

void ComponentPassLists::Make(const std::vector<Component*>& ordered) {
    for (auto& list : lists_)
        list.clear();
    auto add = [this](Pass to, size_t index) { lists_[static_cast<size_t>(to)].push_back(index); };
    // Indices go in ascending, so each list keeps the order of the components it was made from.
    for (size_t i = 0; i < ordered.size(); ++i) {
        const Component* c = ordered[i];
        if (!c->isActiveAndEnabled())
            continue;
        if (!c->started_)
            add(Pass::Start, i);
        // Updates are only called on started components, so nothing is known empty yet on
        // one that still has to start.
        if (!c->IsHookEmpty(Component::Hook::FixedUpdate))
            add(Pass::FixedUpdate, i);
        if (!c->IsHookEmpty(Component::Hook::Update))
            add(Pass::Update, i);
        if (!c->IsHookEmpty(Component::Hook::LateUpdate))
            add(Pass::LateUpdate, i);
        if (c->sequences_)
            add(Pass::Sequences, i);
    }
    madeAt_ = activityVersion_;
    stale_ = false;
}

}  // namespace hh
