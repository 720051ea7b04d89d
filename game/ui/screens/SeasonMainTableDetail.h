#pragma once
// A second screen class of the season table's detailed view: it opens and closes the season's
// help popup as the season screen does, and nothing else.
#include "game/ui/shell/GameMode.h"
#include "game/ui/shell/HelpWindow.h"

class SeasonMainTableDetail : public GameMode, public IHelpWindowClient {
 public:
  SeasonMainTableDetail() : GameMode(GameModeType::Unknown) {}
  void ShowHelpWindow();
  void DialogHelpPopupHideCallback() override;
};
