#pragma once
// Where a free ball will be: its flight, its bounces and its roll on the grass, stepped ahead
// from where it is and how it moves now (not from where its kick was aimed: a ball that came
// off a body flies somewhere else). The match's loose-ball rule sends each side's footballer to
// the first point of that path he can reach in time.
#include <vector>

#include "engine/core/Math.h"

class Ball;
class Stadium;

namespace LooseBallPath {

// The pitch and the ball as the physics treats them. A bounce keeps `restitution` of the ball's
// vertical speed (the two materials' bounciness combined); along the ground the grass takes what
// sets it spinning, down to `bounceKeep` of its pace (a solid ball rolling keeps 5/7), but no
// more than `friction` times the bounce's push can (a ball coming down at a shallow angle skids
// on).
struct Ground {
  float gravity = 9.81f;
  float drag = 0.2f;          // the rigid body's: velocity x (1 - step x drag) each step
  float restHeight = 0.25f;   // the ball's centre lying on the grass
  float restitution = 0.7f;
  float friction = 0.55f;
  float bounceKeep = 0.72f;
  // Under this vertical speed after a bounce it rolls. Rolling it slows by rollRate x speed,
  // at most rollBrake, m/s a second (the grass damps its spin).
  float rollFrom = 1.2f;
  float rollBrake = 6.2f;
  float rollRate = 2.5f;
};

// The ground under the ball as its body and the pitch below it have it: gravity, drag, bounce
// and friction (the defaults where the ball has no body or nothing lies below).
Ground GroundUnder(const Ball& ball);

struct Sample {
  pw::Vector3 at;
  float time = 0.0f;
};

// The path sampled every `step` seconds for at most `horizon` seconds, ending where it comes to
// rest (the last sample). The first sample is the ball where it is.
std::vector<Sample> Predict(const pw::Vector3& at, const pw::Vector3& velocity, const Ground& ground,
                            float horizon = 8.0f, float step = 1.0f / 30.0f);

// Ends the path where it leaves the pitch (|x| > halfLength or |z| > halfWidth): beyond, the ball
// is out and nobody need follow it. Half sizes of 0 or less leave it as it is.
void CutAtLines(std::vector<Sample>& path, float halfLength, float halfWidth);

// How high a footballer on his feet takes the ball: below it the ball meets his pickup zone.
constexpr float TakeHeight = 1.0f;
// Nobody runs after a ball beyond a line, only to this far inside it: taken out there it would be
// carried on off the pitch on the way to where it was going.
constexpr float LineMargin = 1.0f;

// Where `ball` goes from here over the ground under it, ended at the lines of `stadium`'s pitch
// (LineMargin inside them) when there is one; a ball at rest, or one without a body, stays where
// it is.
std::vector<Sample> PathOf(const Ball& ball, const Stadium* stadium);

struct Meeting {
  pw::Vector3 at;     // on the ground, y 0
  float time = 0.0f;  // when he is there (and the ball too, or it lies there already)
};

// The first point of the path no higher than `reach` that a footballer at `from`, covering
// `runSpeed` m/s after `reaction` s, gets to no later than the ball; else where it comes to rest
// and when he gets there.
Meeting Meet(const pw::Vector3& from, float runSpeed, float reaction, float reach, const std::vector<Sample>& path);

}  // namespace LooseBallPath
