#include "game/scenes/BallSandbox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/match/Ball.h"
#include "game/match/BallTemplate.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/services/AudioManager.h"
#include "game/scenes/StadiumBuilder.h"

using pw::Vector3;

namespace {
enum Kind { Shot = 0, Pass = 1, Chip = 2, Penalty = 3 };
const char* KindName(int k) {
  static const char* names[] = {"shot", "pass", "chip", "penalty"};
  return names[k];
}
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
    case Chip:
      // A lofted ball dropping onto the goal mouth.
      b->PassTo({goalX, 0.01f, aimZ}, 0.75f);
      break;
    default: {
      // A penalty from the spot: yaw towards the aim, low elevation.
      b->SetPosition({towardsRight ? 39.0f : -39.0f, spot.y, 0.0f});
      Vector3 d = Vector3(goalX, 0, aimZ) - b->Position();
      b->PenaltyShoot({std::atan2(-d.z, d.x) * pw::Mathf::Rad2Deg, 6.0f, 0.0f}, 0.3f, false);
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
  if (pw::Input::GetKeyDown("K")) Kick(Penalty);
  // Back on the spot a while after each kick.
  if (_kicked) {
    _sinceKick += pw::Time::deltaTime();
    if (_sinceKick > 4.0f) ResetBall();
  }
}

void BuildBallSandboxScene() {
  pw::RenderSettings::SetAmbientLight(pw::Color(0.45f, 0.47f, 0.52f));
  auto* cam = pw::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* c = cam->AddComponent<pw::Camera>();
  c->fieldOfView = 50.0f;
  c->nearClipPlane = 0.3f;
  c->farClipPlane = 500.0f;
  c->backgroundColor = pw::Color(0.45f, 0.62f, 0.86f);
  cam->transform().SetPosition({14.0f, 9.0f, -16.0f});
  cam->transform().LookAt(Vector3(44.0f, 0.0f, 0.0f));

  BuildStadium({"SandboxStadium", 0, {0.2f, 0.55f, 0.22f}});
  auto* audioGo = pw::GameObject::Create("AudioManager");
  audioGo->AddComponent<pw::AudioSource>();
  audioGo->AddComponent<AudioManager>()->sounds = AudioManager::LoadTable();
  Ball* ball = CreateBall({28.0f, 0.25f, 0.0f});
  // The predicted landing point: a ring on the grass.
  auto* marker = pw::GameObject::Create("BallTargetMarker");
  marker->AddComponent<pw::MeshRenderer>(pw::Mesh::Ring(0.5f, 0.8f),
                                         pw::Material::Create(pw::ShaderKind::Unlit, pw::Color(1.0f, 0.85f, 0.1f)));
  ball->ballTargetMarker = marker;
  marker->SetActive(false);
  auto* sandbox = pw::GameObject::Create("BallSandbox")->AddComponent<BallSandbox>();
  sandbox->ball = ball;
}
