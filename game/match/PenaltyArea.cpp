/*
 * Filters trigger contacts down to the ball and passes them on to the goal. Collider contacts are
 * first counted into one entry and one exit per visit, then Passes drops them during a shoot-out
 * or when no goal is set.
 */
#include "game/match/PenaltyArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "game/match/Branka.h"
#include "game/match/MatchContracts.h"

void PenaltyArea::Awake() { _ballLayer = pw::LayerMask::NameToLayer("Ball"); }

bool PenaltyArea::Passes(pw::GameObject* other) const {
  if (!other || _ballLayer < 0 || other->layer() != _ballLayer || !branka) return false;
  // The shoot-out handles its keeper itself.
  if (IMatchController* g = IMatchController::Current())
    if (g->State() == GameState::PenaltyAttacking || g->State() == GameState::PenaltyDefending) return false;
  return true;
}

// The ball has a solid sphere and a pickup zone: the object counts as inside while any is.
void PenaltyArea::OnTriggerEnter(pw::Collider& other) {
  pw::GameObject* go = other.gameObject();
  // With two ball colliders the count goes 0 to 1 (reported), then 1 to 2 (swallowed). Counting
  // comes before Passes, so it stays right through a shoot-out.
  if (go && go->layer() == _ballLayer && _ballCollidersInside++ > 0) return;
  HandleTriggerEnter(go);
}
void PenaltyArea::OnTriggerExit(pw::Collider& other) {
  pw::GameObject* go = other.gameObject();
  // Going 2 to 1 is swallowed and 1 to 0 reported; an exit at zero is ignored, so the count never
  // turns negative.
  if (go && go->layer() == _ballLayer && (_ballCollidersInside == 0 || --_ballCollidersInside > 0)) return;
  HandleTriggerExit(go);
}

void PenaltyArea::HandleTriggerEnter(pw::GameObject* other) {
  if (Passes(other)) branka->OnPenaltyAreaEnter(other);
}

void PenaltyArea::HandleTriggerExit(pw::GameObject* other) {
  if (Passes(other)) branka->OnPenaltyAreaExit(other);
}
