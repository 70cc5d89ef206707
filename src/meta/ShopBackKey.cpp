/*
 * Polls Escape every frame and, on the frame it goes down, has GameFlow leave for the home screen.
 */
#include "meta/ShopBackKey.h"

#include "core/GameFlow.h"
#include "platform/data/Reflect.h"
#include "platform/input/Input.h"

namespace hh {

void ShopBackKey::Update() {
    if (Input::GetKeyDown(KeyCode::Escape))
        GameFlow::Instance().ReturnHome();
}

void ShopBackKey::Reflect(Reflector<ShopBackKey>&) {}

HH_REGISTER_COMPONENT(ShopBackKey);

}  // namespace hh
