#pragma once
// ConfettiBurst: a won result's confetti and cheer. Every time its object is shown, its pieces
// (small pictures, hidden at rest) shoot up from the burst's centre in a fan, spin, fall and
// fade out over m_Seconds, and m_Sound plays. Each piece's path is fixed by its place in the
// list, so the burst looks the same every time and draws nothing from the game's random
// numbers. One tween moves all the pieces.

#include <string>
#include <vector>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class RectTransform;

class ConfettiBurst : public Component {
public:
    std::vector<Ref<RectTransform>> m_Pieces;
    float m_Seconds = 1.8f;
    float m_Speed = 1300.f;    // reference units per second at the start, fastest piece
    float m_Gravity = 2200.f;  // reference units per second squared
    std::string m_Sound = "Cheer";

    static void Reflect(Reflector<ConfettiBurst>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step(float seconds);
    void HideAll();
};

}  // namespace hh
