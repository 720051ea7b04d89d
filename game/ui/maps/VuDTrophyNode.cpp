/*
 * Presents the trophy as locked, claimable or claimed through its icon colour, exclamation point
 * and background. Setup writes the title and places the sparkles, then UpdateProgress derives the
 * stage from the item and forceLock. Title is static, which lets the level panel show the same
 * text without a node.
 */
#include "game/ui/maps/VuDTrophyNode.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/TrophyDatabase.h"
#include "game/content/VuDDatabase.h"
#include "game/content/VuDDefinition.h"
#include "game/progress/VuDProgressNode.h"
#include "game/services/Vud.h"
#include "game/ui/maps/MapScreen.h"

std::string VuDTrophyNode::Title(int levelId) {
  const VuDDefinition* row = Database::VuD() ? Database::VuD()->GetLevelDataById(levelId) : nullptr;
  if (row && !row->Title().empty()) return row->Title();
  // With neither a stored title nor a trophy for this level the result is an empty string.
  const TrophyDefinition* trophy = Database::Trophies() ? Database::Trophies()->GetTrophyByCareerId(levelId, GameType::VuD) : nullptr;
  return trophy ? Vud::Get(trophy->Title()) : std::string();
}

void VuDTrophyNode::Setup(LoCUI* screen, VuDProgressNode* item, bool forceLock) {
  if (!item) return;
  VuDBaseNode::Setup(screen, item, forceLock);
  type = static_cast<int>(VuDNodeType::Trophy);
  // A level that the database does not know leaves the label's text unchanged.
  if (Database::VuD() && Database::VuD()->GetLevelDataById(item->LevelId()))
    if (pw::ui::Text* t = nodeName.Get()) t->SetText(Title(item->LevelId()));
  if (pw::GameObject* s = psSparkles.Get()) {
    // Only the local x that results from this placement is kept; y is then pinned to 50 and z to
    // 0.
    MapScreen::PlaceAt(s, transform().position());
    const pw::Vector3 lp = s->transform().localPosition();
    s->transform().SetLocalPosition({lp.x, 50, 0});
    s->SetActive(true);
  }
  UpdateProgress(item, forceLock);
}

void VuDTrophyNode::UpdateProgress(VuDProgressNode* item, bool forceLock) {
  // A null item counts as locked, which also keeps the next line from dereferencing it.
  const bool locked = forceLock || !item || !item->Open();
  const bool claimed = !locked && item->Completed();
  if (pw::ui::Image* ic = icon.Get()) ic->SetColor(claimed ? pw::Color::White() : pw::Color(0, 0, 0, 1));
  if (exclamationPoint) exclamationPoint->SetActive(!locked && !claimed);
  // The background changes as soon as the trophy opens, so a claimable one already has
  // trophyClaimedBg behind its black icon.
  if (pw::ui::Image* b = bg.Get()) b->SetSprite(locked ? trophyUnclaimedBg : trophyClaimedBg);
}
