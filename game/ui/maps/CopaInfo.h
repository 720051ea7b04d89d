#pragma once
// The Zeri map's level panel on the cup maps' shared panel: a practice, the team pick with the
// chosen nation's alternate flag ("tournament_choose"), a match with both nations' alternate
// flags, or the trophy to claim.
#include "game/ui/maps/CupInfoPanel.h"

class CopaDefinition;
class CopaProgressNode;
class MapNode;

class CopaInfo : public CupInfoPanel {
 public:
  // Nothing without a level or an item; a match without a slot, a match id or a match node
  // keeps the panel's previous content.
  void Setup(const CopaDefinition* baseItem, CopaProgressNode* progressNode, MapNode* node);
};
