/*
 * Fills the qualifying node in a single pass from the screen's cup progress; without a screen or
 * progress it shows 0 of 0 and the unqualified look.
 */
#include "game/ui/maps/CopaFinalNode.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/StringFormat.h"
#include "game/progress/CopaProgress.h"
#include "game/ui/maps/CopaUI.h"

void CopaFinalNode::Setup(CopaUI* screen, CopaProgressNode* item, bool forceLock) {
  CopaBaseNode::Setup(screen, item, forceLock);
  type = static_cast<int>(CopaNodeType::QualifyFinal);
  int max = 0, total = 0;
  bool qualify = false;
  if (const CopaProgress* p = screen && screen->Progress() ? screen->Progress().get() : nullptr) {
    max = p->MaxStars();
    // Keeps the total within the maximum: 26 stars against 24 read as 24.
    total = std::clamp(p->TotalStars(), 0, max);
    qualify = p->CanQualify();
  }
  if (pw::ui::Text* t = progressText.Get()) t->SetText(StringFormat(ProgressFormat, std::to_string(total), std::to_string(max)));
  if (locked) locked->SetActive(!qualify);
  // Qualifying alone is not enough: the item must exist and be completed too.
  if (done) done->SetActive(qualify && item && item->Completed());
  if (pw::ui::Image* b = bg.Get()) b->SetSprite(qualify ? completedBg : notcompletedBg);
}
