#pragma once
// The random placements of coins, gates and their ghosts: a candidate is drawn again while it
// lies too close to something it must keep clear of. A crowded course could make that loop run
// for ever, so it stops after MaxTries draws and takes the candidate that came farthest.
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace BoundedDraw {
constexpr int MaxTries = 100;

// A point to keep clear of and how far (a candidate nearer than `distance` is refused).
struct Keep {
  pw::Vector3 from;
  float distance = 0.0f;
};

// How far a candidate clears the nearest of `keep` (negative: too close); with nothing to keep
// clear of, a very large number.
float Clearance(const pw::Vector3& candidate, const std::vector<Keep>& keep);

// Draws `next()` until a candidate clears everything in `keep`, at most MaxTries times; when none
// does, the candidate with the largest clearance. `tries` (when given) receives the draws made.
pw::Vector3 Draw(const std::function<pw::Vector3()>& next, const std::vector<Keep>& keep, int* tries = nullptr);

// A candidate (x, y, z) with x and z each uniform in -half..half (x drawn first).
pw::Vector3 Square(float half, float y);
}  // namespace BoundedDraw
