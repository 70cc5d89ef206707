/*
 * Checks how a Singleton type finds, creates and guards its single component, using a small test
 * type that counts its successful wakes. Instance() looks for an existing component before it
 * creates an object, and a component that wakes second gives way to the first. The registration is
 * shared by all scenes, so two scenes alive at once come into conflict. Each test therefore builds
 * its own Scene, whose lifetime bounds the singleton's.
 */
#include "CoreFixture.h"
#include "support/ExpectMisuse.h"

namespace hh::test {
namespace {

class Lonely : public Singleton<Lonely> {
public:
    // Counts only wakes that passed SingletonAwake, so a rejected duplicate leaves no trace here.
    int wakes = 0;

protected:
    void Awake() override {
        // False means this component is not the one to keep. Returning at once stops a duplicate
        // from running setup meant for the kept one.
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
    // The child shows that a duplicate takes its whole object tree with it, not just the
    // component.
    scene.CreateObject("Child", &second.transform());
    second.AddComponent<Lonely>();
    // The duplicate is looked up only after a full frame, which gives its removal time to take
    // effect.
    scene.Frame(1.0 / 60);
    EXPECT_EQ(scene.FindByPath("Second"), nullptr);
    EXPECT_EQ(&Lonely::Instance(), &kept);
    EXPECT_EQ(kept.wakes, 1);
}

TEST(Singleton, FindsAnExistingComponentBeforeCreating) {
    Scene scene;
    Lonely& placed = scene.CreateObject("Placed").AddComponent<Lonely>();
    EXPECT_EQ(&Lonely::Instance(), &placed);
    // One root means the lookup did not create a second object.
    EXPECT_EQ(scene.RootObjects().size(), 1u);
}

// Singletons belong to the scene that made them: one still registered from a scene that lives
// on is a programmer error when a second scene's wakes or asks, and the report names both.
TEST(Singleton, ASecondLiveScenesSingletonWakingIsAnErrorNamingBoth) {
    Scene first;
    first.CreateObject("First").AddComponent<Lonely>();
    // Constructed while the first scene is still alive, which makes it the current one.
    Scene second;
    EXPECT_MISUSE(second.CreateObject("Second").AddComponent<Lonely>(),
                  "the Lonely on 'First' of another live scene .* the Lonely on 'Second', "
                  "which wakes in the current scene");
}

TEST(Singleton, ASecondLiveSceneAskingIsAnErrorNamingTheFirstsSingleton) {
    Scene first;
    first.CreateObject("First").AddComponent<Lonely>();
    Scene second;
    EXPECT_MISUSE(Lonely::Instance(),
                  "the Lonely on 'First' of another live scene .* a lookup from the current scene");
}

}  // namespace
}  // namespace hh::test
