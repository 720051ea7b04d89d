#pragma once
// What the ball, the goals and the stadium call on the scene controllers and the statistics.
// The match controller, the practice controller and the match statistics implement these and
// register themselves for the lifetime of their object.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/match/MatchEnums.h"

class BallOwner;
class BehindGoal;
class Stadium;
class TeamBase;

namespace detail {
// A registered implementation that reads as absent once its object is destroyed.
template <class I>
class RegisteredContract {
 public:
  static I* Current() { return life_.Get() ? impl_ : nullptr; }
  static void Register(I* impl, pw::Object* lifetime) {
    impl_ = impl;
    life_ = pw::Ref<pw::Object>(lifetime);
  }
  static void Unregister(I* impl) {
    if (impl_ == impl) {
      impl_ = nullptr;
      life_ = nullptr;
    }
  }

 private:
  static inline I* impl_ = nullptr;
  static inline pw::Ref<pw::Object> life_;
};
}  // namespace detail

// The match controller (Game).
class IMatchController : public detail::RegisteredContract<IMatchController> {
 public:
  virtual ~IMatchController() = default;
  virtual GameState State() const = 0;
  virtual bool IsPlaying() const = 0;
  virtual bool BallIsLocked() const = 0;
  virtual bool IsPenaltyShootout() const = 0;
  virtual bool GameShouldFinish() const = 0;
  virtual TeamBase* OtherTeam(TeamBase* t) const = 0;
  // The team whose goal stands in that half.
  virtual TeamBase* TeamDefending(FieldSide s) const = 0;
  virtual void Goal(TeamBase* scoringTeam, bool ownGoal) = 0;
  virtual void BehindGoal(::BehindGoal* spot, BallOwner* lastToucher) = 0;
  virtual void Aut() = 0;
  virtual void BallStopped() = 0;
  virtual void SetupStadion(Stadium* s) = 0;
  // The rule variant of the match; the ball's material follows the bouncy-ball mode.
  virtual bool IsBouncyBallMode() const { return false; }
  // The camera's animated flights report their end.
  virtual void KickoffCameraFinished() {}
  virtual void MatchPreviewFinished(bool /*tapped*/) {}
};

// The practice controller (PratciseGame).
class IPracticeController : public detail::RegisteredContract<IPracticeController> {
 public:
  virtual ~IPracticeController() = default;
  virtual PratciseGameMode Mode() const = 0;
  virtual bool CanAcceptBall() const = 0;
  virtual void UpdateBallFlags(bool goal, bool behindGoal, bool aut) = 0;
  virtual void SetupStadion(Stadium*) {}
};

// The match statistics (GameStats).
class IMatchStats : public detail::RegisteredContract<IMatchStats> {
 public:
  virtual ~IMatchStats() = default;
  virtual void PassStart(TeamSide side) = 0;
  virtual void ShotStart(TeamSide side) = 0;
  virtual void ShotOnTarget(TeamSide side) = 0;
  virtual void ShotOffTarget(TeamSide side) = 0;
  virtual void UpdatePosession(BallOwner* owner) = 0;
};
