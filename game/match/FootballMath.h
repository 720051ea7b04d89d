#pragma once
// Geometry and ball-flight helpers. The flight predictions step the rigid body's own model:
// per fixed step v = v * (1 - dt * drag) + g * dt, then p = p + v * dt.
#include <optional>

#include "engine/core/Math.h"

class FootballMath {
 public:
  // The model the predictions step: the physics world's gravity and the engine's fixed step.
  struct FlightModel {
    pw::Vector3 gravity{0.0f, -9.81f, 0.0f};
    float step = 0.0133f;
  };
  static FlightModel CurrentModel();

  static bool LinePlaneIntersection(pw::Vector3& intersection, const pw::Vector3& linePoint, const pw::Vector3& lineVec,
                                    const pw::Vector3& planeNormal, const pw::Vector3& planePoint);
  static bool LineLineIntersection(pw::Vector3& intersection, const pw::Vector3& linePoint1, const pw::Vector3& lineVec1,
                                   const pw::Vector3& linePoint2, const pw::Vector3& lineVec2);
  static bool ClosestPointsOnTwoLines(pw::Vector3& closestPointLine1, pw::Vector3& closestPointLine2,
                                      const pw::Vector3& linePoint1, const pw::Vector3& lineVec1,
                                      const pw::Vector3& linePoint2, const pw::Vector3& lineVec2);

  // Launch velocity landing on the target; nullopt when no launch at that angle can reach it.
  static std::optional<pw::Vector3> NajdiVelocity(const pw::Vector3& startPosition, const pw::Vector3& targetPosition,
                                                  const pw::Vector3& offset, float initialAngle, float angleOffset,
                                                  float drag);
  static std::optional<pw::Vector3> NajdiVelocity(const FlightModel& m, const pw::Vector3& startPosition,
                                                  const pw::Vector3& targetPosition, const pw::Vector3& offset,
                                                  float initialAngle, float angleOffset, float drag);
  // Drag-free launch velocity at a launch angle in degrees. Refused (nullopt) when the formula has
  // no real solution or divides by zero, so no NaN reaches the physics.
  static std::optional<pw::Vector3> DajSem(const pw::Vector3& currentPosition, const pw::Vector3& targetPosition,
                                           const pw::Vector3& offset, float initialAngle, float angleOffset);
  static std::optional<pw::Vector3> DajSem(const FlightModel& m, const pw::Vector3& currentPosition,
                                           const pw::Vector3& targetPosition, const pw::Vector3& offset,
                                           float initialAngle, float angleOffset);
  // First point where a launched ball comes down through height 0.
  static pw::Vector3 KamDopadne(const pw::Vector3& position, const pw::Vector3& velocity, float drag);
  static pw::Vector3 KamDopadne(const FlightModel& m, pw::Vector3 position, pw::Vector3 velocity, float drag);
  // Where a launched, bouncing ball comes to rest.
  static pw::Vector3 KdeSkonci(const pw::Vector3& position, const pw::Vector3& velocity, float drag);
  static pw::Vector3 KdeSkonci(const FlightModel& m, pw::Vector3 position, pw::Vector3 velocity, float drag);
  // Where the segment v0 -> v1 goes down through the height min.
  static pw::Vector3 PriesecnikY(const pw::Vector3& v0, const pw::Vector3& v1, float min);

  // One step of the model.
  static void Step(const FlightModel& m, pw::Vector3& position, pw::Vector3& velocity, float drag) {
    velocity = velocity * (1.0f - m.step * drag) + m.gravity * m.step;
    position = position + velocity * m.step;
  }
};
