/*
 * Turns spinner pieces by adding speed times dt to stored angles and writing them as rotations
 * about z. Both spinner classes take the same path, UpdateLoading to Advance to UpdateRotation to
 * Turn, but LoadingAnim keeps its angles in the Engine's state while LoadingAnimSimple holds one
 * of its own. BuildLoadingAnim makes the pieces that a LoadingAnim turns.
 */
#include "game/ui/shell/LoadingAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/match/GameBase.h"

namespace {
// Takes off one full turn at most, which keeps the angle under 360 while a step is no longer than
// a turn: 350 degrees at speed 500 with dt 0.1 gives 400, stored as 40. At that speed a step
// reaches a full turn at 0.72 seconds.
float Advance(float angle, float speed, float dt) {
  angle += speed * dt;
  if (angle >= 360.0f) angle -= 360.0f;
  return angle;
}
void Turn(pw::GameObject* go, float degrees) {
  if (go) go->transform().SetLocalEulerAngles({0, 0, degrees});
}
}  // namespace

LoadingAnim::Angles& LoadingAnim::Shared() { return pw::Engine::Current().State<Angles>(); }

void LoadingAnim::Start() {
  // Only the first live GameBase found is told; one already being destroyed is passed over.
  for (pw::GameObject* go : pw::GameObject::AllObjects())
    if (auto* game = go->GetComponent<GameBase>(); game && !go->IsDestroying()) {
      game->BgLoaded(this);
      return;
    }
}

void LoadingAnim::ResetLoading() {
  // This resets the angles for every LoadingAnim, not just this one; the others show it at their
  // next UpdateRotation.
  Shared() = Angles{};
  UpdateRotation();
}

void LoadingAnim::UpdateLoading(float dt) {
  Angles& a = Shared();
  a.center = Advance(a.center, loadingRotationSpeed, dt);
  a.inner = Advance(a.inner, loadingRotationSpeedInner, dt);
  a.outer = Advance(a.outer, loadingRotationSpeedOuter, dt);
  a.mid = Advance(a.mid, loadingRotationSpeedMid, dt);
  UpdateRotation();
}

void LoadingAnim::UpdateRotation() {
  const Angles& a = Shared();
  Turn(center.Get(), a.center);
  // Inner and outer angles are stored as positive and negated only here, since Advance wraps only
  // at the upper end.
  Turn(circleInner.Get(), -a.inner);
  Turn(circleMid.Get(), a.mid);
  Turn(circleOuter.Get(), -a.outer);
}

void LoadingAnimSimple::Show() {
  LoadingAnimBase::Show();
  if (raycaster) raycaster->SetEnabled(true);
}

void LoadingAnimSimple::Hide() {
  // Hiding undoes Show in reverse order: the raycaster goes off before the base hides.
  if (raycaster) raycaster->SetEnabled(false);
  LoadingAnimBase::Hide();
}

void LoadingAnimSimple::ResetLoading() {
  _loadingRotationAngle = 0.0f;
  UpdateRotation();
}

void LoadingAnimSimple::UpdateLoading(float dt) {
  _loadingRotationAngle = Advance(_loadingRotationAngle, loadingRotationSpeed, dt);
  UpdateRotation();
}

void LoadingAnimSimple::UpdateRotation() { Turn(indicator.Get(), _loadingRotationAngle); }

LoadingAnim* BuildLoadingAnim(pw::GameObject* parent, float radius, bool dim) {
  using namespace pw::ui;
  auto* anim = parent->AddComponent<LoadingAnim>();
  if (dim) {
    RectTransform* layer = Place(CreateUiObject("Dim", parent), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {4000, 4000});
    layer->gameObject()->AddComponent<Image>()->SetColor(pw::Color(0.02f, 0.04f, 0.12f, 0.7f));
  }
  // Arcs of rings (and a dot pair at the centre), so their turning shows.
  auto piece = [&](const char* name, const char* sprite, float size, float fill, pw::Color colour) {
    Image* i = CreateImage(name, parent, Sprites::Get(sprite), colour, {size, size});
    Place(i->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size, size});
    i->SetType(Image::Type::Filled);
    i->SetFillMethod(Image::FillMethod::Radial360);
    i->SetFillAmount(fill);
    // The pieces take no pointer hits; the dim image keeps the setting it was made with.
    i->raycastTarget = false;
    return pw::Ref<pw::GameObject>(i->gameObject());
  };
  // Sizes are diameters scaled from radius: 100 gives 200, 150, 105 and 45 from the outer ring to
  // the centre.
  anim->circleOuter = piece("CircleOuter", "Ring", radius * 2.0f, 0.7f, pw::Color::FromBytes(90, 170, 255));
  anim->circleMid = piece("CircleMid", "Ring", radius * 1.5f, 0.55f, pw::Color::FromBytes(255, 255, 255));
  anim->circleInner = piece("CircleInner", "Ring", radius * 1.05f, 0.4f, pw::Color::FromBytes(131, 255, 244));
  anim->center = piece("Center", "Circle", radius * 0.45f, 0.5f, pw::Color::FromBytes(250, 200, 40));
  anim->canvas = pw::Ref<pw::GameObject>(parent);
  // Must follow the four assignments, as Turn skips empty references; new pieces then start at the
  // shared angles instead of at zero.
  anim->UpdateRotation();
  return anim;
}
