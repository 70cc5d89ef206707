// Registration, creation by name and method calls by name.

#include <gtest/gtest.h>

#include "platform/data/Reflect.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

// Offers its members by name through Reflect: a field, a method without arguments, one that takes
// an int and one that throws, the cases that Invoke has to handle.
class Lamp : public Component {
public:
    static void Reflect(Reflector<Lamp>& r) {
        // The field is private; naming it here works because Reflect is a member of the class.
        r.Field("m_Brightness", &Lamp::brightness_);
        r.Method("TurnOn", &Lamp::TurnOn);
        r.Method("SetLevel", &Lamp::SetLevel);
        r.Method("Explode", &Lamp::Explode);
    }
    void TurnOn() { on = true; }
    void SetLevel(int level) { this->level = level; }
    void Explode() { throw MissingReference("The bulb is gone."); }

    bool on = false;
    // Starts at -1, which none of the calls in the tests sets, so a level of 0 can only come from
    // a call.
    int level = -1;

private:
    float brightness_ = 1.f;
};

// A subclass that only adds to its base's reflection.
class DimmerLamp : public Lamp {
public:
    static void Reflect(Reflector<DimmerLamp>& r) {
        // Brings in Lamp's fields and methods, so TurnOn and m_Brightness are found under
        // DimmerLamp too. Without it just Dim would be known by name.
        r.Base<Lamp>();
        r.Method("Dim", &DimmerLamp::Dim);
    }
    void Dim() { level = 1; }
};

HH_REGISTER_COMPONENT(Lamp);
HH_REGISTER_COMPONENT(DimmerLamp);

TEST(ComponentRegistry, CreatesRegisteredTypesByName) {
    auto& registry = ComponentRegistry::Instance();
    auto lamp = registry.Create("Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_NE(dynamic_cast<Lamp*>(lamp.get()), nullptr);
    // An unknown name gives null and not an exception, so callers have to check the result.
    EXPECT_EQ(registry.Create("NoSuchType"), nullptr);
    ASSERT_NE(registry.Find("DimmerLamp"), nullptr);
    EXPECT_NE(registry.Find("DimmerLamp")->record->FindField("m_Brightness"), nullptr);
}

TEST(ComponentRegistry, InvokesMethodsByNameWithOptionalInt) {
    Scene scene;
    LogCapture log;
    // The object is a DimmerLamp, so calling TurnOn and SetLevel by name also exercises the
    // methods taken over from Lamp.
    auto& lamp = scene.CreateObject("Lamp").AddComponent<DimmerLamp>();
    auto& registry = ComponentRegistry::Instance();

    EXPECT_TRUE(registry.Invoke(lamp, "TurnOn", 5));  // extra argument ignored
    EXPECT_TRUE(lamp.on);
    EXPECT_TRUE(registry.Invoke(lamp, "SetLevel", 7));
    EXPECT_EQ(lamp.level, 7);
    // The level is 7 at this point, so reading 0 afterwards shows that the setter really ran with
    // the default argument.
    EXPECT_TRUE(registry.Invoke(lamp, "SetLevel"));  // no argument: 0
    EXPECT_EQ(lamp.level, 0);
    EXPECT_TRUE(registry.Invoke(lamp, "Dim"));
    EXPECT_EQ(lamp.level, 1);

    // False means that no method has this name; the log line names it.
    EXPECT_FALSE(registry.Invoke(lamp, "Blink"));
    EXPECT_TRUE(log.Contains("Blink"));

    // A throwing method is caught and logged like any engine callback.
    EXPECT_TRUE(registry.Invoke(lamp, "Explode"));
    // Invoke returned true although the method threw: the result tells whether the method was
    // found, not whether it finished.
    EXPECT_TRUE(log.Contains("The bulb is gone."));
}

}  // namespace
}  // namespace hh
