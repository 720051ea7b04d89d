#include "game/match/OutOfPlayWatch.h"

#include <algorithm>
#include <cmath>

using pw::Vector3;

void OutOfPlayWatch::Reset() {
  _armed = _called = false;
  _crossing.reset();
  _sinceCrossing = 0.0f;
  _neverIn = 0.0f;
  _released = false;
}

bool OutOfPlayWatch::OnPitch(const Vector3& p) const {
  // The ball is out only once all of it has passed the line.
  return std::fabs(p.x) <= _b.halfLength + _b.ballRadius && std::fabs(p.z) <= _b.halfWidth + _b.ballRadius;
}

LineCrossing OutOfPlayWatch::Crossing(const Vector3& from, const Vector3& to) const {
  const float lx = _b.halfLength + _b.ballRadius, lz = _b.halfWidth + _b.ballRadius;
  auto fraction = [](float a, float b, float line) {
    const float fa = std::fabs(a), fb = std::fabs(b);
    if (fb <= line) return 2.0f;  // not past this line
    if (fa >= line || std::fabs(b - a) < 1e-6f) return 0.0f;
    // The side it leaves by is the side of `b`.
    const float target = b > 0.0f ? line : -line;
    return std::clamp((target - a) / (b - a), 0.0f, 1.0f);
  };
  const float tx = fraction(from.x, to.x, lx), tz = fraction(from.z, to.z, lz);
  LineCrossing c;
  const float t = std::min(tx, tz);
  c.at = from + (to - from) * std::min(t, 1.0f);
  if (tx <= tz) {
    c.line = std::fabs(c.at.z) < _b.goalHalfWidth && c.at.y < _b.goalHeight ? OutLine::GoalMouth : OutLine::Goal;
    c.at.x = to.x > 0.0f ? lx : -lx;
  } else {
    c.line = OutLine::Touch;
    c.at.z = to.z > 0.0f ? lz : -lz;
  }
  return c;
}

LineCrossing OutOfPlayWatch::Beyond(const Vector3& p) const {
  const float lx = _b.halfLength + _b.ballRadius, lz = _b.halfWidth + _b.ballRadius;
  LineCrossing c;
  c.at = Vector3(std::clamp(p.x, -lx, lx), p.y, std::clamp(p.z, -lz, lz));
  c.line = std::fabs(p.x) - lx >= std::fabs(p.z) - lz ? OutLine::Goal : OutLine::Touch;
  if (c.line == OutLine::Goal)
    c.at.x = p.x > 0.0f ? lx : -lx;
  else
    c.at.z = p.z > 0.0f ? lz : -lz;
  return c;
}

std::optional<LineCrossing> OutOfPlayWatch::Step(const Vector3& p, float dt, bool loose, bool belowFloor) {
  if (_called) return std::nullopt;
  // Through the floor inside the lines is no line crossed: the ball is put back at rest there.
  if (belowFloor && OnPitch(p) && !_crossing) return std::nullopt;
  if (OnPitch(p) && !belowFloor) {
    _armed = true;
    _lastOnPitch = p;
    // Back on the pitch before anyone called it (kept only while loose: out is out).
    if (!loose) _crossing.reset();
    if (!_crossing) return std::nullopt;
  }
  if (!_armed) {
    // Outside since play started (a restart placed off the pitch, a ball left lying there):
    // no zone will see it cross, so it is called from the line it lies beyond. The thrower holds
    // it there before his throw; once it has left his hands, a footballer who takes it outside
    // (a throw that met a body and stayed out) carries a ball that never came on.
    if (loose) _released = true;
    if (!_released) {
      _neverIn = 0.0f;
      return std::nullopt;
    }
    _neverIn += dt;
    if (!belowFloor && _neverIn < NeverInDelay) return std::nullopt;
    _called = true;
    return Beyond(p);
  }
  if (!_crossing) {
    if (!loose) {
      // A footballer carries it: the line zones judge that.
      return std::nullopt;
    }
    _crossing = Crossing(_lastOnPitch, p);
    _sinceCrossing = 0.0f;
  } else {
    _sinceCrossing += dt;
  }
  const float out = std::max(std::fabs(p.x) - _b.halfLength, std::fabs(p.z) - _b.halfWidth);
  const float wait = _crossing->line == OutLine::GoalMouth ? GoalMouthDelay : CallDelay;
  if (!belowFloor && out < FarOut && _sinceCrossing < wait) return std::nullopt;
  if (_crossing->line == OutLine::GoalMouth && !belowFloor && _sinceCrossing < wait) return std::nullopt;
  _called = true;
  LineCrossing c = *_crossing;
  if (c.line == OutLine::GoalMouth) c.line = OutLine::Goal;
  return c;
}
