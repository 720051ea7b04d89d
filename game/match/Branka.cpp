/*
 * Models one goal: its bounds, its side of the field and the prediction that tells its goalkeeper
 * where a kicked ball will come. A trajectory event passes through OnBallTrajectory, which drops
 * kicks the keeper should not react to, then either simulates the flight or reads it from recorded
 * samples. Both ways walk the path step by step with a shared PathWalker and hand the resulting
 * point, time and goal flags to the keeper's controller. The bounds must be set before a
 * prediction, since the goal tests read them.
 */
#include "game/match/Branka.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/match/Ball.h"
#include "game/core/Core.h"
#include "game/match/FootballMath.h"
#include "game/match/MatchContracts.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/match/TrajectorySample.h"
#include "game/players/AbstractController.h"
#include "game/players/IBrankarController.h"

using pw::Vector3;

Branka::Branka() = default;
Branka::~Branka() = default;

void Branka::Awake() {
  xPos = transform().position().x;
  // The goal box's world bounds, from its collider when it has one.
  if (auto* box = GetComponent<pw::BoxCollider>()) {
    const pw::Transform& t = transform();
    glm::mat3 r = glm::mat3_cast(t.rotation());
    Vector3 half = box->size() * t.lossyScale() * 0.5f;
    Vector3 e(0.0f);
    // Each world half extent sums what the three rotated box axes add to it. A box of half size
    // (1, 1.2, 3.6) turned 90 degrees about the vertical gives (3.6, 1.2, 1).
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) e[i] += std::fabs(r[j][i]) * std::fabs(half[j]);
    SetGoalBox(t.TransformPoint(box->center()), e);
  }
  // Kept squared for comparison with a squared distance, and at least 1: a strafeDiameter of 0.5
  // gives 1, not 0.25.
  _strafeDiameterMag = std::max(strafeDiameter * strafeDiameter, 1.0f);
}

// The goal mouth lies across world z, so boundX holds z limits. The lower height limit is the
// ground whatever the box's own bottom is, and hrubka is half the box's depth along x.
void Branka::SetGoalBox(const Vector3& c, const Vector3& e) {
  _boxCenter = c;
  _boxHalfExtents = e;
  boundX = {c.z - e.z, c.z + e.z};
  boundY = {0.0f, c.y + e.y};
  hrubka = e.x;
  xPos = transform().position().x;
}

void Branka::Start() { _strafeDiameterMag = std::max(strafeDiameter * strafeDiameter, 1.0f); }

void Branka::OnEnable() {
  _trajectorySub = PhysicsBallMovement::BallTrajectory().Subscribe(
      [this](Vector3 from, Vector3 v, float angle, float power) { OnBallTrajectory(from, v, angle, power); });
}

void Branka::OnDisable() { _trajectorySub.Reset(); }

void Branka::SetBrankar(BallOwner* b) { mojBrankar = b; }

IBrankarController* Branka::BrankarController() const {
  BallOwner* k = mojBrankar.Get();
  return k ? dynamic_cast<IBrankarController*>(k->Controller()) : nullptr;
}

Vector3 Branka::BrankarSpot() const {
  return brankarSpot ? brankarSpot->transform().position() : transform().position();
}

float Branka::BrankarAngle() const { return brankarSpot ? brankarSpot->transform().eulerAngles().y : 0.0f; }

// The forward axis is negated for the left goal, so the result depends on fieldSide as well as on
// the rotation.
Vector3 Branka::Right() const {
  Vector3 f = transform().forward();
  return fieldSide == FieldSide::Right ? f : -f;
}

// With hrubka included the test plane moves towards the field: for a right goal at x 50 with
// hrubka 1, x 49 already passes.
bool Branka::IsGoalX(const Vector3& position, bool includeHrubka) const {
  const float h = includeHrubka ? hrubka : 0.0f;
  if (fieldSide == FieldSide::Left) return position.x <= xPos + h;
  return position.x >= xPos - h;
}

// Checks only width and height; depth is left to IsGoalX, and points exactly on a bound count as
// inside.
bool Branka::IsGoal(const Vector3& hitPos) const {
  return hitPos.z >= boundX.first && hitPos.z <= boundX.second && hitPos.y >= boundY.first &&
         hitPos.y <= boundY.second;
}

// Must hold before BrankarController() is dereferenced, as it also covers a keeper without a
// suitable controller.
bool Branka::KeeperCanPredict() const {
  BallOwner* k = mojBrankar.Get();
  return k && !k->IsDummy() && BrankarController();
}

void Branka::OnPenaltyAreaEnter(pw::GameObject*) {
  if (_penaltyNotify && KeeperCanPredict()) BrankarController()->AddTarget();
}

void Branka::OnPenaltyAreaExit(pw::GameObject*) {
  if (_penaltyNotify && KeeperCanPredict()) BrankarController()->RemoveTarget();
}

void Branka::OnBallTrajectory(const Vector3& from, const Vector3& velocity, float angle, float shotPower) {
  if (!KeeperCanPredict()) return;
  BallOwner* keeper = mojBrankar.Get();
  IMatchController* g = IMatchController::Current();
  IPracticeController* p = IPracticeController::Current();
  TeamBase* keeperTeam = keeper->ParentTeam();
  // The user dives himself.
  if (keeperTeam && keeperTeam->IsPlayerControlled() &&
      ((g && g->State() == GameState::PenaltyDefending) || (p && p->Mode() == PratciseGameMode::PenaltyDefending)))
    return;
  if (!g || g->State() == GameState::PenaltyAttacking || g->State() == GameState::Corner ||
      g->State() == GameState::FreeKick || g->State() == GameState::Match) {
    Ball* ball = Ball::Instance();
    BallOwner* kicker = ball ? ball->PreviousOwner() : nullptr;
    // A kick by the keeper's own team is no shot at him.
    if (kicker && TeamBase::Same(kicker->ParentTeam(), keeperTeam)) return;
  }
  // Only a velocity with a part against the goal's local up axis goes on; one square to it is
  // dropped too.
  if (glm::dot(velocity, transform().up()) >= 0.0f) return;
  Ball* ball = Ball::Instance();
  const float drag = ball && ball->Movement() ? ball->Movement()->DragKoef() : 0.0f;
  const bool penalty = (g && g->State() == GameState::PenaltyAttacking) ||
                       (p && p->Mode() == PratciseGameMode::PenaltyAttacking);
  Prediction r = penalty ? PredictTrajectoryByData(from, velocity, angle, shotPower, drag)
                         : PredictTrajectory(from, velocity, drag);
  BrankarController()->SetFocusPoint(r.hitPos, r.totalTime, r.isGoal, r.cezBranu);
}

// Crosses the ball's flat path with the line the keeper moves along. Near his base that line
// follows Right(); farther out it stands square to his offset from the base, so an offset of (3,
// 0, 0) gives the direction (0, 0, -1). All heights are zeroed first, and without a keeper the
// result is false with a zero point.
bool Branka::IntersectWithGoalkeeper(Vector3& intersection, const Vector3& zaciatok, const Vector3& velocityStrely) const {
  intersection = Vector3(0.0f);
  BallOwner* keeper = mojBrankar.Get();
  if (!keeper) return false;
  Vector3 k = keeper->Position();
  k.y = 0.0f;
  Vector3 b = keeper->Controller() ? keeper->Controller()->BasePosition() : k;
  b.y = 0.0f;
  Vector3 dir = Right();
  if (pw::Vec3::SqrMagnitude(k - b) > _strafeDiameterMag)
    dir = -glm::cross(pw::Vec3::Normalized(k - b), pw::Vec3::Up);
  return FootballMath::LineLineIntersection(intersection, Vector3(zaciatok.x, 0.0f, zaciatok.z),
                                            Vector3(velocityStrely.x, 0.0f, velocityStrely.z), k, dir);
}

// Limits only the outer side: on the right 101 becomes 99.12, while 90 stays as it is.
float Branka::ClampHitX(float x) const {
  return fieldSide == FieldSide::Right ? std::min(99.12f, x) : std::max(-99.15f, x);
}

namespace {
// Shared by both predictions: the goalkeeper distance, the keeper plane and the goal line.
struct PathWalker {
  const Branka& goal;
  Vector3 start;
  bool hasI = false;
  Vector3 I{0.0f};
  // Squared flat distance from the start to the keeper point I; meaningful only while hasI is
  // true.
  float r2 = 0.0f;
  // Set once the hit point at the keeper's plane is settled, so later steps leave it alone.
  bool passed = false;
  Branka::Prediction out;
  float dt;

  float FlatDistSq(const Vector3& c) const {
    float dx = c.x - start.x, dz = c.z - start.z;
    return dx * dx + dz * dz;
  }
  // Goal line reached: finishes the prediction.
  bool CrossesLine(const Vector3& prev, const Vector3& c) {
    if (!goal.IsGoalX(c)) return false;
    // The line came before the keeper's distance, so the last point in front of it becomes the hit
    // point.
    if (hasI && !passed) out.hitPos = prev;
    out.cezBranu = true;
    out.isGoal = goal.IsGoal(prev);
    return true;
  }
  void TrackKeeperDistance(const Vector3& prev, const Vector3& c) {
    if (!hasI) return;
    if (FlatDistSq(c) < r2) {
      // Time adds up only while the ball is nearer than the keeper point: 25 steps of 0.02 s add
      // 0.5 s.
      out.totalTime += dt;
    } else if (!passed) {
      Vector3 n = goal.Side() == FieldSide::Right ? Vector3(-1, 0, 0) : Vector3(1, 0, 0);
      Vector3 hit;
      // A unit direction: the intersection scales the unit vector by a ratio taken with the
      // direction as given, so a raw step vector would land the point off the keeper's plane.
      out.hitPos = FootballMath::LinePlaneIntersection(hit, prev, pw::Vec3::Normalized(c - prev), n, I) ? hit : c;
      passed = true;
    }
  }
};
}  // namespace

Branka::Prediction Branka::PredictTrajectory(const Vector3& position, Vector3 velocity, float drag) const {
  const FootballMath::FlightModel m = FootballMath::CurrentModel();
  PathWalker w{*this, position, false, Vector3(0.0f), 0.0f, false, {}, m.step};
  w.hasI = IntersectWithGoalkeeper(w.I, position, velocity);
  if (w.hasI) w.r2 = w.FlatDistSq(w.I);
  Vector3 prev = position;
  for (int step = 1;; ++step) {
    // Drag and gravity change the velocity first and the new velocity moves the ball. With drag
    // 0.2 and a 0.02 s step, 20 m/s along the ground becomes 19.92.
    velocity = velocity * (1.0f - drag * m.step) + m.gravity * m.step;
    Vector3 c = prev + velocity * m.step;
    // A squared speed, so the ball counts as stopped below about 0.16 m/s.
    if (pw::Vec3::SqrMagnitude(velocity) < 0.025f) {
      if (w.hasI && !w.passed) w.out.hitPos = c;
      break;
    }
    if (c.y < Core::BallZeroY) {
      if (std::fabs(velocity.y) < 0.5f) {
        if (w.hasI && !w.passed) w.out.hitPos = prev;
        break;
      }
      // A bounce returns half the vertical speed, 4 m/s down becoming 2 m/s up; below 0.5 m/s the
      // walk has already ended.
      velocity.y *= -0.5f;
      c = FootballMath::PriesecnikY(prev, c, Core::BallZeroY);
    }
    // Tested before the keeper distance, so the step that reaches the line adds no time.
    if (w.CrossesLine(prev, c)) break;
    if (step >= MaxPredictionSteps) break;
    w.TrackKeeperDistance(prev, c);
    prev = c;
  }
  w.out.hitPos.x = ClampHitX(w.out.hitPos.x);
  return w.out;
}

Branka::Prediction Branka::PredictTrajectoryByData(const Vector3& position, const Vector3& velocity, float angle,
                                                   float shotPower, float drag) {
  Ball* ball = Ball::Instance();
  std::shared_ptr<TrajectorySampleData> data = ball ? ball->TrajectoryData() : nullptr;
  if (!data) return PredictTrajectory(position, velocity, drag);
  if (!_trajectoryQuery) _trajectoryQuery = std::make_unique<TrajectoryQuery>();
  TrajectoryQuery& q = *_trajectoryQuery;
  // Samples are keyed in degrees, hence the conversion: 0.35 rad is about 20. Power below 0.1 is
  // read as 0.1.
  data->QueryData(angle * 57.29578f, pw::Mathf::Clamp(shotPower, 0.1f, 1.0f), q);
  // Three samples interpolate to nothing and none fail at once: the simulation serves instead.
  if (q.Size() != 1 && q.Size() != 2 && q.Size() != 4) return PredictTrajectory(position, velocity, drag);

  const float dt = FootballMath::CurrentModel().step;
  PathWalker w{*this, position, false, Vector3(0.0f), 0.0f, false, {}, dt};
  w.hasI = IntersectWithGoalkeeper(w.I, position, velocity);
  if (w.hasI) w.r2 = w.FlatDistSq(w.I);
  // Samples run along +x, so they are turned to the kick's heading: velocity (0, 0, 10) gives -90
  // degrees, which carries +x onto +z.
  const float yaw = std::atan2(-velocity.z, velocity.x) * pw::Mathf::Rad2Deg;
  const pw::Quaternion rot = pw::Quat::AngleAxis(yaw, pw::Vec3::Up);
  float t = 0.0f;
  Vector3 prev = position;
  for (int step = 0; step < MaxPredictionSteps; ++step) {
    t += dt;
    float dist = 0.0f, height = 0.0f;
    // When either curve has no value for this time the walk stops with what was found so far.
    if (!q.QueryX(t, dist) || !q.QueryY(t, height)) break;
    // Recorded heights are absolute, so the start height is taken off before it is added back:
    // from 0.25, a height of 1.5 ends at 1.5.
    Vector3 c = position + rot * Vector3(dist, height - position.y, 0.0f);
    if (w.CrossesLine(prev, c)) break;
    w.TrackKeeperDistance(prev, c);
    prev = c;
  }
  w.out.hitPos.x = ClampHitX(w.out.hitPos.x);
  return w.out;
}
