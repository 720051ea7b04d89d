/*
 * Paints a practice node from its progress item as locked, open or completed, and runs the node's
 * two motions. Setup picks the look and, for an open node, arms the timer that Update counts down
 * to turn the icon. After a result SetupStarsAnimation comes first: it stores the old and new star
 * counts and goes back to showing the old ones. StarsAnimation then starts a routine for each new
 * star and one for the badge, and CountDown clears starsAnimating once enough of them have
 * reported back.
 */
#include "game/ui/maps/CopaNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/progress/CopaProgressNode.h"
#include "game/ui/maps/CopaUI.h"
#include "game/ui/maps/MapStarAnim.h"

namespace {
void Show(const pw::Ref<pw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void CopaNode::Setup(CopaUI* screen, CopaProgressNode* item, bool forceLock) {
  CopaBaseNode::Setup(screen, item, forceLock);
  type = static_cast<int>(CopaNodeType::NormalMode);
  canRotate = false;
  pw::ui::Image* ic = icon.Get();
  // Setup may run again in the middle of a turn; without this a node that is now locked would keep
  // its icon tilted, since Update no longer touches it.
  if (ic) ic->transform().SetLocalEulerAngles({0, 0, 0});
  pw::ui::Image* b = bg.Get();
  const bool locked = forceLock || !item || !item->Open();
  if (locked || !item->Completed()) {
    if (ic) {
      ic->gameObject()->SetActive(true);
      ic->SetSprite(locked ? lockIcon : activeIcon);
      const float size = locked ? 200.0f : 280.0f;
      ic->rectTransform()->SetSizeDelta({size, size});
      ic->SetColor(pw::Color(1, 1, 1, locked ? 0.5f : 1.0f));
    }
    if (b) b->SetSprite(locked ? inactiveBg : activeBg);
    Show(completed, false);
    Show(done, false);
    Show(repeatable, false);
    if (!locked) {
      canRotate = true;
      rotateTimer = pw::Random::Float(3.0f, 6.0f);
    }
    return;
  }
  if (ic) ic->gameObject()->SetActive(false);
  if (b) b->SetSprite(completedBg);
  Show(completed, true);
  SetupStars(item->NumStars());
  Show(done, item->NumStars() >= 3);
  Show(repeatable, item->NumStars() < 3);
}

void CopaNode::SetupStars(int num) {
  for (size_t i = 0; i < stars.size(); ++i)
    if (pw::ui::Image* s = stars[i].Get()) s->SetSprite(static_cast<int>(i) < num ? starSpriteOn : starSpriteOff);
}

void CopaNode::Update() {
  if (!canRotate) return;
  rotateTimer -= pw::Time::deltaTime();
  pw::ui::Image* ic = icon.Get();
  // The angle follows the time left: 4.2 s clamps to 1 and gives 360 degrees, 0.5 s gives 180, and
  // at 0 the icon is set upright and a new wait is drawn.
  if (rotateTimer <= 0.0f) {
    if (ic) ic->transform().SetLocalEulerAngles({0, 0, 0});
    rotateTimer = pw::Random::Float(3.0f, 6.0f);
    return;
  }
  // At rest a full turn; in the last second it turns smoothly back to 0.
  if (ic) ic->transform().SetLocalEulerAngles({0, 0, pw::Mathf::SmoothStep(0.0f, 360.0f, pw::Mathf::Clamp01(rotateTimer))});
}

void CopaNode::SetupStarsAnimation(int oldStars, int newStars) {
  starsAnimTo = newStars;
  starsAnimFrom = oldStars;
  // One report per new star plus one for the badge: from 1 to 3 stars this is 3 - 1 + 1 = 3.
  animCounter = newStars - oldStars + 1;
  Show(done, false);
  Show(repeatable, false);
  SetupStars(oldStars);
}

void CopaNode::StarsAnimation() {
  if (stars.empty() || starsAnimTo <= 0) return;
  starsAnimating = true;
  // The delay grows by one step per new star, so from 1 to 3 stars the second star gets one step,
  // the third two and the badge three.
  float d = MapStarAnim::DelayStep;
  const MapStarLook look{starSpriteOn, starSpriteOff, 1.0f};
  for (size_t i = 0; i < stars.size(); ++i) {
    pw::ui::Image* s = stars[i].Get();
    const int k = static_cast<int>(i);
    if (k < starsAnimFrom) {
      if (s) s->SetSprite(starSpriteOn);
    } else if (k < starsAnimTo) {
      StartRoutine(MapStarAnim::Star(pw::Ref<pw::ui::Image>(s), d, completed, glow, parent, look, [this] { CountDown(); }));
      d += MapStarAnim::DelayStep;
    } else if (s) {
      s->SetSprite(starSpriteOff);
    }
  }
  StartRoutine(MapStarAnim::State(starsAnimTo >= 3 ? done : repeatable, d, [this] { CountDown(); }));
}

void CopaNode::CountDown() {
  if (--animCounter <= 0) starsAnimating = false;
}
