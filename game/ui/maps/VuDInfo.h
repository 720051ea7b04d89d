#pragma once
// The VuD map's level panel on the cup maps' shared panel: a qualification practice, the team
// pick with the chosen club's flag ("season_choose"), a knock-out leg with both flags (the
// user's on the side of the leg's home team), its round and the scripted start minute and
// score, or the trophy to claim.
#include "game/ui/maps/CupInfoPanel.h"

class MapNode;
class VuDDefinition;
class VuDProgressNode;

class VuDInfo : public CupInfoPanel {
 public:
  void Setup(const VuDDefinition* level, VuDProgressNode* item, MapNode* node);

  pw::Ref<pw::ui::Text> matchTime, matchScore;
};
