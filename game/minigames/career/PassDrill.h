#pragma once
// What the passing games share: the pass judge (a pass is under way once the ball moves without
// an owner, and the ball coming to rest settles it), the walk back to the anchors after a
// success, and the walls of training dummies that slide across the pitch and come back in at
// the far end with a new row.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace pw {
class GameObject;
class Transform;
}  // namespace pw
class Ball;
class BallOwner;
class PratciseCheckpoint;
class SoccerPlayer;

class PassJudge {
 public:
  enum class Verdict {
    Pending,   // no pass, or the ball still rolls or is held mid-pass
    Received,  // at rest with an owner other than the passer
    Returned,  // at rest back with the footballer who let it go
    Dead       // at rest with nobody
  };
  // One frame's look at the ball. Received and Returned close the pass; Dead leaves it open,
  // since some games wait on a free ball resting inside a zone.
  Verdict Step(const Ball* b);
  void Reset();
  bool BallFree() const { return ballFree; }
  const BallOwner* Passer() const { return passer; }

 private:
  bool ballFree = false;
  const BallOwner* holder = nullptr;  // compared only, never dereferenced
  const BallOwner* passer = nullptr;
};

namespace PassDrill {
// Waits while the footballer's controller reports movement, then turns him to the anchor's yaw
// (ResetPlayer first puts him on the anchor).
pw::Routine RotatePlayer(pw::Ref<SoccerPlayer> p, pw::Ref<pw::GameObject> anchor);
pw::Routine ResetPlayer(pw::Ref<SoccerPlayer> p, pw::Ref<pw::GameObject> anchor);
// Turns the footballer on the spot to face a point (his own height kept).
void Face(SoccerPlayer* p, const pw::Vector3& at);

// The sliding walls: speed along the wall's local x and the dummies' row size range.
constexpr float WallSpeed = 5.0f;
constexpr int RowMin = 3, RowMax = 6;
// A new row of 3..6 dummies; rotationDown false turns them round.
void NewRow(PratciseCheckpoint* wall, bool rotationDown);
// One frame of a wall on its local x: strictly past `limit` it comes back in at -x with a new
// row (traced with the game's name). True when it wrapped.
bool SlideWall(const char* game, PratciseCheckpoint* wall, float dt, float limit, bool rotationDown);
// Whether a row of `shown` dummies centred at x spans x = 0 (counting one dummy more than shown).
bool CoversMiddle(float x, int shown);
}  // namespace PassDrill

namespace PassDrill {
// Turns a group about the vertical axis by degreesPerSecond * dt: through its kinematic body's
// MoveRotation when it has one (so the ball bounces off the moving posts), else directly.
void TurnBody(pw::GameObject* group, float degreesPerSecond, float dt);
}  // namespace PassDrill
