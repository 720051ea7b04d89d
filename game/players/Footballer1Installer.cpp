#include "game/players/Footballer1Installer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Core.h"
#include "game/match/MatchLayers.h"
#include "game/players/BrankarController.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/PlayerController.h"
#include "game/players/PlayerMovement.h"
#include "game/players/PlayerStateBehaviours.h"

namespace {
constexpr const char* kProcedural = "Animations/Footballer1Procedural";

// A catch zone of the keeper, off until its save starts; centres for a save to his right at the
// catching moment, relative to his feet.
pw::SphereCollider* CatchZone(const char* name, pw::Transform* root, const pw::Vector3& centre, float radius) {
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
  if (!animator->LoadController("Animations/Footballer1")) pw::Log::Warn("footballer: no first-generation animation asset");
  if (rig && rig->figure) animator->BindBones(rig->figure->transform());
  if (!pw::Engine::Current().headless()) animator->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  animator->applyRootMotion = false;  // the steering moves him

  auto* movement = go->AddComponent<PlayerMovement>();
  movement->defaultY = 0.0f;  // the template's root is at his feet
  PlayerController* c = nullptr;
  std::string err;
  if (type == FieldObjectType::Goalkeeper) {
    auto* k = go->AddComponent<BrankarController>();
    if (pw::Transform* zone = go->transform().Find("CatchZone"))
      k->defaultCollider = zone->gameObject()->GetComponent<pw::SphereCollider>();
    // Along the dive the zones move with him; centres sit at the hands halfway through.
    k->diveCollider = CatchZone("DiveCatch", &go->transform(), {0.6f, 1.1f, 0.15f}, 0.75f);
    k->diveGroundCollider = CatchZone("GroundCatch", &go->transform(), {0.6f, 0.3f, 0.2f}, 0.65f);
    k->jumpCollider = CatchZone("JumpCatch", &go->transform(), {0.0f, 2.2f, 0.2f}, 0.55f);
    if (!k->LoadSaves(kProcedural, &err)) pw::Log::Warn("goalkeeper: " + err);
    c = k;
  } else {
    c = go->AddComponent<PlayerController>();
  }
  c->animator = animator;
  c->playerCollider = go->GetComponent<pw::CapsuleCollider>();
  if (rig) {
    if (pw::GameObject* a = rig->ballAnchor.Get()) a->transform().SetLocalPosition({0.0f, Core::BallZeroY, 0.6f});
    c->ballAnchorRootMotion = rig->ballAnchor;
    c->ballAnchorNoRootMotion = rig->ballAnchor;
    c->ballAnchorHands = rig->handAnchor;
    c->tien = rig->tien;
  }
  if (!c->LoadProcedural(kProcedural, &err)) pw::Log::Warn("footballer: " + err);
}
}  // namespace

void InstallFootballer1Controllers() { SetControllerInstaller(PlayerGeneration::First, Install); }
