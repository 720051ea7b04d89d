#include "game/players/FootballerInstall.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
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

namespace {
// Keeps a fingertip with its catch zone before each physics step: on while the zone is on, and on
// the side of him the save put the zone to.
class FingertipRim : public pw::Component {
 public:
  pw::Ref<pw::Collider> zone;
  pw::Ref<pw::Collider> tip;
  pw::Vector3 offset{0, 0, 0};
  void FixedUpdate() override {
    pw::Collider* z = zone.Get();
    pw::Collider* t = tip.Get();
    if (!z || !t) return;
    pw::Vector3 centre = offset;
    if (z->center().x < 0.0f) centre.x = -centre.x;
    centre += z->center();
    if (centre != t->center()) t->SetCenter(centre);
    if (t->enabled() != z->enabled()) t->SetEnabled(z->enabled());
  }
};

template <class Shape>
Shape* Rim(const char* name, pw::Collider* zone, const pw::Vector3& offset) {
  if (!zone) return nullptr;
  pw::Transform* parent = zone->transform().parent();
  auto* go = pw::GameObject::Create(name, parent ? parent : &zone->transform());
  // His body's layer: the ball takes a touch of it as his, so a ball he pushes over his goal line
  // is a corner (one he pushes in stays the shooter's goal).
  go->SetLayer(MatchLayers::FieldPlayer);
  auto* t = go->AddComponent<Shape>();
  t->SetCenter(zone->center() + offset);
  t->SetContactLayers(MatchLayers::Mask(MatchLayers::Ball));
  // Soft hands: the ball keeps the part of its speed along them and loses the part into them, so a
  // touch turns it aside (wide, over the bar, or down) rather than sending it back out.
  auto soft = std::make_shared<pw::PhysicMaterial>();
  soft->name = "Fingertips";
  soft->bounciness = 0.0f;
  soft->dynamicFriction = soft->staticFriction = 0.0f;
  soft->bounceCombine = soft->frictionCombine = pw::PhysicMaterialCombine::Minimum;
  t->SetSharedMaterial(std::move(soft));
  t->SetEnabled(false);
  auto* rim = go->AddComponent<FingertipRim>();
  rim->zone = zone;
  rim->tip = t;
  rim->offset = offset;
  return t;
}
}  // namespace

pw::SphereCollider* Fingertip(const char* name, pw::Collider* zone, const pw::Vector3& offset, float radius) {
  auto* t = Rim<pw::SphereCollider>(name, zone, offset);
  if (t) t->SetRadius(radius);
  return t;
}

pw::CapsuleCollider* Fingertips(const char* name, pw::Collider* zone, const pw::Vector3& offset, float radius,
                                float span) {
  auto* t = Rim<pw::CapsuleCollider>(name, zone, offset);
  if (!t) return nullptr;
  t->SetDirection(0);
  t->SetRadius(radius);
  t->SetHeight(span);
  return t;
}

void PlaceBallAnchor(FootballerRig* rig) {
  if (!rig) return;
  if (pw::GameObject* a = rig->ballAnchor.Get()) a->transform().SetLocalPosition({0.0f, Core::BallZeroY, 0.6f});
}

}  // namespace footballer_install
