#include "CoreFixture.h"

namespace hh::test {
namespace {

class Lonely : public Singleton<Lonely> {
public:
    int wakes = 0;

protected:
    void Awake() override {
        if (!SingletonAwake())
            return;
        ++wakes;
    }
};

TEST(Singleton, InstanceCreatesAnObjectNamedAfterTheTypeOnce) {
    Scene scene;
    Lonely& a = Lonely::Instance();
    EXPECT_EQ(a.gameObject().name(), "Lonely");
    EXPECT_EQ(&Lonely::Instance(), &a);
    EXPECT_EQ(a.wakes, 1);
    EXPECT_TRUE(scene.IsKeptAcrossLoads(a.gameObject()));
}

TEST(Singleton, DuplicateRemovesItsWholeObject) {
    Scene scene;
    GameObject& first = scene.CreateObject("First");
    Lonely& kept = first.AddComponent<Lonely>();
    GameObject& second = scene.CreateObject("Second");
    scene.CreateObject("Child", &second.transform());
    second.AddComponent<Lonely>();
    scene.Frame(1.0 / 60);
    EXPECT_EQ(scene.FindByPath("Second"), nullptr);
    EXPECT_EQ(&Lonely::Instance(), &kept);
    EXPECT_EQ(kept.wakes, 1);
}

TEST(Singleton, FindsAnExistingComponentBeforeCreating) {
    Scene scene;
    Lonely& placed = scene.CreateObject("Placed").AddComponent<Lonely>();
    EXPECT_EQ(&Lonely::Instance(), &placed);
    EXPECT_EQ(scene.RootObjects().size(), 1u);
}

}  // namespace
}  // namespace hh::test
