/*
 * Shows the team pick, with the chosen club's flag and another background once it is completed.
 * Setup runs the base set-up, fixes the type and leaves the look to UpdateProgress. The
 * exclamation point is independent of both and changes only through ExclPointActive.
 */
#include "game/ui/maps/VuDTeamNode.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/progress/VuDProgressNode.h"
#include "game/ui/shell/MainMenu.h"

void VuDTeamNode::Setup(LoCUI* screen, VuDProgressNode* item, bool forceLock) {
  if (!item) return;
  VuDBaseNode::Setup(screen, item, forceLock);
  type = static_cast<int>(VuDNodeType::Interactive);
  UpdateProgress(item, forceLock);
}

void VuDTeamNode::UpdateProgress(VuDProgressNode* item, bool) {
  if (!item) return;
  const bool completed = item->Completed();
  // The flag needs a selected team id above 0 and a team with that id; otherwise the icon stays as
  // it was, while the replay mark and the background below still follow completed.
  if (completed)
    if (MainMenu* hub = MainMenu::Instance(); hub && hub->SelectedVuDTeamID() > 0)
      if (const TeamDefinition* club = Database::Teams() ? Database::Teams()->GetTeamById(hub->SelectedVuDTeamID()) : nullptr)
        if (pw::ui::Image* ic = icon.Get()) {
          ic->SetSprite(DescriptorArt::Sprite(club->Flag()));
          ic->SetColor(pw::Color::White());
          ic->gameObject()->SetActive(true);
        }
  if (repeatable) repeatable->SetActive(completed);
  if (pw::ui::Image* b = bg.Get()) b->SetSprite(completed ? completeSprite : activeSprite);
}

void VuDTeamNode::ExclPointActive(bool active) {
  if (exclamationPoint) exclamationPoint->SetActive(active);
}
