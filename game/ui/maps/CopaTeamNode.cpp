/*
 * Shows the chosen nation's flag on the team-pick node. Setup and later refreshes by the screen
 * share UpdateProgress, so a new pick can change the flag without a full layout.
 */
#include "game/ui/maps/CopaTeamNode.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/progress/CopaProgressNode.h"
#include "game/ui/shell/MainMenu.h"

void CopaTeamNode::Setup(CopaUI* screen, CopaProgressNode* item, bool forceLock) {
  CopaBaseNode::Setup(screen, item, forceLock);
  type = static_cast<int>(CopaNodeType::Interactive);
  UpdateProgress(item, forceLock);
}

void CopaTeamNode::UpdateProgress(CopaProgressNode* item, bool) {
  // The flag needs a completed item, a hub with a team id above 0 and a known team; if one is
  // missing, the icon keeps its present sprite and colour.
  if (item && item->Completed())
    if (MainMenu* hub = MainMenu::Instance(); hub && hub->SelectedCopaTeamID() > 0)
      if (const TeamDefinition* nation = Database::Teams() ? Database::Teams()->GetTeamById(hub->SelectedCopaTeamID()) : nullptr)
        if (pw::ui::Image* ic = icon.Get()) {
          ic->SetSprite(DescriptorArt::Sprite(nation->AlternateFlag()));
          ic->SetColor(pw::Color::White());
        }
  // The replay icon does not depend on progress: it is switched on even when the flag could not be
  // set.
  if (repeatable) repeatable->SetActive(true);
}

void CopaTeamNode::ExclPointActive(bool active) {
  if (exclamationPoint) exclamationPoint->SetActive(active);
}
