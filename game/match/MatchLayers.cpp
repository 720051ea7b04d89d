#include "game/match/MatchLayers.h"

#include "engine/core/Layers.h"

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
}
