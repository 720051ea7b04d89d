/*
 * Shows progress within a level and animates a gain. Setup places the bar and stores the XP the
 * level needs; StartLerp works out the new fill from that number, so Setup must come first; Update
 * then moves the fill and writes the final numbers when it arrives. Create builds the whole widget
 * in code, with a level shield on either side of the bar.
 */
#include "game/ui/base/XpBar.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiParticles.h"
#include "game/core/StringFormat.h"
#include "game/progress/Leveling.h"
#include "game/ui/base/LevelShieldArt.h"

const LevelingSettings* XpBar::Table() {
  // Looked up on first use and again if the object has gone. Null means there is no level table,
  // and callers then leave the bar as it is.
  if (!_leveling) _leveling = pw::Ref<Leveling>(Leveling::Instance());
  Leveling* l = _leveling.Get();
  return l ? l->Settings().get() : nullptr;
}

float XpBar::Fill() const {
  const pw::ui::Slider* s = bar.Get();
  return s ? s->value() : 0.0f;
}

void XpBar::SetFill(float f) {
  // Set without notifying, so moving the bar from code raises no change event.
  if (pw::ui::Slider* s = bar.Get()) s->SetValueWithoutNotify(f);
}

void XpBar::SetText(int a, int b) {
  if (pw::ui::Text* t = text.Get()) t->SetText(StringFormat(XpFormat, a, b));
}

void XpBar::SetShield(pw::ui::Image* image, const LevelingSettings& table, int level) {
  if (!image) return;
  const std::string* name = table.GetSprite(level);
  // Null can come from two places: the table has no name for the level, or the name is not one
  // that can be drawn.
  image->SetSprite(name ? LevelShieldArt::Sprite(*name) : nullptr);
  // A level without a shield leaves the image empty rather than a white box.
  image->SetColor(image->sprite() ? pw::Color::White() : pw::Color(1, 1, 1, 0));
}

void XpBar::Setup(int xp, bool xpAnim) {
  // Zeroed first, so that after an early return StartLerp finds no need to divide by.
  _xpNeeded = 0;
  _baseXpFrom = 0;
  const LevelingSettings* table = Table();
  if (!table) return;
  // Zero stands for the player's current XP, except before an animation, where it is a real
  // starting point.
  if (xp == 0 && !xpAnim) xp = _leveling->CurrentXp();
  const LevelInfo* row = table->GetLevelInfoByXp(xp);
  if (!row) return;
  _baseXpFrom = table->GetCurrentLevelXp(xp);
  _xpNeeded = row->XpNeeded();
  // With 50 XP gained of the 200 a level needs, the fill is 0.25 and the text gets 50 and 200.
  if (row->LevelNum() < table->MaxLevel() && _xpNeeded > 0) {
    if (currentLvl) currentLvl->SetEnabled(true);
    if (nextLvl) nextLvl->SetEnabled(true);
    SetShield(currentLvl.Get(), *table, row->LevelNum());
    SetShield(nextLvl.Get(), *table, row->LevelNum() + 1);
    SetFill(static_cast<float>(_baseXpFrom) / static_cast<float>(_xpNeeded));
    SetText(_baseXpFrom, _xpNeeded);
  } else {
    // At the top there is no next level: the bar is full and both numbers are the need of the
    // level before, so 500 gives 500 and 500. If that row is missing, both are 0.
    if (nextLvl) nextLvl->SetEnabled(false);
    SetShield(currentLvl.Get(), *table, table->MaxLevel());
    SetFill(1.0f);
    const LevelInfo* before = table->GetLevelInfo(table->MaxLevel() - 1);
    const int a = before ? before->XpNeeded() : 0;
    SetText(a, a);
  }
}

void XpBar::StartLerp(int to) {
  // Ends a run still going, even when the call then returns early.
  lerp = false;
  if (to == 0) return;
  const LevelingSettings* table = Table();
  // An enabled current shield is required, so nothing runs on a bar without one.
  if (!table || !currentLvl || !currentLvl->enabled()) return;
  _baseXpTo = table->GetCurrentLevelXp(to, true);
  // The top level needs no XP: its bar is full already and has nothing to run to.
  if (_xpNeeded <= 0) {
    SetFill(1.0f);
    return;
  }
  // Starts from the fill now on screen, so the bar doesn't jump.
  oldValue = Fill();
  // Divided by the need of the level Setup chose: going from 50 to 150 of 200 runs the fill from
  // 0.25 to 0.75.
  newValue = static_cast<float>(_baseXpTo) / static_cast<float>(_xpNeeded);
  timer = 0.0f;
  lerp = true;
  if (pw::ParticleSystem* ps = psSlider.Get()) ps->Play();
}

void XpBar::Update() {
  if (!lerp) return;
  // Real time: result screens show the bar over a stopped game clock.
  timer += pw::Time::unscaledDeltaTime() * lerpSpeed;
  SetFill(pw::Mathf::Lerp(oldValue, newValue, timer));
  // The timer runs from 0 to 1, so a lerpSpeed of 2 takes half a second. The text keeps the old
  // numbers until then.
  if (timer < 1.0f) return;
  if (pw::ParticleSystem* ps = psSlider.Get()) ps->Stop();
  if (pw::ParticleSystem* ps = psText.Get()) ps->Play();
  lerp = false;
  SetText(_baseXpTo, _xpNeeded);
}

namespace {
// Makes one of two effects: a looping one gives a steady 40 particles a second, the other a single
// burst of 24 at its start. Neither plays by itself; StartLerp and Update start them.
pw::ParticleSystem* Sparks(const char* name, pw::GameObject* parent, bool looping) {
  pw::ui::RectTransform* rt = pw::ui::CreateUiObject(name, parent);
  rt->Stretch(0);
  auto* ps = rt->gameObject()->AddComponent<pw::ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = looping;
  ps->duration = 0.5f;
  ps->rateOverTime = looping ? 40.0f : 0.0f;
  if (!looping) ps->bursts = {{0.0f, 24}};
  ps->startLifetime = {0.4f, 0.8f};
  ps->startSpeed = {40.0f, 90.0f};
  ps->startSize = {0.08f, 0.18f};
  ps->startColor = pw::Color(1, 0.85f, 0.3f, 1);
  ps->startColorMax = pw::Color(1, 1, 1, 1);
  ps->shape = pw::ParticleShape::Sphere;
  ps->shapeRadius = 0.2f;
  ps->sizeOverLifetimeEnabled = true;
  ps->sizeAtEnd = 0.2f;
  ps->SetMaterial(pw::Material::Create(pw::ShaderKind::Additive));
  // On real time, as the fill is.
  rt->gameObject()->AddComponent<pw::ui::UiParticles>()->unscaledTime = true;
  return ps;
}
}  // namespace

XpBar* XpBar::Create(pw::GameObject* parent) {
  using namespace pw::ui;
  RectTransform* root = Place(CreateUiObject("XpBar", parent), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {Width, Height});
  auto* xp = root->gameObject()->AddComponent<XpBar>();
  // The shields' slots are as wide as the bar is high, and the 16 leaves 8 units between each slot
  // and the slider.
  const float shield = Height, barW = Width - 2 * shield - 16;
  Slider* s = CreateSlider("Bar", root->gameObject(), {barW, 30});
  Place(s->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {barW, 30});
  if (auto* f = s->fillRect.Get()) f->GetComponent<Image>()->SetColor(pw::Color::FromBytes(0, 140, 210));
  // No handle and no input: the slider serves only as a display.
  s->handleRect->gameObject()->SetActive(false);
  s->SetInteractable(false);
  xp->bar = s;
  // Placed inside the fill and stretched to it, so the sparks follow the fill as it grows.
  xp->psSlider = Sparks("SliderSparks", s->fillRect->gameObject(), true);
  Text* t = CreateText("Text", s->gameObject(), "", 22, pw::Color::White(), {barW, 30});
  t->rectTransform()->Stretch(0);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetFontStyle(FontStyle::Bold);
  t->raycastTarget = false;
  xp->text = t;
  // Lies over the text, where it bursts once the final numbers are due.
  xp->psText = Sparks("TextSparks", t->gameObject(), false);
  auto shieldImage = [&](const char* name, float x) {
    Image* img = CreateImage(name, root->gameObject(), nullptr, pw::Color::White(), {shield * 0.86f, shield});
    Place(img->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {shield * 0.86f, shield});
    img->raycastTarget = false;
    return img;
  };
  // Half a shield in from each end, so both slots stay within the widget's width.
  xp->currentLvl = shieldImage("CurrentLevel", -(Width - shield) * 0.5f);
  xp->nextLvl = shieldImage("NextLevel", (Width - shield) * 0.5f);
  return xp;
}
