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

void PenaltyArea::OnTriggerEnter(pw::Collider& other) { HandleTriggerEnter(other.gameObject()); }
void PenaltyArea::OnTriggerExit(pw::Collider& other) { HandleTriggerExit(other.gameObject()); }

void PenaltyArea::HandleTriggerEnter(pw::GameObject* other) {
  if (Passes(other)) branka->OnPenaltyAreaEnter(other);
}

void PenaltyArea::HandleTriggerExit(pw::GameObject* other) {
  if (Passes(other)) branka->OnPenaltyAreaExit(other);
}
