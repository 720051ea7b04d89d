/*
 * Shows a level change. Setup looks up both shields and the new level's reward in the levelling
 * table, Show plays the clip and HideEventOut tells the hub it is over. Call Setup before Show,
 * which only plays and traces what Setup prepared.
 */
#include "game/ui/screens/LevelUp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/LevelingSettings.h"
#include "game/core/StringFormat.h"
#include "game/progress/Leveling.h"
#include "game/services/Vud.h"
#include "game/ui/screens/OverlayArt.h"
#include "game/ui/shell/MainMenu.h"

void LevelUp::Start() {
  BadgeSwapOverlay::Start();
  TakeServices();
  _leveling = pw::Ref<Leveling>(Leveling::Instance());
  if (MainMenu* m = _mainMenu.Get()) m->SetupLevelUp(this);
}

void LevelUp::Setup(int oldLvl, int newLvl) {
  // Start may not have run yet, or may have found no Leveling, so the lookup is repeated.
  if (!_leveling) _leveling = pw::Ref<Leveling>(Leveling::Instance());
  Leveling* leveling = _leveling.Get();
  const LevelingSettings* table = leveling ? leveling->Settings().get() : nullptr;
  // Only a pair with both levels below 1 is refused; 0 to 1 goes through.
  if (!table || (oldLvl < 1 && newLvl < 1)) return;
  _from = oldLvl;
  _to = newLvl;
  auto shield = [table](int level) -> pw::ui::SpritePtr {
    const std::string* name = table->GetSprite(level);
    return name ? OverlayArt::Sprite(*name) : nullptr;
  };
  oldSprite = shield(oldLvl);
  newSprite = shield(newLvl);
  if (pw::ui::Image* s = levelSprite.Get()) s->SetSprite(oldSprite);
  const std::string* spriteName = table->GetRewardSprite(newLvl);
  const std::string* key = table->GetRewardKey(newLvl);
  pw::ui::SpritePtr reward = spriteName && !spriteName->empty() ? OverlayArt::Sprite(*spriteName) : nullptr;
  // The panel needs both a picture and a text key. Without either it is hidden, while the shields
  // set above still change.
  if (!reward || !key || key->empty()) {
    if (pw::GameObject* r = rewardObj.Get()) r->SetActive(false);
    return;
  }
  if (pw::ui::Text* t = rewardTitle.Get()) t->SetText(StringFormat(rewardTitleTextFormat, Vud::Get("mainmenu_reward")));
  if (pw::ui::Text* t = rewardText.Get())
    t->SetText(StringFormat(rewardTextFormat, Vud::Get("levelup_unlocked"), Vud::Get(*key)));
  if (pw::ui::Image* i = icon.Get()) i->SetSprite(reward);
  // Level 2's reward is a mode of its own: a big icon without the ring.
  const bool big = newLvl == 2;
  // Ring, glow and scale are written in both cases, so a level 3 reward shown after level 2 gets
  // its ring and normal size back.
  if (pw::ui::Image* c = circle.Get()) c->SetEnabled(!big);
  if (pw::ui::Image* g = circleGlow.Get()) g->SetEnabled(!big);
  if (pw::ui::Image* i = icon.Get()) i->transform().SetLocalScale(big ? pw::Vector3{2, 2, 2} : pw::Vector3{1, 1, 1});
  // Undoes the hiding done by an earlier level without a reward.
  if (pw::GameObject* r = rewardObj.Get()) r->SetActive(true);
}

void LevelUp::Show() {
  if (_isShown) return;
  GameWindow::Show();
  _isShown = true;
  SetTrigger("show");
  Trace("shown", {{"from", _from}, {"to", _to}});
}

void LevelUp::Hide() {
  if (!_isShown) return;
  _isShown = false;
  GameWindow::Hide();
}

void LevelUp::TriggerHide() {
  Click();
  SetTrigger("hide");
}

void LevelUp::HideEventOut() {
  Trace("ended", {{"from", _from}, {"to", _to}});
  if (MainMenu* m = _mainMenu.Get()) m->LevelUpEnd();
}

void LevelUp::BackClicked() {
  if (MainMenu* m = _mainMenu.Get()) m->BackClicked(false);
}
