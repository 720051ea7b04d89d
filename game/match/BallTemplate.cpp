/*
 * Puts the ball together from a template: one object carries the rigid body, solid sphere, look,
 * flight and ball logic, and a child object carries the pickup trigger. Parts are added in the
 * order they depend on each other, since the body component takes the rigid body and both
 * colliders. The ball is switched on only once its masks and default trajectories are set, and its
 * shadow is made last.
 */
#include "game/match/BallTemplate.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/match/Ball.h"
#include "game/match/BallLook.h"
#include "game/match/FollowShadow.h"
#include "game/match/MatchLayers.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/match/RigidbodyBallBody.h"

// Changes just the angle kick speeds and the low shot angle; mass, radius, drag and the rest keep
// the struct's defaults.
BallTemplate MatchBallTemplate() {
  BallTemplate t;
  t.angleKickMinSpeed = 14.0f;
  t.angleKickMaxSpeed = 22.0f;
  t.shotLowAngle = 12.0f;
  return t;
}

Ball* CreateBall(const pw::Vector3& position, const BallTemplate& t) {
  MatchLayers::Define();
  auto* go = pw::GameObject::Create("Ball");
  go->SetActive(false);
  go->SetLayer(MatchLayers::Ball);
  go->transform().SetPosition(position);

  auto* rb = go->AddComponent<pw::Rigidbody>();
  rb->SetMass(t.mass);
  rb->SetDrag(t.drag);
  rb->SetAngularDrag(t.angularDrag);
  // A kick at 75 m/s covers 1.5 m in a step of 0.02 s, three times the default 0.5 m diameter, so
  // a discrete check could jump a thin collider.
  rb->SetCollisionDetectionMode(pw::CollisionDetectionMode::Continuous);
  rb->SetInterpolation(pw::RigidbodyInterpolation::Interpolate);

  auto* solid = go->AddComponent<pw::SphereCollider>();
  solid->SetRadius(t.radius);
  auto mat = std::make_shared<pw::PhysicMaterial>();
  mat->name = "Ball";
  mat->bounciness = t.bounciness;
  mat->dynamicFriction = mat->staticFriction = t.friction;
  solid->SetSharedMaterial(mat);

  // The pickup zone rides on its own kinematic body on a layer that only footballers see, so the
  // goal, line and area zones react to the ball itself and not to its larger pickup sphere.
  MatchLayers::IsolatePickup();
  auto* pickup = pw::GameObject::Create("BallPickup", &go->transform());
  pickup->SetLayer(MatchLayers::BallPickup);
  auto* pickupBody = pickup->AddComponent<pw::Rigidbody>();
  pickupBody->SetIsKinematic(true);
  pickupBody->SetUseGravity(false);
  auto* obtain = pickup->AddComponent<pw::SphereCollider>();
  obtain->SetRadius(t.obtainRadius);
  // A trigger reports overlaps without pushing; with the default radii it reaches 0.45 m beyond
  // the ball's surface.
  obtain->SetIsTrigger(true);

  AddBallLook(go, t.radius);

  auto* body = go->AddComponent<RigidbodyBallBody>(rb, solid, obtain);
  auto* flight = go->AddComponent<PhysicsBallMovement>();
  flight->minAnglePower = t.angleKickMinSpeed;
  flight->maxAnglePower = t.angleKickMaxSpeed;
  flight->shotLowMaxAngleByDistance = t.shotLowAngle;
  auto* ball = go->AddComponent<Ball>();
  // The same component fills both slots.
  ball->body = {body, body};
  ball->zaBrankouMask = MatchLayers::Mask(MatchLayers::BehindGoal);
  ball->vBrankeMask = MatchLayers::Mask(MatchLayers::GoalMouth);
  ball->autMask = MatchLayers::Mask(MatchLayers::Aut);
  ball->brankarMask = MatchLayers::Mask(MatchLayers::Goalkeeper);
  ball->fieldPlayerMask = MatchLayers::Mask(MatchLayers::FieldPlayer);
  ball->inAirRaycastMask = MatchLayers::Mask(MatchLayers::Field);
  ball->UseDefaultTrajectories();
  go->SetActive(true);
  // The shadow lies on the grass apart from the ball and follows it.
  CreateBallShadow(ball);
  return ball;
}
