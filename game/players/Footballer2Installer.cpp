#include "game/players/Footballer2Installer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Core.h"
#include "game/match/MatchLayers.h"
#include "game/players/FootballerInstall.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/NewBrankarController.h"
#include "game/players/PlayerStateBehaviours.h"

using pw::Vector3;
using namespace footballer_install;

namespace {
// Catch-zone centres are the hands at the save's catching moment relative to his feet, for a
// save to his right (the controller mirrors x). The full dive is the save for a high ball wide of
// him: its hands stay above half the goal's height, so when a misread picks it for a low ball the
// ball goes under them.
void Install(pw::GameObject* go, FieldObjectType type) {
  auto* rig = go->GetComponent<FootballerRig>();
  auto* animator = AddAnimator(go, rig, "Animations/Footballer2", "animation asset");

  NewPlayerController* c = nullptr;
  if (type == FieldObjectType::Goalkeeper) {
    auto* k = go->AddComponent<NewBrankarController>();
    if (pw::Transform* zone = go->transform().Find("CatchZone")) k->defaultCollider = zone->gameObject()->GetComponent<pw::SphereCollider>();
    k->diveCollider = CatchZone("DiveCatch", &go->transform(), {1.3f, 2.1f, 0.15f}, 0.6f);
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
  PlaceBallAnchor(rig);
  if (rig) {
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
