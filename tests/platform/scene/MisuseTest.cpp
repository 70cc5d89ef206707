// Callers who break a rule of the scene interfaces are told (a debug build stops with the
// sentence, a release build logs it), and the scene stays as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "support/ExpectMisuse.h"

namespace hh {
namespace {

struct Rig {
    Scene other;  // a scene that lives beside the current one
    GameObject& stranger = other.CreateObject("Stranger");
    Scene scene;
    GameObject& a = scene.CreateObject("A");
    GameObject& b = scene.CreateObject("B", &a.transform());
};

struct MisuseCase {
    std::string name;
    std::function<void(Rig&)> misuse;
    std::string sentence;
};

TEST(Misuse, EachBrokenRuleIsToldAndChangesNothing) {
    const std::vector<MisuseCase> cases = {
        {"parent under its own child", [](Rig& r) { r.a.transform().SetParent(&r.b.transform()); },
         "SetParent: 'A' cannot go under 'B', which is itself or below it \\(a cycle\\)"},
        {"parent under itself", [](Rig& r) { r.a.transform().SetParent(&r.a.transform()); },
         "SetParent: 'A' cannot go under 'A', which is itself"},
        {"parent in another scene",
         [](Rig& r) { r.b.transform().SetParent(&r.stranger.transform()); },
         "SetParent: 'B' cannot go under 'Stranger' of another scene"},
        {"a transform destroyed on its own", [](Rig& r) { r.scene.Destroy(r.b.transform()); },
         "the Transform of 'B' cannot be destroyed on its own"},
        {"an object of another scene destroyed", [](Rig& r) { r.scene.Destroy(r.stranger); },
         "Scene::Destroy: 'Stranger' belongs to another scene"},
        {"a layer beyond 31", [](Rig& r) { r.a.SetLayer(32); },
         "SetLayer: layer 32 of 'A' is outside 0..31"},
    };
    for (const MisuseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        EXPECT_MISUSE(c.misuse(rig), c.sentence);
        rig.scene.Frame(1.0 / 60);
        rig.other.Frame(1.0 / 60);
        EXPECT_EQ(rig.a.transform().parent(), nullptr);
        EXPECT_EQ(rig.b.transform().parent(), &rig.a.transform());
        EXPECT_EQ(rig.other.FindByPath("Stranger"), &rig.stranger);
        EXPECT_EQ(rig.scene.FindByPath("A/B"), &rig.b);
    }
}

}  // namespace
}  // namespace hh
