#pragma once
// A ghost's animator controller for tests: its grab clips call the ghost's handlers (grab at
// 0.25 s, eat or throw at 0.5 s) on the layer of the current role, and go back to waiting when
// the grab is over. Only the layer of the current role has weight, so only its events fire.

namespace hh::test {

inline const char* const kGhostAnimator = R"({
  "parameters": [ {"name": "IsMoving", "type": "bool"}, {"name": "Eat", "type": "bool"},
                  {"name": "Throw", "type": "bool"}, {"name": "EndPose", "type": "bool"},
                  {"name": "LookAround", "type": "bool"} ],
  "clips": {
    "Eat": {"length": 1, "events": [ {"time": 0.25, "function": "OnGrabPlayer", "int": 1},
                                     {"time": 0.5, "function": "OnEatPlayer"} ]},
    "Throw": {"length": 1, "events": [ {"time": 0.25, "function": "OnGrabPlayer", "int": 1},
                                       {"time": 0.5, "function": "OnThrowPlayer"} ]},
    "SeekEat": {"length": 1, "events": [ {"time": 0.25, "function": "OnSeekGrabPlayer", "int": 1},
                                         {"time": 0.5, "function": "OnSeekEatPlayer"} ]},
    "SeekThrow": {"length": 1, "events": [ {"time": 0.25, "function": "OnSeekGrabPlayer", "int": 1},
                                           {"time": 0.5, "function": "OnSeekThrowPlayer"} ]} },
  "layers": [
    { "name": "Base", "states": [ {"name": "Idle"}, {"name": "LookAround"} ] },
    { "name": "HideLayer", "weight": 0, "states": [
        {"name": "Wait", "transitions": [
            {"to": "Eat", "conditions": [{"param": "Eat", "equals": true}]},
            {"to": "Throw", "conditions": [{"param": "Throw", "equals": true}]} ]},
        {"name": "Eat", "clip": "Eat", "transitions": [
            {"to": "Wait", "conditions": [{"param": "Eat", "equals": false}]} ]},
        {"name": "Throw", "clip": "Throw", "transitions": [
            {"to": "Wait", "conditions": [{"param": "Throw", "equals": false}]} ]} ] },
    { "name": "SeekLayer", "weight": 0, "states": [
        {"name": "Wait", "transitions": [
            {"to": "Eat", "conditions": [{"param": "Eat", "equals": true}]},
            {"to": "Throw", "conditions": [{"param": "Throw", "equals": true}]} ]},
        {"name": "Eat", "clip": "SeekEat", "transitions": [
            {"to": "Wait", "conditions": [{"param": "Eat", "equals": false}]} ]},
        {"name": "Throw", "clip": "SeekThrow", "transitions": [
            {"to": "Wait", "conditions": [{"param": "Throw", "equals": false}]} ]} ] } ] })";

}  // namespace hh::test
