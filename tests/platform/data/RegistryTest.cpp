// Registration, creation by name and method calls by name.

#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/data/MethodBinding.h"
#include "platform/data/Reflect.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

class Lamp : public Component {
public:
    static void Reflect(Reflector<Lamp>& r) {
        r.Field("m_Brightness", &Lamp::brightness_);
        r.Method("TurnOn", &Lamp::TurnOn);
        r.Method("SetLevel", &Lamp::SetLevel);
        r.Method("Explode", &Lamp::Explode);
    }
    void TurnOn() { on = true; }
    void SetLevel(int level) { this->level = level; }
    void Explode() { throw MissingReference("The bulb is gone."); }

    bool on = false;
    int level = -1;

private:
    float brightness_ = 1.f;
};

// A subclass that only adds to its base's reflection.
class DimmerLamp : public Lamp {
public:
    static void Reflect(Reflector<DimmerLamp>& r) {
        r.Base<Lamp>();
        r.Method("Dim", &DimmerLamp::Dim);
    }
    void Dim() { level = 1; }
};

// Calls its bindings when pressed, as a button does.
class Switchboard : public Component {
public:
    static void Reflect(Reflector<Switchboard>& r) { r.Field("m_OnPress", &Switchboard::onPress); }
    int Press() const {
        int called = 0;
        for (const MethodBinding& b : onPress)
            called += b.Invoke() ? 1 : 0;
        return called;
    }
    std::vector<MethodBinding> onPress;
};

HH_REGISTER_COMPONENT(Lamp);
HH_REGISTER_COMPONENT(DimmerLamp);
HH_REGISTER_COMPONENT(Switchboard);

TEST(ComponentRegistry, CreatesRegisteredTypesByName) {
    auto& registry = ComponentRegistry::Instance();
    auto lamp = registry.Create("Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_NE(dynamic_cast<Lamp*>(lamp.get()), nullptr);
    EXPECT_EQ(registry.Create("NoSuchType"), nullptr);
    ASSERT_NE(registry.Find("DimmerLamp"), nullptr);
    EXPECT_NE(registry.Find("DimmerLamp")->record->FindField("m_Brightness"), nullptr);
}

TEST(ComponentRegistry, InvokesMethodsByNameWithOptionalInt) {
    Scene scene;
    LogCapture log;
    auto& lamp = scene.CreateObject("Lamp").AddComponent<DimmerLamp>();
    auto& registry = ComponentRegistry::Instance();

    EXPECT_TRUE(registry.Invoke(lamp, "TurnOn", 5));  // extra argument ignored
    EXPECT_TRUE(lamp.on);
    EXPECT_TRUE(registry.Invoke(lamp, "SetLevel", 7));
    EXPECT_EQ(lamp.level, 7);
    EXPECT_TRUE(registry.Invoke(lamp, "SetLevel"));  // no argument: 0
    EXPECT_EQ(lamp.level, 0);
    EXPECT_TRUE(registry.Invoke(lamp, "Dim"));
    EXPECT_EQ(lamp.level, 1);

    EXPECT_FALSE(registry.Invoke(lamp, "Blink"));
    EXPECT_TRUE(log.Contains("Blink"));

    // A throwing method is caught and logged like any engine callback.
    EXPECT_TRUE(registry.Invoke(lamp, "Explode"));
    EXPECT_TRUE(log.Contains("The bulb is gone."));
}

TEST(MethodBinding, SceneDataBindsButtonsToMethodsByName) {
    Scene scene;
    LogCapture log;
    LoadResult r = SceneLoader(scene, datatest::FixtureOptions())
                       .LoadSceneText(R"({"objects": [
        {"name": "Lamp", "components": [{"type": "DimmerLamp"}]},
        {"name": "Board", "components": [{"type": "Switchboard", "m_OnPress": [
            {"target": "@/Lamp:DimmerLamp", "method": "TurnOn"},
            {"target": "@/Lamp:Lamp", "method": "SetLevel", "argument": 4},
            {"target": "@/Lamp:DimmerLamp", "method": "Flicker"},
            {"method": "TurnOn"}]}]}]})",
                                      "board.json");
    ASSERT_TRUE(r.ok) << r.error;
    auto* lamp = scene.FindByPath("Lamp")->GetComponent<DimmerLamp>();
    auto* board = scene.FindByPath("Board")->GetComponent<Switchboard>();

    EXPECT_EQ(board->Press(), 2);
    EXPECT_TRUE(lamp->on);
    EXPECT_EQ(lamp->level, 4);
    EXPECT_TRUE(log.Contains("Flicker"));     // unknown method
    EXPECT_TRUE(log.Contains("is not set"));  // no target
}

}  // namespace
}  // namespace hh
