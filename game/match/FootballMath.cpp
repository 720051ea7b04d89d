/*
 * Solves line and plane intersections and predicts ball flights by stepping velocity and position
 * through short time steps. A launch is found in two stages: DajSem gives the drag-free velocity,
 * then NajdiVelocity rescales it, simulating tries with KamDopadne until one lands near the
 * target. KdeSkonci runs a similar loop with bounces, and both simulations end in PriesecnikY,
 * which puts the end point on the ground height. Nothing is kept between calls.
 */
#include "game/match/FootballMath.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/core/Core.h"
#include "game/match/PhysicsGravity.h"

using pw::Vector3;

FootballMath::FlightModel FootballMath::CurrentModel() {
  FlightModel m;
  m.gravity = CurrentPhysicsGravity();
  if (pw::Engine::HasCurrent()) m.step = pw::Time::fixedDeltaTime();
  return m;
}

bool FootballMath::LinePlaneIntersection(Vector3& intersection, const Vector3& linePoint, const Vector3& lineVec,
                                         const Vector3& planeNormal, const Vector3& planePoint) {
  intersection = Vector3(0.0f);
  float n = glm::dot(planePoint - linePoint, planeNormal);
  float e = glm::dot(lineVec, planeNormal);
  if (e != 0.0f) {
    intersection = linePoint + pw::Vec3::Normalized(lineVec) * (n / e);
    return true;
  }
  // The line runs parallel to the plane. Off the plane there is no hit; inside it every point is
  // one, and planePoint stands for them.
  if (n != 0.0f) return false;
  intersection = planePoint;
  return true;
}

bool FootballMath::LineLineIntersection(Vector3& intersection, const Vector3& linePoint1, const Vector3& lineVec1,
                                        const Vector3& linePoint2, const Vector3& lineVec2) {
  Vector3 w = linePoint2 - linePoint1;
  Vector3 c12 = glm::cross(lineVec1, lineVec2);
  Vector3 c32 = glm::cross(w, lineVec2);
  float planar = glm::dot(w, c12);
  float sq = glm::dot(c12, c12);
  // A planar value near zero means the lines share a plane, and sq above 0.0001 rules out parallel
  // ones. From the origin along (1,0,0), against a line through (2,-1,0) along (0,1,0), the factor
  // is 2 / 1, so the hit is (2,0,0).
  if (std::fabs(planar) < 0.0001f && sq > 0.0001f) {
    intersection = linePoint1 + lineVec1 * (glm::dot(c32, c12) / sq);
    return true;
  }
  intersection = Vector3(0.0f);
  return false;
}

bool FootballMath::ClosestPointsOnTwoLines(Vector3& closestPointLine1, Vector3& closestPointLine2,
                                           const Vector3& linePoint1, const Vector3& lineVec1,
                                           const Vector3& linePoint2, const Vector3& lineVec2) {
  closestPointLine1 = Vector3(0.0f);
  closestPointLine2 = Vector3(0.0f);
  float a = glm::dot(lineVec1, lineVec1);
  float b = glm::dot(lineVec1, lineVec2);
  float e = glm::dot(lineVec2, lineVec2);
  float d = a * e - b * b;
  // d is the squared length of the directions' cross product: zero means parallel lines or a zero
  // direction, and the divisions below need it nonzero.
  if (d == 0.0f) return false;
  Vector3 r = linePoint1 - linePoint2;
  float c = glm::dot(lineVec1, r);
  float f = glm::dot(lineVec2, r);
  closestPointLine1 = linePoint1 + lineVec1 * ((b * f - c * e) / d);
  closestPointLine2 = linePoint2 + lineVec2 * ((a * f - c * b) / d);
  return true;
}

static bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::optional<Vector3> FootballMath::DajSem(const Vector3& currentPosition, const Vector3& targetPosition,
                                            const Vector3& offset, float initialAngle, float angleOffset) {
  return DajSem(CurrentModel(), currentPosition, targetPosition, offset, initialAngle, angleOffset);
}

std::optional<Vector3> FootballMath::DajSem(const FlightModel& m, const Vector3& currentPosition,
                                            const Vector3& targetPosition, const Vector3& offset, float initialAngle,
                                            float angleOffset) {
  Vector3 aim = targetPosition + offset;
  float g = glm::length(m.gravity);
  float d = pw::Vec3::Distance(Vector3(aim.x, 0.0f, aim.z), Vector3(currentPosition.x, 0.0f, currentPosition.z));
  float theta = initialAngle * 0.017453292f;
  float h = std::max(currentPosition.y - aim.y, 0.0f);
  float cosT = std::cos(theta);
  float divisor = h + d * std::tan(theta);
  // A vertical launch, a downward angle steeper than the drop, or no drop and no distance has
  // no real solution here.
  if (std::fabs(cosT) < 1e-6f || !(divisor > 0.0f)) return std::nullopt;
  // Solves the drag-free arc for the squared horizontal speed. Over 10 m on the level at 45
  // degrees with gravity 9.81, divisor is 10, arg is 49.05 and v is about 9.9.
  float arg = 0.5f * g * d * d / divisor;
  if (!(arg >= 0.0f) || !std::isfinite(arg)) return std::nullopt;
  float v = (1.0f / cosT) * std::sqrt(arg);
  Vector3 local(0.0f, v * std::sin(theta), v * cosT);
  Vector3 flat(aim.x - currentPosition.x, 0.0f, aim.z - currentPosition.z);
  // Angle carries no sign, so the turning side comes from comparing x; angleOffset then turns the
  // launch further, in degrees.
  float yaw = pw::Vec3::Angle(pw::Vec3::Forward, flat) * (currentPosition.x < aim.x ? 1.0f : -1.0f) + angleOffset;
  Vector3 out = pw::Quat::AngleAxis(yaw, pw::Vec3::Up) * local;
  if (!Finite(out)) return std::nullopt;
  return out;
}

std::optional<Vector3> FootballMath::NajdiVelocity(const Vector3& startPosition, const Vector3& targetPosition,
                                                   const Vector3& offset, float initialAngle, float angleOffset,
                                                   float drag) {
  return NajdiVelocity(CurrentModel(), startPosition, targetPosition, offset, initialAngle, angleOffset, drag);
}

std::optional<Vector3> FootballMath::NajdiVelocity(const FlightModel& m, const Vector3& startPosition,
                                                   const Vector3& targetPosition, const Vector3& offset,
                                                   float initialAngle, float angleOffset, float drag) {
  float dist = pw::Vec3::Distance(startPosition, targetPosition);
  if (!(dist > 0.0f)) return Vector3(0.0f);
  auto first = DajSem(m, startPosition, targetPosition, offset, initialAngle, angleOffset);
  if (!first) return std::nullopt;
  Vector3 v = *first;
  float s = 1.0f;
  float c = 0.1f;
  // A short landing adds c to the scale; a long one takes back half of c and halves c, so 1.0
  // short and 1.1 long lead to 1.05. Landing within 3 percent of dist ends the search. After nine
  // misses the last scale is returned without having been simulated.
  for (int round = 0; round < 9; ++round) {
    Vector3 land = KamDopadne(m, startPosition, v * s, drag);
    if (100.0f * pw::Vec3::Distance(targetPosition, land) / dist < 3.0f) break;
    if (pw::Vec3::Distance(startPosition, land) > dist) {
      s -= c / 2.0f;
      c /= 2.0f;
    } else {
      s += c;
    }
  }
  return v * s;
}

Vector3 FootballMath::KamDopadne(const Vector3& position, const Vector3& velocity, float drag) {
  return KamDopadne(CurrentModel(), position, velocity, drag);
}

Vector3 FootballMath::KamDopadne(const FlightModel& m, Vector3 position, Vector3 velocity, float drag) {
  Vector3 prev = position;
  // The cap, about 13 s of flight at the default step, ends a flight that does not come down; the
  // last position is then the result.
  for (int i = 0; i < 1000; ++i) {
    prev = position;
    Step(m, position, velocity, drag);
    if (position.y < 0.0f) break;
  }
  return PriesecnikY(prev, position, 0.0f);
}

Vector3 FootballMath::KdeSkonci(const Vector3& position, const Vector3& velocity, float drag) {
  return KdeSkonci(CurrentModel(), position, velocity, drag);
}

Vector3 FootballMath::KdeSkonci(const FlightModel& m, Vector3 position, Vector3 velocity, float drag) {
  Vector3 next = position;
  for (int i = 0;; ++i) {
    velocity = velocity * (1.0f - m.step * drag) + m.gravity * m.step;
    next = position + velocity * m.step;
    if (pw::Vec3::SqrMagnitude(velocity) < 0.05f) break;
    if (next.y < Core::BallZeroY) {
      // A touch-down slower than 0.5 vertically ends the run. A faster one rebounds at half speed,
      // so falling at 4 leaves at 2, and the flight goes on from the ground point.
      if (std::fabs(velocity.y) < 0.5f) break;
      velocity.y *= -0.5f;
      next = PriesecnikY(position, next, Core::BallZeroY);
    }
    if (i > 498) break;
    position = next;
  }
  return PriesecnikY(position, next, Core::BallZeroY);
}

Vector3 FootballMath::PriesecnikY(const Vector3& v0, const Vector3& v1, float min) {
  // Going from height 0.3 to -0.1 with min 0, the fraction is 0.3 / 0.4 = 0.75 of the segment. A
  // start already below min is returned unchanged, and a segment that stays above gives its end.
  if (v0.y > min && v1.y < min) return v0 + (v1 - v0) * ((v0.y - min) / (v0.y - v1.y));
  if (v0.y < min) return v0;
  return v1;
}
