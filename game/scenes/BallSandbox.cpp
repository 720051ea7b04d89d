#include "game/scenes/BallSandbox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "game/match/Ball.h"
#include "game/match/BallTemplate.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/scenes/StadiumBuilder.h"

using pw::Vector3;

namespace {
enum Kind { Shot = 0, Pass = 1, Chip = 2 };
const char* KindName(int k) { return k == Shot ? "shot" : k == Pass ? "pass" : "chip"; }
}  // namespace

void BallSandbox::Start() {
  if (!ball) ball = Ball::Instance();
  if (Ball* b = ball.Get()) b->Init();
  ResetBall();
}

void BallSandbox::ResetBall() {
  Ball* b = ball.Get();
  if (!b) return;
  b->Stop();
  b->SetParent(nullptr);
  Vector3 p = towardsRight ? spot : Vector3(-spot.x, spot.y, spot.z);
  b->SetPosition(p);
  b->ResetFlags(true);
  _kicked = false;
}

void BallSandbox::Kick(int kind) {
  Ball* b = ball.Get();
  if (!b) return;
  b->SetParent(nullptr);  // free physics before a kick
  const float goalX = towardsRight ? 50.0f : -50.0f;
  const Vector3 from = b->Position();
  switch (kind) {
    case Shot:
      b->ShootTo({goalX, 1.0f, aimZ}, shotPower);
      break;
    case Pass:
      b->PassTo({from.x + (goalX - from.x) * 0.6f, 0.01f, aimZ}, 0.6f);
      break;
    default: {
      // A lob by angle: yaw towards the aim, 35 degrees up, gentle power.
      Vector3 d = Vector3(goalX, 0, aimZ) - from;
      float yaw = std::atan2(-d.z, d.x) * pw::Mathf::Rad2Deg;
      b->FreeKickShoot({yaw, 35.0f, 0.0f}, 0.0f);
      break;
    }
  }
  const Vector3 land = b->Target();
  pw::Trace::Write("sandbox_kick", {{"kind", KindName(kind)}, {"landX", land.x}, {"landZ", land.z}});
  _kicked = true;
  _sinceKick = 0.0f;
}

void BallSandbox::Update() {
  if (pw::Input::GetKey("Left")) aimZ = std::max(aimZ - 6.0f * pw::Time::deltaTime(), -6.0f);
  if (pw::Input::GetKey("Right")) aimZ = std::min(aimZ + 6.0f * pw::Time::deltaTime(), 6.0f);
  if (pw::Input::GetKeyDown("Tab")) {
    towardsRight = !towardsRight;
    ResetBall();
  }
  if (pw::Input::GetKeyDown("R")) ResetBall();
  if (pw::Input::GetKeyDown("Space")) Kick(Shot);
  if (pw::Input::GetKeyDown("P")) Kick(Pass);
  if (pw::Input::GetKeyDown("C")) Kick(Chip);
  // Back on the spot a while after each kick.
  if (_kicked) {
    _sinceKick += pw::Time::deltaTime();
    if (_sinceKick > 4.0f) ResetBall();
  }
}

void BuildBallSandboxScene() {
  BuildStadium({"SandboxStadium", 0, {0.2f, 0.55f, 0.22f}});
  Ball* ball = CreateBall({28.0f, 0.25f, 0.0f});
  auto* marker = pw::GameObject::Create("BallTargetMarker");
  ball->ballTargetMarker = marker;
  marker->SetActive(false);
  auto* sandbox = pw::GameObject::Create("BallSandbox")->AddComponent<BallSandbox>();
  sandbox->ball = ball;
}
