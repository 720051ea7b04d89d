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
#include "game/players/FootballerInstall.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/PlayerController.h"
#include "game/players/PlayerMovement.h"
#include "game/players/PlayerStateBehaviours.h"

using namespace footballer_install;

namespace {
constexpr const char* kProcedural = "Animations/Footballer1Procedural";

void Install(pw::GameObject* go, FieldObjectType type) {
  auto* rig = go->GetComponent<FootballerRig>();
  auto* animator = AddAnimator(go, rig, "Animations/Footballer1", "first-generation animation asset");
  animator->applyRootMotion = false;  // the steering moves him

  auto* movement = go->AddComponent<PlayerMovement>();
  movement->defaultY = 0.0f;  // the template's root is at his feet
  PlayerController* c = nullptr;
  std::string err;
  if (type == FieldObjectType::Goalkeeper) {
    auto* k = go->AddComponent<BrankarController>();
    if (pw::Transform* zone = go->transform().Find("CatchZone")) {
      // He catches standing from the ground to the bar, the body catch being his move for balls
      // from 1.35 m up: an upright capsule rather than the template's ball of chest height.
      if (auto* sphere = zone->gameObject()->GetComponent<pw::SphereCollider>()) pw::DestroyImmediate(sphere);
      auto* body = zone->gameObject()->AddComponent<pw::CapsuleCollider>();
      body->SetDirection(1);
      body->SetRadius(0.8f);
      body->SetHeight(2.4f);
      body->SetCenter({0.0f, 1.2f, 0.2f});
      body->SetIsTrigger(true);
      k->defaultCollider = body;
    }
    // Along the dive the zones move with him; centres sit at the hands halfway through: the high
    // dive takes balls from half the goal's height to the bar, the low one below.
    k->diveCollider = CatchZone("DiveCatch", &go->transform(), {0.6f, 1.8f, 0.15f}, 0.75f);
    k->diveGroundCollider = CatchZone("GroundCatch", &go->transform(), {0.6f, 0.45f, 0.2f}, 0.7f);
    k->jumpCollider = CatchZone("JumpCatch", &go->transform(), {0.0f, 2.2f, 0.2f}, 0.55f);
    if (!k->LoadSaves(kProcedural, &err)) pw::Log::Warn("goalkeeper: " + err);
    c = k;
  } else {
    c = go->AddComponent<PlayerController>();
  }
  c->animator = animator;
  c->playerCollider = go->GetComponent<pw::CapsuleCollider>();
  PlaceBallAnchor(rig);
  if (rig) {
    c->ballAnchorRootMotion = rig->ballAnchor;
    c->ballAnchorNoRootMotion = rig->ballAnchor;
    c->ballAnchorHands = rig->handAnchor;
    c->tien = rig->tien;
  }
  if (!c->LoadProcedural(kProcedural, &err)) pw::Log::Warn("footballer: " + err);
}
}  // namespace

void InstallFootballer1Controllers() { SetControllerInstaller(PlayerGeneration::First, Install); }
