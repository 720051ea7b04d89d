// Developer scene AiTest (110): the steering harness on a bare plane of about 1050 x 680 units,
// eleven markers a side, seen from above. Space starts and stops it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/imgui/ImGuiHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/devtools/AiTest.h"
#include "game/devtools/AiTestBall.h"
#include "game/devtools/AiTestPlayer.h"
#include "game/devtools/AiTestTeam.h"
#include "game/scenes/DevToolScenes.h"

namespace {

// The scene has no light, so the Unlit default shows each colour as given. Each call makes its own
// material, while a mesh may be shared between objects.
pw::GameObject* Visual(const char* name, pw::Transform* parent, std::shared_ptr<pw::Mesh> mesh, pw::Color color,
                       pw::ShaderKind shader = pw::ShaderKind::Unlit) {
  auto* go = pw::GameObject::Create(name, parent);
  go->AddComponent<pw::MeshRenderer>(std::move(mesh), pw::Material::Create(shader, color));
  return go;
}

// Fields eleven markers from a formation file and appends the team to the driver's list, so the
// order of the BuildTeam calls is the order of game->teams: Right at 0, Left at 1.
AiTestTeam* BuildTeam(AiTest* game, const char* name, const char* formationPath, FieldSide side, pw::Color color) {
  auto* go = pw::GameObject::Create(name);
  auto* team = go->AddComponent<AiTestTeam>();
  team->side = side;
  std::string error;
  // A formation that fails to load is only logged. A position it lacks leaves its marker at the
  // origin, so there are still eleven players a side.
  if (!AITeamFormation::Load(formationPath, team->formation, error)) pw::Log::Warn("AiTest: " + error);
  // Both meshes are made once and shared by the eleven markers. The ring's outer radius is 1, so a
  // scale of r draws a circle r units in radius.
  auto ring = pw::Mesh::Ring(0.93f, 1.0f, 48);
  auto body = pw::Mesh::Cylinder(9.0f, 4.0f, 20);
  for (int j = 0; j < 11; ++j) {
    auto* p = pw::GameObject::Create(std::string(name) + "_" + std::to_string(j + 1), &go->transform());
    auto* player = p->AddComponent<AiTestPlayer>();
    pw::Vector3 start(0.0f);
    if (const TeamFormationPosition* f = team->formation.Position(j + 1)) start = f->DefendingPosition();
    // The Right side uses the formation as it stands; the Left side gets it turned half a circle
    // about the centre, so (-300, 0, 100) becomes (300, 0, -100). Negating x alone would swap the
    // flanks.
    if (side == FieldSide::Left) start = {-start.x, start.y, -start.z};
    p->transform().SetLocalPosition(start);
    p->transform().SetLocalRotation(pw::Quat::LookRotation(side == FieldSide::Right ? pw::Vec3::Right : pw::Vec3::Left));
    Visual("Body", &p->transform(), body, color)->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    auto* tackle = Visual("TackleRange", &p->transform(), ring, pw::Color(1.0f, 0.4f, 0.3f, 1.0f));
    auto* engage = Visual("EngageRange", &p->transform(), ring, pw::Color(color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1.0f));
    tackle->transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
    engage->transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
    player->tackleRangeIndicator = pw::Ref<pw::GameObject>(tackle);
    player->engageRangeIndicator = pw::Ref<pw::GameObject>(engage);
    team->players.emplace_back(player);
  }
  game->teams.emplace_back(team);
  return team;
}

void BuildAiTestScene() {
  pw::ImGuiHost::Ensure();
  pw::RenderSettings::SetAmbientLight(pw::Color(0.6f, 0.6f, 0.6f));
  auto* cam = pw::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* c = cam->AddComponent<pw::Camera>();
  c->orthographic = true;
  c->orthographicSize = 395.0f;  // room above the pitch for the overlay's two lines
  c->nearClipPlane = 1.0f;
  c->farClipPlane = 2000.0f;
  c->backgroundColor = pw::Color(0.12f, 0.14f, 0.16f);
  // The view is centred on z = 22, so with a half height of 395 it spans z from -373 to 417. The
  // pitch ends at 340 either way, which leaves 33 units below it and 77 above.
  cam->transform().SetPosition({0.0f, 800.0f, 22.0f});
  cam->transform().SetRotation(pw::Quat::Euler(90.0f, 0.0f, 0.0f));

  Visual("Plane", nullptr, pw::Mesh::Plane(1050.0f, 680.0f), pw::Color(0.2f, 0.45f, 0.22f));
  // Raised half a unit over the plane, since two surfaces at the same height would flicker through
  // each other.
  Visual("HalfwayLine", nullptr, pw::Mesh::Plane(3.0f, 680.0f), pw::Color(0.85f, 0.9f, 0.85f))
      ->transform().SetPosition({0.0f, 0.5f, 0.0f});
  Visual("CentreCircle", nullptr, pw::Mesh::Ring(88.0f, 91.5f, 64), pw::Color(0.85f, 0.9f, 0.85f))
      ->transform().SetPosition({0.0f, 0.5f, 0.0f});

  auto* driverGo = pw::GameObject::Create("AiTest");
  // The driver stays inactive until both teams and the ball are in place, so it does not wake with
  // empty references.
  driverGo->SetActive(false);
  auto* game = driverGo->AddComponent<AiTest>();
  BuildTeam(game, "Right", "AI/Harness/Formation442", FieldSide::Right, pw::Color(0.9f, 0.25f, 0.2f));
  BuildTeam(game, "Left", "AI/Harness/Formation433", FieldSide::Left, pw::Color(0.25f, 0.45f, 0.95f));
  auto* ballGo = Visual("Ball", nullptr, pw::Mesh::Sphere(5.0f, 16, 10), pw::Color(1.0f, 1.0f, 1.0f));
  game->ball = pw::Ref<AiTestBall>(ballGo->AddComponent<AiTestBall>());
  driverGo->SetActive(true);
}

}  // namespace

void RegisterAiTestScene(pw::SceneSystem& scenes) {
  scenes.Register(DevToolScenes::AiTest, "AiTest", [](pw::Scene&) { BuildAiTestScene(); });
}
