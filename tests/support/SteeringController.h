#pragma once
// A stand-in footballer controller for journeys through real scenes until the animated ones are
// installed: it steers at a fixed speed towards a point or along a stick direction, faces where it
// goes, picks up a free ball within reach, carries it at the feet and finishes every action on
// the next frame, as an animation event would.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/match/Ball.h"
#include "game/players/AbstractController.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/SoccerPlayer.h"

namespace pwtest {

class SteeringController : public AbstractController {
 public:
  explicit SteeringController(FieldObjectType t) : type_(t) {}
  float speed = 6.0f;
  // Settable states for rules that ask for them, and every stop asked of the controller.
  bool forceMoving = false, sprinting = false, trick = false;
  struct StopCall {
    float time;
    bool force;
  };
  std::vector<StopCall> stops;
  bool IsSprinting() const override { return sprinting; }
  // Sprint orders given to the controller (the flag above stays as the test sets it).
  std::vector<bool> sprintOrders;
  void UpdateSprint(bool on) override { sprintOrders.push_back(on); }
  bool IsSpecialMove() const override { return trick; }
  void StopCharacterAfter(float time, bool force) override {
    stops.push_back({time, force});
    StopCharacter(false, force);
  }

  FieldObjectType Type() const override { return type_; }
  BallOwner* GetPlayerComponent() const override { return GetComponent<SoccerPlayer>(); }
  SoccerPlayer* Player() const { return GetComponent<SoccerPlayer>(); }
  float DefaultY() const override { return 0.0f; }
  bool CanPass() const override { return Player() && !Player()->IsLocked(); }
  bool CanShoot() const override { return CanPass(); }
  bool CanTackle() const override { return CanPass(); }
  bool CanSpecialMove() const override { return CanPass(); }
  bool CanBeTackled() const override { return Player() && Player()->CanBeTackled(); }
  bool IsMoving() const override { return forceMoving || hasTarget_ || moveDir_ != pw::Vector3(0.0f); }
  bool MovePlayerTo(const pw::Vector3& dest, bool, bool isDirection, Callback) override {
    if (isDirection) {
      moveDir_ = -pw::Vec3::Normalized(pw::Vector3(dest.x, 0.0f, dest.z));
      dirFrames_ = 2;
      hasTarget_ = false;
    } else {
      target_ = pw::Vector3(dest.x, 0.0f, dest.z);
      hasTarget_ = true;
    }
    return true;
  }
  bool InputMovePlayerTo(const pw::Vector3& d, bool s, bool dir, Callback c) override {
    return !lockedOnBall_ && MovePlayerTo(d, s, dir, std::move(c));
  }
  bool StopCharacter(bool, bool) override {
    hasTarget_ = false;
    moveDir_ = pw::Vector3(0.0f);
    if (SoccerPlayer* p = Player()) p->FinishMoving();
    return true;
  }
  void LockOnBall(bool b) override { lockedOnBall_ = b; }
  void PassAnim(const pw::Vector3&, float) override { pending_ = Pending::Pass; }
  void ShootAnim(const pw::Vector3&) override { pending_ = Pending::Shot; }
  void PenaltyAnim() override { pending_ = Pending::Shot; }
  void ThrowAnim(const pw::Vector3&, bool) override { pending_ = Pending::Throw; }
  void TackleAnim(bool slide) override { pending_ = slide ? Pending::Slide : Pending::Tackle; }
  bool SpecialMoveAnim() override {
    pending_ = Pending::Trick;
    return true;
  }
  void ChangeBallAnchor(bool) override {
    SoccerPlayer* p = Player();
    auto* rig = GetComponent<FootballerRig>();
    if (p && p->Ball() && rig && rig->ballAnchor) p->Ball()->SetParent(&rig->ballAnchor->transform());
  }

  void Update() override {
    SoccerPlayer* p = Player();
    ::Ball* b = ::Ball::Instance();
    if (!p) return;
    Finish(p);
    const float dt = pw::Time::deltaTime();
    pw::Vector3 pos = transform().position();
    if (lockedOnBall_ && b) {
      if (b->HasOwner()) lockedOnBall_ = false;
      else target_ = pw::Vector3(b->Position().x, 0.0f, b->Position().z), hasTarget_ = true;
    }
    pw::Vector3 step(0.0f);
    if (hasTarget_) {
      pw::Vector3 d = target_ - pos;
      d.y = 0.0f;
      if (pw::Vec3::Magnitude(d) < 0.3f) {
        hasTarget_ = false;
        p->FinishMoving();
      } else {
        step = pw::Vec3::Normalized(d) * std::min(speed * dt, pw::Vec3::Magnitude(d));
      }
    } else if (moveDir_ != pw::Vector3(0.0f)) {
      step = moveDir_ * speed * dt;
      if (--dirFrames_ <= 0) moveDir_ = pw::Vector3(0.0f);  // a stick order lasts while it is repeated
    }
    if (step != pw::Vector3(0.0f) && !p->IsLocked()) {
      transform().SetPosition(pos + step);
      transform().SetRotation(pw::Quat::LookRotation(pw::Vec3::Normalized(step)));
    }
    // A free ball within reach is his.
    if (b && !b->HasOwner() && !p->IsLocked() && b->CanCatch(p) &&
        pw::Vec3::Magnitude(pw::Vector3(b->Position().x - pos.x, 0.0f, b->Position().z - pos.z)) < 1.0f) {
      lockedOnBall_ = false;
      b->Stop();
      p->GiveBall(b);
    }
  }

  // Installs this controller on every footballer the templates make until reset.
  static void Install() {
    SetControllerInstaller([](pw::GameObject* go, FieldObjectType t) { go->AddComponent<SteeringController>(t); });
  }

 private:
  enum class Pending { None, Pass, Shot, Throw, Tackle, Slide, Trick };
  void Finish(SoccerPlayer* p) {
    Pending what = pending_;
    pending_ = Pending::None;
    switch (what) {
      case Pending::Pass: p->FinishPassing(); break;
      case Pending::Shot: p->FinishShooting(); break;
      case Pending::Throw: p->FinishThrowing(); break;
      case Pending::Tackle: p->FinishTackling(false); break;
      case Pending::Slide: p->FinishTackling(true); break;
      case Pending::Trick: p->Lock(false); break;
      case Pending::None: break;
    }
  }
  FieldObjectType type_;
  pw::Vector3 target_{0.0f}, moveDir_{0.0f};
  bool hasTarget_ = false, lockedOnBall_ = false;
  int dirFrames_ = 0;
  Pending pending_ = Pending::None;
};

}  // namespace pwtest
