#pragma once
// The team-pick node at the start of the VuD path: the chosen club's flag once completed, the
// replay mark, and an exclamation point when the screen asks (a claimed trophy invites a new run).
#include "engine/ui/Sprite.h"
#include "game/ui/maps/VuDBaseNode.h"

class VuDTeamNode : public VuDBaseNode {
 public:
  void Setup(LoCUI* screen, VuDProgressNode* item, bool forceLock) override;
  void UpdateProgress(VuDProgressNode* item, bool forceLock) override;
  void ExclPointActive(bool active);

  pw::Ref<pw::GameObject> exclamationPoint;
  pw::ui::SpritePtr activeSprite, completeSprite;
};
