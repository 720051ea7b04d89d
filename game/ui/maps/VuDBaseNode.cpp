/*
 * Keeps the screen as a MapScreen and casts it back on request, so Screen() is null without a
 * screen and also for one that isn't a LoCUI.
 */
#include "game/ui/maps/VuDBaseNode.h"

#include "engine/core/GameObject.h"
#include "game/match/Effects.h"
#include "game/progress/VuDProgressNode.h"
#include "game/ui/maps/LoCUI.h"

void VuDBaseNode::Setup(LoCUI* screen, VuDProgressNode* item, bool) {
  parent = pw::Ref<MapScreen>(screen);
  levelId = item ? item->LevelId() : 0;
}

LoCUI* VuDBaseNode::Screen() const { return dynamic_cast<LoCUI*>(parent.Get()); }

void VuDBaseNode::RepeatAnimation() {
  Effects* e = repeatIconEffects.Get();
  if (!e || !repeatable || !repeatable->activeInHierarchy()) return;
  e->RotationLerp(1);
  e->SetScale(2);
}
