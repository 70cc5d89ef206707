/*
 * Checks that events in animation clips call methods by name on the components beside the
 * animator. Reflect ties each event name to a member function, and the handlers record their
 * calls. The fixture adds the receiver first, Animate then attaches the controller, and the events
 * fire while Frames steps the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimatorFixture.h"
#include "platform/data/Reflect.h"

namespace hh {

// Receives the ghost's grab events, as the game's ghost does.
class GrabReceiver : public Component {
public:
    // Call order, with the argument in the text, so that one comparison checks order, number and
    // values together.
    std::vector<std::string> calls;

    void OnGrabPlayer(int value) { calls.push_back("OnGrabPlayer " + std::to_string(value)); }
    void OnEatPlayer() { calls.push_back("OnEatPlayer"); }
    void OnStep() { calls.push_back("OnStep"); }
    void OnBreak() { throw std::runtime_error("handler broke"); }

    // The strings are what a clip's "function" entry is matched with. Handlers may take the
    // event's "int" or no argument at all.
    static void Reflect(Reflector<GrabReceiver>& r) {
        r.Method("OnGrabPlayer", &GrabReceiver::OnGrabPlayer);
        r.Method("OnEatPlayer", &GrabReceiver::OnEatPlayer);
        r.Method("OnStep", &GrabReceiver::OnStep);
        r.Method("OnBreak", &GrabReceiver::OnBreak);
    }
};

// A second receiver on the same object: both get the call.
class StepCounter : public Component {
public:
    int steps = 0;
    void OnStep() { ++steps; }
    static void Reflect(Reflector<StepCounter>& r) { r.Method("OnStep", &StepCounter::OnStep); }
};

HH_REGISTER_COMPONENT(GrabReceiver);
HH_REGISTER_COMPONENT(StepCounter);

namespace {

// One bool drives both upper layers alike, but their clips pass different numbers: 7 from
// HideLayer, 2 from SeekLayer. The recorded text therefore tells which layer fired.
const char* kGhost = R"({
  "parameters": [ {"name": "Eat", "type": "bool"} ],
  "clips": {
    "Walk": {"length": 1, "loop": true, "events": [ {"time": 0, "function": "OnStep"},
                                                    {"time": 0.5, "function": "OnStep"} ]},
    "Eat": {"length": 1.5, "events": [ {"time": 0.5, "function": "OnGrabPlayer", "int": 7},
                                       {"time": 1.5, "function": "OnEatPlayer"} ]},
    "SeekEat": {"length": 1, "events": [ {"time": 0, "function": "OnGrabPlayer", "int": 2} ]} },
  "layers": [
    { "name": "Base", "states": [ {"name": "Walk", "clip": "Walk"} ] },
    { "name": "HideLayer", "weight": 1, "states": [
        {"name": "Wait", "transitions": [ {"to": "Eat", "conditions": [{"param": "Eat", "equals": true}]} ]},
        {"name": "Eat", "clip": "Eat", "transitions": [ {"to": "Wait", "conditions": [{"param": "Eat", "equals": false}]} ]} ] },
    { "name": "SeekLayer", "weight": 0, "states": [
        {"name": "Wait", "transitions": [ {"to": "Eat", "conditions": [{"param": "Eat", "equals": true}]} ]},
        {"name": "Eat", "clip": "SeekEat", "transitions": [ {"to": "Wait", "conditions": [{"param": "Eat", "equals": false}]} ]} ] } ] })";

class AnimatorEventTest : public test::AnimatorFixture {
protected:
    // The base constructor has already run, so the ghost exists.
    AnimatorEventTest() { receiver = &ghost->AddComponent<GrabReceiver>(); }
    // Leaves out the steps, which the Walk clip of the base layer keeps adding in the background.
    std::vector<std::string> Grabs() const {
        std::vector<std::string> out;
        for (const auto& c : receiver->calls) {
            if (c != "OnStep")
                out.push_back(c);
        }
        return out;
    }
    GrabReceiver* receiver = nullptr;
};

TEST_F(AnimatorEventTest, EventsCallMethodsByNameWithTheirIntOncePerPass) {
    Animate(kGhost);
    animator->SetBool("Eat", true);
    Frames(30);  // the Eat state starts in the first frame: 0.5 s in at frame 31
    EXPECT_TRUE(Grabs().empty());
    // The first frame enters the state at time 0, so frame n is at (n - 1) / 60 s, and frame 31 is
    // the first to reach 0.5 s.
    Frames(1);
    EXPECT_EQ(Grabs(), std::vector<std::string>{"OnGrabPlayer 7"});
    // Frame 91 is at 90 / 60 = 1.5 s, the very end of the clip. The second batch of frames shows
    // that holding the end does not fire it again.
    Frames(60);  // the end of a clip that does not loop fires once
    Frames(60);
    EXPECT_EQ(Grabs(), (std::vector<std::string>{"OnGrabPlayer 7", "OnEatPlayer"}));

    // Entering the state again plays its events again.
    animator->SetBool("Eat", false);
    // The false value must last for a frame, or the layer never goes back to Wait and there is no
    // new entry.
    Frames(1);
    animator->SetBool("Eat", true);
    Frames(31);
    EXPECT_EQ(Grabs().size(), 3u);
}

TEST_F(AnimatorEventTest, LoopingClipsFireEveryLoopToEveryReceiver) {
    auto& counter = ghost->AddComponent<StepCounter>();
    Animate(kGhost);
    Frames(150);  // 2.5 s: steps at 0, 0.5, 1, 1.5, 2, 2.5
    EXPECT_EQ(counter.steps, 6);
    EXPECT_EQ(std::count(receiver->calls.begin(), receiver->calls.end(), "OnStep"), 6);
}

TEST_F(AnimatorEventTest, OnlyLayersWithWeightFireTheirEvents) {
    Animate(kGhost);
    // Both layers still change state below; just the weights are swapped.
    animator->SetLayerWeight(animator->GetLayerIndex("HideLayer"), 0.f);
    animator->SetLayerWeight(animator->GetLayerIndex("SeekLayer"), 1.f);
    animator->SetBool("Eat", true);
    // About 1.65 s into the state, long enough for both events of HideLayer's clip if its weight
    // were not 0.
    Frames(100);
    EXPECT_EQ(Grabs(), std::vector<std::string>{"OnGrabPlayer 2"});
}

TEST_F(AnimatorEventTest, MissingReceiversAreLoggedOnceAndThrowingHandlersDoNotStopTheFrame) {
    Animate(R"({ "clips": { "A": {"length": 1, "loop": true, "events": [
          {"time": 0.1, "function": "OnNobody"}, {"time": 0.2, "function": "OnBreak"},
          {"time": 0.3, "function": "OnStep"} ]} },
      "layers": [ { "name": "Base", "states": [ {"name": "A", "clip": "A"} ] } ] })");
    Frames(120);
    // The loops reach OnStep at 0.3 s and 1.3 s, each time after OnBreak has thrown, so the
    // exception costs no later event.
    EXPECT_EQ(std::count(receiver->calls.begin(), receiver->calls.end(), "OnStep"), 2);
    // Counts every warning, so the handler's exception has to be logged at another level.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // once, however often the clip loops
    log.Expect("animation event 'OnNobody' of clip 'A' has no receiver");
    log.Expect("runtime_error in GrabReceiver.OnBreak on 'Ghost': handler broke");
}

}  // namespace
}  // namespace hh
