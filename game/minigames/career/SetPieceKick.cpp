/*
 * Runs one set-piece attempt after another for the mini-game that owns it. Init prepares the
 * kicker, teams, camera and arrow once and remembers the ball marker's spot. BeginAttempt then
 * lays out a kick around that marker, Play opens it, Next makes the single switch out of the kick,
 * and Report closes it with a result. The flag block is shared by Play, Report, Block and
 * BallStoppedInPlay, so an attempt that has been closed gives no second result until Play clears
 * it.
 */
#include "game/minigames/career/SetPieceKick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Team.h"
#include "game/players/AbstractController.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PowerBooster.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/TackleIndicators.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

// Null until Init has made a kicker, and for games that call Bind alone, so callers test the
// result.
SoccerPlayer* SetPieceKick::Kicker() const { return _kicker.empty() ? nullptr : _kicker[0].Get(); }

void SetPieceKick::Bind(PratciseGame* game) {
  _pratcise = game;
  // A ball that is already bound is kept on later calls. Ball::Instance() is the fallback for a
  // missing game as well as for a game without a ball.
  if (!_b) _b = game && game->ball.Get() ? game->ball.Get() : Ball::Instance();
}

void SetPieceKick::Init(PratciseGame* game) {
  // Bind comes before the null test, so the ball is bound even when there is no game.
  Bind(game);
  if (!game) return;
  if (::PowerBooster* bar = game->powerBooster.Get()) bar->SetMode(options.bar, GameState::Unknown);
  Team* team = attackingTeam.Get();
  if (team) {
    if (options.goalkeeperKicker) {
      if (game->goalieTemplate)
        if (SoccerPlayer* p = game->goalieTemplate.create(&team->transform())) {
          p->SetupDataPratcise(team, 1);
          game->SetPlayerTexture(p, true);
          _kicker.emplace_back(p);
        }
    } else {
      _kicker = Steps::MakeFootballers(game, team, 1, true);
    }
    // The kicker becomes the team's whole player list. With no goalie template the list is empty,
    // and Kicker() then returns null.
    team->players = _kicker;
  }
  if (PlayerInputManager* c = game->gameControls.Get()) c->SetTeams(attackingTeam.Get(), defendingTeam.Get());
  _camera = Steps::SetupCamera(Core::CameraModeDefault, nullptr);
  if (PenaltyArrow* a = game->shootingArrow.Get()) {
    a->ResetConstraints();
    a->Show(true, options.aimLine);
    a->SetScale(2.0f);
  }
  // Read once, before any attempt moves the marker. BeginAttempt adds its offset to this fixed
  // spot, so offsets don't add up: an offset of 3 used twice gives 3 both times, not 6.
  if (ballPosition) defaultPos = ballPosition->transform().position();
}

void SetPieceKick::EnterKickMode() {
  // Arms Next for one switch. This happens even without a game.
  _canSwitch = true;
  PratciseGame* game = _pratcise.Get();
  if (!game) return;
  game->SetMode(PratciseGameMode::FreeKick);
  if (PlayerInputManager* c = game->gameControls.Get()) {
    c->SwitchByState(GameState::FreeKick, false);
    c->SetupControls(false, true, false, false, false, true);
  }
  game->SwitchControlledPlayer(Kicker(), true, false);
}

void SetPieceKick::BeginAttempt(const pw::Vector3& offset) {
  EnterKickMode();
  // The marker moves first because the arrow, the ball and, through its child markers, the camera
  // and the kicker take their places from it. Any of them set earlier would keep the last
  // attempt's spot.
  if (ballPosition) ballPosition->transform().SetPosition(defaultPos + offset);
  UpdateShootingArrow();
  UpdateCamera();
  ResetBall();
  RestartPlayerPositions();
  if (PenaltyArrow* a = _pratcise ? _pratcise->shootingArrow.Get() : nullptr) a->Show(true, options.aimLine);
}

void SetPieceKick::UpdateShootingArrow() {
  PratciseGame* game = _pratcise.Get();
  if (!game || !ballPosition) return;
  if (PenaltyArrow* a = game->shootingArrow.Get()) a->Setup(ballPosition->transform().position(), options.arrowYaw);
  // Called after Setup, so an attempt starts from zero turn and the options' elevation, whatever
  // the stick did in the last one.
  game->SetShootingArrow(0.0f, options.elevation);
}

void SetPieceKick::UpdateCamera() {
  if (!_camera) return;
  _camera->SwitchCameraMode(options.camera);
  // Only the marker's yaw is passed on; its pitch and roll are ignored.
  if (cameraPosition)
    _camera->SetPositionAndRotation(cameraPosition->transform().position(),
                                    cameraPosition->transform().eulerAngles().y);
}

void SetPieceKick::ResetBall(const pw::Vector3& at) { Steps::PlaceBall(_b.Get(), at); }

void SetPieceKick::ResetBall() {
  if (ballPosition) ResetBall(ballPosition->transform().position());
}

void SetPieceKick::RestartPlayerPositions() {
  if (playerPosition) {
    // The marker's local pose is written again at each attempt, so a marker that was moved
    // meanwhile returns to its place relative to its parent.
    playerPosition->transform().SetLocalPosition(KickerOffset);
    playerPosition->transform().SetLocalEulerAngles({0.0f, KickerYaw, 0.0f});
  }
  SoccerPlayer* p = Kicker();
  if (!p) return;
  // The kicker is stopped before he is placed, so that a run or animation from the last kick
  // doesn't go on from the new spot.
  switch (options.stop) {
    case SetPieceOptions::KickerStop::CutAnimations:
      if (AbstractController* c = p->Controller()) c->ForceStopAnimations();
      break;
    case SetPieceOptions::KickerStop::StopForced: p->StopAll(true); break;
    case SetPieceOptions::KickerStop::StopNotForced: p->StopAll(false); break;
  }
  if (options.arrowOffAfterStop)
    if (AbstractController* c = p->Controller()) c->EnableArrow(false);
  if (options.ringsOffAfterStop)
    if (AbstractController* c = p->Controller())
      if (TackleIndicators* t = c->Indicators()) t->Hide();
  if (playerPosition) {
    p->SetPosition(playerPosition->transform().position(), true);
    p->SetAngle(playerPosition->transform().eulerAngles().y);
  }
}

void SetPieceKick::Play() {
  PratciseGame* game = _pratcise.Get();
  if (game)
    if (PratciseBubble* b = game->bubble.Get(); b && !b->IsHidden()) b->Hide();
  Steps::InputOn(game, false);
  block = false;
}

bool SetPieceKick::Report(bool success, float reward, bool checkpoint) {
  if (block) return false;
  PratciseGame* game = _pratcise.Get();
  // A checkpoint success returns before InputOff and Block, so the same shot can still report a
  // final result. A failure with the checkpoint flag set takes the full path below and closes the
  // attempt.
  if (success && checkpoint) {
    if (game) game->PratciseSuccess(reward, true, false);
    return true;
  }
  Steps::InputOff(game, false);
  if (game) {
    if (success) game->PratciseSuccess(reward, checkpoint, false);
    else game->PratciseFailed(reward, checkpoint, false);
  }
  Block();
  return true;
}

void SetPieceKick::Block() {
  // Raised before the option is tested, so the attempt is closed even when the team is left
  // running.
  block = true;
  if (!options.stopTeamOnBlock) return;
  if (Team* t = attackingTeam.Get()) t->StopAllPlayers(false, true);
}

bool SetPieceKick::Next() {
  // Calls after the first do nothing until EnterKickMode arms the switch again, so this may be
  // polled each frame.
  if (!_canSwitch) return false;
  PratciseGame* game = _pratcise.Get();
  if (options.after == SetPieceOptions::AfterKick::StayInKickMode) {
    // The mode stays as it is and only shooting is withdrawn. The other AfterKick values share the
    // branch below.
    if (game && game->CanShoot()) game->SetCanShoot(false);
  } else if (game && game->Mode() == PratciseGameMode::FreeKick) {
    game->SetMode(PratciseGameMode::Normal);
    if (PlayerInputManager* c = game->gameControls.Get()) {
      c->SwitchByState(GameState::Match, false);
      c->SetupControls(false, false, false, false, false, true);
    }
    if (_camera) {
      _camera->SwitchCameraMode(Core::CameraModeDefault);
      _camera->ForceUpdate();
    }
  }
  // The switch is used up even if the mode was not FreeKick. The two fields after it restart the
  // stopped-ball test for this kick.
  _canSwitch = false;
  _movedSinceKick = false;
  _stillSinceKick = 0.0f;
  return true;
}

bool SetPieceKick::BallStoppedInPlay() {
  const PratciseGame* game = _pratcise.Get();
  const Ball* b = _b.Get();
  if (block || !game || game->Mode() != PratciseGameMode::Normal || !b) return false;
  if (b->IsMoving()) {
    _movedSinceKick = true;
    return false;
  }
  if (_movedSinceKick) return true;
  // Time is added per call, so call this once a frame. With frames of 0.25 s and a ball that never
  // moves, the sum reaches 1.0 on the fourth call, which returns true.
  _stillSinceKick += pw::Time::deltaTime();
  return _stillSinceKick >= 1.0f;
}
