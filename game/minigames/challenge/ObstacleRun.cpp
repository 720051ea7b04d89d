/*
 * Holds the steps the runs build on, from making the user's footballer to stopping him at the end,
 * and the frame and zone rules of the hazard courses. A HazardCourse frame checks the ball and the
 * time, then moves the hazards; zone contacts come in through UpdateProgress and are sorted by the
 * zone's tag. Both paths do nothing while blockAll is set, which it is from construction until a
 * run's Play clears it.
 */
#include "game/minigames/challenge/ObstacleRun.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Team.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/Obstacle.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

bool ObstacleRun::IsPlayer(const pw::GameObject* go) const {
  // False for a null object, and for everything until SetUpRunner has filled _player.
  SoccerPlayer* p = Player();
  return p && go && go == p->gameObject();
}

void ObstacleRun::SetUpChallengeRunner(int cameraPreset) {
  ChallengeSteps::ReadChallenge(*this);
  RunnerSetup s;
  s.cameraPreset = cameraPreset;
  s.speedCap = 0.85f;
  s.controls.special = true;
  SetUpRunner(s);
}

void ObstacleRun::SetUpRunner(const RunnerSetup& s) {
  PratciseGame* game = _pratcise.Get();
  std::vector<pw::Transform*> anchors;
  for (auto& a : sparks)
    if (a) anchors.push_back(&a->transform());
  InitParticles(anchors, game ? game->celebrationParticlesTemplate : ParticleTemplate());
  // Player() reads _player, so the steps below that ask for him must come after this.
  _player = Steps::MakeFootballers(game, teamA.Get(), 1, true);
  if (Team* a = teamA.Get()) a->players = _player;
  if (Team* b = teamB.Get()) b->Setup(1, TeamSide::Away, FieldSide::Right);
  // Kept for the lost-ball rule. If the game has no ball this stays null and that rule is skipped
  // instead of failing the run.
  _b = game ? game->ball.Get() : nullptr;
  SoccerPlayer* p = Player();
  Steps::GiveBall(game, p);
  if (p && p->Controller() && s.speedCap > 0.0f) p->Controller()->SetMaxSpeed(s.speedCap);
  Steps::MakeUsers(p);
  playerSelector = Steps::AnchorSelector(game, p);
  if (s.hideMarker && playerSelector) playerSelector->Show(false);
  Steps::SetControlled(game, p);
  _camera = Steps::SetupCamera(s.cameraPreset, p ? p->gameObject() : nullptr);
  if (PlayerInputManager* c = game ? game->gameControls.Get() : nullptr; c && s.unlockJoystick) c->LockJoystick(false);
  Steps::SetupControls(game, s.controls, p);
  ChallengeSteps::ShowBubbles(*this, s.fixedBubble ? nullptr : &bubbleFocusPoint);
  ChallengeSteps::ArrowsAtHalf(Arrows());
  if (game) game->PratciseFluff(0);
}

void ObstacleRun::RestartPlayerPosition() {
  SoccerPlayer* p = Player();
  if (!p) return;
  // Stopped before he is moved, so a movement left over from the last attempt does not carry him
  // off the start.
  if (AbstractController* c = p->Controller()) c->StopCharacterAfter(0.0f, false);
  Steps::PutBack(p, startPosition.Get());
  Steps::GiveBallBack(_pratcise.Get(), p);
}

void ObstacleRun::StopRunner() {
  if (SoccerPlayer* p = Player())
    if (AbstractController* c = p->Controller()) c->StopCharacterAfter(0.15f, false);
}

void ObstacleRun::FailOnLostBallOrTime(const char* game, float dt) {
  if (_b && !_b->HasOwner()) {
    MiniGameTrace::Event(game, "ball_lost");
    Fail();
  }
  if (ChallengeSteps::TimerStep(*this, dt)) {
    MiniGameTrace::Event(game, "time_up", {{"timer", _timer}});
    Fail();
  }
}

void HazardCourse::Update() {
  if (blockAll) return;
  const float dt = pw::Time::deltaTime();
  // blockAll is read only at the top, so the hazards still move once in the frame in which this
  // fails the run.
  FailOnLostBallOrTime(_name, dt);
  MoveHazards(dt);
}

void HazardCourse::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) {
  if (blockAll || !checkpoint || !IsPlayer(soccerPlayer)) return;
  const int tag = checkpoint->IntData();
  MiniGameTrace::Zone(_name, checkpoint, soccerPlayer, tag == 2 ? "finish" : tag == -1 ? "penalty" : tag == -2 ? "fail" : "none");
  switch (tag) {
    case 2:
      Success();
      checkpoint->GreenColors(false);
      break;
    case -1:
      // Hazard runs first in the ||, so the touch is charged before the score is read. The second
      // test applies only to runs built with a score budget; ObstacleFieldRun passes false, so a
      // score of 0 does not fail it here.
      if (ChallengeSteps::Hazard(*this, checkpoint, true) ||
          (_scoreBudget && _challengeType != LevelChallengeType::Time && _score <= 0))
        Fail();
      break;
    case -2: Fail(); break;
    default: break;
  }
}

void HazardCourse::Success() { ChallengeSteps::ReportFinal(*this, blockAll, true, true, true, [this] { StopRunner(); }); }
void HazardCourse::Fail() { ChallengeSteps::ReportFinal(*this, blockAll, false, true, true, [this] { StopRunner(); }); }

// Joins the waypoints of all stations into one path in lane order, dropping null ones. With w0,
// w1, w2: no current gives w0, w1 gives w2, and w2 gives `end`. An empty path or a current that is
// not on it gives `end` too. Each waypoint must appear once, because the search stops at the first
// match and a repeated one would send the runner round again.
pw::GameObject* ObstacleRun::NextOnPath(const std::vector<pw::Ref<Obstacle>>& lane, pw::GameObject* current,
                                        pw::GameObject* end) {
  if (current && current == end) return end;
  std::vector<pw::GameObject*> path;
  for (auto& o : lane)
    if (o)
      for (auto& w : o->Waypoints())
        if (w) path.push_back(w.Get());
  if (!current) return path.empty() ? end : path.front();
  auto it = std::find(path.begin(), path.end(), current);
  return it != path.end() && it + 1 != path.end() ? *(it + 1) : end;
}
