/*
 * Runs the overlay that ends a daily-challenge cycle, as a promotion or as a new-cycle panel.
 * Start registers it with the hub, Setup prepares one of the two panels, Show plays its clip,
 * TriggerHide starts the matching hide clip and HideEventOut returns control to the hub. Setup
 * must come before Show, because isDivisionUp picks the triggers on both ways.
 */
#include "game/ui/screens/DivisionUp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/StringFormat.h"
#include "game/services/Vud.h"
#include "game/ui/shell/MainMenu.h"

void DivisionUp::Start() {
  BadgeSwapOverlay::Start();
  TakeServices();
  if (MainMenu* m = _mainMenu.Get()) m->SetupDivisionUp(this);
}

std::string DivisionUp::DivisionName(int division) { return Vud::Get(StringFormat("division_{0}", division)); }

int DivisionUp::DivisionAchievement(int division) {
  switch (division) {
    case 1: return Core::AchievementDailyChallengeSilverId;
    case 2: return Core::AchievementDailyChallengeGoldId;
    case 3: return Core::AchievementDailyChallengePlatinumId;
    case 4: return Core::AchievementDailyChallengeDiamondId;
    default: return 0;
  }
}

pw::ui::SpritePtr DivisionUp::Emblem(int division) const {
  // A division outside the sprite list gives null instead of reading past its end.
  return division >= 0 && division < static_cast<int>(divisionSprites.size()) ? divisionSprites[static_cast<size_t>(division)]
                                                                               : nullptr;
}

void DivisionUp::Setup(bool divisionUp, int oldDiv, int newDiv, bool doubleRewards) {
  isDivisionUp = divisionUp;
  _doubleRewards = doubleRewards;
  // Stays 0 without a promotion, whatever newDiv holds.
  _newDivision = 0;
  if (divisionUp) {
    if (pw::GameObject* o = newCycleObj.Get()) o->SetActive(false);
    if (pw::GameObject* o = divisionLogoObj.Get()) o->SetActive(true);
    if (pw::GameObject* o = divisionTextsObj.Get()) o->SetActive(true);
    // The badge starts with the old emblem; the new one is only stored here, for the swap during
    // the clip.
    oldSprite = Emblem(oldDiv);
    newSprite = Emblem(newDiv);
    if (pw::ui::Image* i = divisionSprite.Get()) i->SetSprite(oldSprite);
    if (pw::ui::Text* t = divisionNameOld.Get()) t->SetText(DivisionName(oldDiv));
    if (pw::ui::Text* t = divisionNameNew.Get()) t->SetText(DivisionName(newDiv));
    _newDivision = newDiv;
  } else {
    if (pw::GameObject* o = newCycleObj.Get()) o->SetActive(true);
    if (pw::GameObject* o = divisionLogoObj.Get()) o->SetActive(false);
    if (pw::GameObject* o = divisionTextsObj.Get()) o->SetActive(false);
  }
  if (pw::ui::Text* t = doubleRewardsText.Get()) {
    t->SetColor(doubleRewards ? Core::TournamentColor : pw::Color(1, 0, 0, 1));
    t->SetText(Vud::Get(doubleRewards ? "challenge_bonus_active" : "challenge_bonus_inactive"));
  }
}

// Clearing _hiding makes the continue button work again for this showing.
void DivisionUp::Show() {
  if (_isShown) return;
  GameWindow::Show();
  _isShown = true;
  _hiding = false;
  SetTrigger(isDivisionUp ? "show" : "showCycle");
  Trace("shown", {{"division_up", isDivisionUp}, {"division", _newDivision}, {"double_rewards", _doubleRewards}});
}

void DivisionUp::Hide() {
  if (!_isShown) return;
  _isShown = false;
  GameWindow::Hide();
}

void DivisionUp::TriggerHide() {
  // The button and the back key may both fire before the clip ends: one continue, one step.
  if (_hiding) return;
  _hiding = true;
  Click();
  if (!isDivisionUp) {
    SetTrigger("hideCycle");
    return;
  }
  SetTrigger("hide");
  // Counted on continue, not on Show, and once per showing thanks to _hiding. Division 2 yields
  // the gold id; division 0 or 5 yields 0 and counts nothing.
  if (const int id = DivisionAchievement(_newDivision); id > 0)
    if (MainMenu* m = _mainMenu.Get()) m->AchievementUpdate(id, true);
}

void DivisionUp::HideEventOut() {
  // Passes on the flag kept by Setup, so Setup must not run again before the hide clip ends.
  Trace("ended", {{"double_rewards", _doubleRewards}});
  if (MainMenu* m = _mainMenu.Get()) m->DivisionUpEnd(_doubleRewards);
}

void DivisionUp::BackClicked() {
  if (MainMenu* m = _mainMenu.Get()) m->BackClicked(false);
}
