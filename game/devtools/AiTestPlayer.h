#pragma once
// One footballer of the AI test harness: a marker that steers by four influences (a spring to its
// formation point, pursuit of the opposing carrier, marking from the ball side, avoidance while its
// team has the ball) and moves on the plane. Planar vectors map (x, y) to the scene's (x, z).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class AiTest;
class AiTestBall;
class AiTestTeam;

class AiTestPlayer : public pw::Component {
 public:
  int id = 0;
  bool isPc = false;
  float speed = 100.0f;
  float ballSpeedMod = 0.9f;
  float tackleRange = 5.0f;
  float engageRange = 30.0f;
  float arrivalRadius = 0.25f;
  pw::Ref<AiTest> game;
  pw::Ref<AiTestTeam> parentTeam;
  pw::Ref<AiTestBall> ball;
  pw::Vector3 formationPosition{0.0f};
  pw::Vector3 springVector{0.0f};
  float springWeight = 1.0f;
  pw::Vector3 avoidVector{0.0f};
  float avoidWeight = 1.0f;
  float avoidStrenght = 1.0f;
  pw::Vector2 pursuitVector{0.0f};
  float pursuitWeight = 1.0f;
  float pursuitStrength = 1.0f;
  pw::Vector3 followVector{0.0f};
  float followWeight = 1.0f;
  float followStrength = 1.0f;
  bool moving = false;
  pw::Vector2 moveVector{0.0f};
  pw::Ref<pw::GameObject> tackleRangeIndicator;
  pw::Ref<pw::GameObject> engageRangeIndicator;
  pw::Vector3 nextPos{0.0f};
  float predictTime = 0.1f;
  pw::Vector3 defensePosition{0.0f};
  pw::Vector3 offensePosition{0.0f};
  float attackSpeed = 1.0f;
  pw::Vector3 targetPosition{0.0f};
  float springStrength = 10.0f;
  float springStartRange = 10.0f;
  float springStopRange = 1.0f;
  bool isSpringApplied = false;
  bool isAvoiding = false;
  bool isPursueing = false;
  bool isFollowing = false;
  float acceptableDistance = 5.0f;
  bool wasPursueing = false;
  bool wasFollowing = false;

  // What the last steering step worked out, for the development view and tests.
  pw::Vector3 interceptPoint{0.0f};
  pw::Vector3 markPoint{0.0f};
  float lastPredictTime = 0.0f;

  void Setup(AiTest* g);
  void SetTeam(AiTestTeam* t);
  void SetupFormation(const pw::Vector3& attackingPosition, const pw::Vector3& defendingPosition);
  // One steering step (frame time from the engine).
  void AI();
  void AI(float dt);
  void Tick(float dt);
  void GiveBall(AiTestBall* b, bool recursive);
  bool HasBall() const { return ball.Get() != nullptr; }
  pw::Vector3 PredictFuturePosition(float time) const;
  pw::Vector3 PredictFuturePosition() const { return PredictFuturePosition(predictTime); }
  pw::Vector2 GetSeekVector(const pw::Vector3& target, bool considerVelocity) const;
  // (x, z) of the facing.
  pw::Vector2 Forward() const;
  static int IntervalComparison(float x, float lowerBound, float upperBound);
  // The pursuit's lead factor from Dot(my forward, his forward) and Dot(my forward, direction to him).
  static float LeadFactor(float facingDot, float directionDot);
};
