/*
 * Counts a category's finished achievements, shows the count as a bar and text, and runs the
 * card's press, unlock and completion effects. UpdateProgress does the recount and leaves
 * _completed behind; SetState picks the background from _locked and _completed, so it has to come
 * after the recount. Update moves the shown value towards the target and starts CompleteAnimation
 * when a climb ends with _categoryCompleteAnim set. Both animation routines finish with
 * UpdateProgress(false), which puts the parts they moved or tinted back into a resting look.
 */
#include "game/ui/screens/AchievementCategory.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/progress/AchievementProgress.h"
#include "game/services/Vud.h"
#include "game/ui/screens/AchievementFx.h"
#include "game/ui/screens/AchievementUI.h"

using namespace AchievementFx;

namespace {
// Whole numbers without decimals, as the bar's counts always are.
std::string Shortest(float v) {
  if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
  // std::to_string writes six decimals: 2.5 comes as "2.500000" and is cut back to "2.5".
  std::string s = std::to_string(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  return s;
}
}  // namespace

std::string AchievementCategory::GetCategoryName(AchievementCategoryType type) {
  const char* key = "";
  switch (type) {
    case AchievementCategoryType::General: key = "label_general"; break;
    case AchievementCategoryType::Basics: key = "gamemode_basics"; break;
    case AchievementCategoryType::DailyChallenges: key = "gamemode_challenges"; break;
    case AchievementCategoryType::Zeri: key = "gamemode_copa"; break;
    case AchievementCategoryType::Champions: key = "gamemode_vud"; break;
    case AchievementCategoryType::QuickMatch: key = "menu_quickmatch"; break;
    case AchievementCategoryType::Tournament: key = "menu_tournament"; break;
    case AchievementCategoryType::Season: key = "menu_season"; break;
  }
  return Vud::Get(key, "Not Translated");
}

// The cast holds because Init is the one place that sets _parent, and it takes an AchievementUI.
AchievementUI* AchievementCategory::Parent() const { return static_cast<AchievementUI*>(_parent.Get()); }

void AchievementCategory::Init(AchievementUI* parent, int cardId, std::shared_ptr<AchievementProgress> progress,
                               AchievementCategoryType type) {
  _parent = pw::Ref<pw::Component>(parent);
  id = cardId;
  _progress = std::move(progress);
  categoryType = type;
  for (const EnumName& n : kAchievementCategoryTypeNames)
    if (n.second == static_cast<int>(type)) gameObject()->SetName(std::string("category_") + n.first);
  // Types numbered 0 and 1 are open from the start. A higher one is locked unless the stored value
  // is exactly 2, so a missing key, read as 0, also means locked.
  _locked = pw::Prefs::Current().GetInt(AchievementUI::CategoriesLockedKey, 0) != 2 && static_cast<int>(type) > 1;
  if (progressSliderGroup) progressSliderGroup->alpha = _locked ? 0.0f : 1.0f;
  // The recount sets _completed, which SetState reads for the background, so these two can't be
  // swapped.
  UpdateProgress(false);
  SetState(false);
  Default();
}

bool AchievementCategory::NotificationShown() const { return notificationObject && notificationObject->activeSelf(); }

void AchievementCategory::ProgressText() {
  if (!progressText) return;
  const float max = progressSlider ? progressSlider->maxValue() : 0.0f;
  // Rounded down so that a climbing bar counts an achievement only on arrival: 3.7 of 10 reads
  // "3/10". The total comes from the slider, so its range must be set before this runs.
  progressText->SetText(Shortest(std::floor(_currentSliderValue)) + "/" + Shortest(max));
}

void AchievementCategory::BarScale(float s) {
  if (progressSlider) progressSlider->transform().SetLocalScale({s, s, s});
}

void AchievementCategory::UpdateProgress(bool isUpdate) {
  AchievementDatabase* db = Database::Achievements();
  if (!_progress || !db) return;
  int n = 0, c = 0;
  bool claimable = false, created = false;
  for (const AchievementDefinition& def : db->GetAchievementsByCategory(categoryType)) {
    ++n;
    std::shared_ptr<AchievementProgressItem> item;
    // An achievement without a progress item gets a fresh one, which adds to the total but is
    // neither claimable nor finished in this pass.
    if (!_progress->GetProgressById(def.Id(), item) || !item) {
      _progress->SetProgress(def.Id(), std::make_shared<AchievementProgressItem>(def.Id()));
      created = true;
    } else if (def.IsClaimable(item->ClaimedProgress(), item->CurrentProgress())) {
      // Tested before Completed(), so an achievement with something left to claim lights the
      // notification and stays out of the finished count.
      claimable = true;
    } else if (item->Completed()) {
      ++c;
    }
  }
  // One save after the loop covers all the items created in it.
  if (created) _progress->SaveProgress();
  AchievementUI* w = Parent();
  // Claims still being animated are held back from the bar: 5 finished with 2 running gives a
  // target of 3. The reduced count also decides _completed below, so the completion waits for them
  // too.
  if (isUpdate && w) c -= w->ClaimAnimationsRunning();
  if (progressSlider) progressSlider->SetRange(0, static_cast<float>(n));
  if (isUpdate) {
    // Only the target changes here; Update lets the shown value climb to it.
    _newSliderValue = static_cast<float>(c);
  } else {
    _currentSliderValue = _newSliderValue = static_cast<float>(c);
    if (progressSlider) progressSlider->SetValueWithoutNotify(_currentSliderValue);
  }
  ProgressText();
  // A category with no achievements counts as completed, since 0 >= 0.
  _completed = c >= n;
  auto badge = [this](float a, float s) {
    if (!doneCanvasGroup) return;
    doneCanvasGroup->alpha = a;
    doneCanvasGroup->transform().SetLocalScale({s, s, s});
  };
  if (isUpdate) {
    // Even a completed category starts the animated refresh orange and without its badge. Update
    // blends the fill to green on the last step and DoneBurst brings the badge in.
    Tint(sliderFill.Get(), orangeColor);
    badge(0, 0);
  } else {
    Tint(sliderFill.Get(), c >= n ? greenColor : orangeColor);
    badge(_completed ? 1.0f : 0.0f, _completed ? 1.0f : 0.0f);
    Show(bg2.Get(), false);
    Show(doneGlow.Get(), false);
    Show(doneWave.Get(), false);
  }
  if (notificationObject) notificationObject->SetActive(claimable);
  _categoryCompleteAnim = false;
  if (isUpdate && _completed) {
    // Update reads this flag when the bar arrives. Input is blocked already now, so no tap gets in
    // during the climb.
    _categoryCompleteAnim = true;
    if (w) w->SetBlockInput(true);
    if (bg2) {
      // The completed background lies ready at alpha 0; Update fades it in with the last step of
      // the bar.
      bg2->SetSprite(inactiveCompletedBgSprite);
      bg2->SetColor(White(0));
      bg2->SetEnabled(true);
    }
  }
  if (nameText) {
    nameText->SetText(GetCategoryName(categoryType));
    nameText->SetColor(_locked ? White(0.5f) : White(1));
  }
  Show(lockImg.Get(), _locked);
  if (progressSliderGroup) progressSliderGroup->alpha = _locked ? 0.0f : 1.0f;
  // Undoes the enlarged bar that UnlockAnimation starts from.
  BarScale(1);
  Show(bgGlow.Get(), false);
}

// Locked wins over completed, and completed over active. A completed card therefore has the same
// background whether selected or not, and only the glow tells them apart.
void AchievementCategory::SetState(bool active) {
  if (bg) {
    if (_locked) bg->SetSprite(lockedBgSprite);
    else if (_completed) bg->SetSprite(inactiveCompletedBgSprite);
    else bg->SetSprite(active ? activeBgSprite : inactiveBgSprite);
  }
  Show(glowImage.Get(), active);
}

void AchievementCategory::Default() {
  heldDown = false;
  tmp = 0.9f;
  // The resting scale, equal to what Update computes for scaleProgress 1: 0.85 + 0.05 * 1.
  transform().SetLocalScale({0.9f, 0.9f, 0.9f});
  scaleProgress = 1.0f;
}

bool AchievementCategory::Blocked() const {
  AchievementUI* w = Parent();
  // A missing window counts as blocked, which is why OnPointerClick can use Parent() without a
  // check of its own.
  return !w || w->BlockInput() || _locked;
}

void AchievementCategory::OnPointerClick(pw::ui::PointerEventData&) {
  if (Blocked()) return;
  Parent()->CategoryClick(id);
}

void AchievementCategory::OnPointerDown(pw::ui::PointerEventData&) {
  if (!Blocked()) heldDown = true;
}

void AchievementCategory::OnPointerUp(pw::ui::PointerEventData&) {
  if (!Blocked()) heldDown = false;
}

void AchievementCategory::Update() {
  AchievementUI* w = Parent();
  if (!w || w->IsHidden()) return;
  // The bar climbs 4 achievements a second; a lower target is reached at once.
  if (_currentSliderValue != _newSliderValue) {
    _currentSliderValue += pw::Time::deltaTime() * 4.0f;
    if (_currentSliderValue >= _newSliderValue) {
      _currentSliderValue = _newSliderValue;
      // Runs once per climb: the two values are equal from here on, so the outer test fails until
      // a new target is set.
      if (_categoryCompleteAnim) StartRoutine(CompleteAnimation());
    }
  }
  if (pw::ui::Slider* s = progressSlider.Get()) {
    s->SetValueWithoutNotify(_currentSliderValue);
    ProgressText();
    const float v = s->value(), max = s->maxValue();
    // Only the last achievement's stretch blends the colours. At 9.25 of 10, f is 0.25: the fill
    // is a quarter of the way to green and the overlay has alpha 0.25.
    if (v >= max - 1) {
      const float f = v - max + 1;
      Tint(sliderFill.Get(), AchievementFx::Lerp(orangeColor, greenColor, f));
      Tint(bg2.Get(), White(pw::Mathf::Clamp01(f)));
    }
  }
  // The press follows real time, so a slowed game does not slow the card.
  const float step = pw::Time::unscaledDeltaTime() * 10.0f;
  const float before = scaleProgress;
  // 1 is released and 0 fully pressed. At 10 per second the whole way takes 0.1 s, and the scale
  // goes between 0.9 and 0.85.
  scaleProgress = heldDown ? std::max(0.0f, scaleProgress - step) : std::min(1.0f, scaleProgress + step);
  if (scaleProgress == before) return;
  tmp = 0.85f + 0.05f * scaleProgress;
  transform().SetLocalScale({tmp, tmp, tmp});
}

void AchievementCategory::UnlockAchievementCategory(float delay, bool unblock) {
  if (!_locked) return;
  // Cleared before the delay, so a second call returns above and can't start a second animation.
  // The lock stays drawn until the routine fades it.
  _locked = false;
  StartRoutine(UnlockAnimation(delay, unblock));
}

pw::Routine AchievementCategory::UnlockAnimation(float delay, bool unblock) {
  co_await pw::Seconds(delay);
  if (bg2) {
    bg2->SetSprite(inactiveBgSprite);
    bg2->SetColor(White(0));
    bg2->SetEnabled(true);
  }
  const pw::Color a = Core::CareerColor;
  const pw::Color clear(a.r, a.g, a.b, 0);
  for (pw::ui::Image* i : {glowImage.Get(), bgGlow.Get()}) {
    // Made transparent before being enabled, so the glows don't flash at full strength.
    Tint(i, clear);
    Show(i, true);
  }
  BarScale(1.2f);
  if (progressSliderGroup) progressSliderGroup->alpha = 0;
  co_await pw::NextFrame();
  // First phase, a quarter of a second: the name brightens, the glows rise, and the lock fades
  // while growing to 1.5 times its size.
  for (Phase p(4); p.Next();) {
    if (nameText) nameText->SetColor(AchievementFx::Lerp(White(0.5f), White(1), p.t));
    Tint(lockImg.Get(), AchievementFx::Lerp(White(0.5f), White(0), p.t));
    Tint(bg2.Get(), White(p.t));
    const float e = Smooth(SinEase(p.t));
    Tint(bgGlow.Get(), {a.r, a.g, a.b, e});
    Tint(glowImage.Get(), {a.r, a.g, a.b, e});
    if (lockImg) lockImg->transform().SetLocalScale({1 + 0.5f * e, 1 + 0.5f * e, 1 + 0.5f * e});
    co_await pw::NextFrame();
  }
  // Second phase, half a second: the bar fades in and shrinks from 1.2 to 1. The glows use 1 - 2e,
  // so they are gone once e reaches 0.5.
  for (Phase p(2); p.Next();) {
    const float e = Smooth(SinEase(p.t));
    if (progressSliderGroup) progressSliderGroup->alpha = e;
    Tint(bgGlow.Get(), {a.r, a.g, a.b, pw::Mathf::Clamp01(1 - 2 * e)});
    Tint(glowImage.Get(), {a.r, a.g, a.b, pw::Mathf::Clamp01(1 - 2 * e)});
    BarScale(1.2f - 0.2f * e);
    co_await pw::NextFrame();
  }
  // The fade left this image transparent and SetState only switches it on or off, so without its
  // colour back a selected card would show no glow.
  Tint(glowImage.Get(), a);
  if (lockImg) lockImg->transform().SetLocalScale({1, 1, 1});
  UpdateProgress(false);
  SetState(false);
  pw::Trace::Write("achievement_category", {{"step", "unlock"}, {"category", static_cast<int>(categoryType)}, {"index", id}, {"last", unblock}});
  // Only a call with unblock set releases the input, so several cards can unlock in a row and
  // leave that to one of them.
  if (unblock)
    if (AchievementUI* w = Parent()) w->SetBlockInput(false);
}

pw::Routine AchievementCategory::CompleteAnimation() {
  transform().SetAsLastSibling();
  co_await pw::NextFrame();
  pw::Routine burst = DoneBurst(doneCanvasGroup, doneGlow, doneWave);
  co_await burst;
  co_await pw::NextFrame();
  // Hides the burst's glow and wave and the overlay, then SetState puts the completed sprite on
  // the real background.
  UpdateProgress(false);
  SetState(true);
  pw::Trace::Write("achievement_category", {{"step", "complete"}, {"category", static_cast<int>(categoryType)}, {"index", id}});
  if (AchievementUI* w = Parent()) {
    w->SetBlockInput(true);
    // Started on the window, so the re-sort is the window's routine and not this card's.
    w->StartRoutine(w->MoveCategories());
  }
}
