#pragma once
// Internal to the scene: for each component pass of a frame, the components it may have to
// call, as indices into the scene's hierarchy-ordered list of every component.
//
// Most of a scene sleeps (closed panels, the other mode's props) and most live components
// leave most hooks empty, so a pass walks only its own list. A list holds the components that
// were active and enabled when it was made and that the pass could do anything for: Start
// for those not started yet, an update for those whose update is not known to be empty,
// sequences for those that have a runner. The lists are made again at the next pass after
// anything turned on (activityVersion() changes: a pass that sees it change goes on through
// every component, since a list cannot know what woke), after a change that only takes
// components out (MarkStale), or after the order changed. Turning off needs no note: a pass
// checks every component it visits.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace hh {

class Component;

class ComponentPassLists {
public:
    enum class Pass { Start, FixedUpdate, Update, LateUpdate, Sequences, Count };

    // Some component may have become active and enabled, or got sequences, or the order of
    // the components changed.
    void ActivityChanged() { ++activityVersion_; }
    std::uint64_t activityVersion() const { return activityVersion_; }
    // A component started or was found to leave an update empty.
    void MarkStale() { stale_ = true; }

    // The list of `pass` for the components in `ordered` (made again when out of date).
    const std::vector<std::size_t>& For(Pass pass, const std::vector<Component*>& ordered);

private:
    void Make(const std::vector<Component*>& ordered);

    std::array<std::vector<std::size_t>, static_cast<std::size_t>(Pass::Count)> lists_;
    std::uint64_t activityVersion_ = 0;
    std::uint64_t madeAt_ = ~std::uint64_t{0};
    bool stale_ = true;
};

}  // namespace hh
