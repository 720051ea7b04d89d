#include "game/players/Footballer1Installer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/core/Core.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/PlayerController.h"
#include "game/players/PlayerMovement.h"
#include "game/players/PlayerStateBehaviours.h"

namespace {
void Install(pw::GameObject* go, FieldObjectType /*type*/) {
  RegisterPlayerStateBehaviours();  // before the animator binds the asset's hooks
  auto* rig = go->GetComponent<FootballerRig>();
  auto* animator = go->AddComponent<pw::Animator>();
  if (!animator->LoadController("Animations/Footballer1")) pw::Log::Warn("footballer: no first-generation animation asset");
  if (rig && rig->figure) animator->BindBones(rig->figure->transform());
  if (!pw::Engine::Current().headless()) animator->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  animator->applyRootMotion = false;  // the steering moves him

  auto* movement = go->AddComponent<PlayerMovement>();
  movement->defaultY = 0.0f;  // the template's root is at his feet
  auto* c = go->AddComponent<PlayerController>();
  c->animator = animator;
  c->playerCollider = go->GetComponent<pw::CapsuleCollider>();
  if (rig) {
    if (pw::GameObject* a = rig->ballAnchor.Get()) a->transform().SetLocalPosition({0.0f, Core::BallZeroY, 0.6f});
    c->ballAnchorRootMotion = rig->ballAnchor;
    c->ballAnchorNoRootMotion = rig->ballAnchor;
    c->ballAnchorHands = rig->handAnchor;
    c->tien = rig->tien;
  }
  std::string err;
  if (!c->LoadProcedural("Animations/Footballer1Procedural", &err)) pw::Log::Warn("footballer: " + err);
}
}  // namespace

void InstallFootballer1Controllers() { SetControllerInstaller(PlayerGeneration::First, Install); }
