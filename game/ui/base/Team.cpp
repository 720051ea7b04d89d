/*
 * Hands names, logos and ratings on to the text and image widgets. Each setter skips a missing
 * widget, so a screen may leave parts out.
 */
#include "game/ui/base/Team.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/TeamAttributes.h"

namespace teamui {

void Team::SetName(const std::string& name) {
  // Uses the UTF-8 helper because upper-casing byte by byte can't handle letters that take several
  // bytes.
  if (teamName) teamName->SetText(pw::ui::Utf8::ToUpper(name));
}

void Team::ShowName(bool show) {
  // Switches only the text component, so the name is kept while hidden.
  if (teamName) teamName->SetEnabled(show);
}

void Team::SetLogo(pw::ui::SpritePtr sprite) {
  if (logo) logo->SetSprite(std::move(sprite));
}

void Team::SetLogo2(pw::ui::SpritePtr sprite) {
  if (logo2) logo2->SetSprite(std::move(sprite));
}

void TeamStat::SetValue(int value) {
  if (statValue) statValue->SetText(std::to_string(value));
}

void TeamStat::SetColor(const pw::Color& nameColor, const pw::Color& valueColor) {
  if (statName) statName->SetColor(nameColor);
  if (statValue) statValue->SetColor(valueColor);
}

void TeamStatsUI::SetStats(const TeamAttributes& a) {
  if (attack) attack->SetValue(a.Attack());
  if (midfield) midfield->SetValue(a.Midfield());
  if (defense) defense->SetValue(a.Defense());
}

}  // namespace teamui
