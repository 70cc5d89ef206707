#pragma once
// SafeTrigger: a safe zone with a trigger volume on its object. A prop of safeList that shows
// up inside the volume makes its hider safe; the hider's character walking out makes it
// unsafe again. Entering is keyed on the prop's collider (on the prop's own object), leaving
// on the character's collider. Both only count during the hide phase (HideObject decides).

#include <vector>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class SafeTrigger : public Component {
public:
    std::vector<Ref<GameObject>> safeList;  // scene data: props that are safe in this zone

    static void Reflect(Reflector<SafeTrigger>& r);

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Lists(const GameObject& object) const;
};

}  // namespace hh
