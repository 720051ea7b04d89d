/*
 * Fills the career panel for one node and keeps its button and reward glow moving. SetType or
 * SetMatch picks the visible view and records the kind; SetDesc then reads that kind to route the
 * picture and the claimed tick, so it has to come after them. SetDesc also switches the button's
 * animation by isOpen, and Update counts down the timer it sets. A widget reference that is not
 * set is skipped.
 */
#include "game/ui/maps/CareerDetailWindow.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/core/StringFormat.h"
#include "game/services/Vud.h"

namespace {
void Show(const pw::Ref<pw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void Enable(const pw::Ref<pw::ui::Image>& i, bool on) {
  if (i) i->SetEnabled(on);
}
}  // namespace

void CareerDetailWindow::Trigger(const char* name) {
  if (pw::Animator* a = playButtonAnimator.Get()) a->SetTrigger(name);
}

void CareerDetailWindow::Update() {
  if (pw::ui::RectTransform* g = rewardGlow.Get(); g && g->gameObject()->activeInHierarchy())
    g->transform().Rotate({0, 0, 4.0f * pw::Time::deltaTime()});
  if (!playButtonAnimation) return;
  gradientTimer -= pw::Time::deltaTime();
  if (gradientTimer <= 0.0f) {
    Trigger("gradient");
    gradientTimer = pw::Random::Float(4.0f, 6.0f);
  }
}

void CareerDetailWindow::SetType(CareerNodeType kind) {
  const char* caption = nullptr;
  bool desc = false, reward = false, club = false;
  switch (kind) {
    case CareerNodeType::Interactive: caption = "season_choose", club = true; break;
    case CareerNodeType::Reward: caption = "mainmenu_reward_claim", reward = true; break;
    case CareerNodeType::Pratcise:
    case CareerNodeType::Special: caption = "pratcise_play", desc = true; break;
    default: break;
  }
  // Kinds without a caption, such as Info, keep the button text and views of the node shown
  // before; only the match view is hidden and the kind recorded.
  if (caption) {
    if (playButtonTxt) playButtonTxt->SetText(Vud::Get(caption));
    Show(descObj, desc);
    Show(pratciseObj, desc);
    Show(rewardObj, reward);
    Show(clubObj, club);
  }
  Show(matchObj, false);
  currentNodeType = kind;
}

void CareerDetailWindow::SetMatch(int minute, int homeScore, int awayScore, pw::ui::SpritePtr homeFlag,
                                  pw::ui::SpritePtr awayFlag) {
  currentNodeType = CareerNodeType::Pratcise;
  if (pw::ui::Text* t = timeTxt.Get()) {
    // The minute shows up to 89'; from 90 on the label is hidden.
    t->gameObject()->SetActive(minute <= 89);
    t->SetText(StringFormat("{0}'", minute));
  }
  if (scoreTxt) scoreTxt->SetText(StringFormat("{0} : {1}", homeScore, awayScore));
  auto flag = [](const pw::Ref<pw::ui::Image>& img, const pw::ui::SpritePtr& s) {
    if (!img || !s) return;
    img->SetSprite(s);
    img->SetAlpha(1.0f);
  };
  flag(homeFlagImg, homeFlag);
  flag(awayFlagImg, awayFlag);
  if (playButtonTxt) playButtonTxt->SetText(Vud::Get("pratcise_play"));
  // The match view sits inside the practice view, so the two pictures there are switched off while
  // their parent is shown.
  Enable(pratciseImg, false);
  Enable(specialImg, false);
  Show(matchObj, true);
  Show(descObj, true);
  Show(pratciseObj, true);
  Show(rewardObj, false);
  Show(clubObj, false);
}

void CareerDetailWindow::SetDesc(const std::string& title, const std::string& desc, pw::ui::SpritePtr sprite, bool isOpen,
                                 bool isClaimed) {
  if (descTxt) descTxt->SetText(pw::ui::Utf8::ToUpper(desc));
  if (titleTxt) titleTxt->SetText(pw::ui::Utf8::ToUpper(title));
  // A null sprite leaves the pictures as they were. After SetMatch that matters: a sprite passed
  // here would switch the practice picture back on beside the match view.
  if (sprite) {
    if (currentNodeType == CareerNodeType::Interactive) {
      if (clubImg) clubImg->SetSprite(sprite);
    } else if (currentNodeType == CareerNodeType::Special) {
      Enable(pratciseImg, false);
      Enable(specialImg, true);
      if (specialImg) specialImg->SetSprite(sprite);
    } else if (currentNodeType == CareerNodeType::Pratcise) {
      Enable(specialImg, false);
      Enable(pratciseImg, true);
      if (pratciseImg) pratciseImg->SetSprite(sprite);
    }
  }
  if (!playButton) return;
  playButton->SetInteractable(isOpen);
  if (currentNodeType == CareerNodeType::Reward) Show(rewardObjDone, isClaimed && !isOpen);
  // Only the change from closed to open starts a new countdown; a repeated call while open leaves
  // the running one alone.
  if (!playButtonAnimation && isOpen) {
    Trigger("default");
    gradientTimer = pw::Random::Float(3.0f, 5.0f);
  }
  if (!isOpen) Trigger("default");
  playButtonAnimation = isOpen;
}
