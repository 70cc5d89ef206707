/*
 * Chains fade-in, hold and fade-out as three tweens, each started by the completion of the one
 * before, and carries the covered callback along to the end of the hold.
 */
#include "core/TransitionPanel.h"

#include "platform/data/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/OwnerCallback.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace hh {

void TransitionPanel::TransitionBg(float seconds, std::function<void()> covered) {
    gameObject().SetActive(true);
    Image& bg = *BgImg;
    Color c = bg.color();
    c.a = 0.f;
    bg.SetColor(c);
    // A call with 2.5 seconds has steps of about 0.83, so covered runs near 1.67.
    float step = seconds / 3.f;
    // Each fade runs on the image, so its completion finds the image there.
    Ref<Image> image(&bg);
    auto hide = IfAlive(this, [](TransitionPanel& panel) { panel.gameObject().SetActive(false); });
    Tweens::Fade(bg, 1.f, step).OnComplete([image, hide, step, covered = std::move(covered)] {
        // The image is already opaque, so this fade only serves as the hold's timer.
        Tweens::Fade(*image, 1.f, step).OnComplete([image, hide, step, covered] {
            if (covered)
                covered();
            Tweens::Fade(*image, 0.f, step).OnComplete(hide);
        });
    });
}

void TransitionPanel::Reflect(Reflector<TransitionPanel>& r) {
    r.Field("BgImg", &TransitionPanel::BgImg);
}

HH_REGISTER_COMPONENT(TransitionPanel);

}  // namespace hh
