#include "game/players/Footballer2Installer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Core.h"
#include "game/match/MatchLayers.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/NewBrankarController.h"
#include "game/players/PlayerStateBehaviours.h"

using pw::Vector3;

namespace {
// A catch zone of the keeper, off until its save starts. Centres are the hands at the save's
// catching moment relative to his feet, for a save to his right (the controller mirrors x).
pw::SphereCollider* CatchZone(const char* name, pw::Transform* root, const Vector3& centre, float radius) {
  auto* go = pw::GameObject::Create(name, root);
  go->SetLayer(MatchLayers::Goalkeeper);
  auto* c = go->AddComponent<pw::SphereCollider>();
  c->SetRadius(radius);
  c->SetCenter(centre);
  c->SetIsTrigger(true);
  c->SetEnabled(false);
  return c;
}

void Install(pw::GameObject* go, FieldObjectType type) {
  RegisterPlayerStateBehaviours();  // before the animator binds the asset's hooks
  auto* rig = go->GetComponent<FootballerRig>();
  auto* animator = go->AddComponent<pw::Animator>();
  if (!animator->LoadController("Animations/Footballer2")) pw::Log::Warn("footballer: no animation asset");
  if (rig && rig->figure) animator->BindBones(rig->figure->transform());
  if (!pw::Engine::Current().headless()) animator->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;

  NewPlayerController* c = nullptr;
  if (type == FieldObjectType::Goalkeeper) {
    auto* k = go->AddComponent<NewBrankarController>();
    if (pw::Transform* zone = go->transform().Find("CatchZone")) k->defaultCollider = zone->gameObject()->GetComponent<pw::SphereCollider>();
    k->diveCollider = CatchZone("DiveCatch", &go->transform(), {1.3f, 1.35f, 0.15f}, 0.6f);
    k->mediumDiveCollider = CatchZone("MediumCatch", &go->transform(), {1.1f, 0.8f, 0.15f}, 0.55f);
    k->diveGroundCollider = CatchZone("GroundCatch", &go->transform(), {0.9f, 0.25f, 0.2f}, 0.5f);
    k->jumpCollider = CatchZone("JumpCatch", &go->transform(), {0.0f, 2.25f, 0.2f}, 0.5f);
    if (rig) k->ballAnchorLeftHand = rig->handAnchor;
    std::string err;
    if (!k->LoadSaves("Animations/Footballer2Saves", &err)) pw::Log::Warn("goalkeeper: " + err);
    c = k;
  } else {
    c = go->AddComponent<NewPlayerController>();
  }
  c->animator = animator;
  c->playerCollider = go->GetComponent<pw::CapsuleCollider>();
  if (rig) {
    // The ball rests with its centre one radius above the grass, just ahead of his feet.
    if (pw::GameObject* a = rig->ballAnchor.Get()) a->transform().SetLocalPosition({0.0f, Core::BallZeroY, 0.6f});
    c->ballAnchorRootMotion = rig->ballAnchor;
    c->tien = rig->tien;
  }
  auto* trophy = pw::GameObject::Create("trophyLocator", &go->transform());
  trophy->transform().SetLocalPosition({0.0f, 1.25f, 0.35f});
  c->trophyLocator = trophy;
  c->defaultY = 0.0f;  // the template's root is at his feet
}
}  // namespace

void InstallFootballer2Controllers() { SetControllerInstaller(Install); }
