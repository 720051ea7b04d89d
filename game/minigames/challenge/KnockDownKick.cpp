/*
 * Supplies the steps of a knock-down shot, all acting on the one kick object and the shot
 * counters. SetUpKick comes first, then WaitOrPlay and StartShot at each restart.
 */
#include "game/minigames/challenge/KnockDownKick.h"

#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/practice/PratciseGame.h"

KnockDownKick::KnockDownKick(const char* name) : _name(name) {
  kick.options.after = SetPieceOptions::AfterKick::StayInKickMode;
  kick.SetBlocked(false);
}

void KnockDownKick::SetUpKick() {
  PratciseGame* game = CareerDrillSteps::Controller();
  // A level without a positive number of attempts keeps the default of 5 shots.
  if (game && game->NumAttempts() > 0) maxNumberOfResets = game->NumAttempts();
  if (game) InitParticles(CourseProps::Transforms(sparks), game->celebrationParticlesTemplate);
  kick.Init(game);
  _player = kick.Players();
  ChallengeSteps::ShowBubbles(*this, &bubbleFocusPoint);
  if (game) game->PratciseFluff(0);
}

void KnockDownKick::WaitOrPlay(bool first) {
  if (first) {
    kick.SetBlocked(true);
    ChallengeSteps::WaitForFirstTap(*this, false, {});
    // Zeroed here and raised in StartShot, so WaitOrPlay has to run before it for the first shot
    // to count as 1.
    numberOfResets = 0;
  } else {
    Play();
  }
}

void KnockDownKick::StartShot() {
  if (PratciseGame* game = kick.Game()) game->SetCanShoot(true);
  ++numberOfResets;
  ballShot = false;
  endTimer = 0.0f;
  // The ball marker never moves: the kick's set-up with no offset.
  kick.BeginAttempt({0.0f, 0.0f, 0.0f});
}

void KnockDownKick::Next() {
  // The trace is written only when the kick reports that it switched.
  if (kick.Next()) MiniGameTrace::Event(_name, "next", {{"mode", "FreeKick"}});
}
