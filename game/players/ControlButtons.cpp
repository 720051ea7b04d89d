/*
 * While enabled, listens for changes of the ball's owner, works out whether the player's side has
 * possession and passes the answer to the three buttons, which swap their captions.
 */
#include "game/players/ControlButtons.h"

#include "game/match/Ball.h"
#include "game/match/MatchContracts.h"
#include "game/players/ControlButton.h"

void ControlButtons::OnEnable() {
  if (!IMatchController::Current() && !IPracticeController::Current()) return;
  Ball* b = Ball::Instance();
  if (!b) return;
  _subscription = b->OwnerChanged.Subscribe([this](BallOwner* o) { OnBallOwnerChanged(o); });
  _registered = true;
}

void ControlButtons::OnDisable() {
  if (_registered) _subscription.Reset();
}

void ControlButtons::OnBallOwnerChanged(BallOwner*) {
  IMatchController* g = IMatchController::Current();
  IPracticeController* p = IPracticeController::Current();
  // In a match the player can't control, the captions keep their last state.
  if (g && !g->PlayerCanControl()) return;
  // A penalty taker counts as having the ball whoever owns it; otherwise the owner's team decides,
  // and no owner means no.
  bool has = (g && g->State() == GameState::PenaltyAttacking) || (p && p->Mode() == PratciseGameMode::PenaltyAttacking);
  if (!has) {
    Ball* b = Ball::Instance();
    BallOwner* owner = b ? b->Owner() : nullptr;
    TeamBase* t = owner ? owner->ParentTeam() : nullptr;
    has = t && t->IsPlayerControlled();
  }
  for (auto* button : {passButton.Get(), shootButton.Get(), specialButton.Get()})
    if (button) button->SetHasBall(has);
}
