/*
 * Gives the scene data tests components with known fields to load, and the options to load them
 * with. Probe keeps a snapshot of its fields from the moment of Awake, so a test can tell later
 * what was set by then. KindSampler spreads the supported field kinds over one component, with
 * Route and Waypoint as nested structs.
 */
#pragma once
// Small components shared by the scene data tests, registered in TestComponents.cpp.

#include <cctype>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Reflect.h"
#include "platform/data/SceneLoader.h"
#include "platform/math/Color.h"
#include "platform/scene/Scene.h"

namespace hh::datatest {

enum class Mood { Calm, Angry, Sleepy };
// Error messages list the members in this order.
HH_ENUM_NAMES(Mood, {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}, {Mood::Sleepy, "Sleepy"}});

struct Waypoint {
    glm::vec3 position{0.f};
    float wait = 0.f;
    Ref<GameObject> look;

    static void Reflect(Reflector<Waypoint>& r) {
        r.Field("position", &Waypoint::position);
        r.Field("wait", &Waypoint::wait);
        r.Field("look", &Waypoint::look);
    }
};

struct Route {
    std::string name;
    std::vector<Waypoint> points;

    static void Reflect(Reflector<Route>& r) {
        r.Field("name", &Route::name);
        r.Field("points", &Route::points);
    }
};

// Has no fields; it serves as a second type to add, or to point a wrongly typed reference at.
class Tagger : public Component {};

// Records what it saw when it woke, to show fields are set before Awake.
class Probe : public Component {
public:
    static void Reflect(Reflector<Probe>& r);

    int m_Value = 0;
    Ref<GameObject> m_Target;
    Ref<GameObject> m_Other;
    Ref<Probe> m_Peer;
    std::vector<Ref<Transform>> m_Points;

    bool woke = false;
    // Differs from the default of m_Value, so a Probe that never woke is not mistaken for one that
    // woke with 0.
    int valueAtAwake = -1;
    bool targetSetAtAwake = false;
    static int wakeCount;

protected:
    void Awake() override {
        woke = true;
        valueAtAwake = m_Value;
        targetSetAtAwake = m_Target.IsAlive();
        ++wakeCount;
    }
};

// One field of every kind.
class KindSampler : public Component {
public:
    static void Reflect(Reflector<KindSampler>& r);

    float speed() const { return speed_; }
    // Counts calls, so a test can see that a loaded value came through the setter.
    void SetSpeed(float s) {
        speed_ = s;
        ++speedSets;
    }

    bool m_Flag = false;
    int m_Count = 0;
    float m_Ratio = 0.f;
    double m_Precise = 0.0;
    std::string m_Label;
    AssetPath m_Icon;
    Mood m_Mood = Mood::Calm;
    glm::vec2 m_Offset2{0.f};
    glm::vec3 m_Offset{0.f};
    glm::vec4 m_Plane{0.f};
    Color m_Tint;
    Color m_Hex;
    // glm takes w first, so this is the identity rotation.
    glm::quat m_Turn{1.f, 0.f, 0.f, 0.f};
    Ref<GameObject> m_Target;
    Ref<Transform> m_MarkerTransform;
    Ref<Probe> m_MarkerProbe;
    Ref<Tagger> m_Tagger;
    std::vector<int> m_Numbers;
    std::vector<bool> m_Switches;
    std::vector<Ref<GameObject>> m_Objects;
    std::vector<Mood> m_Moods;
    Route m_Route;
    int speedSets = 0;

private:
    float speed_ = 1.f;
};

// A readable, unique test name from a row's text.
inline std::string RowName(std::string_view text, size_t index) {
    // "wrong kind" with index 2 becomes "wrong_kind_2"; the index keeps rows apart whose texts
    // turn out equal. The cast is needed because isalnum is undefined for negative char values.
    std::string out;
    for (char c : text)
        out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out + "_" + std::to_string(index);
}

// Fixtures live beside the tests; layers are the built-in ones plus "Character" at 6.
inline LoadOptions FixtureOptions() {
    LoadOptions o;
    o.assetsRoot = HH_DATA_FIXTURES;
    // A layer's number is its position, so the fourth entry has to stay to keep Water at 4 and
    // Character at 6.
    o.layerNames = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "Character"};
    return o;
}

}  // namespace hh::datatest
