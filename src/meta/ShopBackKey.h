#pragma once
// ShopBackKey: on the shop screen the desktop's Escape key (and Android's back button, which
// arrives as Escape) returns to the home screen, like the head bar's Home button. It sits on
// the shop panel, so it only listens while the shop is shown.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class ShopBackKey : public Component {
public:
    static void Reflect(Reflector<ShopBackKey>& r);

protected:
    void Update() override;
};

}  // namespace hh
