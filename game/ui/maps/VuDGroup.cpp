/*
 * Keeps a group's heading in the current language and passes its two buttons on to the season
 * table, with the language subscription living from OnEnable to OnDisable and clicks doing nothing
 * until a parent table is set.
 */
#include "game/ui/maps/VuDGroup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/SeasonProgressGroup.h"
#include "game/services/Vud.h"
#include "game/ui/screens/SeasonMainTable.h"

void VuDGroup::OnEnable() { _language = Vud::LanguageChanged().Subscribe([this] { LanguageChanged(); }); }

void VuDGroup::OnDisable() { _language.Reset(); }

void VuDGroup::SetGroupNum(int num) {
  groupNum = num;
  LanguageChanged();
}

// Rebuilds the name from the stored groupNum, so it serves a new number as well as a language
// switch.
void VuDGroup::LanguageChanged() {
  if (pw::ui::Text* t = groupName.Get()) t->SetText(SeasonProgressGroup::GroupNumToFullName(groupNum));
}

void VuDGroup::SetParent(SeasonMainTable* table) { parent = pw::Ref<SeasonMainTable>(table); }

void VuDGroup::ExpandClicked() {
  if (SeasonMainTable* t = parent.Get()) t->ExpandTableClicked();
}

void VuDGroup::CollapseClicked() {
  if (SeasonMainTable* t = parent.Get()) t->ExpandTableCloseClicked();
}

void VuDGroup::SetGlow(bool active) {
  if (pw::ui::Image* g = glow.Get()) g->SetEnabled(active);
}
