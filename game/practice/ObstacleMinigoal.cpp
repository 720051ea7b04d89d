/*
 * Ends the station through FinishStation with the gate flag, which ResetAll raises again;
 * UpdateObstacle first switches off the Minigoal zones of both lists, then reports a fail.
 */
#include "game/practice/ObstacleMinigoal.h"

#include "engine/core/GameObject.h"
#include "game/practice/PratciseCheckpoint.h"

void ObstacleMinigoal::ResetAll() {
  Obstacle::ResetAll();
  gateActive = true;
}

void ObstacleMinigoal::ObstacleState(bool fail) { FinishStation(gateActive, fail); }

void ObstacleMinigoal::UpdateObstacle() {
  for (auto* list : {&goodCheckpoints, &badCheckpoints})
    for (auto& z : *list)
      if (PratciseCheckpoint* c = z.Get(); c && c->GetCheckpointType() == CheckpointType::Minigoal)
        c->gameObject()->SetActive(false);
  ObstacleState(true);
}
