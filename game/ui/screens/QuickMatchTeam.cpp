/*
 * Draws one team into a grid cell and passes taps on. Setup keeps the team definition, so
 * UpdateName can write the name again later without another Setup, and a tap goes to each owner
 * that was given, in a fixed order.
 */
#include "game/ui/screens/QuickMatchTeam.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDefinition.h"
#include "game/services/AudioManager.h"
#include "game/ui/screens/QuickMatchNew.h"

void QuickMatchTeam::Setup(QuickMatchNew* qm, ITeamCellOwner* ts, ITeamCellOwner* tc, const TeamDefinition* teamDef,
                           TeamSelectType type, bool edited) {
  parentQM = pw::Ref<QuickMatchNew>(qm);
  parentTS = ts;
  parentTC = tc;
  _def = teamDef;
  selectType = type;
  // Without a team the owners and the side are still stored, but the id, logo and name stay as
  // they were.
  if (!teamDef) return;
  teamID = teamDef->ID();
  if (pw::ui::Image* l = logo.Get()) {
    l->SetSprite(DescriptorArt::Sprite(teamDef->Flag()));
    const float size = teamDef->Type() == TeamType::Nation ? NationLogoSize : ClubLogoSize;
    l->rectTransform()->SetSizeDelta({size, size});
  }
  UpdateName();
  if (pw::ui::Image* e = editedImg.Get()) e->SetEnabled(edited);
}

void QuickMatchTeam::UpdateName() {
  if (!_def) return;
  if (pw::ui::Text* t = nameText.Get()) t->SetText(pw::ui::Utf8::ToUpper(_def->ShortName()));
}

void QuickMatchTeam::OnPointerClick(pw::ui::PointerEventData& e) {
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
  if (QuickMatchNew* q = parentQM.Get()) q->TeamClicked(this, &e);
  // These two are plain pointers, unlike the Ref above, so they must outlive the cell.
  if (parentTS) parentTS->TeamClicked(this, &e);
  if (parentTC) parentTC->TeamClicked(this, &e);
}
