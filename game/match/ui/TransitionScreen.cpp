#include "game/match/ui/TransitionScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/match/MatchContracts.h"

void TransitionScreen::Awake() {
  _a = GetComponent<pw::Animator>();
  _c = GetComponent<pw::ui::Canvas>();
  _playHash = pw::Animator::StringToHash("play");
}

bool TransitionScreen::ReceiveMessage(std::string_view name, const pw::MessageArg&) {
  if (name != "OnTransitionPeak") return false;
  OnTransitionPeak();
  return true;
}

void TransitionScreen::Play() {
  _g = IMatchController::Current();
  if (_c) _c->SetEnabled(true);
  if (_a) _a->SetTrigger(_playHash);
  _isAnimating = true;
}

void TransitionScreen::OnTransitionPeak() {
  // The controller may have gone with its scene between Play and the peak.
  if (_g && _g == IMatchController::Current()) _g->TransitionPeaked();
}

void TransitionScreen::OnTransitionEnded() {
  if (_g && _g == IMatchController::Current()) _g->TransitionEnded();
  // A Play during the wipe left its trigger set: the next wipe starts at once, still covered.
  if (_a && _a->GetBool(_playHash)) return;
  if (_c) _c->SetEnabled(false);
  _isAnimating = false;
}
