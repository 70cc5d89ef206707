#pragma once
// RaceGhostMarker: says what the race ghost is up to, and keeps it on the player's screen. While
// the ghost is in view only its words show, at the point m_Height above it (under it when
// negative); when the view has lost it an icon stands for it at the nearest screen edge. Its words
// and colour say what the ghost is up to: calm while the racers run, a blinking warning in the
// seconds before it turns (the same seconds as the HUD's red countdown), "LOOKING!" while its cone
// is open and "CAUGHT!" while it eats. It shows only while the race runs (Moving, Find, Grab).

#include <string>
#include <vector>

#include "platform/data/Reflector.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "race/RaceGhostMood.h"

namespace hh {

class GameModeRace;
class Graphic;
class RectTransform;
class Text;
class Transform;

class RaceGhostMarker : public Component {
public:
    using Mood = RaceGhostMood;

    Ref<Transform> m_Ghost;
    Ref<GameModeRace> m_Race;
    Ref<RectTransform> m_Marker;  // moved over the ghost or to the edge; shown and hidden
    Ref<Graphic> m_Icon;          // tinted by mood
    Ref<Text> m_Label;
    float m_Height = 3.f;  // world units above the ghost's feet the marker points at
    // The HUD's words over play (the countdown, "GO!", "HIDE!", the hint after "GO!"); the
    // marker never covers them.
    std::vector<Ref<RectTransform>> m_KeepClear;
    float m_EdgeMargin = 0.12f;  // share of the screen width kept between marker and edge
    float m_WarnSeconds = 4.f;   // a warning this long before each look
    std::string m_CalmText = "GHOST";
    std::string m_WarnText = "TURNING!";
    std::string m_LookText = "LOOKING!";
    std::string m_EatText = "CAUGHT!";

    // What the marker shows for the race as it stands.
    Mood CurrentMood() const;
    // Where on the screen (pixels) the marker goes for a ghost at this screen point (z < 0:
    // behind the camera): the point itself when it is well inside, else the nearest edge.
    glm::vec2 MarkerPoint(glm::vec3 screenPoint, glm::vec2 screenSize) const;
    // Puts the marker at a screen point (pixels), moved up clear of m_KeepClear.
    void Place(glm::vec2 point);

    static void Reflect(Reflector<RaceGhostMarker>& r);

protected:
    void LateUpdate() override;

private:
    void Paint(Mood mood);
};

}  // namespace hh
