#include "game/players/Footballer1Installer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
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
      // He holds what comes at him standing from the grass to just above his head (a ball's
      // centre up to 2.05 m): a box rather than the template's ball of chest height, as the body
      // catch is his move for balls from 1.35 m up. His raised hands reach on to the bar and over
      // it, and his hands at his sides a little wider than his grip: a ball there is tipped over
      // or pushed wide.
      if (auto* sphere = zone->gameObject()->GetComponent<pw::SphereCollider>()) pw::DestroyImmediate(sphere);
      auto* body = zone->gameObject()->AddComponent<pw::BoxCollider>();
      body->SetCenter({0.0f, 0.9f, 0.2f});
      body->SetSize({1.6f, 1.8f, 1.6f});
      body->SetIsTrigger(true);
      body->SetContactLayers(MatchLayers::Mask(MatchLayers::Ball) | MatchLayers::Mask(MatchLayers::BallPickup));
      k->defaultCollider = body;
      Fingertips("RaisedHands", body, {0.0f, 1.0f, 0.1f}, 0.3f, 1.8f);
      Fingertip("LeftFingertips", body, {-1.45f, 0.7f, 0.0f}, 0.3f);
      Fingertip("RightFingertips", body, {1.45f, 0.7f, 0.0f}, 0.3f);
    }
    // Along the dive the zones move with him; centres sit at the hands halfway through: the high
    // dive takes balls from half the goal's height to the bar, the low one below.
    k->diveCollider = CatchZone("DiveCatch", &go->transform(), {0.6f, 1.8f, 0.15f}, 0.75f);
    k->diveGroundCollider = CatchZone("GroundCatch", &go->transform(), {0.6f, 0.45f, 0.2f}, 0.7f);
    k->jumpCollider = CatchZone("JumpCatch", &go->transform(), {0.0f, 2.2f, 0.2f}, 0.55f);
    // Each dive's fingertips, out beyond its zone on the side he dives to.
    Fingertip("DiveFingertips", k->diveCollider.Get(), {1.25f, 0.25f, 0.0f}, 0.35f);
    Fingertip("GroundFingertips", k->diveGroundCollider.Get(), {1.25f, -0.1f, 0.0f}, 0.35f);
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
