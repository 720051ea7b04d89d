// The match controller's goals with their banner and reset, the end of a half, the result step
// and the change of ends.
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/content/Database.h"
#include "game/content/PlayerDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/content/TeamPlayerDefinition.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Game.h"
#include "game/match/GameInfo.h"
#include "game/match/GameScore.h"
#include "game/match/GameStats.h"
#include "game/match/GameTime.h"
#include "game/match/MatchStats.h"
#include "game/match/Stadium.h"
#include "game/players/AbstractController.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/services/AudioManager.h"

using pw::Vector3;

namespace {
bool IsPenaltyState(GameState s) { return s == GameState::PenaltyAttacking || s == GameState::PenaltyDefending; }
// Anything but an away team, a null one included, reads as home. This matches Goal, which also
// credits the home score when no team is given.
const char* SideName(TeamBase* t) { return t && t->Side() == TeamSide::Away ? "away" : "home"; }
}  // namespace

// To be called once the score is raised and the scorer and assister ids are set, since it reads
// them from the members. A missing scoreboard is written as 0:0.
void Game::TraceGoal(TeamBase* scorer, bool ownGoal) const {
  GameScore* s = uiGameScore.Get();
  pw::Trace::Write("match_goal", {{"side", SideName(scorer)},
                                   {"ownGoal", ownGoal},
                                   {"scorerId", _goalScorerId},
                                   {"assisterId", _assisterId},
                                   {"home", s ? s->HomeScore() : 0},
                                   {"away", s ? s->AwayScore() : 0}});
}

void Game::Goal(TeamBase* scorerTeam, bool ownGoal) {
  // Only the first report counts until the flag is cleared. Without this, a ball touching the goal
  // again during the celebration would raise the score twice.
  if (_isGoal) return;
  ResetGrace();
  // A shoot-out goal is handled entirely by PenaltyGoal: the score, the statistics and the
  // celebration below are for goals in play, and _isGoal stays unset on this path.
  if (_isPenaltyShootout) {
    PenaltyGoal(scorerTeam);
    return;
  }
  if (AudioManager* a = _audio.Get()) a->PlayRandomSoundOfType(SoundType::GoalCheer);
  _wasOwnGoal = ownGoal;
  AchievementGoal(scorerTeam, ownGoal);
  if (GameScore* s = uiGameScore.Get()) {
    if (scorerTeam && scorerTeam->Side() == TeamSide::Away) s->IncAwayScore(true);
    else s->IncHomeScore(true);
  }
  // Remembered before StopStandard is given the Match state, because the choice of assister below
  // still needs to know how the goal came about.
  const bool fromPenalty = IsPenaltyState(_gameState);
  if (fromPenalty) StopStandard(GameState::Match);
  SetIsPlaying(false);
  if (GameStats* st = _stats.Get()) st->ResetPassFlag();
  _isGoal = true;
  if (GameTime* t = uiGameTime.Get()) t->PausePlaying();
  StopBothTeams(false, true);
  Ball* b = TheBall();
  // The scorer and both ids are taken from the ball before it is released further down, so nothing
  // that the release does can alter them.
  BallOwner* scorer = b ? b->GoalToucher() : nullptr;
  _goalScorer = pw::Ref<BallOwner>(scorer);
  _goalScorerId = b ? b->ScorerId() : 0;
  // An assist needs a known scorer and a goal from open play. For an own goal, a penalty or a
  // scorer id of 0 the assister is 0, which ShowGoalInfo reads as nobody.
  _assisterId = b && !ownGoal && !fromPenalty && _goalScorerId > 0 ? b->AssisterId() : 0;
  // The team credited with the goal: its opponent kicks off after the reset.
  _goalCredited = pw::Ref<TeamBase>(scorerTeam);
  if (b && b->Owner()) {
    // The owner is kept in a local because he is still needed after GiveBall(nullptr): the ball is
    // sent towards a point four units ahead of him, so that it does not stay at his feet through
    // the celebration.
    BallOwner* o = b->Owner();
    o->GiveBall(nullptr);
    const Vector3 ahead = b->Position() + o->transform().forward() * 4.0f;
    b->PassTo(ahead, 0.25f, false, false, false);
  }
  TraceGoal(scorerTeam, ownGoal);
  auto* credited = dynamic_cast<Team*>(scorerTeam);
  auto* other = dynamic_cast<Team*>(OtherTeam(scorerTeam));
  // An own goal has no scorer to follow, so the run and the camera transition are left out. The
  // banner comes up at once and waits for a tap.
  if (ownGoal) {
    if (credited) credited->Celebrate(true);
    if (other) other->Cry(true);
    _isWaitingForTap = true;
    if (PlayerInputManager* pad = ovladanie.Get()) pad->Hide();
    ShowGoalInfo();
    _bannerWaitsForTap = true;
    return;
  }
  TurnOffControlledPlayer();
  if (credited) {
    Stadium* st = _stadium.Get();
    // The spot asked for lies at the end opposite the credited team's own side: a team on the left
    // celebrates on the right.
    const FieldSide opposite = credited->FieldSide() == FieldSide::Left ? FieldSide::Right : FieldSide::Left;
    pw::GameObject* spot = st ? st->CelebrationSpot(opposite).Get() : nullptr;
    const Vector3 point = spot ? spot->transform().position() : Vector3(0.0f);
    // point lives only to the end of this block, so Celebrate may use the pointer during the call
    // but must not keep it. Without a spot it gets null, and a scorer who is not a SoccerPlayer is
    // passed as null too.
    credited->Celebrate(true, spot ? &point : nullptr, dynamic_cast<SoccerPlayer*>(scorer));
  }
  if (other) other->Cry(true);
  _isGoalCelebration = true;
  StartTransition();
}

void Game::CelebrationPeak() {
  if (PlayerInputManager* pad = ovladanie.Get()) pad->Hide();
  Team* credited = dynamic_cast<Team*>(_goalCredited.Get());
  Stadium* st = _stadium.Get();
  // Only a team on the left gets the away goal camera and the light turned by 180 degrees, which
  // GoalResetPeak turns back. A missing team falls to the home camera.
  if (credited && credited->FieldSide() == FieldSide::Left) {
    SwitchCamera(Core::CameraModeMatchGoalAway);
    if (st) st->SetLightRotation(180.0f);
  } else {
    SwitchCamera(Core::CameraModeMatchGoalHome);
  }
  if (CameraFollowTarget* cam = cameraFollow.Get())
    if (BallOwner* s = _goalScorer.Get()) cam->SetTarget(s->gameObject());
  // Both flags are settled together, so the transition no longer counts as waiting for its peak
  // once the cameras have changed.
  _transitionPeaked = _waitForTransitionPeak = false;
}

// Gathers the banner's data and also books the goal and the assist in the match statistics. It
// must therefore run once per goal; a second call would count both again.
void Game::ShowGoalInfo() {
  Team* credited = dynamic_cast<Team*>(_goalCredited.Get());
  const TeamDefinition* creditedDef = credited ? credited->GetTeamDefinition() : nullptr;
  PlayerDatabase* players = Database::Players();
  const TeamPlayerDefinition* row = nullptr;
  const TeamDefinition* rowTeam = nullptr;
  // Both teams are searched because the scorer of an own goal is not in the credited team. The
  // first match wins, and rowTeam remembers where he was found.
  if (_goalScorerId > 0 && players)
    for (Team* t : {teamA.Get(), teamB.Get()})
      if (t && !row)
        if ((row = players->GetTeamPlayerById(_goalScorerId, t->ID()))) rowTeam = t->GetTeamDefinition();
  int goals = 0;
  if (row && _matchStats) {
    // The goal is added before the count is read, so the banner includes it: a player with two
    // goals so far is shown with 3.
    _matchStats->AddGoal(_goalScorerId);
    goals = _matchStats->GetGoals(_goalScorerId);
  }
  const TeamPlayerDefinition* assister = nullptr;
  if (row && !_wasOwnGoal && _assisterId > 0 && _gameState == GameState::Match && players) {
    // Only a team-mate of the scorer is named.
    Team* scorerTeam = TeamOf(_goalScorer.Get());
    // When the scorer's object is gone or has no team, the credited team stands in for his, so the
    // assister can still be looked up.
    if (!scorerTeam) scorerTeam = credited;
    if (scorerTeam && (assister = players->GetTeamPlayerById(_assisterId, scorerTeam->ID())))
      if (_matchStats) _matchStats->AddAssist(_assisterId);
  }
  // With a known scorer the banner carries his own team, even for an own goal; otherwise it falls
  // back to the credited team.
  ScreenShowBanner(_wasOwnGoal, row ? rowTeam : creditedDef, row, goals, assister, rowTeam);
}

void Game::GoalResetPeak() {
  StopGoalkeepers(true);
  if (PlayerInputManager* pad = ovladanie.Get()) pad->Show();
  // The conceding side kicks off even when nobody is known to have scored.
  ShowObject(tapToPlayUi.Get(), true);
  UpdateOverlayScore();
  ScreenOverlayShow();
  SwitchCamera(Core::CameraModeDefault);
  if (CameraFollowTarget* cam = cameraFollow.Get())
    if (Ball* b = TheBall()) cam->SetTarget(b->gameObject());
  // The credited team is handed over so that its opponent gets the kick-off. _goalScorer is
  // cleared only now, as the camera and the banner needed it until the reset.
  ResetTeams(dynamic_cast<Team*>(_goalCredited.Get()), true);
  _goalScorer = nullptr;
  if (Stadium* st = _stadium.Get()) st->SetLightRotation(0.0f);
  Phase("goal_reset");
}

// ---- the end of a half ----

bool Game::GameShouldFinish() const {
  GameTime* t = uiGameTime.Get();
  // The clock is asked first, so GameCanFinish runs only once time is up. It moves timers and
  // flags, hence the const_cast, and each call adds a frame's time: calling this twice in a frame
  // would shorten the grace period.
  return t && t->ShouldFinish() && const_cast<Game*>(this)->GameCanFinish();
}

// Decides whether the whistle may interrupt the current play. A harmless situation ends the half
// at once, an attack is allowed to play on, and a loose moving ball gets one wait for a new owner.
bool Game::GameCanFinish() {
  if (!_isPlaying) return false;
  Ball* b = TheBall();
  if (!b) return true;
  if (BallOwner* o = b->Owner()) {
    // The ball has found a new owner after that wait. He gets OwnerChangeGrace seconds, summed up
    // frame by frame, and then the half ends wherever he stands.
    if (_ballOwnerChanged) {
      _ballChangeTimer += pw::Time::deltaTime();
      if (_ballChangeTimer > OwnerChangeGrace) {
        _ballChangeTimer = 0.0f;
        _ballOwnerChanged = false;
        return true;
      }
      return false;
    }
    if (o->IsLocked()) return false;
    if (o->Type() == FieldObjectType::Goalkeeper) return true;
    Stadium* st = _stadium.Get();
    TeamBase* t = o->ParentTeam();
    // Without a stadium or a team the position cannot be judged, so the half ends only if the wait
    // has already been used up.
    if (!st || !t) return !_canWaitForOwnerChange;
    if (!st->IsInAttackingPosition(o->Position(), t->FieldSide())) return true;
    AbstractController* c = o->Controller();
    // An owner in an attacking position holds off the whistle until his controller is inactive and
    // the wait is used up.
    return c && c->IsInactive() && !_canWaitForOwnerChange;
  }
  if (!b->IsMoving()) {
    Stadium* st = _stadium.Get();
    // A resting ball does not end the half while the wait is still unused. After that it does,
    // unless it lies in an attacking position and is still active.
    if (_canWaitForOwnerChange) return false;
    return !st || !st->IsInAttackingPosition(b->Position()) || b->IsInactive();
  }
  // Uses up the single wait: the first call that sees the ball loose and moving swaps the two
  // flags and restarts the timer. Later calls just return false until somebody owns the ball or it
  // stops.
  if (_canWaitForOwnerChange && !_waitForBallOwnerChange) {
    _canWaitForOwnerChange = false;
    _waitForBallOwnerChange = true;
    _ballOwnerChanged = false;
    _ballChangeTimer = 0.0f;
  }
  return false;
}

void Game::EndOfHalfCheck() {
  if (!GameShouldFinish()) return;
  FinalWhistle();
}

// Stops play at the end of either half and starts the finishing timer from zero. The result itself
// is left to ResultStep, which clears _isMatchFinishing again.
void Game::FinalWhistle() {
  if (GameTime* t = uiGameTime.Get()) t->PausePlaying();
  _gameIsRunning = false;
  SetIsPlaying(false);
  _isWaitingForTap = false;
  if (CameraFollowTarget* cam = cameraFollow.Get()) cam->Freeze();
  if (AudioManager* a = _audio.Get()) a->PlaySoundOfType(SoundType::WhistleShortLong, 0);
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (t) {
      t->StopAllPlayers(false, true);
      t->DoSatne();
    }
  if (Ball* b = TheBall()) b->HideTargetMarker();
  TurnOffControlledPlayer();
  _matchFinishingTimer = 0.0f;
  _isMatchFinishing = true;
  Phase("half_whistle");
  GameTime* clock = uiGameTime.Get();
  // Written only in the second half, so a match leaves one set of totals rather than an extra one
  // at half time. A side without counters is left out of the trace.
  if (GameStats* st = _stats.Get(); st && clock && clock->IsSecondHalf()) {
    // The game's own counters at the final whistle, for the statistics bench.
    nlohmann::json f = nlohmann::json::object();
    for (TeamSide side : {TeamSide::Home, TeamSide::Away}) {
      const GameTeamStats* s = st->Stats(side);
      if (!s) continue;
      f[side == TeamSide::Home ? "home" : "away"] = {{"shots", s->GetShotsTotal()},
                                                    {"onTarget", s->GetShotsOnTargetTotal()},
                                                    {"passes", s->GetPassesTotal()},
                                                    {"completed", s->GetPassesCompleted()},
                                                    {"possession", s->GetPossessionTotal()}};
    }
    pw::Trace::Write("match_stats", f);
  }
}

bool Game::ShootoutFollows() const {
  GameTime* t = uiGameTime.Get();
  // Half time cannot lead to a shoot-out, and a finished shoot-out cannot lead to another;
  // ResultStep relies on this to end the match the second time round.
  if (_isPenaltyShootout || (t && t->IsHalfTime())) return false;
  GameScore* s = uiGameScore.Get();
  // A missing scoreboard counts as a level 0:0, the same score that is passed to the competitions
  // below.
  const bool level = !s || s->HomeScore() == s->AwayScore();
  switch (GameInfo::Instance()->GameType()) {
    case GameType::QuickMatch:
    case GameType::Pratcise:
      return level;
    default:
      return const_cast<Game*>(this)->CompetitionShootoutFollows(s ? s->HomeScore() : 0, s ? s->AwayScore() : 0);
  }
}

void Game::ResultStep() {
  ResetGrace();
  _isMatchFinishing = false;
  _ballChangeTimer = 0.0f;
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (SoccerPlayer* k = t ? t->Brankar() : nullptr) k->StopAll(true);
  ToggleGameUi(false);
  GameTime* clock = uiGameTime.Get();
  const bool halfTime = clock && clock->IsHalfTime() && !_isPenaltyShootout;
  // Must be worked out before _isPenaltyShootout is cleared at the end, since ShootoutFollows and
  // afterShootout both read that flag.
  const bool shootout = !halfTime && ShootoutFollows();
  const bool afterShootout = _isPenaltyShootout;
  Phase("result_step", {{"shootout", shootout}, {"afterShootout", afterShootout}});
  _matchOver = !halfTime && !shootout;
  if (halfTime) {
    if (clock) clock->SetHalfTime();
  } else {
    if (PenaltyArrow* arrow = penaltyArrow.Get()) arrow->Hide();
    // When a shoot-out follows, nothing is recorded yet. This step runs again after the penalties,
    // and only then does FullTimeSequence write the result, so the match is not booked twice.
    if (!shootout) {
      GameScore* s = uiGameScore.Get();
      FullTimeSequence(s ? s->HomeScore() : 0, s ? s->AwayScore() : 0);
    }
  }
  ScreenShowResult(halfTime, !halfTime, shootout, false);
  _isPenaltyShootout = false;
  // Chosen last because _waitingForTapFinal is raised inside FullTimeSequence, when a trophy
  // celebration was staged.
  SwitchCamera(_waitingForTapFinal ? Core::CameraModeTrophyCelebration : Core::CameraModeFulltime);
}

void Game::NextHalf() { StartRoutine(NextHalfRoutine()); }

pw::Routine Game::NextHalfRoutine() {
  const GameType type = GameInfo::Instance()->GameType();
  // The three cup and challenge modes go on without an ad. In the others everything below waits
  // for it, so the result window stays up and the teams keep their sides meanwhile.
  if (type != GameType::DailyChallenge && type != GameType::Zeri && type != GameType::VuD) co_await WaitForAd(false);
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (t) t->SwitchSide();
  ScreenHideResult();
  // teamB kicks off the second half: its kick-off player is put on the spot after the sides have
  // changed. If the user does not control teamB, control goes to teamA's kick-off player.
  if (Team* b = teamB.Get()) {
    if (SoccerPlayer* k = b->GetKickoffPlayer()) {
      if (Stadium* st = _stadium.Get(); st && st->KickoffPosition())
        k->SetPosition(st->KickoffPosition()->transform().position(), true);
      if (AbstractController* c = k->Controller()) c->SetRotation(0.0f);
    }
    if (!b->IsPlayerControlled())
      if (Team* a = teamA.Get()) SwitchControlledPlayer(a->GetKickoffPlayer(), true, true);
  }
  UpdateOverlayScore();
  Phase("next_half");
  // Comes after the change of ends and the placing, so that the kick-off state starts with
  // everyone already on the new sides.
  SwitchState(GameState::Kickoff);
  co_await pw::NextFrame();
}
