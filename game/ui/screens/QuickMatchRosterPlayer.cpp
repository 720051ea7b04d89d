/*
 * Writes a player's three strings straight into the line's texts and keeps no copy, so a changed
 * player needs another Setup.
 */
#include "game/ui/screens/QuickMatchRosterPlayer.h"

#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

void QuickMatchRosterPlayer::Setup(const std::string& pos, const std::string& name, const std::string& num) {
  if (pw::ui::Text* t = posText.Get()) t->SetText(pw::ui::Utf8::ToUpper(pos));
  if (pw::ui::Text* t = nameText.Get()) t->SetText(name);
  if (pw::ui::Text* t = numText.Get()) t->SetText(num);
}
