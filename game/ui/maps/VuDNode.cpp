#include "game/ui/maps/VuDNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Core.h"
#include "game/progress/VuDProgressNode.h"
#include "game/ui/maps/LoCUI.h"
#include "game/ui/maps/MapStarAnim.h"

namespace {
void Show(const pw::Ref<pw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void VuDNode::Setup(LoCUI* screen, VuDProgressNode* item, bool forceLock) {
  VuDBaseNode::Setup(screen, item, forceLock);
  type = static_cast<int>(VuDNodeType::NormalMode);
  canRotate = false;
  pw::ui::Image* ic = icon.Get();
  if (ic) ic->transform().SetLocalEulerAngles({0, 0, 0});
  pw::ui::Image* b = bg.Get();
  if (forceLock || !item || !item->Open()) {
    if (ic) {
      ic->gameObject()->SetActive(true);
      ic->SetSprite(lockIcon);
      ic->rectTransform()->SetSizeDelta({180, 180});
      ic->SetColor(pw::Color::FromBytes(255, 255, 255, 100));
      ic->transform().SetLocalPosition({0, 30, 0});
    }
    if (b) {
      b->SetSprite(inactiveBg);
      b->SetColor(pw::Color::FromBytes(255, 255, 255, 100));
    }
    Show(completed, false);
    Show(done, false);
    Show(repeatable, false);
  } else if (!item->Completed()) {
    if (ic) {
      ic->gameObject()->SetActive(true);
      ic->SetSprite(activeIcon);
      ic->rectTransform()->SetSizeDelta({220, 220});
      ic->SetColor(Core::CareerColor);
      ic->transform().SetLocalPosition({0, 20, 0});
    }
    if (b) {
      b->SetSprite(activeBg);
      b->SetColor(pw::Color::White());
    }
    Show(completed, false);
    Show(done, false);
    Show(repeatable, false);
    canRotate = true;
    rotateTimer = pw::Random::Float(3.0f, 6.0f);
  } else {
    if (ic) ic->gameObject()->SetActive(false);
    if (b) {
      b->SetSprite(completedBg);
      b->SetColor(pw::Color::White());
    }
    Show(completed, true);
    SetupStars(item->NumStars());
    Show(done, item->NumStars() >= 3);
    Show(repeatable, item->NumStars() < 3);
  }
}

void VuDNode::SetupStars(int n) {
  for (size_t i = 0; i < stars.size(); ++i)
    if (pw::ui::Image* s = stars[i].Get()) s->SetColor(pw::Color(1, 1, 1, static_cast<int>(i) < n ? 1.0f : 0.4f));
}

void VuDNode::Update() {
  if (!canRotate) return;
  rotateTimer -= pw::Time::deltaTime();
  pw::ui::Image* ic = icon.Get();
  if (rotateTimer <= 0.0f) {
    if (ic) ic->transform().SetLocalEulerAngles({0, 0, 0});
    rotateTimer = pw::Random::Float(3.0f, 6.0f);
    return;
  }
  if (ic) ic->transform().SetLocalEulerAngles({0, 0, pw::Mathf::SmoothStep(0.0f, 360.0f, pw::Mathf::Clamp01(rotateTimer))});
}

void VuDNode::SetupStarsAnimation(int oldStars, int newStars) {
  starsAnimTo = newStars;
  starsAnimFrom = oldStars;
  animCounter = newStars - oldStars + 1;
  Show(done, false);
  Show(repeatable, false);
  SetupStars(oldStars);
}

void VuDNode::StarsAnimation() {
  if (stars.empty() || starsAnimTo <= 0) return;
  starsAnimating = true;
  float d = MapStarAnim::DelayStep;
  for (size_t i = 0; i < stars.size(); ++i) {
    pw::ui::Image* s = stars[i].Get();
    const int k = static_cast<int>(i);
    if (k < starsAnimFrom) {
      if (s) s->SetColor(pw::Color(1, 1, 1, 1));
    } else if (k < starsAnimTo) {
      StartRoutine(MapStarAnim::Star(pw::Ref<pw::ui::Image>(s), d, completed, glow, parent, {nullptr, nullptr, 0.4f},
                                     [this] { CountDown(); }));
      d += MapStarAnim::DelayStep;
    } else if (s) {
      s->SetColor(pw::Color(1, 1, 1, 0.4f));
    }
  }
  StartRoutine(MapStarAnim::State(starsAnimTo >= 3 ? done : repeatable, d, [this] { CountDown(); }));
}

void VuDNode::CountDown() {
  if (--animCounter <= 0) starsAnimating = false;
}
