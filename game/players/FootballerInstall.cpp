#include "game/players/FootballerInstall.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Core.h"
#include "game/match/MatchLayers.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/PlayerStateBehaviours.h"

namespace footballer_install {

pw::Animator* AddAnimator(pw::GameObject* go, FootballerRig* rig, const char* asset, const char* what) {
  RegisterPlayerStateBehaviours();  // before the animator binds the asset's hooks
  auto* animator = go->AddComponent<pw::Animator>();
  if (!animator->LoadController(asset)) pw::Log::Warn(std::string("footballer: no ") + what);
  if (rig && rig->figure) animator->BindBones(rig->figure->transform());
  if (!pw::Engine::Current().headless()) animator->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  return animator;
}

namespace {
// A catching zone is there for the ball: the pitch and the areas it stands in tell it nothing.
template <class Shape>
Shape* CatchCollider(const char* name, pw::Transform* root, const pw::Vector3& centre) {
  auto* go = pw::GameObject::Create(name, root);
  go->SetLayer(MatchLayers::Goalkeeper);
  auto* c = go->AddComponent<Shape>();
  c->SetCenter(centre);
  c->SetIsTrigger(true);
  c->SetContactLayers(MatchLayers::Mask(MatchLayers::Ball) | MatchLayers::Mask(MatchLayers::BallPickup));
  c->SetEnabled(false);
  return c;
}
}  // namespace

pw::SphereCollider* CatchZone(const char* name, pw::Transform* root, const pw::Vector3& centre, float radius) {
  auto* c = CatchCollider<pw::SphereCollider>(name, root, centre);
  c->SetRadius(radius);
  return c;
}

pw::BoxCollider* CatchBox(const char* name, pw::Transform* root, const pw::Vector3& centre, const pw::Vector3& size) {
  auto* c = CatchCollider<pw::BoxCollider>(name, root, centre);
  c->SetSize(size);
  return c;
}

void PlaceBallAnchor(FootballerRig* rig) {
  if (!rig) return;
  if (pw::GameObject* a = rig->ballAnchor.Get()) a->transform().SetLocalPosition({0.0f, Core::BallZeroY, 0.6f});
}

}  // namespace footballer_install
