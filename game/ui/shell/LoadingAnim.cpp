#include "game/ui/shell/LoadingAnim.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace {
constexpr std::array<float, LoadingAnim::Pieces> StartAngles = {90.0f, 180.0f, 270.0f, 0.0f};

void Place(pw::ui::RectTransform* rt, float degrees, float radius) {
  if (!rt) return;
  const float r = degrees * 3.14159265f / 180.0f;
  rt->SetAnchoredPosition({std::cos(r) * radius, std::sin(r) * radius});
}
}  // namespace

std::array<float, LoadingAnim::Pieces>& LoadingAnim::Angles() {
  static std::array<float, Pieces> angles = [] {
    pw::Engine::AddResetHook([] { Angles() = StartAngles; });
    return StartAngles;
  }();
  return angles;
}

void LoadingAnim::Show() {
  LoadingAnimBase::Show();
  UpdateRotation();
}

void LoadingAnim::UpdateRotation() {
  for (size_t i = 0; i < pieces.size() && i < Pieces; ++i) Place(pieces[i].Get(), Angles()[i], radius);
}

void LoadingAnim::ResetLoading() {
  Angles() = StartAngles;
  UpdateRotation();
}

void LoadingAnim::UpdateLoading(float dt) {
  for (int i = 0; i < Pieces; ++i) Angles()[i] = std::fmod(Angles()[i] + Speeds[i] * dt, 360.0f);
  UpdateRotation();
}

void LoadingAnimSimple::UpdateRotation() { Place(piece.Get(), _angle, radius); }

void LoadingAnimSimple::ResetLoading() {
  _angle = 0.0f;
  UpdateRotation();
}

void LoadingAnimSimple::UpdateLoading(float dt) {
  _angle = std::fmod(_angle + speed * dt, 360.0f);
  UpdateRotation();
}

LoadingAnim* BuildLoadingAnim(pw::GameObject* parent, float radius, bool dim) {
  using namespace pw::ui;
  RectTransform* root = Place(CreateUiObject("Spinner", parent), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* anim = parent->AddComponent<LoadingAnim>();
  anim->radius = radius;
  if (dim) {
    RectTransform* layer = Place(CreateUiObject("Dim", root->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {4000, 4000});
    layer->gameObject()->AddComponent<Image>()->SetColor(pw::Color(0.02f, 0.04f, 0.12f, 0.7f));
  }
  CreateImage("Ring", root->gameObject(), Sprites::Get("Ring"), pw::Color(1, 1, 1, 0.25f), {radius * 2.2f, radius * 2.2f});
  const float size = radius * 0.42f;
  const pw::Color colours[LoadingAnim::Pieces] = {pw::Color::FromBytes(131, 255, 244), pw::Color::FromBytes(255, 255, 255),
                                                   pw::Color::FromBytes(250, 200, 40), pw::Color::FromBytes(90, 170, 255)};
  for (int i = 0; i < LoadingAnim::Pieces; ++i) {
    Image* piece = CreateImage("Piece" + std::to_string(i), root->gameObject(), Sprites::Get(i % 2 ? "Circle" : "Ring"),
                               colours[i], {size, size});
    anim->pieces.push_back(pw::Ref<RectTransform>(piece->gameObject()->GetComponent<RectTransform>()));
  }
  anim->canvas = pw::Ref<pw::GameObject>(parent);
  anim->UpdateRotation();
  return anim;
}
