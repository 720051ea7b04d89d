/*
 * Keeps flat shadow sprites under the ball and a goalkeeper. Both followers copy x and z, hold y
 * at defaultY and take their alpha from ShadowAlpha, doing so when the ground position has
 * changed. The ball's shadow also listens for owner changes while enabled, whereas the keeper's
 * waits for SetGoalie. The two Create functions attach the sprite before the follower, which looks
 * it up on its own object.
 */
#include "game/match/FollowShadow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/Ball.h"

namespace {
// A shadow is only seen: a headless run leaves it where it is.
bool SomethingDraws() { return pw::Engine::HasCurrent() && !pw::Engine::Current().headless(); }
}  // namespace

// maxHeight is the divisor and must be above zero. With maxHeight 8 and minAlpha 0.2, a height of
// 2 gives 2 / 8 = 0.25 and an alpha of 0.8; heights above 8 stay at 0.2.
float ShadowAlpha(float height, float maxHeight, float minAlpha) {
  const float h = pw::Mathf::Clamp(height, 0.0f, maxHeight);
  return pw::Mathf::Lerp(1.0f, minAlpha, h / maxHeight);
}

void FollowShadowBall::Awake() {
  _r = pw::Ref<pw::SpriteRenderer>(GetComponent<pw::SpriteRenderer>());
  _drawn = SomethingDraws();
}

void FollowShadowBall::Start() {
  if (!ball) ball = pw::Ref<::Ball>(::Ball::Instance());
}

void FollowShadowBall::OnEnable() {
  // The subscription needs the ball, so it is looked up here as well and does not depend on Start
  // having run.
  if (!ball) ball = pw::Ref<::Ball>(::Ball::Instance());
  if (::Ball* b = ball.Get()) _owner = b->OwnerChanged.Subscribe([this](BallOwner* o) { Toggle(o); });
}

// Ends the subscription, whose handler captures this component.
void FollowShadowBall::OnDisable() { _owner.Reset(); }

void FollowShadowBall::Toggle(BallOwner* b) {
  pw::SpriteRenderer* r = _r.Get();
  if (!r) return;
  r->SetEnabled(showIfOwnerByPlayer || !b);
  _isShown = r->enabled();
}

void FollowShadowBall::Update() {
  ::Ball* b = ball.Get();
  pw::SpriteRenderer* r = _r.Get();
  if (!_drawn || maxHeight < 1.0f || !b || !r) return;
  r->SetEnabled(b->gameObject()->activeInHierarchy());
  if (!r->enabled() || !(showIfOwnerByPlayer || !b->HasOwner())) return;
  const pw::Vector3 bp = b->transform().position();
  const pw::Vector3 p{bp.x, defaultY, bp.z};
  // An unmoved ball costs no transform or colour write.
  if (p == _lastPosition) return;
  transform().SetPosition(p);
  r->color.a = ShadowAlpha(bp.y, maxHeight, minAlpha);
  _lastPosition = p;
}

void FollowShadowGoalie::Setup() {
  // The lookups happen once; later keepers reuse the same sprite.
  if (_setup) return;
  _setup = true;
  _drawn = SomethingDraws();
  _r = pw::Ref<pw::SpriteRenderer>(GetComponent<pw::SpriteRenderer>());
}

void FollowShadowGoalie::SetGoalie(BallOwner* b) {
  // Must precede the placement, which sets the alpha through the sprite found here. Placing at
  // once spares the new keeper a wait for the next Update.
  Setup();
  brankar = pw::Ref<BallOwner>(b);
  UpdatePosition();
}

void FollowShadowGoalie::Update() {
  if (_drawn && maxHeight >= 1.0f) UpdatePosition();
}

void FollowShadowGoalie::UpdatePosition() {
  BallOwner* k = brankar.Get();
  if (!k) return;
  const pw::Vector3 kp = k->Position();
  const pw::Vector3 p{kp.x, defaultY, kp.z};
  if (p != _lastPosition) SetPosition(p);
}

void FollowShadowGoalie::SetPosition(const pw::Vector3& newPos) {
  transform().SetPosition(newPos);
  if (pw::SpriteRenderer* r = _r.Get())
    if (BallOwner* k = brankar.Get()) r->color.a = ShadowAlpha(k->Position().y, maxHeight, minAlpha);
  _lastPosition = newPos;
}

pw::SpriteRenderer* AddShadowSprite(pw::GameObject* go, float diameter) {
  auto* r = go->AddComponent<pw::SpriteRenderer>();
  r->sprite = pw::BlobShadow::SoftDiscTexture();
  r->size = {diameter, diameter};
  r->color = pw::Color(0.0f, 0.0f, 0.0f, 1.0f);
  go->transform().SetRotation(pw::Quat::Euler(90.0f, 0.0f, 0.0f));  // flat on the grass
  return r;
}

FollowShadowBall* CreateBallShadow(::Ball* ball) {
  auto* go = pw::GameObject::Create("BallShadow");
  // Kept inactive while it is assembled, so that OnEnable finds the given ball already set and
  // subscribes to it rather than looking one up.
  go->SetActive(false);
  AddShadowSprite(go, 0.55f);
  auto* f = go->AddComponent<FollowShadowBall>();
  f->ball = pw::Ref<::Ball>(ball);
  go->SetActive(true);
  return f;
}

// A null parent leaves the object without one. The shadow follows nobody until SetGoalie is called
// on the result.
FollowShadowGoalie* CreateKeeperShadow(pw::GameObject* parent) {
  auto* go = pw::GameObject::Create("KeeperShadow", parent ? &parent->transform() : nullptr);
  AddShadowSprite(go, 1.1f);
  return go->AddComponent<FollowShadowGoalie>();
}
