#pragma once
// RaceGhostTurn: the race ghost's body language. While the racers run it floats with its back
// to them; when the warning before a look starts it turns round to face them, and its eyes
// light up once it faces them, so the look is seen coming. After the look it turns away again.
// It turns a pivot between the ghost's object and its model: the ghost's own object (and the
// vision cone that follows its heading) keeps facing the racers throughout.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class GameModeRace;
class Transform;

class RaceGhostTurn : public Component {
public:
    Ref<Transform> m_Pivot;
    Ref<GameModeRace> m_Race;
    Ref<GameObject> m_EyesLit;
    float m_WarnSeconds = 4.f;
    float m_AwayYaw = 180.f;     // the pivot's yaw while the racers run (0: facing them)
    float m_TurnSeconds = 1.2f;  // a whole turn, away to facing or back
    float m_EyesWithin = 25.f;   // the eyes light once the ghost faces the racers this closely

    // The pivot's yaw now, degrees (0 faces the racers).
    float yaw() const { return m_Yaw; }

    static void Reflect(Reflector<RaceGhostTurn>& r);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float m_Yaw = 180.f;
};

}  // namespace hh
