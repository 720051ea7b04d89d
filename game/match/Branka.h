#pragma once
// A goal: goal-mouth trigger, keeper spot, net, and the prediction of every kick for its keeper.
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/match/MatchEnums.h"

class Ball;
class BallOwner;
class IBrankarController;
class PhysicsBallMovement;
class TrajectoryQuery;
class ZadnaSiet;

class Branka : public pw::Component {
 public:
  // What a prediction hands to the keeper.
  struct Prediction {
    pw::Vector3 hitPos{0.0f};  // where the keeper is sent
    float totalTime = 0.0f;    // seconds until the ball reaches his distance
    bool cezBranu = false;     // the path reaches the goal line
    bool isGoal = false;       // it crosses the line inside the mouth
  };
  // The longest penalty flight a prediction follows.
  static constexpr int MaxPredictionSteps = 1000;

  Branka();
  ~Branka() override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The goal box in world space (the goal-mouth trigger's bounds).
  void SetGoalBox(const pw::Vector3& worldCenter, const pw::Vector3& worldHalfExtents);

  BallOwner* Brankar() const { return mojBrankar.Get(); }
  void SetBrankar(BallOwner* b);
  IBrankarController* BrankarController() const;
  pw::Vector3 BrankarSpot() const;
  float BrankarAngle() const;
  float Width() const { return 2.0f * _boxHalfExtents.z; }
  float Height() const { return 2.0f * _boxHalfExtents.y; }
  ::ZadnaSiet* ZadnaSiet() const { return zadnaSiet.Get(); }
  float StrafeDiameter() const { return strafeDiameter; }
  void SetPenaltyNotify(bool on) { _penaltyNotify = on; }
  FieldSide Side() const { return fieldSide; }
  pw::Vector3 Right() const;
  float XPos() const { return xPos; }
  float Hrubka() const { return hrubka; }
  std::pair<float, float> BoundX() const { return boundX; }
  std::pair<float, float> BoundY() const { return boundY; }

  bool IsGoalX(const pw::Vector3& position) const { return IsGoalX(position, true); }
  bool IsGoalX(const pw::Vector3& position, bool includeHrubka) const;
  bool IsGoal(const pw::Vector3& hitPos) const;

  void OnPenaltyAreaEnter(pw::GameObject* o);
  void OnPenaltyAreaExit(pw::GameObject* o);
  void OnBallTrajectory(const pw::Vector3& from, const pw::Vector3& velocity, float angle, float shotPower);

  bool IntersectWithGoalkeeper(pw::Vector3& intersection, const pw::Vector3& zaciatok,
                               const pw::Vector3& velocityStrely) const;
  // Simulated flight stepping the rigid body's model.
  Prediction PredictTrajectory(const pw::Vector3& position, pw::Vector3 velocity, float drag) const;
  // Penalties: the recorded flights; the simulation when there are none.
  Prediction PredictTrajectoryByData(const pw::Vector3& position, const pw::Vector3& velocity, float angle,
                                     float shotPower, float drag);

  pw::Ref<pw::GameObject> brankarSpot;
  pw::Ref<BallOwner> mojBrankar;
  FieldSide fieldSide = FieldSide::Left;
  pw::Ref<::ZadnaSiet> zadnaSiet;
  float strafeDiameter = 11.0f;

 private:
  float ClampHitX(float x) const;
  bool KeeperCanPredict() const;

  pw::Vector3 _boxCenter{0.0f};
  pw::Vector3 _boxHalfExtents{0.0f};
  std::pair<float, float> boundX{0.0f, 0.0f};
  std::pair<float, float> boundY{0.0f, 0.0f};
  float xPos = 0.0f;
  float hrubka = 0.0f;
  float _strafeDiameterMag = 121.0f;
  bool _penaltyNotify = true;
  std::unique_ptr<TrajectoryQuery> _trajectoryQuery;
  pw::Subscription _trajectorySub;
};
