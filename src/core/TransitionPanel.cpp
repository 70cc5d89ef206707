#include "core/TransitionPanel.h"

#include "platform/data/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace hh {

void TransitionPanel::TransitionBg(float seconds, std::function<void()> covered) {
    gameObject().SetActive(true);
    Image& bg = *BgImg;
    Color c = bg.color();
    c.a = 0.f;
    bg.SetColor(c);
    float step = seconds / 3.f;
    Ref<Image> image(&bg);
    Ref<TransitionPanel> self(this);
    Tweens::Fade(bg, 1.f, step).OnComplete([image, self, step, covered = std::move(covered)] {
        Tweens::Fade(*image, 1.f, step).OnComplete([image, self, step, covered] {
            if (covered)
                covered();
            Tweens::Fade(*image, 0.f, step).OnComplete([self] {
                self->gameObject().SetActive(false);
            });
        });
    });
}

void TransitionPanel::Reflect(Reflector<TransitionPanel>& r) {
    r.Field("BgImg", &TransitionPanel::BgImg);
}

HH_REGISTER_COMPONENT(TransitionPanel);

}  // namespace hh
