/*
 * Works out places for course pieces from plain numbers and, in PlaceGate, Turn and DrawAimLine,
 * writes them to scene objects. PlaceGate takes its line lengths and centres from GateGap, and
 * DrawAimLine its end point from AimPoint. Nothing is kept between calls except the direction held
 * in a PingPong.
 */
#include "game/minigames/career/CourseDraws.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/match/BallOwner.h"
#include "game/players/TackleLine.h"
#include "game/practice/PratciseCheckpoint.h"

namespace CourseDraws {

int DrawLane(std::optional<int> previous, int lo, int hi, int minGap) {
  int c = pw::Random::IntInclusive(lo, hi);
  if (!previous) return c;
  // Enough draws for any range that can keep the gap; an impossible one must not hang.
  for (int tries = 0; tries < 256 && std::abs(c - *previous) < minGap; ++tries) c = pw::Random::IntInclusive(lo, hi);
  return c;
}

float PingPong::Step(float pos, float dt) {
  // With limit 3, speed 2 and dt 0.1, a prop at 2.9 reaches 3.1, is set back to 3 and turns; the
  // overshoot is dropped, not reflected.
  pos += (positive ? 1.0f : -1.0f) * speed * dt;
  if (positive && pos > limit) {
    pos = limit;
    positive = false;
  } else if (!positive && pos < -limit) {
    pos = -limit;
    positive = true;
  }
  return pos;
}

float PatrolSide(float extent) { return pw::Random::IntInclusive(0, 1) == 1 ? extent : -extent; }

// For z 5, halfGap 3 and border 20 the top line runs from 8 to 20 (length 12, centre 14) and the
// bottom one from 2 to -20 (length -22, centre -9).
GateLines GateGap(float z, float halfGap, float border) {
  GateLines g;
  const float topStart = z + halfGap, bottomStart = z - halfGap;
  g.topLength = border - topStart;
  g.topCentre = (topStart + border) * 0.5f;
  g.bottomLength = -border - bottomStart;
  g.bottomCentre = (bottomStart - border) * 0.5f;
  return g;
}

void PlaceGate(PratciseCheckpoint* gate, PratciseCheckpoint* top, PratciseCheckpoint* bottom, float z, float halfGap,
               float border) {
  if (!gate) return;
  pw::Transform& t = gate->transform();
  const float x = t.position().x;
  t.SetPosition({x, 0.0f, z});
  const GateLines g = GateGap(z, halfGap, border);
  if (top) {
    top->transform().SetPosition({x, 0.0f, g.topCentre});
    top->SetSize(g.topLength, 10.0f, 0.5f);
  }
  if (bottom) {
    bottom->transform().SetPosition({x, 0.0f, g.bottomCentre});
    bottom->SetSize(g.bottomLength, 10.0f, 0.5f);
  }
}

void Turn(pw::Transform* t, float degreesPerSecond, float dt) {
  if (t) t->Rotate({0.0f, degreesPerSecond * dt, 0.0f}, pw::Space::World);
}

pw::Vector3 AimPoint(const BallOwner* holder, float length) {
  if (!holder) return pw::Vector3(0.0f);
  const pw::Transform& t = holder->transform();
  pw::Vector3 f = t.forward();
  // Flattened before normalising, so a tilted facing still gives the full length along the ground.
  f.y = 0.0f;
  f = pw::Vec3::Normalized(f);
  pw::Vector3 p = t.position() + f * length;
  p.y = 0.0f;
  return p;
}

void DrawAimLine(TackleLine* line, BallOwner* holder, float length) {
  if (!line || !holder) return;
  line->Setup(&holder->transform(), AimPoint(holder, length));
  line->Show(true);
}

}  // namespace CourseDraws
