#include "game/ui/maps/VuDFinalNode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/match/GameInfo.h"
#include "game/progress/VuDProgress.h"
#include "game/services/Vud.h"
#include "game/ui/maps/LoCUI.h"

namespace {
void Active(const pw::Ref<pw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
bool Shown(const pw::Ref<pw::GameObject>& o) { return o && o->activeSelf(); }
void Scale(pw::Component* c, float s) {
  if (c) c->transform().SetLocalScale({s, s, 1});
}
// A group alpha on the object (made when missing); none: removed.
pw::ui::CanvasGroup* Group(pw::Component* c, float alpha) {
  if (!c) return nullptr;
  auto* g = c->GetComponent<pw::ui::CanvasGroup>();
  if (!g) g = c->gameObject()->AddComponent<pw::ui::CanvasGroup>();
  g->alpha = alpha;
  return g;
}
void Ungroup(pw::Component* c) {
  if (!c) return;
  if (auto* g = c->GetComponent<pw::ui::CanvasGroup>()) g->alpha = 1.0f;
}
std::string Format(const std::string& f, const std::string& v) {
  std::string out = f;
  const size_t at = out.find("{0}");
  if (at != std::string::npos) out.replace(at, 3, v);
  return out;
}
}  // namespace

void VuDFinalNode::OnEnable() {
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
      _oldStars = _aquiredStars + info->OldStars() - info->NewStars();
      info->SetVuDNodeUpdate(false);
    } else {
      _oldStars = std::clamp(p->TotalStarsOld(), 0, max);
    }
    _animateSlider = animateSlider && _oldStars < _aquiredStars;
    _canQualify = p->CanQualify();
    _enoughStars = p->HasEnoughStars();
  }
  if (_animateSlider) {
    if (_oldStars < Core::VuDRequiredStarsToQualify) _canQualify = _enoughStars = false;
    else if (!info || !info->VuDWasQualified()) _canQualify = false;
  }
  ApplyLooks();
  UpdateQualifyText();
  SetStars(static_cast<float>(_animateSlider ? _oldStars : _aquiredStars));
}

void VuDFinalNode::ApplyLooks() {
  const bool c = _canQualify, e = _enoughStars;
  if (pw::ui::Image* l = logo.Get()) l->gameObject()->SetActive(c);
  Active(notfinished, !c && e);
  Active(notqualified, !c && !e);
  Active(locked, !c && !e);
  Active(done, !c && e);
}

void VuDFinalNode::UpdateQualifyText() {
  if (!Shown(notqualified)) return;
  const std::string bold = "<b>{0}</b>";
  if (pw::ui::Text* t = qualifyInfoPrefix.Get())
    t->SetText(Format(Vud::Get("copa_qualify_info1", "Not Translated"),
                      Format(bold, std::to_string(Core::VuDRequiredStarsToQualify))));
  if (pw::ui::Text* t = qualifyInfoAffix.Get())
    t->SetText(Format(Vud::Get("copa_qualify_info2", "Not Translated"), Format(bold, Vud::Get("copa_qualify_info3", "Not Translated"))));
}

void VuDFinalNode::SliderAnimation() {
  if (!_animateSlider) return;
  timer = 0.0f;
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
  if (pw::ui::RectTransform* i = indicatorTr.Get()) i->transform().SetLocalEulerAngles({0, 0, -360.0f * f});
  if (pw::ui::Text* t = stitokNum.Get()) t->SetText(std::to_string(static_cast<int>(std::floor(value))));
  if (pw::ui::RectTransform* n = stitokNumTr.Get()) n->transform().SetLocalEulerAngles({0, 0, 360.0f * f - 90.0f});
}

void VuDFinalNode::UpdateVisual(int stars) {
  const VuDProgress* p = Screen() ? Screen()->Progress().get() : nullptr;
  const bool c = p && p->CanQualify() && stars >= Core::VuDRequiredStarsToQualify;
  const bool e = p && p->HasEnoughStars() && stars >= Core::VuDRequiredStarsToQualify;
  if (stars >= Core::VuDRequiredStarsToQualify && !blockUpdate) {
    const bool logoHidden = !logo || !logo->gameObject()->activeSelf();
    if (logoHidden && c) {
      if (Shown(notqualified)) StartRoutine(UnlockQualified(notqualified.Get(), notQualifiedText.Get(), notQualifiedIcon.Get()));
      else if (Shown(notfinished)) StartRoutine(UnlockQualified(notfinished.Get(), notFinishedText.Get(), notFinishedIcon.Get()));
    } else if (!Shown(notfinished) && !c && e) {
      StartRoutine(UnlockSwapTexts(notqualified.Get(), notQualifiedText.Get(), notfinished.Get(), notFinishedText.Get()));
    }
  }
  Active(locked, !c && !e);
  Active(done, e && !c);
}

void VuDFinalNode::Update() {
  if (_animatingStars) {
    timer += pw::Time::deltaTime() * mult;
    const float value = _oldStars + (_aquiredStars - _oldStars) * std::min(timer, 1.0f);
    tmp = value;
    SetStars(value);
    UpdateVisual(static_cast<int>(value));
    if (timer >= 1.5f) {
      SetStars(static_cast<float>(_aquiredStars));
      starsAnimating = false;
      _animatingStars = false;
    }
  }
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
    if (LoCUI* s = Screen()) s->StartRoutine(s->DestroyParticles(w, nullptr));
  }
}

pw::Routine VuDFinalNode::UnlockQualified(pw::GameObject* canvasObj, pw::ui::RectTransform* textTr, pw::ui::RectTransform* iconTr) {
  pw::Ref<pw::GameObject> canvas(canvasObj);
  pw::Ref<pw::ui::RectTransform> text(textTr), ic(iconTr);
  blockUpdate = true;
  pw::Ref<pw::ui::Image> lg = logo;
  if (pw::ui::Image* l = lg.Get()) {
    l->gameObject()->SetActive(false);
    l->SetAlpha(0.0f);
    Scale(l, 2.0f);
  }
  Group(text.Get(), 1.0f);
  Scale(text.Get(), 1.0f);
  {
    // Made before the wait: no temporary of the call lives across the suspension.
    pw::Routine phase = MapPhase(TransitionRate, [text, ic](float t) {
    Scale(text.Get(), 1.0f + t);
    Scale(ic.Get(), 1.0f - t);
    Group(text.Get(), 1.0f - t);
  });
    co_await phase;
  }
  if (canvas) canvas->SetActive(false);
  if (pw::ui::Image* l = lg.Get()) l->gameObject()->SetActive(true);
  {
    // Made before the wait: no temporary of the call lives across the suspension.
    pw::Routine phase = MapPhase(TransitionRate, [lg](float t) {
    if (pw::ui::Image* l = lg.Get()) {
      Scale(l, 2.0f - t);
      l->SetAlpha(t);
    }
  });
    co_await phase;
  }
  Ungroup(text.Get());
  Scale(text.Get(), 1.0f);
  Scale(ic.Get(), 1.0f);
  if (pw::ui::Image* l = lg.Get()) {
    Scale(l, 1.0f);
    l->SetAlpha(1.0f);
  }
  co_await pw::Seconds(0.25f);
  blockUpdate = false;
}

pw::Routine VuDFinalNode::UnlockSwapTexts(pw::GameObject* canvasFromObj, pw::ui::RectTransform* textFromTr, pw::GameObject* canvasToObj,
                                          pw::ui::RectTransform* textToTr) {
  pw::Ref<pw::GameObject> from(canvasFromObj), to(canvasToObj);
  pw::Ref<pw::ui::RectTransform> textFrom(textFromTr), textTo(textToTr);
  blockUpdate = true;
  Group(textFrom.Get(), 1.0f);
  Scale(textFrom.Get(), 1.0f);
  if (from) from->SetActive(true);
  Group(textTo.Get(), 0.0f);
  Scale(textTo.Get(), 2.0f);
  if (to) to->SetActive(false);
  {
    // Made before the wait: no temporary of the call lives across the suspension.
    pw::Routine phase = MapPhase(TransitionRate, [textFrom](float t) {
    Scale(textFrom.Get(), 1.0f + t);
    Group(textFrom.Get(), 1.0f - t);
  });
    co_await phase;
  }
  if (from) from->SetActive(false);
  if (to) to->SetActive(true);
  {
    // Made before the wait: no temporary of the call lives across the suspension.
    pw::Routine phase = MapPhase(TransitionRate, [textTo](float t) {
    Scale(textTo.Get(), 2.0f - t);
    Group(textTo.Get(), t);
  });
    co_await phase;
  }
  Ungroup(textFrom.Get());
  Ungroup(textTo.Get());
  Scale(textFrom.Get(), 1.0f);
  Scale(textTo.Get(), 1.0f);
  blockUpdate = false;
}
