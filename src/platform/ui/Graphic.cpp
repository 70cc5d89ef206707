/*
 * Holds a graphic's colour and raycast flag, and works out from the world matrix where its
 * rectangle lies on screen.
 */
#include "platform/ui/Graphic.h"

#include <cmath>
#include <glm/mat4x4.hpp>

#include "platform/data/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace hh {

void Graphic::Reflect(Reflector<Graphic>& r) {
    r.Field("color", &Graphic::color_);
    r.Field("raycastTarget", &Graphic::raycastTarget_);
}

RectTransform& Graphic::rectTransform() {
    if (RectTransform* rt = GetComponent<RectTransform>())
        return *rt;
    return gameObject().AddComponent<RectTransform>();
}

void Graphic::Awake() {
    rectTransform();
}

Graphic::ScreenPlacement Graphic::Place() {
    RectTransform& rt = rectTransform();
    // Must come before the matrix is read, or the placement could use outdated parents.
    rt.SyncChain();
    const glm::mat4 m = transform().localToWorldMatrix();
    const glm::vec2 ex{m[0]}, ey{m[1]};
    ScreenPlacement p;
    p.pivot = glm::vec2{m[3]};
    // The matrix columns are the scaled axes: ex = (0, 2) means scale 2 and a rotation of 90
    // degrees.
    p.scale = {glm::length(ex), glm::length(ey)};
    p.rotation = std::atan2(ex.y, ex.x) * 180.f / 3.14159265358979f;
    const Rect r = rt.rect();
    p.rect = {p.pivot.x + r.x * p.scale.x, p.pivot.y + r.y * p.scale.y, r.width * p.scale.x,
              r.height * p.scale.y};
    return p;
}

HH_REGISTER_COMPONENT(Graphic);

}  // namespace hh
