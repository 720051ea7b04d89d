#pragma once
// What the ball, the goals and the stadium call on the scene controllers and the statistics.
// The match controller, the practice controller and the match statistics implement these and
// register themselves for the lifetime of their object.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/match/MatchEnums.h"
#include "game/services/SoundSetting.h"

namespace pw {
class Camera;
}
class AI;
class BallOwner;
class BehindGoal;
class GameSettings;
class PenaltyArrow;
class PlayerNameRender;
class PowerBooster;
class RegionFactory;
class SoccerPlayer;
class Stadium;
class TackleLine;
class TeamBase;
class TeamPlayerDefinition;

namespace detail {
// A registered implementation that reads as absent once its object is destroyed; kept by the
// running Engine, so nothing of one run answers in the next.
template <class I>
class RegisteredContract {
 public:
  static I* Current() {
    if (!pw::Engine::HasCurrent()) return nullptr;
    const Slot* s = pw::Engine::Current().FindState<Slot>();
    return s ? s->current.Get() : nullptr;
  }
  static void Register(I* impl, pw::Object* lifetime) {
    pw::Engine::Current().State<Slot>().current = pw::InterfaceRef<I>(impl, lifetime);
  }
  static void Unregister(I* impl) {
    if (Current() == impl) pw::Engine::Current().State<Slot>().current = nullptr;
  }

 private:
  struct Slot {
    pw::InterfaceRef<I> current;
  };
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
  // The full-screen wipe reports the moment it covers the screen and its end.
  virtual void TransitionPeaked() {}
  virtual void TransitionEnded() {}
  // The result window's close: after half time the second half, after a level full time that
  // needs a winner the shoot-out (leaving a finished match is GameBase::QuitClicked(true)).
  virtual void NextHalf() {}
  virtual void PenaltyShootout() {}
  // The user's sound setting and its changes (the crowd follows them).
  virtual bool Sounds() const { return true; }
  // Team creation: each squad member as he is made, then the whole team.
  virtual void SetupPlayer(BallOwner* /*player*/, int /*teamId*/, const TeamPlayerDefinition* /*row*/) {}
  virtual void CreatingPlayersFinished(TeamBase* /*team*/) {}
  // Prints names and numbers on the shirts; nullptr leaves them plain.
  virtual ::PlayerNameRender* PlayerNameRender() const { return nullptr; }
  // The match's scene camera (billboards turn to it).
  virtual pw::Camera* Camera() const { return nullptr; }
  static pw::Event<bool>& SoundSettingToggled() { return SoundSetting::SoundSettingToggled(); }

  // What the footballers, their markers and the user's controls ask of the match. The defaults
  // answer as a match without that service would.
  // Raised with the newly controlled footballer whenever user control changes hands.
  static pw::Event<BallOwner*>& PlayerSwitched() {
    static pw::Event<BallOwner*> event;
    return event;
  }
  // The user may control a footballer now.
  virtual bool PlayerCanControl() const { return true; }
  // Input stays off until the kick-off pass has gone.
  virtual bool LockedByKickoff() const { return false; }
  // The pitch's region grid, registered by the grid itself (SetupHrisko only stores it).
  virtual ::RegionFactory* RegionFactory() const { return nullptr; }
  virtual void SetupHrisko(::RegionFactory* /*f*/) {}
  // The team AI's tuning object, its developer stop after a selected footballer's turn, and the
  // pause (turns wait while paused).
  virtual ::AI* AI() const { return nullptr; }
  virtual bool PauseOnAIUpdate() const { return false; }
  virtual bool IsPaused() const { return false; }
  // Animation speed handed to every controller, and the movement speed factor.
  virtual float BaseAnimSpeed() const { return 1.0f; }
  virtual float BaseSpeed() const { return 1.0f; }
  // Play has started (the first kick-off was taken) and the match has not ended.
  virtual bool GameIsRunning() const { return true; }
  // The match rules; nullptr means everything is allowed.
  virtual ::GameSettings* GameSettings() const { return nullptr; }
  virtual ::TackleLine* TackleLine() const { return nullptr; }
  virtual ::PowerBooster* PowerBooster() const { return nullptr; }
  // Only for a footballer of the user's team while the user may control; otherwise the selector
  // loses its anchor. Raises PlayerSwitched.
  virtual void SwitchControlledPlayer(SoccerPlayer* /*p*/, bool /*ignoreTimer*/ = false, bool /*force*/ = false) {}
  virtual SoccerPlayer* ControlledPlayer() const { return nullptr; }
  virtual void SetGoalKeeperHasBall() {}
  // Set pieces.
  virtual bool CanShootPenalty() const { return false; }
  virtual bool CanShootCorner() const { return false; }
  virtual bool CanShootFreeKick() const { return false; }
  virtual bool IsStandardTaker(const BallOwner* /*p*/) const { return false; }
  virtual void PenaltyShotStart(bool /*attacking*/) {}
  virtual void CornerKickStart() {}
  // The user's aim: horizontal and vertical angles in degrees (z 0).
  virtual pw::Vector3 ShootingAngle() const { return pw::Vector3(0.0f); }
  virtual void UpdateShootingArrow(float /*x*/, float /*y*/) {}
  virtual FieldSide StandardSide() const { return FieldSide::Left; }
  virtual StadiumCornerSide CornerSide() const { return StadiumCornerSide::Bottom; }
  // Statistics and achievements.
  virtual void StatUpdated(TeamSide /*side*/, GameStatType /*type*/, bool /*complete*/) {}
  virtual void StatUpdatedF(GameStatType /*type*/, float /*value*/) {}
};

// The practice controller (PratciseGame).
class IPracticeController : public detail::RegisteredContract<IPracticeController> {
 public:
  virtual ~IPracticeController() = default;
  virtual PratciseGameMode Mode() const = 0;
  virtual bool CanAcceptBall() const = 0;
  virtual void UpdateBallFlags(bool goal, bool behindGoal, bool aut) = 0;
  virtual void SetupStadion(Stadium*) {}

  // The practice host as footballers and controls see it.
  // The running attempt allows the kick.
  virtual bool CanShoot() const { return true; }
  // The level is over, and the running attempt is already decided (won or lost).
  virtual bool PratciseIsOver() const { return false; }
  virtual bool IsSuccessOrFail() const { return false; }
  // A set-piece kick has left; the mini-game moves to its next stage.
  virtual void NextStage() {}
  // The user's aim: horizontal and vertical angles in degrees (z 0).
  virtual pw::Vector3 ShootingAngle() const { return pw::Vector3(0.0f); }
  virtual void UpdateShootingArrow(float /*x*/, float /*y*/) {}
  virtual PenaltyArrow* ShootingArrow() const { return nullptr; }
  virtual void SwitchControlledPlayer(SoccerPlayer* /*p*/, bool /*ignoreTimer*/ = false, bool /*force*/ = false) {}
  virtual SoccerPlayer* ControlledPlayer() const { return nullptr; }
  virtual ::TackleLine* TackleLine() const { return nullptr; }
  virtual ::PowerBooster* PowerBooster() const { return nullptr; }
  // The running mini-game is a corner kick, and which end and corner it uses.
  virtual bool IsCornerPratcise() const { return false; }
  virtual FieldSide CornerSide() const { return FieldSide::Left; }
  virtual StadiumCornerSide CornerSubSide() const { return StadiumCornerSide::Bottom; }
  // The speech bubble's text when a mini-game gives none; empty shows no bubble.
  virtual std::string HintBubbleDefaultText() const { return std::string(); }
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
