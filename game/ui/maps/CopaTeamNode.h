#pragma once
// The team-pick node at the start of the Zeri path: the chosen nation's alternate flag once
// completed, the replay icon, and an exclamation point when the screen asks (a claimed trophy
// invites a new campaign). It never looks locked.
#include "game/ui/maps/CopaBaseNode.h"

class CopaTeamNode : public CopaBaseNode {
 public:
  void Setup(CopaUI* screen, CopaProgressNode* item, bool forceLock) override;
  void UpdateProgress(CopaProgressNode* item, bool forceLock) override;
  void ExclPointActive(bool active);

  pw::Ref<pw::GameObject> exclamationPoint;
};
