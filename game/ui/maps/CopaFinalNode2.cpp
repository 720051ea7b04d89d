/*
 * Shows the star total on a meter and animates a gain in it. Setup works out the old and new
 * totals and draws the starting state, SliderAnimation starts the count, and Update advances it
 * each frame until it settles on the final total. _animateSlider marks a count that is pending and
 * _animatingStars one that is running; taps are ignored during both. While the node is enabled,
 * the requirement text also follows language changes.
 */
#include "game/ui/maps/CopaFinalNode2.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/StringFormat.h"
#include "game/match/GameInfo.h"
#include "game/progress/CopaProgress.h"
#include "game/services/Vud.h"
#include "game/ui/maps/CopaSliderMark.h"
#include "game/ui/maps/CopaUI.h"

namespace {
constexpr int Required = Core::CopaRequiredStarsToQualify;
void Active(const pw::Ref<pw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
bool Shown(const pw::Ref<pw::GameObject>& o) { return o && o->activeSelf(); }
const CopaProgress* ProgressOf(const CopaFinalNode2& n) {
  CopaUI* s = n.Screen();
  return s ? s->Progress().get() : nullptr;
}
}  // namespace

void CopaFinalNode2::OnEnable() {
  // The handler captures this, so the subscription is kept in _language and dropped in OnDisable,
  // before it could call into a destroyed node.
  _language = Vud::LanguageChanged().Subscribe([this] { UpdateQualifyText(); });
}

void CopaFinalNode2::OnDisable() { _language.Reset(); }

pw::Animator* CopaFinalNode2::HintAnimator() const { return transitionAnimator.Get(); }

void CopaFinalNode2::Setup(CopaUI* screen, CopaProgressNode* item, bool animateSlider) {
  CopaBaseNode::Setup(screen, item, false);
  if (!transitionAnimator)
    if (auto* a = GetComponent<pw::Animator>()) transitionAnimator = pw::Ref<pw::Animator>(a);
  _aquiredStars = _oldStars = 0;
  // Clearing every flag abandons a count that is still running from an earlier Setup.
  _animatingStars = _animateSlider = starsAnimating = blockUpdate = _canQualify = _enoughStars = false;
  type = static_cast<int>(CopaNodeType::QualifyFinal);
  GameInfo* info = GameInfo::Instance();
  if (const CopaProgress* p = ProgressOf(*this)) {
    const int max = p->MaxStars();
    _aquiredStars = std::clamp(p->TotalStars(), 0, max);
    if (info && info->CopaNodeUpdate()) {
      // Takes the last level's gain back out of the total: 14 stars now, with that level going
      // from 1 to 3, gives 12. The update flag is then cleared so the same gain is not used by the
      // next Setup.
      _oldStars = _aquiredStars + info->OldStars() - info->NewStars();
      info->SetCopaNodeUpdate(false);
    } else {
      _oldStars = std::clamp(p->TotalStarsOld(), 0, max);
    }
    // Only a gain is animated; an equal or lower total is drawn at once.
    _animateSlider = animateSlider && _oldStars < _aquiredStars;
    _canQualify = p->CanQualify();
    _enoughStars = p->HasEnoughStars();
  }
  // The displays start from the state before the result, so the count can unlock them.
  if (_animateSlider) {
    // Going from 15 to 17, both flags start false and the count can unlock them at 16. Going from
    // 17 to 18 without having qualified before, only _canQualify is cleared, so the enough-stars
    // state stays.
    if (_oldStars < Required) _canQualify = _enoughStars = false;
    else if (!info || !info->CopaWasQualified()) _canQualify = false;
  }
  ApplyDisplays();
  // Must follow ApplyDisplays, because the text is only written while the notqualified display is
  // active.
  UpdateQualifyText();
  SetValue(_animateSlider ? _oldStars : _aquiredStars);
}

// The three conditions exclude each other, so one display is chosen: qualifying wins, then having
// enough stars.
void CopaFinalNode2::ApplyDisplays() {
  if (pw::ui::Image* l = logo.Get()) l->gameObject()->SetActive(_canQualify);
  Active(notfinished, !_canQualify && _enoughStars);
  Active(notqualified, !_canQualify && !_enoughStars);
}

void CopaFinalNode2::UpdateQualifyText() {
  if (!Shown(notqualified)) return;
  if (pw::ui::Text* t = qualifyInfoPrefix.Get())
    t->SetText(StringFormat(Vud::Get("copa_qualify_info1", "Not Translated"), Required,
                            StringFormat(Core::BoldRichText, std::to_string(Required))));
  if (pw::ui::Text* t = qualifyInfoAffix.Get())
    t->SetText(StringFormat(Vud::Get("copa_qualify_info2", "Not Translated"),
                            StringFormat(Core::BoldRichText, Vud::Get("copa_qualify_info3", "Not Translated"))));
}

void CopaFinalNode2::Marks(int stars, bool force) {
  // Each mark is tested on its own: 17 stars reach the first two and not the third.
  if (CopaSliderMark* m = mark8.Get()) m->Setup(stars >= 8, force);
  if (CopaSliderMark* m = mark16.Get()) m->Setup(stars >= 16, force);
  if (CopaSliderMark* m = mark24.Get()) m->Setup(stars >= 24, force);
}

void CopaFinalNode2::SetValue(int numStars) {
  if (pw::ui::Slider* s = slider.Get()) s->SetValueWithoutNotify(static_cast<float>(numStars));
  if (pw::ui::Text* t = stitokNum.Get()) t->SetText(std::to_string(numStars));
  Marks(numStars, true);
}

void CopaFinalNode2::SliderAnimation() {
  // The pending flag is used up by the first call, so a second one does nothing until Setup asks
  // for a count again.
  if (!_animateSlider) return;
  timer = 0.0f;
  _animateSlider = false;
  _animatingStars = true;
  starsAnimating = true;
  // 6, 4 or 2 for a gain of 1, 2 or 3 stars; a larger gain (several levels counted at once)
  // counts at the slowest rate instead of never ending (a rate of 0 or below would).
  mult = std::max(2.0f, static_cast<float>((_oldStars - _aquiredStars + 4) * 2));
  if (CopaUI* s = Screen()) s->TraceMap("meter", levelId, "from " + std::to_string(_oldStars) + " to " + std::to_string(_aquiredStars));
}

void CopaFinalNode2::UpdateVisual(int stars) {
  const CopaProgress* p = ProgressOf(*this);
  // The progress already holds the final result, so the counted stars are tested as well; at 15
  // both flags stay false even if the player has qualified.
  _canQualify = p && p->CanQualify() && stars >= Required;
  _enoughStars = p && p->HasEnoughStars() && stars >= Required;
  UnlockOnReach(*this, stars, Required, _canQualify, _enoughStars);
}

void CopaFinalNode2::Update() {
  if (!_animatingStars) return;
  // At a rate of 2 the total is reached after 0.5 s and the count ends at 0.75 s; at 6 it takes
  // about 0.17 s and 0.25 s. Capping the timer at 1 holds the total in between.
  timer += pw::Time::deltaTime() * mult;
  const float value = pw::Mathf::Lerp(static_cast<float>(_oldStars), static_cast<float>(_aquiredStars), std::min(timer, 1.0f));
  if (pw::ui::Slider* s = slider.Get()) s->SetValueWithoutNotify(value);
  // Rounding down counts a star only once it is fully reached: from 12 to 14 at timer 0.4 the
  // slider stands at 12.8 and the number reads 12.
  tmp = std::floor(value);
  const int whole = static_cast<int>(tmp);
  if (pw::ui::Text* t = stitokNum.Get()) t->SetText(std::to_string(whole));
  Marks(whole, false);
  UpdateVisual(whole);
  if (timer >= HoldUntil) {
    SetValue(_aquiredStars);
    starsAnimating = false;
    _animatingStars = false;
  }
}

void CopaFinalNode2::OnPointerClick(pw::ui::PointerEventData&) {
  pw::Animator* a = transitionAnimator.Get();
  // A qualified node has no hint to play, so its taps end here too.
  if (_animateSlider || _animatingStars || starsAnimating || blockUpdate || !a || _canQualify) return;
  a->SetTrigger(_enoughStars ? "tapPhase" : "tapStars");
  if (CopaUI* s = Screen()) s->TraceMap("meter", levelId, _enoughStars ? "tapPhase" : "tapStars");
}
