/*
 * Builds a trophy's light, pedestal, cup and title, and drives the cup through three states in
 * Update: lighting up after a claim, sliding to its place, and spinning once won and in place. The
 * cup is a 3D model out in the world that a view inside the UI looks at, and its brightness is
 * written as overrides on its own renderer. SetPositions has to come before Open, ForceOpen and
 * Close, which work between the two stored x values.
 */
#include "game/ui/screens/Trophy.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiModelView.h"
#include "game/content/TrophyDatabase.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizedUIText.h"
#include "game/services/SoundType.h"
#include "game/ui/maps/MapArt.h"
#include "game/ui/screens/OverlayArt.h"

namespace {
constexpr float TitleAlphaDark = 0.235f;

// Every cup stands alone in the world, far from the others, so each view's camera frames its own.
struct CupSlots {
  // Goes up by one per cup made and is not given back, so the first three cups stand at x 0, 40
  // and 80 and no two share a place.
  int next = 0;
};

pw::Color Grey(float v, float alpha) { return pw::Color(v, v, v, alpha); }
}  // namespace

Trophy* Trophy::Create(const TrophyDefinition& row, pw::GameObject* parent) {
  using namespace pw::ui;
  RectTransform* rt = CreateUiObject("Trophy" + std::to_string(row.ID()), parent);
  rt->SetAnchors({0, 0.5f}, {0, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({400, 620});
  rt->SetAnchoredPosition({0, -40});
  pw::GameObject* go = rt->gameObject();

  // A soft light behind the cup and a pedestal under it.
  Image* spot = CreateImage("Spot", go, OverlayArt::Sprite("glow/soft"), pw::Color::FromBytes(70, 120, 220, 110), {420, 420});
  spot->rectTransform()->SetAnchoredPosition({0, 52});
  spot->raycastTarget = false;
  Image* stand = CreateImage("Stand", go, Sprites::Get("RoundedRect"), pw::Color::FromBytes(40, 60, 110, 255), {300, 26});
  stand->rectTransform()->SetAnchoredPosition({0, -112});
  stand->raycastTarget = false;

  RectTransform* view = Place(CreateUiObject("CupView", go), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 52}, {380, 400});
  auto* modelView = view->gameObject()->AddComponent<UiModelView>();
  pw::GameObject* model = pw::GameObject::Create("TrophyCup" + std::to_string(row.ID()));
  CupSlots& slots = pw::Engine::Current().State<CupSlots>();
  model->transform().SetPosition({static_cast<float>(slots.next++) * 40.0f, -3000.0f, 0});
  model->SetLayer(modelView->layer);
  auto* renderer = model->AddComponent<pw::MeshRenderer>();
  renderer->mesh = OverlayArt::TrophyMesh(row.Mesh());
  renderer->SetMaterial(OverlayArt::TrophyMaterial(row.Material()));
  // A modifier of zero or less counts as unset; used as it is, it would flatten or mirror the cup.
  const float scale = row.RewardScreenScaleMod() > 0 ? row.RewardScreenScaleMod() : 1.0f;
  model->transform().SetLocalScale({scale, scale, scale});
  modelView->target = pw::Ref<pw::GameObject>(model);
  modelView->cameraOffset = {0, 0.7f, -6.2f};
  modelView->fieldOfView = 30.0f;

  Text* title = CreateText("Title", go, "", 34, pw::Color::White(), {390, 90});
  title->rectTransform()->SetAnchoredPosition({0, -175});
  title->SetAlignment(TextAnchor::MiddleCenter);
  title->SetWrap(true);
  title->raycastTarget = false;
  auto* loc = title->gameObject()->AddComponent<LocalizedUIText>();
  loc->SetLocalizationKey(row.Title());
  loc->Refresh();

  pw::GameObject* sparkle = MapArt::BurstTemplate(MapArt::Gold)(go);
  sparkle->GetComponent<RectTransform>()->SetAnchoredPosition({0, 70});
  // Stays off until Complete switches it on; ParticlesState leaves an inactive one as it is.
  sparkle->SetActive(false);

  auto* t = go->AddComponent<Trophy>();
  t->id = row.ID();
  t->nazov = pw::Ref<Text>(title);
  t->trophyTransform = pw::Ref<pw::GameObject>(model);
  t->material = pw::Ref<pw::MeshRenderer>(renderer);
  t->particles = pw::Ref<pw::ParticleSystem>(sparkle->GetComponent<pw::ParticleSystem>());
  // An ease-out: quick off the mark, settling into its place.
  t->openCurve = pw::AnimationCurve({pw::Keyframe{0, 0, 0, 2.2f, true}, pw::Keyframe{1, 1, 0, 0, true}});
  // This waits until the fields are filled, because the look is applied through nazov and
  // material.
  t->SetIsCompleted(t->IsCompleted());
  return t;
}

pw::ui::Button* Trophy::CreateClaimButton(pw::GameObject* parent) {
  pw::ui::Button* b = pw::ui::CreateButton("ClaimButton", parent, "", {260, 84}, MapArt::Gold);
  // The label is taken to be the button's first child; with no child the button stays without
  // text.
  pw::ui::Text* text = b->transform().childCount() > 0 ? b->transform().GetChild(0)->gameObject()->GetComponent<pw::ui::Text>() : nullptr;
  if (text) {
    text->SetColor(pw::Color::FromBytes(40, 28, 0));
    text->SetFontSize(34);
    auto* loc = text->gameObject()->AddComponent<LocalizedUIText>();
    loc->SetLocalizationKey("mainmenu_reward_claim");
    loc->Refresh();
  }
  return b;
}

std::string Trophy::Title() const {
  pw::ui::Text* t = nazov.Get();
  return t ? t->text() : std::string();
}

void Trophy::SetTitle(const std::string& t) {
  if (pw::ui::Text* n = nazov.Get(); n && n->text() != t) n->SetText(t);
}

void Trophy::SetClaimButton(pw::ui::Button* b) { claimButton = pw::Ref<pw::ui::Button>(b); }

void Trophy::Awake() { UpdateReferences(); }

void Trophy::UpdateReferences() {
  if (!_r) _r = pw::Ref<pw::ui::RectTransform>(GetComponent<pw::ui::RectTransform>());
}

void Trophy::SetX(float x) {
  if (pw::ui::RectTransform* r = _r.Get()) r->SetAnchoredPosition({x, r->anchoredPosition().y});
}

void Trophy::SetPositions(float o, float c) {
  _openPosX = o;
  _closePosX = c;
}

void Trophy::Open(float speed) {
  // An open trophy ignores the call, while one still sliding starts again from the closed end.
  if (_isOpen) return;
  _animProgress = 0;
  _isAnimating = true;
  const float distance = _closePosX - _openPosX;
  // Progress per second: speed 25 over a distance of 1800 gives about 1.39, a slide of some 0.72
  // seconds. With no distance the step is 0, and Update puts the trophy in place on its next run.
  _animStep = distance > 0 ? speed / distance * 100.0f : 0.0f;
}

void Trophy::ForceOpen() {
  SetX(_openPosX);
  _isOpen = true;
  _isAnimating = false;
}

void Trophy::Close() {
  SetX(_closePosX);
  _isOpen = false;
  _isAnimating = false;
  ParticlesState(false);
}

void Trophy::ParticlesState(bool active) {
  pw::ParticleSystem* p = particles.Get();
  if (!p || !p->gameObject()->activeSelf()) return;
  p->Stop(true);
  p->gameObject()->SetActive(active);
}

void Trophy::NazovAlpha(float alpha) {
  if (pw::ui::Text* n = nazov.Get()) n->SetColor(pw::Color(1, 1, 1, alpha));
}

// v runs from 0, black, to completedColorValue, the material's full colour; halfway gives half of
// each channel. The factor is applied to the shared material's colour, which is only read, so
// repeated calls don't compound and other cups with that material keep their look.
void Trophy::ApplyLook(float v, float reflect) {
  pw::MeshRenderer* r = material.Get();
  if (!r || !r->sharedMaterial) return;
  const pw::Material& metal = *r->sharedMaterial;
  const pw::Color base = metal.color();
  const float factor = completedColorValue > 0 ? std::clamp(v / completedColorValue, 0.0f, 1.0f) : 1.0f;
  pw::MaterialPropertyBlock& block = r->editablePropertyBlock();
  block.SetColor("_Color", pw::Color(base.r * factor, base.g * factor, base.b * factor, base.a));
  block.SetColor("_ReflectColor", Grey(reflect, 1));
  // The reflection value is the cup's shine: a dark cup keeps a dull sheen that shows its shape.
  block.SetFloat("_Shininess", metal.GetFloat("_Shininess") * reflect);
}

void Trophy::SetIsCompleted(bool completed) {
  _isCompleted = completed;
  if (completed) {
    ApplyLook(completedColorValue, 1.0f);
    NazovAlpha(1.0f);
  } else {
    ApplyLook(0.0f, incompleteReflectColorValue);
    NazovAlpha(TitleAlphaDark);
  }
}

void Trophy::Complete(Callback callback) {
  // A second call while the first is running is dropped together with its callback.
  if (_isCompleting) return;
  completeProgress = 0;
  _isCompleting = true;
  if (pw::ParticleSystem* p = particles.Get()) {
    p->gameObject()->SetActive(true);
    p->Play();
  }
  NazovAlpha(1.0f);
  _completeCallback = std::move(callback);
  if (AudioManager* a = AudioManager::Instance()) a->PlaySoundOfType(SoundType::TrophyComplete, 0);
  if (pw::ui::Button* b = claimButton.Get()) {
    b->SetInteractable(false);
    b->gameObject()->SetActive(false);
  }
}

void Trophy::Update() {
  const float dt = pw::Time::deltaTime();
  // Lighting up comes first and returns early, so a slide under way waits until it is done.
  if (_isCompleting) {
    if (completeProgress < completedColorValue)
      completeProgress = std::min(completeProgress + dt * completeSpeed, completedColorValue);
    const float t = completedColorValue > 0 ? completeProgress / completedColorValue : 1.0f;
    ApplyLook(completeProgress, incompleteReflectColorValue + (1.0f - incompleteReflectColorValue) * t);
    if (completeProgress >= completedColorValue) {
      _isCompleted = true;
      _isCompleting = false;
      // The callback is moved out and cleared after the flags are set, so it sees a finished
      // trophy and can start another Complete without that one's callback being wiped.
      Callback done = std::move(_completeCallback);
      _completeCallback = nullptr;
      if (done) done(this);
    }
    return;
  }
  if (_isAnimating) {
    if (_animStep > 0) _animProgress += _animStep * dt;
    // A finished slide and a zero step both end in the else branch, which sets the exact place.
    // With the closed x at 2300 and the open x at 500, a curve value of 0.5 gives 1400.
    if (_animStep > 0 && _animProgress < 1.0f) {
      const float k = openCurve.empty() ? _animProgress : openCurve.Evaluate(_animProgress);
      SetX(_closePosX + (_openPosX - _closePosX) * k);
    } else {
      SetX(_openPosX);
      _isAnimating = false;
      _isOpen = true;
    }
    return;
  }
  if (_isCompleted && _isOpen) {
    if (pw::GameObject* m = trophyTransform.Get()) {
      pw::Vector3 e = m->transform().localEulerAngles();
      // The angle is kept in _spin rather than read back from the transform, and wraps past 360:
      // 359 plus 4 becomes 3.
      _spin += rotationSpeed * dt;
      if (_spin > 360.0f) _spin -= 360.0f;
      e.y = _spin;
      m->transform().SetLocalEulerAngles(e);
    }
  }
}

void Trophy::OnDestroy() {
  SetIsCompleted(true);
  // The cup was created without a parent, so destroying the trophy's object doesn't take it along;
  // without this it would stay in the world.
  if (pw::GameObject* m = trophyTransform.Get()) Destroy(m);
}
