/*
 * Reaches the help popup through the screen's own hub reference, or the global hub if that is
 * unset, and does nothing when hub or popup is missing.
 */
#include "game/ui/screens/SeasonMainTableDetail.h"

#include "game/ui/shell/MainMenu.h"

void SeasonMainTableDetail::ShowHelpWindow() {
  MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance();
  HelpWindow* help = hub ? hub->helpPopupWindow.Get() : nullptr;
  if (!help) return;
  help->Show();
  help->Setup(this, HelpWindowContext::Season);
}

void SeasonMainTableDetail::DialogHelpPopupHideCallback() {
  MainMenu* hub = mainMenu ? mainMenu.Get() : MainMenu::Instance();
  if (HelpWindow* help = hub ? hub->helpPopupWindow.Get() : nullptr) help->Hide();
}
