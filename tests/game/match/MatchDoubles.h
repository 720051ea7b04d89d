/*
 * Supplies simple replacements for the parts a ball or goal test would otherwise need a whole
 * scene for. They do little work of their own: public fields set what the queries answer, and
 * counters or lists keep the calls received for the test to inspect. FakeMatch registers itself as
 * the match controller when it awakes, while MakeBall joins a real Ball to a FakeBody that the
 * test owns.
 */
#pragma once
// Small stand-ins for the scene controllers, teams and the rigid body, for ball and goal tests.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/match/Ball.h"
#include "game/match/BallBody.h"
#include "game/match/BallOwner.h"
#include "game/match/MatchContracts.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/match/PhysicsGravity.h"
#include "game/match/TeamBase.h"
#include "game/players/AbstractController.h"
#include "game/players/IBrankarController.h"

namespace doubles {

// Nothing moves or slows down by itself here. Velocity changes through SetVelocity and AddImpulse
// or by writing the field, and drag, gravity and kinematic are merely stored, so a test has to
// play the part of the physics step.
class FakeBody : public BallBody {
 public:
  pw::Vector3 velocity{0.0f};
  float mass = 1.0f, drag = 0.1f;
  bool kinematic = false, gravity = true, sleeping = false, obtain = true, rayHits = false;
  float bounciness = 0.0f;
  bool maxCombine = false;
  pw::Vector3 Velocity() const override { return velocity; }
  void SetVelocity(const pw::Vector3& v) override { velocity = v; }
  float Mass() const override { return mass; }
  float Drag() const override { return drag; }
  float AngularDrag() const override { return 0.05f; }
  // An impulse changes velocity by its size over the mass: 4 on a mass of 2 adds 2. Kinematic and
  // sleeping bodies are not exempt, and mass must not be zero.
  void AddImpulse(const pw::Vector3& i) override { velocity += i / mass; }
  bool IsKinematic() const override { return kinematic; }
  void SetKinematic(bool on) override { kinematic = on; }
  void SetUseGravity(bool on) override { gravity = on; }
  void SetInterpolate(bool) override {}
  void SetContinuousCollision(bool) override {}
  bool IsSleeping() const override { return sleeping; }
  // Sets the flag and keeps the velocity, so a sleeping fake can still report movement.
  void Sleep() override { sleeping = true; }
  void WakeUp() override { sleeping = false; }
  void SetObtainColliderEnabled(bool on) override { obtain = on; }
  float ObtainRadius() const override { return 0.5f; }
  bool HasPhysicMaterial() const override { return true; }
  void SetBounciness(float b, bool maxC) override {
    bounciness = b;
    maxCombine = maxC;
  }
  // Ignores the origin, distance and mask; rayHits alone decides whether there is ground below.
  bool RaycastDown(const pw::Vector3&, float, uint32_t) const override { return rayHits; }
  // Gravity is not held per body. It goes through the shared physics gravity, so a value set
  // through one fake is seen by the others.
  pw::Vector3 WorldGravity() const override { return CurrentPhysicsGravity(); }
  void SetWorldGravity(const pw::Vector3& g) override { SetPhysicsGravity(g); }
};

class FakeTeam : public TeamBase {
 public:
  bool userControlled = false;
  bool IsPlayerControlled() const override { return userControlled; }
};

// Records targets and focus points but refuses to move: MovePlayerTo returns false and drops the
// callback without calling it, so a test must not wait for an arrival.
class FakeKeeperController : public AbstractController, public IBrankarController {
 public:
  pw::Vector3 basePosition{0.0f};
  struct Focus {
    pw::Vector3 point;
    float time;
    bool isGoal, cezBranu;
  };
  // Kept in call order, so the last entry is the latest focus.
  std::vector<Focus> focus;
  int addTargets = 0, removeTargets = 0;
  FieldObjectType Type() const override { return FieldObjectType::Goalkeeper; }
  BallOwner* GetPlayerComponent() const override { return nullptr; }
  bool MovePlayerTo(const pw::Vector3&, bool, bool, Callback) override { return false; }
  float DefaultY() const override { return 0.355f; }
  pw::Vector3 BasePosition() const override { return basePosition; }
  bool CompleteBlock() const override { return false; }
  void SetCompleteBlock(bool) override {}
  void AddTarget() override { ++addTargets; }
  void RemoveTarget() override { ++removeTargets; }
  void SetFocusPoint(const pw::Vector3& f, float t, bool g, bool c) override { focus.push_back({f, t, g, c}); }
  void GrabBall(float) override {}
  void KickinFromGround() override {}
  void JumpLeft() override {}
  void JumpRight() override {}
};

class Footballer : public BallOwner {
 public:
  int id = 0;
  int ID() const override { return id; }
};

// Goals, touches behind the goal, balls out and stops are recorded without changing the state or
// the playing flag. A test that needs the match to react must set those fields itself.
class FakeMatch : public pw::Component, public IMatchController {
 public:
  GameState state = GameState::Match;
  bool playing = true, locked = false, shootout = false, finish = false, bouncy = false;
  TeamBase* home = nullptr;
  TeamBase* away = nullptr;
  struct GoalCall {
    TeamBase* scoring;
    bool own;
  };
  std::vector<GoalCall> goals;
  std::vector<BallOwner*> behindGoalTouchers;
  int auts = 0, stops = 0;
  Stadium* stadium = nullptr;

  // Registration follows the component's life, so the match can be found from Awake until
  // OnDestroy.
  void Awake() override { Register(this, this); }
  void OnDestroy() override { Unregister(this); }
  GameState State() const override { return state; }
  bool IsPlaying() const override { return playing; }
  bool BallIsLocked() const override { return locked; }
  bool IsPenaltyShootout() const override { return shootout; }
  bool GameShouldFinish() const override { return finish; }
  // Whatever is not the home team, an unrelated team included, gets home as its opponent.
  TeamBase* OtherTeam(TeamBase* t) const override { return TeamBase::Same(t, home) ? away : home; }
  TeamBase* TeamDefending(FieldSide s) const override {
    // Home is asked first, so it wins if both teams have the same field side. With no team set for
    // a side the answer is null.
    if (home && home->FieldSide() == s) return home;
    if (away && away->FieldSide() == s) return away;
    return nullptr;
  }
  void Goal(TeamBase* scoring, bool own) override { goals.push_back({scoring, own}); }
  void BehindGoal(::BehindGoal*, BallOwner* toucher) override { behindGoalTouchers.push_back(toucher); }
  void Aut() override { ++auts; }
  void BallStopped() override { ++stops; }
  void SetupStadion(Stadium* s) override { stadium = s; }
  bool IsBouncyBallMode() const override { return bouncy; }
};

// A ball object as the ball template builds it, over a fake body.
inline Ball* MakeBall(FakeBody& body) {
  auto* go = pw::GameObject::Create("Ball");
  // The object stays inactive while its parts are added and the body is handed over, so activation
  // finds a ball that already has its body.
  go->SetActive(false);
  go->AddComponent<PhysicsBallMovement>();
  Ball* b = go->AddComponent<Ball>();
  b->body = {&body, go};  // the fake outlives the ball object
  go->SetActive(true);
  return b;
}

}  // namespace doubles
