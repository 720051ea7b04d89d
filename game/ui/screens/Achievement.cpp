/*
 * Draws one achievement row and runs its claim. ShownStage turns the definition and the two
 * progress numbers into what the row displays; UpdateAchievement, which draws the row at rest, and
 * the stage animation both take their values from it. ClaimAchievement records and saves first,
 * then starts one of two routines that lead from the old look to the new one and finish through
 * UpdateAchievement. _animationRunning is the shared guard: while it is set, further claims and
 * the button's pulse are held off.
 */
#include "game/ui/screens/Achievement.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/AchievementDefinition.h"
#include "game/core/Core.h"
#include "game/core/StringFormat.h"
#include "game/progress/AchievementProgress.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/ui/screens/AchievementFx.h"
#include "game/ui/screens/AchievementUI.h"
#include "game/ui/screens/OverlayArt.h"

using namespace AchievementFx;

namespace {
std::string OneDecimal(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));  // the C locale: a point
  return buf;
}
void Scale(pw::Component* c, float s) {
  if (c) c->transform().SetLocalScale({s, s, s});
}
void TextTint(pw::ui::Text* t, const pw::Color& c) {
  if (t) t->SetColor(c);
}
}  // namespace

// A waiting claim takes precedence over the stage being worked on: the row then shows the first
// unclaimed stage as full, even if current lies further on, so several waiting stages are claimed
// one by one.
Achievement::Shown Achievement::ShownStage(const AchievementDefinition& def, int current, int claimed) {
  Shown s;
  s.stage = def.StageByValue(current);
  s.inStage = def.StageProgressByValue(current);
  s.target = def.GetValue(s.stage, false);
  s.claimable = def.IsClaimable(claimed, current);
  if (s.claimable) {
    // Nothing claimed has to be a case of its own, since adding 1 to a stage would pass over stage
    // 0. ClaimAchievement uses the same formula, and the two must agree or the row would claim
    // another stage than it shows.
    s.stage = claimed == 0 ? 0 : def.StageByValue(claimed) + 1;
    s.inStage = s.target = def.GetValue(s.stage, false);
  } else if (s.inStage == 0 && current != 0) {
    // Exactly at the end of a claimed stage: the next one, from zero.
    if (s.stage < def.MaxStage()) {
      ++s.stage;
      s.target = def.GetValue(s.stage, false);
    }
  }
  // 2345 m gives 23.45, floored to 23 and shown as 2.3; a target of 5000 becomes 5. Rounding down
  // keeps 4999 m at 4.9 instead of reading 5.0 too early. The target is converted too, so the
  // description gets kilometres, while inStage stays in metres.
  if (def.Id() == Core::AchievementGeneralDistanceId) {
    // Metres on disk, kilometres on screen, cut down to the tenth.
    s.shown = std::floor(static_cast<float>(s.inStage) / 100.0f) / 10.0f;
    s.target /= 1000;
    s.progress = OneDecimal(s.shown) + " / " + std::to_string(s.target);
  } else {
    s.shown = static_cast<float>(s.inStage);
    s.progress = std::to_string(s.inStage) + " / " + std::to_string(s.target);
  }
  s.shownMax = static_cast<float>(s.target);
  return s;
}

AchievementUI* Achievement::Parent() const { return static_cast<AchievementUI*>(_parent.Get()); }

void Achievement::Start() { _audio = pw::Ref<AudioManager>(AudioManager::Instance()); }

void Achievement::Init(AchievementUI* parent, std::shared_ptr<AchievementProgress> progress,
                       const AchievementDefinition* definition, std::shared_ptr<AchievementProgressItem> item) {
  _parent = pw::Ref<pw::Component>(parent);
  _progress = std::move(progress);
  _definition = definition;
  _progressItem = std::move(item);
  _id = definition ? definition->Id() : 0;
  if (button) button->gameObject()->SetName("claim_" + std::to_string(_id));  // scripts tap a row's button by its id
  if (icon && definition) icon->SetSprite(OverlayArt::Sprite("achievement/" + definition->Icon()));
  if (progressSlider) progressSlider->SetRange(0, progressSlider->maxValue());
  // Needs _definition and _progressItem set above, since it returns without drawing if either is
  // null. It touches neither the pulse nor the button's own scale, hence the two resets after it.
  UpdateAchievement(false);
  scaleButton = false;
  ButtonScale(1);
}

pw::ui::Image* Achievement::ButtonImage() const {
  return button ? button->gameObject()->GetComponent<pw::ui::Image>() : nullptr;
}

void Achievement::ButtonScale(float s) { Scale(button.Get(), s); }

void Achievement::Describe(int target) {
  if (description && _definition) description->SetText(StringFormat(_definition->LocalizedDescription(), target));
}

void Achievement::UpdateAchievement(bool) {
  if (!_progressItem || !_definition) return;
  _animationRunning = false;
  // Ends a claim animation still in progress, which would otherwise go on writing to the parts set
  // below.
  StopAllRoutines();
  const AchievementDefinition& def = *_definition;
  const bool completed = _progressItem->Completed();
  const Shown s = ShownStage(def, _progressItem->CurrentProgress(), _progressItem->ClaimedProgress());
  Describe(s.target);
  if (rewardText) rewardText->SetText(std::to_string(def.GetRewardValue(s.stage)));
  if (rewardObj) rewardObj->SetActive(false);
  if (pw::ui::Slider* bar = progressSlider.Get()) {
    bar->SetRange(0, s.shownMax);
    bar->SetValueWithoutNotify(s.shown);
  }
  Tint(sliderFill.Get(), s.claimable || completed ? greenColor : orangeColor);
  // Three looks come out of the two flags. Claimable, even if completed: green bar and a live
  // button with the claim text. In progress: orange bar and a button that cannot be pressed and
  // carries the progress. Completed with nothing left to claim: green bar, no button, done mark
  // visible.
  const bool done = completed && !s.claimable;
  if (doneCanvasGroup) {
    doneCanvasGroup->alpha = done ? 1.0f : 0.0f;
    Scale(doneCanvasGroup.Get(), done ? 1.0f : 0.0f);
  }
  const bool buttonShown = s.claimable || !completed;
  if (button) {
    button->gameObject()->SetActive(buttonShown);
    if (buttonShown) {
      button->SetInteractable(s.claimable);
      if (buttonText) buttonText->SetText(s.claimable ? Vud::Get("mainmenu_reward_claim", "Not Translated") : s.progress);
    }
  }
  if (bg) bg->SetSprite(s.claimable ? bgSpriteClaim : completed ? bgSpriteDone : bgSpriteNormal);
  if (icon) {
    const pw::Vector3 p = icon->transform().localPosition();
    icon->transform().SetLocalPosition({p.x, def.TotalStages() < 2 ? 5.0f : 15.0f, p.z});
  }
  if (currentStageText) {
    currentStageText->SetText(Vud::Get("label_level", "Not Translated") + " " + std::to_string(s.stage + 1));
    currentStageText->SetEnabled(def.TotalStages() > 1);
    Scale(currentStageText.Get(), 0.5f);
  }
  Tint(ButtonImage(), White(1));
  TextTint(buttonText.Get(), White(1));
  Scale(buttonText.Get(), 0.5f);
  for (pw::ui::Image* i : {bg2.Get(), bgGlow.Get(), bgGlow2.Get(), buttonGlow.Get(), doneGlow.Get(), doneWave.Get()})
    Show(i, false);
  _claimableState = s.claimable;
}

void Achievement::ClaimAchievement() {
  AchievementUI* w = Parent();
  if (!_progressItem || !_definition || !w || w->BlockInput() || _animationRunning) return;
  const AchievementDefinition& def = *_definition;
  const int claimed = _progressItem->ClaimedProgress();
  if (!def.IsClaimable(claimed, _progressItem->CurrentProgress())) return;
  _progressItem->SetAsSeen();
  // Has to be computed before ClaimProgress changes the claimed amount. With that amount in stage
  // 1, k is 2; if there are 3 stages, k + 1 equals 3 and the completing animation plays.
  const int k = claimed == 0 ? 0 : def.StageByValue(claimed) + 1;
  _progressItem->ClaimProgress(def.GetValue(k, true));
  // Saving comes before the animation, so stopping the animation does not undo the claim.
  // ClaimAnimationStage also relies on the new claimed amount to find the next stage.
  if (_progress) _progress->SaveProgress();
  pw::Trace::Write("achievement_claim", {{"id", _id}, {"stage", k}, {"claimed", _progressItem->ClaimedProgress()}});
  w->AchievementsInCategoryComplete();
  if (AudioManager* a = _audio.Get()) a->PlayRandomSoundOfType(SoundType::AchievementClaim, true);
  StartRoutine(k + 1 == def.TotalStages() ? ClaimAnimationComplete() : ClaimAnimationStage());
  scaleButton = false;
  ButtonScale(1);
}

pw::Routine Achievement::ClaimAnimationStage() {
  _animationRunning = true;
  auto* btnRt = button ? button->gameObject()->GetComponent<pw::ui::RectTransform>() : nullptr;
  auto* glowRt = buttonGlow ? buttonGlow->gameObject()->GetComponent<pw::ui::RectTransform>() : nullptr;
  const float bw = btnRt ? btnRt->rect().width : 0.0f, gw = glowRt ? glowRt->rect().width : 0.0f;
  // With centred pivots the glow starts flush with the button's left edge and ends flush with its
  // right: for a button 200 wide and a glow 60 wide, it travels from x -70 to 70.
  const pw::Vector3 start{(gw - bw) / 2, 0, 0}, end{(bw - gw) / 2, 0, 0};
  Tint(bg2.Get(), White(0));
  OwnAlpha(bgGlow.Get(), 0);
  OwnAlpha(bgGlow2.Get(), 0);
  if (buttonGlow) {
    buttonGlow->transform().SetLocalPosition(start);
    buttonGlow->SetColor(White(0));
  }
  for (pw::ui::Image* i : {bg2.Get(), bgGlow.Get(), bgGlow2.Get(), buttonGlow.Get()}) Show(i, true);
  const Shown next = ShownStage(*_definition, _progressItem->CurrentProgress(), _progressItem->ClaimedProgress());
  const float stageMax = next.shownMax;
  if (pw::ui::Slider* bar = progressSlider.Get()) {
    // The bar takes the next stage's range but is held full, so it still looks like the stage just
    // claimed until it drains near the end.
    bar->SetRange(0, stageMax);
    bar->SetValueWithoutNotify(stageMax);
  }
  Tint(sliderFill.Get(), greenColor);
  if (bg2) bg2->SetSprite(next.claimable ? bgSpriteClaim : bgSpriteNormal);
  const float newSliderValue = next.shown;
  co_await pw::NextFrame();

  const float fromScale = button ? button->transform().localScale().x : 1.0f;
  for (Phase p(3); p.Next();) {
    if (buttonGlow) {
      buttonGlow->transform().SetLocalPosition(pw::Vec3::Lerp(start, end, p.t));
      buttonGlow->SetColor(White(p.t <= 0.5f ? 2 * p.t : 2 - 2 * p.t));
    }
    ButtonScale(pw::Mathf::Lerp(fromScale, 1, p.t));
    co_await pw::NextFrame();
  }
  for (Phase p(4); p.Next();) {
    const float u = 0.5f + 0.1f * p.t;
    // If the next stage can be claimed too, the button keeps the same claim text, so there is no
    // need to fade it.
    if (!next.claimable) TextTint(buttonText.Get(), White(1 - p.t));
    Scale(buttonText.Get(), u);
    TextTint(description.Get(), White(1 - p.t));
    TextTint(currentStageText.Get(), White(0.8f - 0.8f * p.t));
    Scale(currentStageText.Get(), u);
    Tint(bg2.Get(), White(0.5f * p.t));
    OwnAlpha(bgGlow.Get(), p.t);
    OwnAlpha(bgGlow2.Get(), p.t);
    // The texts are replaced on the last pass, when the description and stage label have faded to
    // alpha 0, so the change is not seen. A button made interactable here still claims nothing
    // until _animationRunning is cleared.
    if (p.done && (next.claimable || !_progressItem->Completed())) {
      if (button) button->SetInteractable(next.claimable);
      if (buttonText) buttonText->SetText(next.claimable ? Vud::Get("mainmenu_reward_claim", "Not Translated") : next.progress);
      Describe(next.target);
      if (currentStageText)
        currentStageText->SetText(Vud::Get("label_level", "Not Translated") + " " + std::to_string(next.stage + 1));
    }
    co_await pw::NextFrame();
  }
  for (Phase p(4); p.Next();) {
    const float u = 0.6f - 0.1f * p.t;
    if (!next.claimable) TextTint(buttonText.Get(), White(p.t));
    Scale(buttonText.Get(), u);
    Tint(bg2.Get(), White(0.5f + 0.5f * p.t));
    OwnAlpha(bgGlow.Get(), 1 - p.t);
    OwnAlpha(bgGlow2.Get(), 1 - p.t);
    co_await pw::NextFrame();
  }
  for (Phase p(4); p.Next();) {
    TextTint(description.Get(), White(p.t));
    co_await pw::NextFrame();
  }
  for (Phase p(4); p.Next();) {
    TextTint(currentStageText.Get(), White(0.8f * p.t));
    Scale(currentStageText.Get(), 0.6f - 0.1f * p.t);
    co_await pw::NextFrame();
  }
  pw::ui::Slider* bar = progressSlider.Get();
  // A next stage that is claimable is shown full, so its value equals the maximum and there is
  // nothing to drain.
  if (bar && newSliderValue < bar->value()) {
    for (Phase p(1); p.Next();) {
      const float v = stageMax + (newSliderValue - stageMax) * Smooth(SinEase(p.t));
      bar->SetValueWithoutNotify(v);
      // With a maximum of 10 the blend factor is 1 at v = 10, 0.5 at 9.5 and 0 at 9, so the fill
      // turns from green to orange within the first unit of the drain.
      Tint(sliderFill.Get(), AchievementFx::Lerp(orangeColor, greenColor, v - bar->maxValue() + 1));
      co_await pw::NextFrame();
    }
  } else {
    co_await pw::NextFrame();
  }
  _animationRunning = false;
  // Swaps the overlays for the resting look: bg takes the sprite that bg2 has faded in, and bg2 is
  // hidden. The call also stops the row's routines, so the remaining step follows without another
  // wait.
  UpdateAchievement(false);
  if (AchievementUI* w = Parent()) w->UpdateCurrentCategory();
}

// Plays when the last stage was claimed, so no next stage is computed. The done background fades
// in while the button fades out, and the done mark is held at alpha and scale 0 until DoneBurst.
pw::Routine Achievement::ClaimAnimationComplete() {
  _animationRunning = true;
  auto* btnRt = button ? button->gameObject()->GetComponent<pw::ui::RectTransform>() : nullptr;
  auto* glowRt = buttonGlow ? buttonGlow->gameObject()->GetComponent<pw::ui::RectTransform>() : nullptr;
  const float bw = btnRt ? btnRt->rect().width : 0.0f, gw = glowRt ? glowRt->rect().width : 0.0f;
  const pw::Vector3 start{(gw - bw) / 2, 0, 0}, end{(bw - gw) / 2, 0, 0};
  if (bg2) {
    bg2->SetSprite(bgSpriteDone);
    bg2->SetColor(White(0));
  }
  OwnAlpha(bgGlow.Get(), 0);
  OwnAlpha(bgGlow2.Get(), 0);
  if (buttonGlow) {
    buttonGlow->transform().SetLocalPosition(start);
    buttonGlow->SetColor(White(0));
  }
  Scale(buttonText.Get(), 0.5f);
  Scale(currentStageText.Get(), 0.5f);
  Tint(doneGlow.Get(), White(0));
  Tint(doneWave.Get(), White(0));
  Scale(doneWave.Get(), 0.5f);
  if (doneCanvasGroup) doneCanvasGroup->alpha = 0;
  for (pw::ui::Image* i : {bg2.Get(), bgGlow.Get(), bgGlow2.Get(), buttonGlow.Get(), doneGlow.Get(), doneWave.Get()})
    Show(i, true);
  Scale(doneCanvasGroup.Get(), 0);
  co_await pw::NextFrame();
  for (Phase p(3); p.Next();) {
    if (buttonGlow) {
      buttonGlow->transform().SetLocalPosition(pw::Vec3::Lerp(start, end, p.t));
      buttonGlow->SetColor(White(p.t <= 0.5f ? 2 * p.t : 2 - 2 * p.t));
    }
    co_await pw::NextFrame();
  }
  for (Phase p(4); p.Next();) {
    Tint(ButtonImage(), White(1 - p.t));
    TextTint(buttonText.Get(), White(1 - p.t));
    Tint(bg2.Get(), White(0.5f * p.t));
    OwnAlpha(bgGlow.Get(), p.t);
    OwnAlpha(bgGlow2.Get(), p.t);
    co_await pw::NextFrame();
  }
  for (Phase p(4); p.Next();) {
    Tint(bg2.Get(), White(0.5f + 0.5f * p.t));
    OwnAlpha(bgGlow.Get(), 1 - p.t);
    OwnAlpha(bgGlow2.Get(), 1 - p.t);
    co_await pw::NextFrame();
  }
  pw::Routine burst = DoneBurst(doneCanvasGroup, doneGlow, doneWave);
  co_await burst;
  co_await pw::NextFrame();
  _animationRunning = false;
  UpdateAchievement(false);
  if (AchievementUI* w = Parent()) w->UpdateCurrentCategory();
}

void Achievement::ScaleButton() {
  if (!_claimableState || _animationRunning) return;
  scale = 1;
  scaleButton = true;
  scaleUp = true;
  ButtonScale(1);
  // Two pulses; Update takes one off each time the button is back at scale 1.
  scaleNum = 2;
  scaleTimer = 0;
}

bool Achievement::IsClaimingAndCompleted() const { return _animationRunning && _progressItem && _progressItem->Completed(); }

// Does not redraw the row: colours, scales and texts stay as the routine left them.
void Achievement::StopAnimation() {
  _animationRunning = false;
  StopAllRoutines();
}

// scaleTimer runs from 0 to 1 and back. At the default scaleSpeed of 5 each way takes about 0.2 s,
// so one pulse lasts about 0.4 s.
void Achievement::Update() {
  if (!scaleButton || _animationRunning || scaleNum < 1) return;
  const float dt = pw::Time::deltaTime();
  if (scaleUp) {
    if (scale < 1.1f && scaleTimer < 1.0f) scaleTimer += dt * scaleSpeed;  // the top also when rounding stays below 1.1
    else scaleUp = false;
  } else {
    if (scale > 1.0f) {
      scaleTimer -= dt * scaleSpeed;
    } else {
      --scaleNum;
      scaleUp = true;
      if (scaleNum <= 0) scaleButton = false;
    }
  }
  // The clamp matters on the way down: a timer that has passed below 0 gives a sine of exactly 0
  // and a scale of exactly 1, which is what ends the pulse in the test above.
  scaleTimerCurve = std::sin(pw::Mathf::Clamp01(scaleTimer) * pw::Mathf::PI / 2);
  scale = 1 + 0.1f * scaleTimerCurve;
  ButtonScale(scale);
}
