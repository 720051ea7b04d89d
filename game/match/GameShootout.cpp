// The match controller's penalty shoot-out: best of five with an early decision, then sudden
// death. Team A kicks first in every round; the ends alternate from kick to kick.
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Game.h"
#include "game/match/GameInfo.h"
#include "game/match/GameScore.h"
#include "game/match/GameTime.h"
#include "game/match/Stadium.h"
#include "game/players/AbstractController.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PowerBooster.h"
#include "game/players/SoccerPlayer.h"
#include "game/services/AudioManager.h"

using pw::Vector3;

// Decides from the goals and the round, counted from 1, and touches no match state. With the round
// complete both teams have kicked equally often; otherwise team A is one kick ahead.
Game::ShootoutStep Game::DecideShootout(int home, int away, int round, bool roundComplete) {
  const int d = std::abs(home - away);
  if (roundComplete) {
    // From round 5 on, any lead after equal kicks wins.
    if (round > 4 && home != away) return ShootoutStep::End;
    // One kick each is left after round 4, so a lead of two cannot be made up, while 3-2 goes on.
    // After round 3 two kicks each are left, which is why the next test asks for three.
    if (round == 4) return d >= 2 ? ShootoutStep::End : ShootoutStep::NextRound;
    if (round == 3 && d >= 3) return ShootoutStep::End;
    // A tie after round 5, 10 and so on empties the icon rows before the next round.
    return round % 5 == 0 ? ShootoutStep::ClearAndNextRound : ShootoutStep::NextRound;
  }
  // Only team A has kicked in this round: can team B still catch up?
  if (round <= 5 && (home - away > 6 - round || away - home >= 6 - round)) return ShootoutStep::End;
  // Before round 6 the test above compares leads with kicks left. In round 4 at 3-0 team B has two
  // kicks left and is beaten; at 0-2 team A has one left and is beaten. From round 6 on team A's
  // kick never decides alone, so team B can reply.
  return ShootoutStep::Continue;
}

// Resets the counters before the state changes, since the first kick is built on them. The state
// is seen from the user's side: attacking when team A, which kicks first, is player controlled,
// otherwise defending.
void Game::PenaltyShootout() {
  _isPenaltyShootout = true;
  LoadShootoutAchievements();
  _wasFirstShootoutTransition = false;
  _currentPenaltyAttempt = 1;
  _homeKicks = _awayKicks = 0;
  _penaltyKicked = false;
  if (!_isPratciseShootout) ScreenHideResult();
  Team* a = teamA.Get();
  SwitchState(a && a->IsPlayerControlled() ? GameState::PenaltyAttacking : GameState::PenaltyDefending);
}

void Game::PenaltyStateEntry() {
  if (::PowerBooster* p = powerBooster.Get()) p->SetMode(PratciseGameMode::Unknown, GameState::PenaltyAttacking);
  // Both teams forget their earlier shooters before the first taker is picked below.
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (t) t->ResetPenaltyShooters();
  GameScore* s = uiGameScore.Get();
  if (!_isPratciseShootout) {
    // Must come before ResetScore: from then on the bar counts shoot-out goals, and the result
    // window still needs the match score.
    originalMatchResult.set = true;
    originalMatchResult.homeGoals = s ? s->HomeScore() : 0;
    originalMatchResult.awayGoals = s ? s->AwayScore() : 0;
  }
  if (s) s->ResetScore();
  if (GameTime* t = uiGameTime.Get()) t->Show(false);
  _standardTaker = pw::Ref<SoccerPlayer>(teamA ? teamA->GetPenaltyShooter() : nullptr);
  _standardSide = FieldSide::Left;
  if (PlayerInputManager* pad = ovladanie.Get()) pad->LockJoystick(true);
  if (_isPratciseShootout) {
    // A practice shoot-out opens without a wipe, so the peak is marked by hand. The next
    // PenaltyStep sets up the kick, and the steps after it wait for the tap that closes the
    // bubble.
    _waitForTransitionPeak = _transitionPeaked = true;
    if (IMatchBubble* b = pratciseBubble.Get()) {
      b->Show();
      _isWaitingForTap = true;
    }
    return;
  }
  StartTransition();
}

// Handles one pending matter per call, the first that applies, and mostly returns after it, so the
// order of the tests is their priority. The timers add one frame's time per call, so it has to run
// once a frame.
void Game::PenaltyStep() {
  Ball* ball = TheBall();
  // Nothing else proceeds until a goalkeeper owns the ball and his controller is ready. Outside a
  // shoot-out this ends the set piece and returns to normal play.
  if (_waitForGoalkeeper) {
    auto* keeper = ball ? dynamic_cast<SoccerPlayer*>(ball->Owner()) : nullptr;
    if (keeper && keeper->Type() == FieldObjectType::Goalkeeper && keeper->Controller() &&
        keeper->Controller()->IsReady()) {
      _waitForGoalkeeper = false;
      if (_isPenaltyShootout) ShootoutNext();
      else StopStandard(GameState::Match);
    }
    return;
  }
  if (_isGoal && _isWaitingForTap) {
    // The tap counts only once the banner is no longer showing, and not during a pause.
    if (TapThisFrame() && !IsPaused() && !ScreenBannerShowing()) {
      _isWaitingForTap = false;
      _bannerWaitsForTap = false;
      ScreenHideBanner();
      ShootoutNext();
    }
    return;
  }
  if (_transitionPeaked) {
    SetupPenaltyKick();
    return;
  }
  if (_isPratciseShootout && _isWaitingForTap) {
    IMatchBubble* b = pratciseBubble.Get();
    if (b && b->IsShown() && pw::Input::touchBegan()) {
      b->Hide();
      _isWaitingForTap = false;
    }
    return;
  }
  if (_isPenaltyShootout && _penaltyKicked && !_isGoal) {
    // A kick that neither scores, nor is held, nor comes to rest in time counts as missed.
    _penaltyFlight += pw::Time::deltaTime();
    if (_penaltyFlight >= PenaltyFlightLimit) ShootoutNext();
    return;
  }
  if (_waitingForAI) {
    _aiPenaltyTimer += pw::Time::deltaTime();
    // The computer's taker waits this long before shooting; the flag is cleared first so that he
    // shoots once.
    if (_aiPenaltyTimer >= Core::AIPenaltyTimeout) {
      _waitingForAI = false;
      if (SoccerPlayer* taker = _standardTaker.Get()) taker->ShootBall();
    }
  }
}

// Runs at the wipe's peak, so players, ball and camera jump to their places while the view is
// covered.
void Game::SetupPenaltyKick() {
  StopGoalkeepers(true);
  StopBothTeams(true, false);
  if (CameraFollowTarget* cam = cameraFollow.Get()) {
    cam->BlurEffect(true);
    cam->SwitchCameraMode(_standardSide == FieldSide::Left ? Core::CameraModePenaltyHome : Core::CameraModePenaltyAway);
    cam->ForceUpdate();
  }
  // Screen changes needed once per shoot-out; PenaltyShootout clears the flag again.
  if (!_wasFirstShootoutTransition) {
    ShowObject(horneUi.Get(), true);
    if (IMatchAchievementPopup* p = achievementPopup.Get()) p->PlaceBelowTopBar(true);
    ScreenSetupPenaltyTally(true);
    _wasFirstShootoutTransition = true;
  }
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (t) t->PenaltyPosition(_standardSide, true);
  SetupPenalty(_standardTaker.Get(), _standardSide);
  // Without this PenaltyStep would set up the same kick again on its next call.
  _transitionPeaked = false;
  _goalkeeperHasBall = false;
  if (_isPratciseShootout) {
    _waitForTransitionPeak = false;
    TransitionEnded();
  }
}

// Places ball and taker for one kick and hands the user either the taker or the opposing
// goalkeeper. Without a taker or a ball it changes nothing.
void Game::SetupPenalty(SoccerPlayer* p, FieldSide s) {
  Ball* b = TheBall();
  Stadium* st = _stadium.Get();
  if (!p || !b) return;
  // The ball lies free on the spot; the taker owns it without carrying it.
  if (BallOwner* o = b->Owner()) o->GiveBall(nullptr);
  b->Stop();
  b->SetParent(nullptr);
  // Without a penalty point the ball stays where it is.
  const Vector3 spot = st && st->BallPenaltyPoint(s) ? st->BallPenaltyPoint(s)->transform().position() : b->Position();
  b->SetPosition(spot, true);
  AbstractController* c = p->Controller();
  if (pw::GameObject* tp = st ? st->PlayerPenaltyPoint(s).Get() : nullptr) {
    const Vector3 pos = tp->transform().position();
    // The height comes from the controller's default, not from the marker, whose own height is
    // ignored.
    p->SetPosition(Vector3(pos.x, c ? c->DefaultY() : 0.0f, pos.z), false);
    if (c) c->SetRotation(tp->transform().eulerAngles().y);
  }
  b->UpdateOwnership(p, true);
  PlayerInputManager* pad = ovladanie.Get();
  if (pad) {
    pad->Show();
    pad->SwitchByState(_gameState);
  }
  Team* t = TeamOf(p);
  // A user who kicks gets the aiming controls, arrow and shooting angle; otherwise the user takes
  // over the goalkeeper facing the kick.
  if (t && t->IsPlayerControlled()) {
    if (pad) pad->SetupControls(false, true, false, false, false, true);
    SwitchControlledPlayer(p, true, false);
    if (PenaltyArrow* arrow = penaltyArrow.Get()) {
      arrow->Show();
      arrow->Setup(spot, s == FieldSide::Left ? 180.0f : 0.0f);
    }
    SetShootingAngle(0.0f, 25.0f);
  } else {
    if (pad) pad->SetupControls(false, false, false, true, true, true);
    if (auto* other = dynamic_cast<Team*>(OtherTeam(t))) SwitchControlledPlayer(other->Brankar(), true, false);
  }
  if (SoccerPlayer* cp = ControlledPlayer())
    if (AbstractController* cc = cp->Controller()) cc->EnableArrow(false);
  // Light and arrow turn opposite ways: at the left end the arrow has 180 degrees and the light 0.
  if (st) st->SetLightRotation(s == FieldSide::Right ? 180.0f : 0.0f);
}

// Starts the flight clock that PenaltyStep runs against PenaltyFlightLimit. The pad goes away only
// for an attacking user, because a defending one still steers the goalkeeper.
void Game::PenaltyShotStart(bool attacking) {
  _canShootPenalty = false;
  _penaltyKicked = true;
  _penaltyFlight = 0.0f;
  if (attacking)
    if (PlayerInputManager* pad = ovladanie.Get()) pad->Hide();
}

void Game::PenaltyGoal(TeamBase* scorer) {
  SoccerPlayer* taker = _standardTaker.Get();
  _goalScorer = pw::Ref<BallOwner>(taker);
  _goalScorerId = taker ? taker->ID() : 0;
  _assisterId = 0;
  // The goal goes to the taker's team; the scorer argument counts only when the taker has no team.
  _goalCredited = pw::Ref<TeamBase>(TeamOf(taker) ? static_cast<TeamBase*>(TeamOf(taker)) : scorer);
  if (taker)
    if (AbstractController* c = taker->Controller()) c->Celebrate(true);
  _isWaitingForTap = true;
  // Together with _isWaitingForTap this makes PenaltyStep hold the shoot-out until a tap, instead
  // of running the flight limit.
  _isGoal = true;
  if (AudioManager* a = _audio.Get()) a->PlayRandomSoundOfType(SoundType::PratciseCheckpoint);
  if (PlayerInputManager* pad = ovladanie.Get()) pad->Hide();
  _wasOwnGoal = false;
  ShowGoalInfo();
  _bannerWaitsForTap = true;
  if (GameScore* s = uiGameScore.Get()) {
    // The bar must be raised before ShootoutNext runs, which reads the score from it to decide.
    if (TeamBase::Same(_goalCredited.Get(), teamA.Get())) s->IncHomeScore(true);
    else s->IncAwayScore(true);
  }
}

// Closes one kick: records it, decides whether the shoot-out is over, and otherwise prepares the
// other team's taker at the other end. _isGoal has to stay set until the kick is recorded.
void Game::ShootoutNext() {
  // A report that arrives during a wipe or after the decision is dropped and counts no kick.
  if (_isMatchFinishing || TransitionAnimating()) return;
  _penaltyKicked = false;
  SoccerPlayer* taker = _standardTaker.Get();
  Team* takerTeam = TeamOf(taker);
  const bool homeKicked = !takerTeam || TeamBase::Same(takerTeam, teamA.Get());
  ScreenAddPenaltyAttempt(homeKicked, _isGoal);
  GameScore* s = uiGameScore.Get();
  const int h = s ? s->HomeScore() : 0, w = s ? s->AwayScore() : 0;
  const int round = _currentPenaltyAttempt;
  pw::Trace::Write("shootout_kick",
                   {{"round", round}, {"side", homeKicked ? "home" : "away"}, {"scored", _isGoal}, {"home", h}, {"away", w}});
  AchievementShootoutKick(takerTeam && takerTeam->IsPlayerControlled(), _isGoal);
  _homeKicks += homeKicked ? 1 : 0;
  _awayKicks += homeKicked ? 0 : 1;
  // The round is complete when the kicks are equal: after team A's third kick they stand 3 to 2,
  // after team B's 3 to 3. Only then can the round number rise.
  const ShootoutStep step = DecideShootout(h, w, round, _homeKicks == _awayKicks);
  if (step == ShootoutStep::ClearAndNextRound) ScreenClearPenaltyAttempts();
  if (step == ShootoutStep::NextRound || step == ShootoutStep::ClearAndNextRound) ++_currentPenaltyAttempt;
  if (step == ShootoutStep::End) {
    _isGoal = false;
    _matchFinishingTimer = 0.0f;
    _isMatchFinishing = true;
    if (AudioManager* a = _audio.Get()) a->PlaySoundOfType(SoundType::WhistleShortLong, 0);
    pw::Trace::Write("shootout_end", {{"home", h}, {"away", w}, {"rounds", round}});
    if (!_isPratciseShootout) {
      const UserGoals g = UserSide(h, w);
      AchievementShootoutEnd(g.my > g.their);
    }
    return;
  }
  if (!_isGoal)
    if (AudioManager* a = _audio.Get()) a->PlayRandomSoundOfType(SoundType::PratciseCheckpointFail);
  _isGoal = false;
  if (taker)
    if (AbstractController* c = taker->Controller()) {
      c->Celebrate(false);
      c->Cry(false);
    }
  // The team that just kicked defends next, so its goalkeeper is put back in position.
  if (SoccerPlayer* k = takerTeam ? takerTeam->Brankar() : nullptr)
    if (AbstractController* c = k->Controller()) c->ResetPosition(true);
  auto* next = dynamic_cast<Team*>(OtherTeam(takerTeam));
  _standardTaker = pw::Ref<SoccerPlayer>(next ? next->GetPenaltyShooter() : nullptr);
  SetStateDirect(next && next->IsPlayerControlled() ? GameState::PenaltyAttacking : GameState::PenaltyDefending);
  _standardSide = _standardSide == FieldSide::Left ? FieldSide::Right : FieldSide::Left;
  StartTransition();
}
