/*
 * Shows the final's star meter and whether the player has qualified. Setup reads the progress and,
 * when a gain is to be animated, first puts the node back to how it stood before the gain.
 * SliderAnimation then starts the count, and Update moves the meter each frame and changes the
 * look when the needed stars are reached. Until that count has ended, taps are ignored.
 */
#include "game/ui/maps/VuDFinalNode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/StringFormat.h"
#include "game/match/GameInfo.h"
#include "game/progress/VuDProgress.h"
#include "game/services/Vud.h"
#include "game/ui/maps/LoCUI.h"

namespace {
void Active(const pw::Ref<pw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
bool Shown(const pw::Ref<pw::GameObject>& o) { return o && o->activeSelf(); }
std::string Format(const std::string& f, const std::string& v) {
  std::string out = f;
  // Only the first {0} is replaced; text without one comes back unchanged.
  const size_t at = out.find("{0}");
  if (at != std::string::npos) out.replace(at, 3, v);
  return out;
}
}  // namespace

void VuDFinalNode::OnEnable() {
  // The subscription lasts while the node is enabled; OnDisable resets it, so a disabled node gets
  // no language updates.
  _language = Vud::LanguageChanged().Subscribe([this] { UpdateQualifyText(); });
}

void VuDFinalNode::OnDisable() { _language.Reset(); }

void VuDFinalNode::Setup(LoCUI* screen, VuDProgressNode* item, bool animateSlider) {
  parent = pw::Ref<MapScreen>(screen);
  levelId = item ? item->LevelId() : 0;
  type = static_cast<int>(VuDNodeType::QualifyFinal);
  _aquiredStars = _oldStars = 0;
  _animatingStars = _animateSlider = starsAnimating = blockUpdate = _canQualify = _enoughStars = false;
  GameInfo* info = GameInfo::Instance();
  if (const VuDProgress* p = screen ? screen->Progress().get() : nullptr) {
    const int max = p->MaxStars();
    _aquiredStars = std::clamp(p->TotalStars(), 0, max);
    if (info && info->VuDNodeUpdate()) {
      // Takes the last result's gain off the present total: with 12 stars now and a level that
      // went from 1 to 3, the meter starts at 12 + 1 - 3 = 10.
      _oldStars = _aquiredStars + info->OldStars() - info->NewStars();
      // Clears the mark so that the next Setup doesn't replay the same gain but uses the stored
      // old total.
      info->SetVuDNodeUpdate(false);
    } else {
      _oldStars = std::clamp(p->TotalStarsOld(), 0, max);
    }
    _animateSlider = animateSlider && _oldStars < _aquiredStars;
    _canQualify = p->CanQualify();
    _enoughStars = p->HasEnoughStars();
  }
  // The progress already holds the new result. Below the needed stars before the gain, both flags
  // are held back; with enough stars already but not yet qualified, only the qualified look is.
  if (_animateSlider) {
    if (_oldStars < Core::VuDRequiredStarsToQualify) _canQualify = _enoughStars = false;
    else if (!info || !info->VuDWasQualified()) _canQualify = false;
  }
  ApplyLooks();
  UpdateQualifyText();
  SetStars(static_cast<float>(_animateSlider ? _oldStars : _aquiredStars));
}

// Qualified wins over enough stars, so one of three looks shows: the logo; notfinished with done;
// or notqualified with locked.
void VuDFinalNode::ApplyLooks() {
  const bool c = _canQualify, e = _enoughStars;
  if (pw::ui::Image* l = logo.Get()) l->gameObject()->SetActive(c);
  Active(notfinished, !c && e);
  Active(notqualified, !c && !e);
  Active(locked, !c && !e);
  Active(done, !c && e);
}

void VuDFinalNode::UpdateQualifyText() {
  // Depends on ApplyLooks having run, because the texts are filled only while their panel is
  // switched on.
  if (!Shown(notqualified)) return;
  const std::string bold = "<b>{0}</b>";
  if (pw::ui::Text* t = qualifyInfoPrefix.Get())
    t->SetText(StringFormat(Vud::Get("copa_qualify_info1", "Not Translated"), Core::VuDRequiredStarsToQualify,
                            Format(bold, std::to_string(Core::VuDRequiredStarsToQualify))));
  if (pw::ui::Text* t = qualifyInfoAffix.Get())
    t->SetText(Format(Vud::Get("copa_qualify_info2", "Not Translated"), Format(bold, Vud::Get("copa_qualify_info3", "Not Translated"))));
}

void VuDFinalNode::SliderAnimation() {
  if (!_animateSlider) return;
  timer = 0.0f;
  // The pending mark gives way to the running one, so a second call does nothing until Setup
  // prepares another gain.
  _animateSlider = false;
  _animatingStars = true;
  starsAnimating = true;
  // 3, 2 or 1 for a gain of 1, 2 or 3 stars; a larger gain (a star improvement of several
  // levels counted at once) still counts up at the slowest rate rather than never ending.
  mult = std::max(1.0f, static_cast<float>(_oldStars - _aquiredStars + 4));
  if (LoCUI* s = Screen()) s->TraceMap("meter", levelId, "from " + std::to_string(_oldStars) + " to " + std::to_string(_aquiredStars));
}

void VuDFinalNode::SetStars(float value) {
  const float f = value / StarScale;
  if (pw::ui::Image* r = radialImg.Get()) r->SetFillAmount(f);
  // The indicator turns opposite to the positive angle: a fraction of 0.25 puts it at -90 degrees
  // and the number at 0, and 0.5 puts them at -180 and 90.
  if (pw::ui::RectTransform* i = indicatorTr.Get()) i->transform().SetLocalEulerAngles({0, 0, -360.0f * f});
  // Rounded down, so a star counts only once fully reached: 10.7 reads 10.
  if (pw::ui::Text* t = stitokNum.Get()) t->SetText(std::to_string(static_cast<int>(std::floor(value))));
  if (pw::ui::RectTransform* n = stitokNumTr.Get()) n->transform().SetLocalEulerAngles({0, 0, 360.0f * f - 90.0f});
}

void VuDFinalNode::UpdateVisual(int stars) {
  const VuDProgress* p = Screen() ? Screen()->Progress().get() : nullptr;
  // The progress flags already describe the end of the count, so the shown stars are tested too;
  // otherwise the new look would appear on the first frame.
  const bool c = p && p->CanQualify() && stars >= Core::VuDRequiredStarsToQualify;
  const bool e = p && p->HasEnoughStars() && stars >= Core::VuDRequiredStarsToQualify;
  UnlockOnReach(*this, stars, Core::VuDRequiredStarsToQualify, c, e);
  Active(locked, !c && !e);
  Active(done, e && !c);
}

void VuDFinalNode::Update() {
  if (_animatingStars) {
    timer += pw::Time::deltaTime() * mult;
    // The value stops at the target when timer reaches 1, but the animation lasts until 1.5, so
    // the full meter is held briefly. For a gain of 1 (mult 3) that is about 0.33 s of counting
    // and 0.17 s of holding.
    const float value = _oldStars + (_aquiredStars - _oldStars) * std::min(timer, 1.0f);
    tmp = value;
    SetStars(value);
    UpdateVisual(static_cast<int>(value));
    if (timer >= 1.5f) {
      // Sets the exact final total before the flags open the node to taps again.
      SetStars(static_cast<float>(_aquiredStars));
      starsAnimating = false;
      _animatingStars = false;
    }
  }
  // Setting test starts one run of the meter between the two test values; the flag is cleared at
  // once so that it doesn't restart each frame.
  if (test) {
    testTimer = 0;
    _animating = true;
    test = false;
    testTimerMult = 4 - (testValueTo - testValueFrom);
  }
  if (_animating) {
    if (testTimer < 1) {
      testTimer += pw::Time::deltaTime() * testTimerMult;
      SetStars(testValueFrom + (testValueTo - testValueFrom) * std::min(testTimer, 1.0f));
    } else {
      // One more frame after the timer passes 1 sets the exact end value and stops the run.
      SetStars(testValueTo);
      _animating = false;
    }
  }
}

void VuDFinalNode::SetAnimation() {
  testTimer = 0;
  _animating = true;
  testTimerMult = 4 - (testValueTo - testValueFrom);
}

void VuDFinalNode::OnPointerClick(pw::ui::PointerEventData&) {
  if (_animateSlider || _animatingStars || starsAnimating || blockUpdate || !psWave || !psWaveParent) return;
  if (pw::GameObject* w = psWave(psWaveParent.Get())) {
    MapScreen::PlaceAt(w, transform().position());
    w->SetActive(true);
    // The screen runs the clean-up of the wave, so it isn't tied to this node's own routines.
    if (LoCUI* s = Screen()) s->StartRoutine(s->DestroyParticles(w, nullptr));
  }
}
