#pragma once
// The gold a finished level pays on its plain button (no advertisement). The result panel owes
// it from the moment it counts the level; the finish operations pay it (or more, after an
// advertisement).

namespace hh {

struct PlainPayouts {
    static constexpr int kHideWin = 300;
    static constexpr int kHideLose = 100;
    static constexpr int kPerFoundHider = 100;  // a hunter round pays this per hider found
    static constexpr int kSeekStar = 300;       // a hunter round's advertisement reward
};

}  // namespace hh
