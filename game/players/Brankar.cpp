/*
 * Couples a ball holder to the keeper controller on the same object and splits his kick in two.
 * ShootBall stores the target, locks the ball to him and starts the controller's kick; at the
 * moment of contact the controller calls ShootFinished, which releases the ball and sends it to
 * the stored target. The controller is looked up in Awake, and the methods that use it test for it
 * first, so he still works as a plain ball holder without one.
 */
#include "game/players/Brankar.h"

#include "game/content/TeamPlayerDefinition.h"
#include "game/match/Ball.h"
#include "game/match/MatchContracts.h"
#include "game/players/BrankarController.h"
#include "game/players/SoccerPlayer.h"

namespace {
GameState MatchState() {
  IMatchController* g = IMatchController::Current();
  return g ? g->State() : GameState::Unknown;
}
bool PenaltyDefending() {
  // A match in any other state does not settle the answer: the practice's mode is still asked.
  if (MatchState() == GameState::PenaltyDefending) return true;
  IPracticeController* p = IPracticeController::Current();
  return p && p->Mode() == PratciseGameMode::PenaltyDefending;
}
}  // namespace

void Brankar::Awake() {
  BallOwner::Awake();
  _keeper = pw::Ref<BrankarController>(GetComponent<BrankarController>());
}

void Brankar::OnEnable() {
  // The lookup runs on the first enable only. If there is no ball yet the reference stays empty,
  // which is why the kick falls back to Ball::Instance().
  if (_cached) return;
  _cached = true;
  _ball = pw::Ref<::Ball>(::Ball::Instance());
}

void Brankar::SetPosition(const pw::Vector3& position, bool /*useDefaultY*/) {
  const float y = _keeper ? _keeper->DefaultY() : 0.0f;
  BallOwner::SetPosition({position.x, y, position.z}, false);
}

int Brankar::ID() const { return _playerDef ? _playerDef->PlayerId() : BallOwner::ID(); }

bool Brankar::IsLocked() const { return BallOwner::IsLocked() || (_keeper && _keeper->IsLocked()); }

bool Brankar::CanMove() const { return PenaltyDefending(); }

void Brankar::SetPlayerData(TeamBase* t, int number, const TeamPlayerDefinition* def) {
  parentTeam = pw::Ref<TeamBase>(t);
  SetPlayerNumber(number);
  _playerDef = def;
}

void Brankar::ShootBall(const pw::Vector3& position, bool fromGround) {
  if (!HasBall() && !fromGround) return;
  _isLocked = true;
  _shootPosition = position;
  if (::Ball* b = _ball ? _ball.Get() : ::Ball::Instance()) b->Lock(this);
  if (_keeper) _keeper->ShootBall(fromGround);
}

void Brankar::ShootFinished(bool fromGround) {
  _isLocked = false;
  ::Ball* b = _ball ? _ball.Get() : ::Ball::Instance();
  if (!b) return;
  b->Unlock(this);
  // After a goal kick the ball was not in his hands, so its ownership is cleared on the ball
  // itself instead of through GiveBall.
  if (fromGround) b->UpdateOwnership(nullptr, true);
  else GiveBall(nullptr);
  b->PassTo(_shootPosition, 1.0f, false, true, true);
  TeamBase* t = ParentTeam();
  // Done after PassTo, because the mate is chosen by his distance to the ball's new target.
  if (IMatchController* g = IMatchController::Current(); g && t && t->IsPlayerControlled())
    if (SoccerPlayer* mate = t->GetClosestPlayer(b->Target(), nullptr, false)) g->SwitchControlledPlayer(mate, false, false);
}

void Brankar::Stop(bool force) {
  if (_keeper) _keeper->StopCharacter(false, force);
}

void Brankar::GiveBall(::Ball* b, bool toHands, bool changeParent, bool callback) {
  // Read before the base call, so that GrabBall picks its catch by the height at which the ball
  // arrived, whatever the hand-over does to its position.
  const float height = b ? b->Position().y : 0.0f;
  BallOwner::GiveBall(b, toHands, changeParent, true);
  BrankarController* k = _keeper.Get();
  if (k) k->GiveBall(HasBall(), toHands);
  if (b && k && MatchState() == GameState::PenaltyDefending && !k->IsAnimating()) k->GrabBall(height);
  // The base call is given true in any case; the caller's callback flag decides only whether the
  // match is told.
  if (!callback || !HasBall()) return;
  if (IMatchController* g = IMatchController::Current()) {
    const GameState s = g->State();
    if (g->IsPlaying() || s == GameState::PenaltyAttacking || s == GameState::PenaltyDefending) g->SetGoalKeeperHasBall();
  }
}
