#include "game/players/Footballer2Installer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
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
// Catch-zone placements, relative to his feet at the save's catching moment. A dive's travel is
// stretched so that his feet have covered about four fifths of the way to the ball when his hands
// get there; the hands are the rest of the way out. The full and medium dives' zones sit out to
// the side he dives to (the controller mirrors their x). The low dive and the upright jump keep
// theirs as placed, and either may go to his left, so those span both his sides: the low dive's
// from the grass to just under half the goal's height (a ball above that goes over a low dive,
// the save a misread picks for it), the jump's above his head out to a quarter of the goal's
// width. The full dive is the save for a high ball wide of him: its hands stay above half the
// goal's height, so when a misread picks it for a low ball the ball goes under them.
void Install(pw::GameObject* go, FieldObjectType type) {
  auto* rig = go->GetComponent<FootballerRig>();
  auto* animator = AddAnimator(go, rig, "Animations/Footballer2", "animation asset");

  NewPlayerController* c = nullptr;
  if (type == FieldObjectType::Goalkeeper) {
    auto* k = go->AddComponent<NewBrankarController>();
    if (pw::Transform* zone = go->transform().Find("CatchZone")) k->defaultCollider = zone->gameObject()->GetComponent<pw::SphereCollider>();
    k->diveCollider = CatchZone("DiveCatch", &go->transform(), {0.6f, 2.1f, 0.15f}, 0.6f);
    k->mediumDiveCollider = CatchZone("MediumCatch", &go->transform(), {1.1f, 0.8f, 0.15f}, 0.55f);
    k->diveGroundCollider = CatchBox("GroundCatch", &go->transform(), {0.0f, 0.475f, 0.2f}, {1.5f, 0.95f, 0.8f});
    k->jumpCollider = CatchBox("JumpCatch", &go->transform(), {0.0f, 2.3f, 0.2f}, {3.2f, 1.4f, 0.8f});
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
