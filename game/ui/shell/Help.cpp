/*
 * Writes the app's version into the help section at first set-up.
 */
#include "game/ui/shell/Help.h"

#include "engine/ui/Text.h"
#include "game/ui/shell/AppVersion.h"

void Help::PreSetup() {
  if (PresetupDone()) return;
  MenuWindow::PreSetup();
  if (pw::ui::Text* t = versionText.Get()) t->SetText(AppVersionText);
}
