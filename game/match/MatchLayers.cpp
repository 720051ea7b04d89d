/*
 * Registers the names of the match's physics layers and limits which of them the ball's pickup
 * zone can touch.
 */
#include "game/match/MatchLayers.h"

#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"

void MatchLayers::Define() {
  pw::LayerMask::Define(Ball, "Ball");
  pw::LayerMask::Define(GoalMouth, "GoalMouth");
  pw::LayerMask::Define(BehindGoal, "BehindGoal");
  pw::LayerMask::Define(Aut, "Aut");
  pw::LayerMask::Define(Goalkeeper, "Goalkeeper");
  pw::LayerMask::Define(FieldPlayer, "FieldPlayer");
  pw::LayerMask::Define(Field, "Field");
  pw::LayerMask::Define(PenaltyArea, "PenaltyArea");
  pw::LayerMask::Define(Goal, "Goal");
  pw::LayerMask::Define(BallPickup, "BallPickup");
}

void MatchLayers::IsolatePickup() {
  pw::PhysicsWorld& w = pw::PhysicsWorld::Get();
  // Walks all 32 layer indices, named or not, so the pickup zone also ignores its own layer. The
  // two footballer layers are left as they are, not switched on.
  for (int layer = 0; layer < 32; ++layer)
    if (layer != FieldPlayer && layer != Goalkeeper) w.IgnoreLayerCollision(BallPickup, layer, true);
}
