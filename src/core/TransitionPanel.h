#pragma once
// A full-screen image that fades in, holds and fades out, running a callback while the
// screen is covered so the scene can be rearranged unseen.

#include <functional>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class Image;

class TransitionPanel : public Component {
public:
    Ref<Image> BgImg;

    // Three steps of seconds/3 each; covered runs after the second (two thirds in).
    // Overlapping calls each run their own steps on the shared image.
    void TransitionBg(float seconds, std::function<void()> covered);

    static void Reflect(Reflector<TransitionPanel>& r);
};

}  // namespace hh
