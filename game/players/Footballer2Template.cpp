/*
 * Builds a complete second-generation field player or keeper in one call. CreateFootballer2 makes
 * an inactive root object, hangs the figure, animator, kinematic body, anchors and shadow on it,
 * then adds the controller, hands it references to those parts, and adds the SoccerPlayer. After
 * that the object is activated and, when a team is given, the player is set up and entered in its
 * list. The root floats above the grass, so heights of the body and the anchors are mostly written
 * as height above the grass minus RootHeight, while the catch zones are given from the root
 * itself.
 */
#include "game/players/Footballer2Template.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/MatchLayers.h"
#include "game/match/TeamBase.h"
#include "game/players/NewBrankarController.h"
#include "game/players/PlayerStateBehaviours.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;

namespace {
constexpr float RootHeight = 0.355f;  // the controllers' DefaultY: the root above the grass

pw::GameObject* Child(const char* name, pw::Transform* parent, const Vector3& local, int layer) {
  auto* go = pw::GameObject::Create(name, parent);
  go->SetLayer(layer);
  go->transform().SetLocalPosition(local);
  return go;
}

// A catch zone of the keeper, off until its save starts. Centres are the hands at the save's
// catching moment, relative to the root, for a save to his right (the controller mirrors x).
pw::SphereCollider* CatchZone(const char* name, pw::Transform* root, const Vector3& centre, float radius) {
  // The object stays at the root's origin and the offset goes into the collider's centre, so
  // changing the sign of the centre's x is enough to move the zone to his other side.
  auto* go = Child(name, root, Vector3(0.0f), MatchLayers::Goalkeeper);
  auto* c = go->AddComponent<pw::SphereCollider>();
  c->SetRadius(radius);
  c->SetCenter(centre);
  c->SetIsTrigger(true);
  c->SetEnabled(false);
  return c;
}
}  // namespace

SoccerPlayer* CreateFootballer2(const Footballer2Options& o) {
  RegisterPlayerStateBehaviours();  // before the animator binds the asset's hooks
  const int layer = o.goalkeeper ? MatchLayers::Goalkeeper : MatchLayers::FieldPlayer;
  auto* go = pw::GameObject::Create(o.name);
  // Off while the parts are added, so he does not become active with a controller whose references
  // are still empty.
  go->SetActive(false);
  go->SetLayer(layer);
  // The y of o.position is ignored: the root is put at RootHeight, which takes the grass to be at
  // height 0.
  go->transform().SetPosition({o.position.x, RootHeight, o.position.z});
  go->transform().SetRotation(pw::Quat::Euler(0.0f, o.yaw, 0.0f));

  // The figure stands on the grass below the root.
  pw::GameObject* figure = HumanoidFigure::Create(o.name + "Figure", o.look, &go->transform());
  // Cancels the lift of the root: 0.355 - 0.355 puts the figure's origin back at grass height.
  figure->transform().SetLocalPosition({0.0f, -RootHeight, 0.0f});
  auto* animator = go->AddComponent<pw::Animator>();
  if (!animator->LoadController("Animations/Footballer2")) pw::Log::Warn("footballer: no animation asset");
  animator->BindBones(figure->transform());
  if (!pw::Engine::Current().headless()) animator->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;

  auto* body = go->AddComponent<pw::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* capsule = go->AddComponent<pw::CapsuleCollider>();
  capsule->SetRadius(o.goalkeeper ? 0.4f : 0.35f);
  capsule->SetHeight(1.8f);
  // 0.9 - 0.355 = 0.545 above the root, so the 1.8 high capsule runs from the grass to 1.8.
  capsule->SetCenter({0.0f, 0.9f - RootHeight, 0.0f});
  // The keeper's body catches: the ball hands itself to him when it enters.
  capsule->SetIsTrigger(o.goalkeeper);

  auto* anchor = Child("BallAnchorRootMotion", &go->transform(), {0.0f, 0.11f - RootHeight, 0.55f}, layer);
  auto* trophy = Child("TrophyLocator", &go->transform(), {0.0f, 1.25f - RootHeight, 0.35f}, layer);
  auto* shadowGo = Child("tien", &go->transform(), {0.0f, 0.01f - RootHeight, 0.0f}, layer);
  shadowGo->AddComponent<pw::BlobShadow>();
  auto* selector = Child("Selector", &go->transform(), {0.0f, -RootHeight, 0.0f}, layer);
  auto* camera = Child("CameraAnchor", &go->transform(), {0.0f, 0.0f, 0.0f}, layer);

  NewPlayerController* c = nullptr;
  if (o.goalkeeper) {
    auto* k = go->AddComponent<NewBrankarController>();
    k->defaultCollider = capsule;
    // These heights count from the root: the dive zone's 1.0 is 1.355 above the grass, the ground
    // zone's -0.15 is 0.205. Sideways the dive zone reaches 1.3 + 0.6 = 1.9.
    k->diveCollider = CatchZone("DiveCatch", &go->transform(), {1.3f, 1.0f, 0.15f}, 0.6f);
    k->mediumDiveCollider = CatchZone("MediumCatch", &go->transform(), {1.1f, 0.45f, 0.15f}, 0.55f);
    k->diveGroundCollider = CatchZone("GroundCatch", &go->transform(), {0.9f, -0.15f, 0.2f}, 0.5f);
    k->jumpCollider = CatchZone("JumpCatch", &go->transform(), {0.0f, 1.9f, 0.2f}, 0.5f);
    // If the figure has no such bone, the anchor hangs on the root instead, so the controller
    // still gets one.
    pw::Transform* hand = figure->GetComponent<HumanoidFigure>()->Bone("LeftHand");
    k->ballAnchorLeftHand = Child("BallAnchorLeftHand", hand ? hand : &go->transform(), {0.0f, -0.12f, 0.05f}, layer);
    pw::Transform* right = figure->GetComponent<HumanoidFigure>()->Bone("RightHand");
    k->ballAnchorRightHand = Child("BallAnchorRightHand", right ? right : &go->transform(), {0.0f, -0.12f, 0.05f}, layer);
    std::string err;
    if (!k->LoadSaves("Animations/Footballer2Saves", &err)) pw::Log::Warn("goalkeeper: " + err);
    c = k;
  } else {
    c = go->AddComponent<NewPlayerController>();
  }
  // From here c stands for either kind of controller, so both are wired by the same lines.
  c->animator = animator;
  c->playerCollider = capsule;
  c->ballAnchorRootMotion = anchor;
  c->trophyLocator = trophy;
  c->tien = shadowGo;
  c->selectorTransform = selector;
  c->cameraTransform = camera;
  c->defaultY = RootHeight;

  auto* player = go->AddComponent<SoccerPlayer>();
  player->generation = PlayerGeneration::Second;
  player->type = o.goalkeeper ? FieldObjectType::Goalkeeper : FieldObjectType::FieldPlayer;
  go->SetActive(true);
  // Without a team he stays out of every list and o.number is not used.
  if (o.team) {
    player->SetupDataPratcise(o.team, o.number);
    o.team->players.push_back(player);
  }
  return player;
}
