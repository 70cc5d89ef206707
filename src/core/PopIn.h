#pragma once
// PopIn: how a card or a tip arrives. Every time its object is shown it grows from
// m_FromScale and drops from m_FromOffsetY reference units above its place, over m_Seconds
// with the m_Ease curve (OutBack overshoots, OutBounce lands with a bounce), after m_Delay;
// m_Sound, when set, plays as it starts. Hidden midway, it is back at its place and size.
// Only the drawing moves; what the object does is untouched.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class PopIn : public Component {
public:
    float m_FromScale = 0.6f;
    float m_FromOffsetY = 0.f;
    float m_Seconds = 0.35f;
    float m_Delay = 0.f;
    std::string m_Ease = "OutBack";
    std::string m_Sound;  // resource name under "Sound/", or empty

    static void Reflect(Reflector<PopIn>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // 0: where it comes from, 1: at rest (beyond 1 while the curve overshoots).
    void Place(float t);

    glm::vec3 restScale_{1.f};
    glm::vec2 restPosition_{0.f};  // anchored, so a new screen size lays it out as before
};

}  // namespace hh
