#pragma once
// Course pieces the mini-games share: the lane draws that shift zones across the pitch, a prop
// sliding back and forth, a walker patrolling between two sides, a gate gap with its side lines,
// a turning obstacle and an aim line along a ball holder's facing. Integer draws include both
// ends (IntInclusive).
#include <optional>

#include "engine/core/Math.h"

namespace pw {
class Transform;
}
class BallOwner;
class PratciseCheckpoint;
class TackleLine;

namespace CourseDraws {

// One lane in lo..hi: drawn again until it lies at least minGap steps from the previous one
// (no previous: the first draw stands). A range that cannot keep the gap takes its last draw.
int DrawLane(std::optional<int> previous, int lo, int hi, int minGap = 1);

// A prop sliding along one axis between -limit and +limit at a speed, turning at each end.
struct PingPong {
  float speed = 0.0f;
  float limit = 0.0f;
  bool positive = true;  // moving towards +limit
  // The position after dt from `pos`: past an end it stops there and turns.
  float Step(float pos, float dt);
};

// A walker's next side: +extent or -extent, even odds (IntInclusive(0, 1), 1 gives +).
float PatrolSide(float extent);

// The gap of a gate at across-position z and its two side lines to the borders at +/-border:
// each line runs from z +/- halfGap to its border, centred on that stretch and sized
// (length, 10, 0.5) along the line's own x; the lower line's length is negative (the sprite
// takes it signed, the trigger its magnitude). Missing lines are skipped.
struct GateLines {
  float topLength = 0.0f, topCentre = 0.0f, bottomLength = 0.0f, bottomCentre = 0.0f;
};
GateLines GateGap(float z, float halfGap, float border);
void PlaceGate(PratciseCheckpoint* gate, PratciseCheckpoint* top, PratciseCheckpoint* bottom, float z, float halfGap,
               float border);

// Turns a placement about the vertical axis by degreesPerSecond * dt.
void Turn(pw::Transform* t, float degreesPerSecond, float dt);

// The point `length` ahead of a holder along his facing, on the ground; the line from him to it.
pw::Vector3 AimPoint(const BallOwner* holder, float length);
void DrawAimLine(TackleLine* line, BallOwner* holder, float length);

}  // namespace CourseDraws
