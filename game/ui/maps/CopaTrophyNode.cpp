/*
 * Draws the trophy that ends the competition row and turns its glow once claimed. Setup fills in
 * the title and places the sparkles, then hands the state to UpdateProgress, which the screen also
 * calls after a claim. UpdateProgress sets doGlow, and Update turns the glow for as long as it
 * holds.
 */
#include "game/ui/maps/CopaTrophyNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/CopaDatabase.h"
#include "game/content/Database.h"
#include "game/content/TrophyDatabase.h"
#include "game/progress/CopaProgressNode.h"
#include "game/services/Vud.h"
#include "game/ui/maps/MapScreen.h"

std::string CopaTrophyNode::Title(int levelId) {
  const CopaDefinition* row = Database::Zeri() ? Database::Zeri()->GetLevelDataById(levelId) : nullptr;
  if (row && !row->Title().empty()) return row->Title();
  // Reached when the level has no row or an empty title; if no trophy row is found either, the
  // result is an empty string.
  const TrophyDefinition* trophy = Database::Trophies() ? Database::Trophies()->GetTrophyByCareerId(levelId, GameType::Zeri) : nullptr;
  return trophy ? Vud::Get(trophy->Title()) : std::string();
}

void CopaTrophyNode::Setup(CopaUI* screen, CopaProgressNode* item, bool forceLock) {
  CopaBaseNode::Setup(screen, item, forceLock);
  type = static_cast<int>(CopaNodeType::Trophy);
  if (item && Database::Zeri() && Database::Zeri()->GetLevelDataById(item->LevelId()))
    if (pw::ui::Text* t = nodeName.Get()) t->SetText(Title(item->LevelId()));
  if (pw::GameObject* s = psSparkles.Get()) {
    MapScreen::PlaceAt(s, transform().position());
    const pw::Vector3 lp = s->transform().localPosition();
    // PlaceAt supplies the horizontal position; height and depth are then fixed in local space, so
    // the sparkles keep the node's x but not its y.
    s->transform().SetLocalPosition({lp.x, 50, 0});
    s->SetActive(true);
  }
  UpdateProgress(item, forceLock);
}

void CopaTrophyNode::UpdateProgress(CopaProgressNode* item, bool forceLock) {
  doGlow = false;
  const bool locked = forceLock || !item || !item->Open();
  // A forced lock wins over a completed item, so such a trophy is drawn black with neither glow
  // nor exclamation point.
  const bool claimed = !locked && item->Completed();
  if (pw::ui::Image* ic = icon.Get()) ic->SetColor(claimed ? pw::Color::White() : pw::Color(0, 0, 0, 1));
  if (pw::ui::Image* g = glow.Get()) g->SetEnabled(claimed);
  if (exclamationPoint) exclamationPoint->SetActive(!locked && !claimed);
  // The background changes on opening, not on claiming: a claimable trophy already has
  // trophyClaimedBg behind its black icon.
  if (pw::ui::Image* b = bg.Get()) b->SetSprite(locked ? trophyUnclaimedBg : trophyClaimedBg);
  doGlow = claimed;
}

void CopaTrophyNode::Update() {
  if (!doGlow) return;
  if (pw::ui::RectTransform* g = glowRect.Get())
    g->transform().SetLocalEulerAngles(g->transform().localEulerAngles() + pw::Vector3(0, 0, GlowTurn * pw::Time::deltaTime()));
}
