/*
 * Hands trigger enters and exits to the PratciseCheckpoint in the parent chain, looked up on each
 * event, so nothing is cached.
 */
#include "game/practice/ChildTrigger.h"

#include "engine/core/GameObject.h"
#include "game/practice/PratciseCheckpoint.h"

void ChildTrigger::OnTriggerEnter(pw::Collider& other) {
  if (auto* zone = GetComponentInParent<PratciseCheckpoint>()) zone->OnChildTriggerEnter(other);
}

void ChildTrigger::OnTriggerExit(pw::Collider& other) {
  if (auto* zone = GetComponentInParent<PratciseCheckpoint>()) zone->OnChildTriggerExit(other);
}
