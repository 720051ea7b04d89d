/*
 * Supplies the steps that the free-kick challenges share around one `SetPieceKick`, which holds
 * the blocked state they test. SetUp reads the row or finds the controller, then readies the kick,
 * and StartShot opens each attempt with a cleared `ballShot` and `resetTimer`. While a shot runs,
 * Counted reports a step and leaves play open, whereas Close reports the result and blocks the
 * kick. Most steps tolerate a null controller by skipping their part of the work.
 */
#include "game/minigames/challenge/FreeKickChallenge.h"

#include "engine/core/GameObject.h"
#include "game/match/Ball.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/practice/PratciseGame.h"

FreeKickChallenge::FreeKickChallenge(const char* name) : _name(name) {
  kick.options.after = SetPieceOptions::AfterKick::StayInKickMode;
}

bool FreeKickChallenge::BallMoving() const {
  const Ball* b = TheBall();
  return b && b->IsMoving();
}

bool FreeKickChallenge::IsBall(const pw::GameObject* body) const {
  const Ball* b = TheBall();
  return b && body && body == b->gameObject();
}

bool FreeKickChallenge::IsPickup(const pw::GameObject* body) const {
  const Ball* b = TheBall();
  // Only a direct child of the ball's transform matches; an object nested deeper does not.
  return b && body && body != b->gameObject() && body->transform().parent() == &b->transform();
}

void FreeKickChallenge::SetUp() {
  if (settings.readsChallenge) ChallengeSteps::ReadChallenge(*this);
  else _pratcise = PratciseGame::Instance();
  PratciseGame* game = _pratcise.Get();
  if (game) {
    std::vector<pw::Transform*> anchors;
    for (const auto& s : sparks)
      if (s) anchors.push_back(&s->transform());
    InitParticles(anchors, game->celebrationParticlesTemplate);
  }
  kick.Init(game);
  _player = kick.Players();
  ChallengeSteps::ShowBubbles(*this, &bubbleFocusPoint);
}

void FreeKickChallenge::WaitForFirstTap() {
  if (settings.firstStartBlocks) kick.SetBlocked(true);
  CareerDrillSteps::WaitForFirstTap(_pratcise.Get(), false, false, true);
}

void FreeKickChallenge::StartShot() {
  if (PratciseGame* game = _pratcise.Get()) game->SetCanShoot(true);
  ballShot = false;
  resetTimer = 0.0f;
  kick.BeginAttempt({0.0f, 0.0f, 0.0f});
}

void FreeKickChallenge::Play() { kick.Play(); }

void FreeKickChallenge::Next() {
  PratciseGame* game = _pratcise.Get();
  // The kick is advanced before the controller is tested, so it goes on even without one; only the
  // trace is skipped.
  if (kick.Next() && game)
    Event("shot", {{"canShoot", game->CanShoot()}, {"aimX", game->ShootingArrowX()}, {"aimY", game->ShootingArrowY()}});
}

void FreeKickChallenge::Success(bool checkpoint) {
  if (Blocked()) return;
  if (checkpoint) Counted(true, Reward());
  else Close(true, Reward(), false);
}

void FreeKickChallenge::Counted(bool success, float value) {
  PratciseGame* game = _pratcise.Get();
  if (!game) return;
  if (success) game->PratciseSuccess(value, true, false);
  else game->PratciseFailed(value, true, false);
}

bool FreeKickChallenge::Close(bool success, float value, bool checkpoint) {
  // A second result for the same shot stops here, because the first one set the block below.
  if (kick.Blocked()) return false;
  PratciseGame* game = _pratcise.Get();
  CareerDrillSteps::InputOff(game, false);
  if (game) {
    if (success) game->PratciseSuccess(value, checkpoint, false);
    else game->PratciseFailed(value, checkpoint, false);
  }
  kick.Block();
  return true;
}

bool FreeKickChallenge::TimeUp(float dt) {
  if (_challengeType != LevelChallengeType::Time) return false;
  ChallengeSteps::TimerStep(*this, dt);
  // With a limit of 30, a shot under way gives 30 - 31 + 2 = 1 at second 31 and plays on until 32;
  // with no shot, time is up at 30.
  return _timeLimit - _timer + (ballShot ? ShotGrace : 0.0f) <= 0.0f;
}

void FreeKickChallenge::Event(const char* what, nlohmann::json fields) const {
  // These three are written last, so they replace any field of the same name passed by the caller.
  fields["objectives"] = _objectives;
  fields["score"] = _score;
  fields["timer"] = _timer;
  MiniGameTrace::Event(_name, what, std::move(fields));
}

void FreeKickChallenge::FloatNumber(const pw::Vector3& at, int number, int size) {
  ChallengeSteps::FloatText(*this, at, number, ChallengeSteps::Green, size);
}
