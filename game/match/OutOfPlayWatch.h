#pragma once
// Watches a loose ball in live play for the whole ball passing a touch or goal line, so that a
// ball that flies over the line zones (above the stands, out of the stadium, through the floor)
// still gets its restart from where it left the pitch.
#include <optional>

#include "engine/core/Math.h"

enum class OutLine { Touch, Goal, GoalMouth };

struct PitchBounds {
  float halfLength = 50.0f;  // goal lines at x = +-halfLength
  float halfWidth = 32.0f;   // touch lines at z = +-halfWidth
  float goalHalfWidth = 3.66f;
  float goalHeight = 2.44f;
  float ballRadius = 0.25f;
};

struct LineCrossing {
  OutLine line = OutLine::Touch;
  pw::Vector3 at{0.0f};  // where the ball's centre passed the line
};

class OutOfPlayWatch {
 public:
  // The line zones react at once to a low ball; the watch gives them this long first.
  static constexpr float CallDelay = 0.25f;
  // A ball through the goal mouth is the goal zone's; only when no goal came of it is it called.
  static constexpr float GoalMouthDelay = 3.0f;
  // Beyond this far past a line the ball has left the stadium: no waiting.
  static constexpr float FarOut = 15.0f;
  // A loose ball that has lain or flown outside the lines since play (re)started: a throw-in
  // crosses onto the pitch well within this; anything else outside that long is out.
  static constexpr float NeverInDelay = 1.5f;

  explicit OutOfPlayWatch(const PitchBounds& b = {}) : _b(b) {}
  void SetBounds(const PitchBounds& b) { _b = b; }
  const PitchBounds& Bounds() const { return _b; }

  // Play stopped or restarted: nothing is called until the ball has been on the pitch again.
  void Reset();
  // A line zone or the goal called it: nothing more until the next Reset.
  void Called() { _called = true; }

  // One physics step of live play. `loose`: nobody holds the ball; `belowFloor`: it fell through.
  // Returns the crossing once it is due to be called; after that the watch waits for a Reset.
  std::optional<LineCrossing> Step(const pw::Vector3& p, float dt, bool loose, bool belowFloor);

  bool OnPitch(const pw::Vector3& p) const;
  // The line a ball going from `from` (on the pitch) to `to` (past a line) crossed first.
  LineCrossing Crossing(const pw::Vector3& from, const pw::Vector3& to) const;
  // The line a ball outside the pitch that was never seen on it lies beyond: the one it is
  // furthest past, at the nearest point of that line.
  LineCrossing Beyond(const pw::Vector3& p) const;

 private:
  PitchBounds _b;
  bool _armed = false;
  bool _called = false;
  pw::Vector3 _lastOnPitch{0.0f};
  std::optional<LineCrossing> _crossing;
  float _sinceCrossing = 0.0f;
  float _neverIn = 0.0f;  // loose and outside, not yet on the pitch since the last Reset
  bool _released = false;  // loose at least once since the last Reset
};
