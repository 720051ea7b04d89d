/*
 * Ties a cup map node to its screen and level id, and plays the replay icon's effect on request.
 */
#include "game/ui/maps/CopaBaseNode.h"

#include "engine/core/GameObject.h"
#include "game/match/Effects.h"
#include "game/progress/CopaProgressNode.h"
#include "game/ui/maps/CopaUI.h"

void CopaBaseNode::Setup(CopaUI* screen, CopaProgressNode* item, bool) {
  parent = pw::Ref<MapScreen>(screen);
  levelId = item ? item->LevelId() : 0;
}

CopaUI* CopaBaseNode::Screen() const { return dynamic_cast<CopaUI*>(parent.Get()); }

void CopaBaseNode::RepeatAnimation() {
  Effects* e = repeatIconEffects.Get();
  // An active mark under a hidden parent does not count as showing.
  if (!e || !repeatable || !repeatable->activeInHierarchy()) return;
  e->RotationLerp(1);
  e->SetScale(2);
}
