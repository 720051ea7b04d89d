/*
 * Puts a practice node into its locked, open or completed state, turns the icon of an open one,
 * and plays the change of stars after a result. Setup chooses the state and arms the idle turn
 * that Update drives. The star change needs two calls in order: SetupStarsAnimation stores both
 * counts and shows the old stars, then StarsAnimation starts a routine for each new star and one
 * for the badge. Each routine reports to CountDown, and the last report ends the animating state.
 */
#include "game/ui/maps/MapPracticeNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/progress/CopaProgressNode.h"
#include "game/progress/VuDProgressNode.h"
#include "game/ui/maps/CopaBaseNode.h"
#include "game/ui/maps/MapStarAnim.h"
#include "game/ui/maps/VuDBaseNode.h"

namespace {
void Show(const pw::Ref<pw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void MapIconTurn(pw::ui::Image* icon, float& timer) {
  // With 4 s left Clamp01 gives 1 and the angle is 360, which looks like 0; with 0.5 s left it is
  // 180. The timer runs on even without an icon.
  timer -= pw::Time::deltaTime();
  if (timer <= 0.0f) {
    if (icon) icon->transform().SetLocalEulerAngles({0, 0, 0});
    timer = pw::Random::Float(3.0f, 6.0f);
    return;
  }
  // At rest a full turn; in the last second it turns smoothly back to 0.
  if (icon) icon->transform().SetLocalEulerAngles({0, 0, pw::Mathf::SmoothStep(0.0f, 360.0f, pw::Mathf::Clamp01(timer))});
}

template <class Base, class Screen, class Item>
void MapPracticeNode<Base, Screen, Item>::Setup(Screen* screen, Item* item, bool forceLock) {
  Base::Setup(screen, item, forceLock);
  // decltype only asks for NodeType's return type, so each base's own enum supplies NormalMode and
  // nothing is called. It comes after Base::Setup so that this type is the one that stays.
  this->type = static_cast<int>(decltype(this->NodeType())::NormalMode);
  // Setup can run again on a node whose icon is in mid-turn, so the turn is stopped and the angle
  // put back before the state is chosen.
  canRotate = false;
  pw::ui::Image* ic = this->icon.Get();
  if (ic) ic->transform().SetLocalEulerAngles({0, 0, 0});
  pw::ui::Image* b = this->bg.Get();
  const bool locked = forceLock || !item || !item->Open();
  // A null item counts as locked, and the short circuit keeps it from being dereferenced here;
  // past this block `item` is never null.
  if (locked || !item->Completed()) {
    if (ic) {
      ic->gameObject()->SetActive(true);
      ic->SetSprite(locked ? lockIcon : activeIcon);
      const float size = locked ? look.lockedIconSize : look.openIconSize;
      ic->rectTransform()->SetSizeDelta({size, size});
      ic->SetColor(locked ? look.lockedIcon : look.openIcon);
      if (const auto& at = locked ? look.lockedIconAt : look.openIconAt) ic->transform().SetLocalPosition(*at);
    }
    if (b) {
      b->SetSprite(locked ? inactiveBg : activeBg);
      if (const auto& tint = locked ? look.lockedBg : look.openBg) b->SetColor(*tint);
    }
    Show(completed, false);
    Show(this->done, false);
    Show(this->repeatable, false);
    if (!locked) {
      canRotate = true;
      rotateTimer = pw::Random::Float(3.0f, 6.0f);
    }
    return;
  }
  if (ic) ic->gameObject()->SetActive(false);
  if (b) {
    b->SetSprite(completedBg);
    if (look.doneBg) b->SetColor(*look.doneBg);
  }
  Show(completed, true);
  SetupStars(item->NumStars());
  Show(this->done, item->NumStars() >= 3);
  Show(this->repeatable, item->NumStars() < 3);
}

template <class Base, class Screen, class Item>
void MapPracticeNode<Base, Screen, Item>::Star(pw::ui::Image* s, bool on) const {
  if (!s) return;
  if (starSpriteOn) s->SetSprite(on ? starSpriteOn : starSpriteOff);
  else s->SetColor(pw::Color(1, 1, 1, on ? 1.0f : look.starOffAlpha));
}

template <class Base, class Screen, class Item>
void MapPracticeNode<Base, Screen, Item>::SetupStars(int num) {
  // With `num` 2 and three stars, indices 0 and 1 are lit and 2 is off.
  for (size_t i = 0; i < stars.size(); ++i) Star(stars[i].Get(), static_cast<int>(i) < num);
}

template <class Base, class Screen, class Item>
void MapPracticeNode<Base, Screen, Item>::Update() {
  if (canRotate) MapIconTurn(this->icon.Get(), rotateTimer);
}

template <class Base, class Screen, class Item>
void MapPracticeNode<Base, Screen, Item>::SetupStarsAnimation(int oldStars, int newStars) {
  starsAnimTo = newStars;
  starsAnimFrom = oldStars;
  // One report for each new star and one for the badge: going from 1 to 3 stars gives 3 - 1 + 1 =
  // 3.
  animCounter = newStars - oldStars + 1;
  Show(this->done, false);
  Show(this->repeatable, false);
  SetupStars(oldStars);
}

template <class Base, class Screen, class Item>
void MapPracticeNode<Base, Screen, Item>::StarsAnimation() {
  // This leaves before starsAnimating is raised, as no routine would start that could clear it.
  if (stars.empty() || starsAnimTo <= 0) return;
  this->starsAnimating = true;
  // Going from 1 to 3 stars, the second star gets one DelayStep, the third two and the badge
  // three, so the badge comes last.
  float d = MapStarAnim::DelayStep;
  const MapStarLook starLook = starSpriteOn ? MapStarLook{starSpriteOn, starSpriteOff, 1.0f} : MapStarLook{nullptr, nullptr, look.starOffAlpha};
  for (size_t i = 0; i < stars.size(); ++i) {
    pw::ui::Image* s = stars[i].Get();
    const int k = static_cast<int>(i);
    if (k < starsAnimFrom) {
      Star(s, true);
    } else if (k < starsAnimTo) {
      this->StartRoutine(MapStarAnim::Star(pw::Ref<pw::ui::Image>(s), d, completed, glow, this->parent, starLook, [this] { CountDown(); }));
      d += MapStarAnim::DelayStep;
    } else {
      Star(s, false);
    }
  }
  this->StartRoutine(MapStarAnim::State(starsAnimTo >= 3 ? this->done : this->repeatable, d, [this] { CountDown(); }));
}

template <class Base, class Screen, class Item>
void MapPracticeNode<Base, Screen, Item>::CountDown() {
  if (--animCounter <= 0) this->starsAnimating = false;
}

// The template bodies are in this .cpp, so a map with another base needs its own line here or it
// will not link.
template class MapPracticeNode<CopaBaseNode, CopaUI, CopaProgressNode>;
template class MapPracticeNode<VuDBaseNode, LoCUI, VuDProgressNode>;
