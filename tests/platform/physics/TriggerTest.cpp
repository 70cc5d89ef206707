/*
 * Checks when trigger zones send enter and exit events, and to whom. A logging component on the
 * zone turns callbacks into strings, and tests compare the whole list, so a missing, repeated or
 * misordered event shows up. Movement, activation, layers and colliders are changed between steps,
 * or from inside a callback, and events are expected once fixed steps have run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace hh {
namespace {

using test::PhysicsTestScene;
using Events = std::vector<std::string>;

// Writes "enter <other>" / "exit <other>" for every trigger event its object receives, and
// runs an optional action on enter.
class TriggerLog : public Component {
public:
    // Holds a reference, so several logs can share one list, which then shows the order of arrival
    // across components.
    explicit TriggerLog(Events& events) : events_(events) {}
    std::function<void(Collider&)> onEnter;
    std::vector<const Collider*> exited;

protected:
    void OnTriggerEnter(Collider& other) override {
        events_.push_back("enter " + other.gameObject().name());
        // Runs after the entry is written, so an action that throws still leaves its event in the
        // list.
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        events_.push_back("exit " + other.gameObject().name());
        // Keeps the address so a test can tell which of an object's colliders left; the text names
        // only the object.
        exited.push_back(&other);
    }

private:
    Events& events_;
};

class TriggerTest : public ::testing::Test {
protected:
    // A static zone two units wide around the origin.
    GameObject& Zone(const std::string& layer = "Default") {
        GameObject& zone = s.Box("Zone", {0, 0, 0}, glm::vec3(2.f), layer, true);
        zone.AddComponent<TriggerLog>(events);
        return zone;
    }

    PhysicsTestScene s;
    Events events;
};

TEST_F(TriggerTest, FigureWalkingThroughAZoneEntersAndLeavesOnce) {
    enum class Kind { NoBody, Kinematic, Dynamic };
    // The same walk is made by a collider without a body, by a kinematic body moved through its
    // transform, and by a dynamic body driven by velocity. All three must give the same events.
    for (Kind kind : {Kind::NoBody, Kind::Kinematic, Kind::Dynamic}) {
        SCOPED_TRACE(static_cast<int>(kind));
        PhysicsTestScene local;
        Events log;
        local.Box("Zone", {0, 0, 0}, glm::vec3(2.f), "Default", true).AddComponent<TriggerLog>(log);
        GameObject& walker = local.scene.CreateObject("Walker");
        walker.SetLayer(LayerMask::NameToLayer("Character"));
        walker.transform().SetPosition({-4, 0, 0});
        walker.AddComponent<CapsuleCollider>().SetRadius(0.3f);
        if (kind != Kind::NoBody) {
            auto& body = walker.AddComponent<Rigidbody>();
            body.SetIsKinematic(kind == Kind::Kinematic);
            body.SetUseGravity(false);
        }
        float enteredAt = 0.f;
        local.scene.FindByPath("Zone")->GetComponent<TriggerLog>()->onEnter = [&](Collider&) {
            enteredAt = walker.transform().position().x;
        };
        if (kind == Kind::Dynamic) {
            // Two seconds at speed 5 carry the walker about 10 units. The other kinds move 160 *
            // 0.05 = 8 units, so each starts at -4 and ends well beyond the zone.
            walker.GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
            local.Frames(120);
        } else {
            for (int i = 0; i < 160; ++i) {
                walker.transform().Translate({0.05f, 0, 0});
                local.scene.Frame(test::kFrame);
            }
        }
        EXPECT_EQ(log, (Events{"enter Walker", "exit Walker"}));
        // With radius 0.3 the capsule reaches the zone's face at -1 when its centre is at -1.3.
        // The window leaves room for the distance covered in a step, 0.1 at speed 5.
        EXPECT_GT(enteredAt, -1.4f);  // touching means overlapping, not the contact margin
        EXPECT_LT(enteredAt, -1.1f);
        // Overlap ends at 1.3, so being past 1.5 confirms that the exit was due.
        EXPECT_GT(walker.transform().position().x, 1.5f);
    }
}

TEST_F(TriggerTest, ActivationInsideEntersAndDeactivationSendsNoExit) {
    Zone();
    // The prop sits at the origin, inside the zone, yet an inactive object must not be reported.
    GameObject& prop = s.scene.CreateInactiveObject("Prop");
    prop.AddComponent<SphereCollider>();
    s.FixedSteps(3);
    EXPECT_TRUE(events.empty());

    prop.SetActive(true);
    s.FixedSteps(3);
    EXPECT_EQ(events, (Events{"enter Prop"}));

    // Deactivation forgets the overlap silently, so the next activation counts as a new entry and
    // gives a second enter with no exit between them.
    prop.SetActive(false);
    s.FixedSteps(3);
    prop.SetActive(true);
    s.FixedSteps(3);
    EXPECT_EQ(events, (Events{"enter Prop", "enter Prop"}));

    // Disabling the collider and then destroying its object must be just as silent: the count
    // stays at 2.
    prop.GetComponent<SphereCollider>()->SetEnabled(false);
    s.Frames(1);
    s.scene.Destroy(prop);
    s.FixedSteps(3);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TriggerTest, EachEnteringColliderEntersOnceAndOnlyTheZoneHears) {
    for (bool withBody : {false, true}) {
        SCOPED_TRACE(withBody ? "one body of two colliders" : "two loose colliders");
        PhysicsTestScene local;
        Events zoneEvents, walkerEvents;
        GameObject& zone = local.Box("Zone", {0, 0, 0}, glm::vec3(2.f), "Default", true);
        zone.AddComponent<TriggerLog>(zoneEvents);
        zone.AddComponent<TriggerLog>(zoneEvents);  // every component of the zone hears
        GameObject& walker = local.scene.CreateObject("Walker");
        walker.AddComponent<TriggerLog>(walkerEvents);
        auto& box = walker.AddComponent<BoxCollider>();
        // The box covers x from -0.8 to 0.2 and the sphere from -0.2 to 0.8, so both start inside
        // the zone.
        box.SetCenter({-0.3f, 0, 0});
        walker.AddComponent<SphereCollider>().SetCenter({0.3f, 0, 0});
        if (withBody)
            walker.AddComponent<Rigidbody>().SetIsKinematic(true);
        // A second trigger overlapping the zone: triggers do not report each other.
        local.Box("OtherZone", {0.5f, 0, 0}, glm::vec3(2.f), "Default", true);

        local.FixedSteps(20);
        // Two colliders times two logs make four enters. Sharing one body does not merge them, and
        // staying inside for 20 steps adds nothing.
        EXPECT_EQ(zoneEvents, Events(4, "enter Walker"));
        EXPECT_TRUE(walkerEvents.empty());

        // The box alone leaves.
        box.SetCenter({-5, 0, 0});
        // The box now lies around x = -5, clear of the zone, while the walker and its sphere have
        // not moved.
        local.FixedSteps(2);
        // One exit heard by two logs brings the four entries to six.
        EXPECT_EQ(zoneEvents.size(), 6u);
        EXPECT_EQ(zone.GetComponent<TriggerLog>()->exited, std::vector<const Collider*>{&box});
    }
}

TEST_F(TriggerTest, LayersThatDoNotCollideDoNotTrigger) {
    // HideObject and Character do not collide, so the zone ignores the character but still reports
    // a prop on its own layer.
    Zone("HideObject");
    GameObject& character = s.Box("Character", {0, 0, 0}, glm::vec3(1.f), "Character");
    s.Box("Prop", {0, 0, 0}, glm::vec3(1.f), "HideObject");
    s.FixedSteps(3);
    EXPECT_EQ(events, (Events{"enter Prop"}));

    // A layer change takes effect at the next step.
    character.SetLayer(LayerMask::NameToLayer("Default"));
    // The character has not moved; the new layer alone makes the overlap count, and it arrives as
    // an ordinary enter.
    s.FixedSteps(3);
    EXPECT_EQ(events, (Events{"enter Prop", "enter Character"}));
}

TEST_F(TriggerTest, CallbacksMayCreateAndRemoveColliders) {
    GameObject& zone = Zone();
    // Both boxes wait outside the zone and are moved in together below, so their enters fall due
    // in the same step.
    GameObject& first = s.Box("A", {5, 0, 0});
    GameObject& second = s.Box("B", {5, 0, 0});
    GameObject* spawned = nullptr;
    zone.GetComponent<TriggerLog>()->onEnter = [&](Collider& other) {
        // Limits the action to A. Without this check the enter of Spawned would create another
        // box, and so on.
        if (&other.gameObject() != &first)
            return;
        second.SetActive(false);  // its enter in this same step must not arrive
        s.scene.Destroy(first);   // gone at the end of the frame, with no exit
        spawned = &s.Box("Spawned", {0.5f, 0, 0});
        zone.AddComponent<SphereCollider>().SetRadius(0.1f);  // its own: never reported
    };
    first.transform().SetPosition({0, 0, 0});
    second.transform().SetPosition({0, 0, 0});
    s.FixedSteps(4);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(events, (Events{"enter A", "enter Spawned"}));

    // B never left the origin. Its suppressed enter must not have marked it as inside, so
    // activation now reports it.
    second.SetActive(true);
    s.FixedSteps(2);
    spawned->transform().SetPosition({10, 0, 0});
    s.FixedSteps(2);
    // Spawned is the only one to move out while active, so it gives the only exit; A, destroyed
    // inside the zone, gives none.
    EXPECT_EQ(events, (Events{"enter A", "enter Spawned", "enter B", "exit Spawned"}));
    EXPECT_EQ(s.scene.FindByPath("A"), nullptr);
}

TEST_F(TriggerTest, ThrowingCallbackIsLoggedAndOthersStillHear) {
    GameObject& zone = Zone();
    // Set while the zone has a single log, so the first component throws and the one added next
    // shows that delivery goes on.
    zone.GetComponent<TriggerLog>()->onEnter = [](Collider&) {
        throw std::runtime_error("zone broke");
    };
    zone.AddComponent<TriggerLog>(events);
    s.Box("Walker", {0, 0, 0});
    s.FixedSteps(2);
    // Both entries are there: the first was written before its action threw, the second by the
    // other component.
    EXPECT_EQ(events, (Events{"enter Walker", "enter Walker"}));
    EXPECT_TRUE(s.log.Contains("zone broke"));
}

}  // namespace
}  // namespace hh
