// Order and count of component callbacks, including changes made inside callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/scene/MissingReference.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

using Log = std::vector<std::string>;

// Writes "tag:callback" to a log shared by the recorders of a test, so one list shows the order
// across components. A test sets hook to change the scene from inside a callback.
class Recorder : public Component {
public:
    Recorder(Log* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    std::function<void(const char*)> hook;  // runs inside every callback, after logging

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Logging comes before the hook, so whatever the hook sets off appears after the callback that
    // caused it.
    void Note(const char* what) {
        log_->push_back(tag_ + ":" + what);
        if (hook)
            hook(what);
    }
    // Not owned. It is written as late as OnDestroy, so the list has to be declared before the
    // scene.
    Log* log_;
    std::string tag_;
};

constexpr double kDt = 1.0 / 60.0;

TEST(Lifecycle, FirstFramesRunAwakeEnableStartThenUpdates) {
    Log log;  // outlives the scene, which logs its teardown
    Scene scene;
    scene.CreateObject("A").AddComponent<Recorder>(&log, "a");
    // Awake and OnEnable run inside AddComponent when the object is active; Start waits for the
    // first frame.
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));
    log.clear();
    scene.Frame(kDt);  // 1/60 < 0.02: no fixed step yet
    EXPECT_EQ(log, (Log{"a:Start", "a:Update", "a:LateUpdate"}));
    log.clear();
    scene.Frame(kDt);  // accumulated 2/60 >= 0.02: one fixed step
    EXPECT_EQ(log, (Log{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

// Fixed steps are paid out of accumulated frame time, so their number follows the time passed and
// not the number of frames: 60 frames of 1/60 s give 50 steps, and one frame of 0.1 s gives 0.1 /
// 0.02 = 5.
TEST(Lifecycle, FixedStepsFollowAccumulatedTime) {
    Log log;  // outlives the scene, which logs its teardown
    Scene scene;
    scene.CreateObject("A").AddComponent<Recorder>(&log, "a");
    for (int i = 0; i < 60; ++i)
        scene.Frame(kDt);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:FixedUpdate"), 50);  // 1 s / 0.02 s
    log.clear();
    scene.Frame(0.1);  // a long frame runs several fixed steps
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:FixedUpdate"), 5);
}

TEST(Lifecycle, InactiveObjectWakesAtFirstActivationOnly) {
    Log log;  // outlives the scene, which logs its teardown
    Scene scene;
    GameObject& o = scene.CreateInactiveObject("A");
    o.AddComponent<Recorder>(&log, "a");
    // Adding a component to an inactive object runs no callback; Awake is held back until the
    // activation below.
    EXPECT_TRUE(log.empty());
    o.SetActive(true);
    o.SetActive(false);
    o.SetActive(true);
    // The second activation repeats OnEnable but not Awake.
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnEnable"}));
}

// Activation walks down from the parent and skips a child whose own flag is off, so "off" logs
// nothing although its parent is now active.
TEST(Lifecycle, ActivatingParentWakesActiveChildrenParentFirst) {
    Log log;  // outlives the scene, which logs its teardown
    Scene scene;
    GameObject& parent = scene.CreateInactiveObject("P");
    GameObject& child = scene.CreateObject("C", &parent.transform());
    GameObject& off = scene.CreateInactiveObject("Off", &parent.transform());
    parent.AddComponent<Recorder>(&log, "p");
    child.AddComponent<Recorder>(&log, "c");
    off.AddComponent<Recorder>(&log, "off");
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}));
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_FALSE(off.activeInHierarchy());
    log.clear();
    parent.SetActive(false);
    EXPECT_EQ(log, (Log{"p:OnDisable", "c:OnDisable"}));
    // Deactivating the parent leaves the child's own flag set: activeSelf is that flag, while
    // activeInHierarchy also needs the ancestors to be active.
    EXPECT_TRUE(child.activeSelf());
}

TEST(Lifecycle, DeactivatingParentInsideChildOnEnableStopsTheActivation) {
    Log log;  // outlives the scene, which logs its teardown
    Scene scene;
    GameObject& parent = scene.CreateInactiveObject("P");
    GameObject& a = scene.CreateObject("A", &parent.transform());
    GameObject& b = scene.CreateObject("B", &parent.transform());
    auto& ra = a.AddComponent<Recorder>(&log, "a");
    b.AddComponent<Recorder>(&log, "b");
    // The hook runs in the middle of the parent's activation, after a has been enabled and before
    // b is reached. The inner SetActive(false) disables a at once, and the outer activation must
    // then notice that the parent is off.
    ra.hook = [&](const char* what) {
        if (std::string(what) == "OnEnable")
            parent.SetActive(false);
    };
    parent.SetActive(true);
    // b never wakes: its parent went inactive before the activation reached it.
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    EXPECT_FALSE(b.activeInHierarchy());
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Log log;  // outlives the scene, which logs its teardown
    Scene scene;
    GameObject& o = scene.CreateObject("A");
    auto& r = o.AddComponent<Recorder>(&log, "a");
    log.clear();
    // The hook runs at each Update of "a"; without this flag every further frame would add one
    // more component.
    bool added = false;
    r.hook = [&](const char* what) {
        if (std::string(what) == "Update" && !added) {
            added = true;
            o.AddComponent<Recorder>(&log, "new");
        }
    };
    scene.Frame(kDt);
    // Awake and OnEnable run inside AddComponent, but the new component gets neither Update nor
    // LateUpdate in the frame that added it.
    EXPECT_EQ(log, (Log{"a:Start", "a:Update", "new:Awake", "new:OnEnable", "a:LateUpdate"}));
    log.clear();
    scene.Frame(kDt);
    // The pending Start comes ahead of the fixed step, so "new" has started before its first
    // FixedUpdate. The step itself is due because 2/60 s has built up by this second frame.
    EXPECT_EQ(log, (Log{"new:Start", "a:FixedUpdate", "new:FixedUpdate", "a:Update", "new:Update",
                        "a:LateUpdate", "new:LateUpdate"}));
}

TEST(Lifecycle, ObjectActivatedDuringUpdateIsUpdatedInTheSamePassWhenLater) {
    Log log;  // outlives the scene, which logs its teardown
    Scene scene;
    auto& first = scene.CreateObject("First").AddComponent<Recorder>(&log, "first");
    GameObject& later = scene.CreateInactiveObject("Later");
    later.AddComponent<Recorder>(&log, "later");
    // This frame uses up the Start of "first" and leaves 1/60 s in the accumulator, so the
    // measured frame opens with one fixed step.
    scene.Frame(kDt);
    log.clear();
    first.hook = [&](const char* what) {
        if (std::string(what) == "Update")
            later.SetActive(true);
    };
    scene.Frame(kDt);
    // "later" stands after "first" in the hierarchy, so the running Update pass still reaches it
    // and runs its Start just before its Update.
    EXPECT_EQ(log, (Log{"first:FixedUpdate", "first:Update", "later:Awake", "later:OnEnable",
                        "later:Start", "later:Update", "first:LateUpdate", "later:LateUpdate"}));
}

// Passes walk only what was live when they began; whatever turns on meanwhile further down
// the hierarchy is still visited by that same pass.
TEST(Lifecycle, WhatTurnsOnDuringAPassIsVisitedByItWhenLater) {
    struct Case {
        const char* name;
        const char* hook;  // the first component's callback that turns the later one on
        bool byEnabling;   // SetEnabled on the component, else SetActive on its object
        Log expected;
    };
    // A component turned on during a pass gets its Start right before its first FixedUpdate or
    // Update. LateUpdate does not start anything, so the row activated there ends at OnEnable,
    // with no Start and no LateUpdate in that frame.
    const std::vector<Case> cases = {
        {"enabled in Update",
         "Update",
         true,
         {"first:FixedUpdate", "first:Update", "later:OnEnable", "later:Start", "later:Update",
          "first:LateUpdate", "later:LateUpdate"}},
        {"enabled in FixedUpdate",
         "FixedUpdate",
         true,
         {"first:FixedUpdate", "later:OnEnable", "later:Start", "later:FixedUpdate", "first:Update",
          "later:Update", "first:LateUpdate", "later:LateUpdate"}},
        {"activated in LateUpdate",
         "LateUpdate",
         false,
         {"first:FixedUpdate", "first:Update", "first:LateUpdate", "later:Awake",
          "later:OnEnable"}},
        {"activated in Start",
         "Start",
         false,
         {"first:Start", "later:Awake", "later:OnEnable", "later:Start", "first:FixedUpdate",
          "later:FixedUpdate", "first:Update", "later:Update", "first:LateUpdate",
          "later:LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;  // outlives the scene, which logs its teardown
        Scene scene;
        scene.CreateObject("Unrelated");  // the sleeping part of a scene
        GameObject& firstObject = scene.CreateInactiveObject("First");
        auto& first = firstObject.AddComponent<Recorder>(&log, "first");
        GameObject& later = scene.CreateInactiveObject("Later");
        auto& laterRecorder = later.AddComponent<Recorder>(&log, "later");
        // Awake is used up here: the object goes active while its component is disabled, so the
        // enabling rows expect OnEnable with no Awake before it.
        if (c.byEnabling) {
            laterRecorder.SetEnabled(false);
            later.SetActive(true);
        }
        // The hook also fires during the warm-up frame below. This flag holds it back until the
        // measured frame and then lets it act once.
        bool armed = false;
        first.hook = [&](const char* what) {
            if (!armed || std::string(what) != c.hook)
                return;
            armed = false;
            if (c.byEnabling)
                laterRecorder.SetEnabled(true);
            else
                later.SetActive(true);
        };
        // A frame of exactly one fixed step gives each measured log one round of FixedUpdate,
        // Update and LateUpdate.
        constexpr double kOneFixedStep = 0.02;
        // Start runs once in a component's life, so a warm-up frame would use it up. The Start row
        // skips it and leaves the first object inactive until just before the measured frame.
        if (std::string(c.hook) != "Start") {
            firstObject.SetActive(true);
            scene.Frame(kOneFixedStep);
        }
        armed = true;
        firstObject.SetActive(true);
        // Drops the Awake and OnEnable that the activation above logs in the Start row, as well as
        // the warm-up entries of the other rows.
        log.clear();
        scene.Frame(kOneFixedStep);
        EXPECT_EQ(log, c.expected);
    }
}

// Has Start and LateUpdate only: the scene learns that its updates are empty.
class LateOnly : public Component {
public:
    LateOnly(Log* log, std::string tag) : log_(log), tag_(std::move(tag)) {}

protected:
    void Awake() override { log_->push_back(tag_ + ":Awake"); }
    void Start() override { log_->push_back(tag_ + ":Start"); }
    void LateUpdate() override { log_->push_back(tag_ + ":LateUpdate"); }

private:
    Log* log_;
    std::string tag_;
};

// Turns an object on in the fixed step phase, as a trigger callback would.
class ActivateInFixedStep : public SceneSystem {
public:
    GameObject* target = nullptr;
    void OnPhase(FramePhase phase, Scene& /*scene*/) override {
        // The target is cleared before the activation, so one assignment turns the object on once,
        // even though the system runs at each fixed step.
        if (phase == FramePhase::FixedStep && target != nullptr)
            std::exchange(target, nullptr)->SetActive(true);
    }
};

// Start normally runs on the way to a component's first update, so a component whose updates are
// empty and can be passed over must still get it. This is checked for an object that is active
// from the beginning and for one activated later.
TEST(Lifecycle, ComponentsWithEmptyUpdatesStillStartInTheirFirstUpdatePass) {
    Log log;  // outlives the scene, which logs its teardown
    Scene scene;
    scene.CreateObject("A").AddComponent<LateOnly>(&log, "a");
    GameObject& b = scene.CreateInactiveObject("B");
    b.AddComponent<LateOnly>(&log, "b");
    auto& activator = scene.AddSystem<ActivateInFixedStep>();
    constexpr double kOneFixedStep = 0.02;
    for (int i = 0; i < 3; ++i)
        scene.Frame(kOneFixedStep);
    EXPECT_EQ(log, (Log{"a:Awake", "a:Start", "a:LateUpdate", "a:LateUpdate", "a:LateUpdate"}));
    log.clear();
    // The object goes active in the next frame's fixed step phase, after that frame began but
    // before its Update pass.
    activator.target = &b;
    scene.Frame(kOneFixedStep);
    scene.Frame(kOneFixedStep);
    // In the first of the two frames b is woken in the fixed step and started before any
    // LateUpdate runs, so it takes part in that same frame's LateUpdate, after a.
    EXPECT_EQ(log, (Log{"b:Awake", "b:Start", "a:LateUpdate", "b:LateUpdate", "a:LateUpdate",
                        "b:LateUpdate"}));
}

TEST(Lifecycle, DestroyDuringUpdateIsDeferredAndSilencesTheObject) {
    Log log;  // outlives the scene, which logs its teardown
    Scene scene;
    auto& killer = scene.CreateObject("Killer").AddComponent<Recorder>(&log, "k");
    GameObject& victim = scene.CreateObject("Victim");
    GameObject& child = scene.CreateObject("Child", &victim.transform());
    victim.AddComponent<Recorder>(&log, "v");
    child.AddComponent<Recorder>(&log, "c");
    // The reference does not keep the object alive; it is used below to see that the object is
    // really gone.
    Ref<GameObject> victimRef(victim);
    scene.Frame(kDt);
    log.clear();
    killer.hook = [&](const char* what) {
        if (std::string(what) == "Update")
            scene.Destroy(victim);
    };
    scene.Frame(kDt);
    // Once the killer's Update has run, the victim and its child get no Update and no LateUpdate.
    // Their OnDisable and OnDestroy wait for the end of the frame, and the parent finishes both
    // before the child gets its own.
    EXPECT_EQ(log,
              (Log{"k:FixedUpdate", "v:FixedUpdate", "c:FixedUpdate", "k:Update", "k:LateUpdate",
                   "v:OnDisable", "v:OnDestroy", "c:OnDisable", "c:OnDestroy"}));
    EXPECT_FALSE(victimRef.IsAlive());
    EXPECT_EQ(scene.FindByPath("Victim"), nullptr);
}

// Awake depends on the object being active, not on the component being enabled; OnEnable, Start
// and the updates need both.
TEST(Lifecycle, DisabledComponentWakesButGetsNoEnableStartOrUpdate) {
    Log log;  // outlives the scene, which logs its teardown
    Scene scene;
    GameObject& o = scene.CreateInactiveObject("A");
    auto& r = o.AddComponent<Recorder>(&log, "a");
    r.SetEnabled(false);
    o.SetActive(true);
    scene.Frame(kDt);
    EXPECT_EQ(log, (Log{"a:Awake"}));
    r.SetEnabled(true);
    scene.Frame(kDt);
    // The fixed step is due because the first frame's time was accumulated while the component was
    // disabled.
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update",
                        "a:LateUpdate"}));
}

TEST(Lifecycle, ReparentingUnderInactiveParentDisables) {
    Log log;  // outlives the scene, which logs its teardown
    Scene scene;
    GameObject& off = scene.CreateInactiveObject("Off");
    GameObject& o = scene.CreateObject("A");
    o.AddComponent<Recorder>(&log, "a");
    // SetParent applies the new parent's inactive state before it returns, so OnDisable is logged
    // with no frame run.
    o.transform().SetParent(&off.transform());
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    EXPECT_FALSE(o.activeInHierarchy());
}

// Throws out of every Update by using a reference that was never set.
class Thrower : public Component {
public:
    int updates = 0;

protected:
    void Update() override {
        // Counted before the throw, so the test sees how often Update was entered.
        ++updates;
        Ref<GameObject> never;
        never->SetActive(false);
    }
};

TEST(Lifecycle, ExceptionInCallbackIsLoggedAndTheGameGoesOn) {
    LogCapture capture;
    Log log;  // outlives the scene, which logs its teardown
    Scene scene;
    GameObject& o = scene.CreateObject("Bad");
    auto& t = o.AddComponent<Thrower>();
    scene.CreateObject("Good").AddComponent<Recorder>(&log, "g");
    scene.Frame(kDt);
    scene.Frame(kDt);
    // The exception does not switch the component off: it is called again in the second frame,
    // which also gives the second log entry.
    EXPECT_EQ(t.updates, 2);
    // "Good" comes after "Bad" in the scene, so its two updates show that the pass carries on past
    // the exception.
    EXPECT_EQ(std::count(log.begin(), log.end(), "g:Update"), 2);
    // An ASSERT, so that the first entry is not read from an empty capture.
    ASSERT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_EQ(capture.Entries()[0].message,
              "MissingReference in Thrower.Update on 'Bad': The reference to a GameObject has "
              "not been set.");
}

TEST(Lifecycle, SceneTeardownRunsDisableAndDestroy) {
    // Declared outside the block, because the closing brace destroys the scene and writes the
    // entries checked below.
    Log log;
    {
        Scene scene;
        scene.CreateObject("A").AddComponent<Recorder>(&log, "a");
        log.clear();
    }
    EXPECT_EQ(log, (Log{"a:OnDisable", "a:OnDestroy"}));
}

// The current scene is the newest one still alive, whatever order scenes go in; the event
// log's clock reads it.
TEST(Lifecycle, CurrentSceneIsTheNewestLiveOneInAnyOrderOfDestruction) {
    // The checks below need a start with no scene alive, so one left over by another test would
    // end this test here.
    ASSERT_EQ(Scene::TryCurrent(), nullptr);
    auto a = std::make_unique<Scene>();
    auto b = std::make_unique<Scene>();
    EXPECT_EQ(Scene::TryCurrent(), b.get());
    a.reset();
    // Destroying the older scene must not disturb the newer one, which stays current.
    EXPECT_EQ(Scene::TryCurrent(), b.get());
    b.reset();
    EXPECT_EQ(Scene::TryCurrent(), nullptr);
    // With no scene alive TryCurrent returns null, while Current throws.
    EXPECT_THROW(Scene::Current(), MissingReference);

    auto c = std::make_unique<Scene>();
    auto d = std::make_unique<Scene>();
    auto e = std::make_unique<Scene>();
    e.reset();
    // When the newest scene goes, the next newest takes over: e gives way to d, and then d to c.
    EXPECT_EQ(Scene::TryCurrent(), d.get());
    d.reset();
    EXPECT_EQ(&Scene::Current(), c.get());
}

}  // namespace
}  // namespace hh
