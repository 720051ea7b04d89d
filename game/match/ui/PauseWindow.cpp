/*
 * Puts each team's flag and name on its badge and shows the sound setting, which is read from Game
 * on every update instead of being stored here.
 */
#include "game/match/ui/PauseWindow.h"

#include "engine/ui/Text.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDefinition.h"
#include "game/match/Game.h"
#include "game/services/Vud.h"
#include "game/ui/base/Team.h"

void PauseWindow::SetTeams(const TeamDefinition& home, const TeamDefinition& away) {
  auto set = [](teamui::Team* badge, const TeamDefinition& def) {
    if (!badge) return;
    badge->SetLogo(DescriptorArt::Sprite(def.Flag()));
    badge->SetName(def.Name());
  };
  set(homeTeam.Get(), home);
  set(awayTeam.Get(), away);
}

void PauseWindow::UpdateSoundsLabel() {
  if (pw::ui::Text* t = soundsValue.Get()) t->SetText(Vud::Get(Game::SoundsOn() ? "label_on" : "label_off"));
}

void PauseWindow::ToggleSounds() {
  // The switch comes before the label, which reads the setting back; reversed, it would show the
  // old state.
  Game::ToggleSounds(!Game::SoundsOn());
  UpdateSoundsLabel();
}
