#pragma once
// RaceGhostMood: what the race ghost is up to, as a player should read it. Everything that
// shows the ghost's intent (its marker, its turn and eyes, the lit area of its look) reads it
// here, so they never disagree: calm while the racers run, warning in the seconds before it
// looks (the same seconds as the HUD's red countdown), looking while its cone is open, eating
// while it holds a racer. Hidden outside a running race.

namespace hh {

class GameModeRace;
class Transform;

enum class RaceGhostMood { Hidden, Calm, Warning, Looking, Eating };

// `ghost` is the ghost's transform (hidden when it is inactive); `warnSeconds` how long before
// each look the warning shows.
RaceGhostMood GhostMoodOf(const GameModeRace* race, const Transform* ghost, float warnSeconds);

}  // namespace hh
