/*
 * Shows the chosen team and counts its overall rating up or down to the new value. Setup fills the
 * texts and flags and starts the count, and Update advances it each frame. The stored team lets
 * ShowTexts write the names again when the language changes while the panel is enabled.
 */
#include "game/ui/screens/QuickMatchSelectedTeam.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDefinition.h"
#include "game/services/Vud.h"

void QuickMatchSelectedTeam::Setup(const TeamDefinition* teamDef) {
  _teamDefinition = teamDef;
  // A null team leaves the previous texts, flag and number on display, and ShowTexts then does
  // nothing.
  if (!teamDef) return;
  ShowTexts();
  if (pw::ui::Image* l = logo.Get()) l->SetSprite(DescriptorArt::Sprite(teamDef->Flag()));
  if (pw::ui::Image* s = tienLogo.Get()) {
    s->SetSprite(DescriptorArt::Sprite(teamDef->Flag()));
    s->SetEnabled(teamDef->Type() == TeamType::Nation);
  }
  SetScoreAnimation(teamDef->Stats().Overall());
}

void QuickMatchSelectedTeam::ShowTexts() {
  if (!_teamDefinition) return;
  if (pw::ui::Text* t = teamName.Get()) t->SetText(pw::ui::Utf8::ToUpper(_teamDefinition->Name()));
  if (pw::ui::Text* g = group.Get()) g->SetText(pw::ui::Utf8::ToUpper(_teamDefinition->GetTypeName()));
}

void QuickMatchSelectedTeam::ShowNumber(int n) {
  if (pw::ui::Text* t = overall.Get()) t->SetText(std::to_string(n));
}

void QuickMatchSelectedTeam::SetScoreAnimation(int newScore) {
  // From the number on display, so a new choice mid-count does not jump.
  currentOverall = tmpOverall;
  newOverall = newScore;
  timer = 0.0f;
  ShowNumber(tmpOverall);
  overallAnimation = true;
}

void QuickMatchSelectedTeam::Update() {
  if (!overallAnimation) return;
  timer += CountRate * pw::Time::deltaTime();
  const float t = std::min(timer, 1.0f);
  // The cast drops the fraction: halfway from 70 to 85 is 77.5 and shows 77.
  tmpOverall = static_cast<int>(static_cast<float>(currentOverall) + (newOverall - currentOverall) * t);
  ShowNumber(tmpOverall);
  if (timer >= 1.0f) {
    currentOverall = newOverall;
    tmpOverall = newOverall;
    ShowNumber(newOverall);
    overallAnimation = false;
  }
}

void QuickMatchSelectedTeam::OnEnable() {
  _language = Vud::LanguageChanged().Subscribe([this] { ShowTexts(); });
}

// The language callback captures this panel, so the subscription is held only between OnEnable and
// OnDisable.
void QuickMatchSelectedTeam::OnDisable() { _language.Reset(); }
