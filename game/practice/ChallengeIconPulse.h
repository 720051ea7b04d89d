#pragma once
// The challenge-type icon's entrance: two pulses between scale 3 and 4 at the start point, then
// a flight to the end point shrinking to 1. Shared by the rank row and the stand-alone icon;
// each advances the timer at its own rate.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw {
class GameObject;
}

struct ChallengeIconPulse {
  float timer = 0.0f;
  bool playing = false;
  void Start(pw::GameObject* icon, pw::GameObject* from);
  // One frame at `rate` units per second of the timer.
  void Step(float dt, float rate, pw::GameObject* icon, pw::GameObject* from, pw::GameObject* to);
  // Scale and flight fraction at timer value t (flight 0 before t = 2.5).
  static float ScaleAt(float t);
  static float FlightAt(float t);
};
