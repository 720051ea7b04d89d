// The templates of the free-kick challenges, registered with the mini-game catalog. The kick
// spot lies 22 m out in front of the Right goal; the kicker and camera markers are children of
// the ball marker. Standing zones face the kicker: their trigger reaches 2.5 m out towards him.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/PracticeField.h"
#include "game/minigames/challenge/KickMarkers.h"
#include "game/minigames/challenge/ShootingRangeCareer.h"
#include "game/minigames/challenge/TargetShootGames.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/Target.h"

using pw::Vector2;
using pw::Vector3;
using Problems = std::vector<std::string>;
using Zones = std::vector<pw::Ref<PratciseCheckpoint>>;

namespace {
constexpr float KickX = 28.0f, CameraBehind = 14.0f;
constexpr float GoalX = PracticeField::HalfLength;

using KickMarkers::Need;

std::shared_ptr<pw::Material> Paint(pw::Color c) { return pw::Material::Create(pw::ShaderKind::Lit, c); }

pw::GameObject* Solid(const std::string& name, pw::GameObject* parent, Vector3 localPos, std::shared_ptr<pw::Mesh> mesh,
                      pw::Color c) {
  pw::GameObject* go = pw::GameObject::Create(name);
  go->transform().SetParent(&parent->transform(), false);
  go->transform().SetLocalPosition(localPos);
  go->AddComponent<pw::MeshRenderer>(std::move(mesh), Paint(c));
  return go;
}

// Ball marker, kicker and camera markers, both teams, the sparks round the target area.
void Basics(FreeKickChallenge* g, Vector3 sparksAt) {
  KickMarkers::Build(g->kick, g->gameObject(), {KickX, 0.0f, 0.0f}, 90.0f, CameraBehind);
  g->sparks = CourseProps::Sparks(g->gameObject(), sparksAt);
}

// A zone stood up on `parent` facing the kicker: `size` is (height, width).
PratciseCheckpoint* Standing(FreeKickChallenge* g, pw::GameObject* parent, const std::string& name, Vector3 local,
                             Vector2 size, int tag) {
  PratciseCheckpoint* z = PracticePrefabs::Zone(name, parent, local, size, CheckpointType::None, tag);
  z->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  z->SetParent(g);
  return z;
}

Problems CheckBasics(const FreeKickChallenge* g) {
  Problems p;
  KickMarkers::Check(g->kick, p);
  return p;
}

void CheckZones(const Zones& zones, const char* field, size_t want, Problems& out) {
  if (zones.size() < want)
    out.push_back(std::string(field) + ": " + std::to_string(want) + " zones wanted, " + std::to_string(zones.size()));
  for (size_t i = 0; i < zones.size(); ++i)
    if (!zones[i]) out.push_back(std::string(field) + "[" + std::to_string(i) + "]: missing");
}

// ---- lit targets: eight zones in two rows across the goal mouth ----

PratciseData* BuildTargetShootCareer(pw::GameObject* go) {
  auto* g = go->AddComponent<TargetShootCareer>();
  Basics(g, {GoalX - 2.0f, 0.0f, 0.0f});
  pw::GameObject* mouth = CourseProps::Anchor("Targets", go, {GoalX - 0.1f, 0.0f, 0.0f});
  int i = 0;
  // Under the bar and above the grass a free kick can reach: 1.35 to 2.35 m and 0.25 to 1.25 m.
  for (float y : {1.85f, 0.75f})
    for (float z : {2.7f, 0.9f, -0.9f, -2.7f})
      g->checkpoints.emplace_back(Standing(g, mouth, "Target" + std::to_string(i++), {0.0f, y, z}, {1.0f, 1.7f}, 2));
  return g;
}

Problems CheckTargetShootCareer(PratciseData* d) {
  auto* g = dynamic_cast<TargetShootCareer*>(d);
  if (!g) return {"template is not a TargetShootCareer"};
  Problems p = CheckBasics(g);
  CheckZones(g->checkpoints, "checkpoints", TargetShootCareer::LitCount, p);
  return p;
}

// ---- the drifting target on its framed board ----

PratciseData* BuildTargetShootCareer2(pw::GameObject* go) {
  auto* g = go->AddComponent<TargetShootCareer2>();
  Basics(g, {GoalX - 4.0f, 0.0f, 0.0f});
  pw::GameObject* board = CourseProps::Anchor("Board", go, {GoalX - 3.0f, 0.0f, 0.0f});
  // The board behind the target fails; it stands a little further back, so a ball through the
  // target meets the target first.
  PratciseCheckpoint* back = Standing(g, board, "Board", {1.2f, 3.5f, 0.0f}, {6.4f, 19.6f}, 2);
  back->RedColors();
  const pw::Color frame(0.95f, 0.95f, 0.95f);
  for (float z : {9.95f, -9.95f}) Solid("Post", board, {1.2f, 3.5f, z}, pw::Mesh::Box({0.2f, 7.0f, 0.2f}), frame);
  for (float y : {0.2f, 6.8f}) Solid("Bar", board, {1.2f, y, 0.0f}, pw::Mesh::Box({0.2f, 0.2f, 20.1f}), frame);
  g->targetCheckpoint = Standing(g, board, "Target", {0.0f, 3.5f, 0.0f}, {2.4f, 2.4f}, 1);
  return g;
}

Problems CheckTargetShootCareer2(PratciseData* d) {
  auto* g = dynamic_cast<TargetShootCareer2*>(d);
  if (!g) return {"template is not a TargetShootCareer2"};
  Problems p = CheckBasics(g);
  Need(p, g->targetCheckpoint && g->targetCheckpoint->IntData() == 1, "targetCheckpoint (tag 1)");
  bool fail = false;
  std::vector<PratciseCheckpoint*> zones;
  g->gameObject()->GetComponentsInChildren<PratciseCheckpoint>(zones, true);
  for (auto* z : zones) fail = fail || z->IntData() == 2;
  Need(p, fail, "a fail zone (tag 2)");
  return p;
}

// ---- the cone rack: ten cones in four rows, the point towards the kicker ----

Target* Cone(pw::GameObject* parent) {
  pw::GameObject* go = pw::GameObject::Create("Kuzel");
  go->transform().SetParent(&parent->transform(), false);
  auto mesh = std::make_shared<pw::Mesh>();
  pw::Color orange(1.0f, 0.45f, 0.05f), white = pw::Color::White();
  mesh->Append(*pw::Mesh::Box({0.5f, 0.06f, 0.5f}), glm::translate(pw::Matrix4(1), {0, -0.32f, 0}), &orange);
  mesh->Append(*pw::Mesh::Cone(0.2f, 0.7f), glm::translate(pw::Matrix4(1), {0, -0.35f, 0}), &orange);
  mesh->Append(*pw::Mesh::Cylinder(0.13f, 0.1f), glm::translate(pw::Matrix4(1), {0, 0.02f, 0}), &white);
  mesh->Changed();
  go->AddComponent<pw::MeshRenderer>(mesh, Paint(pw::Color::White()));
  go->AddComponent<pw::BoxCollider>()->SetSize({0.4f, 0.7f, 0.4f});
  go->AddComponent<pw::Rigidbody>()->SetMass(0.3f);
  return go->AddComponent<Target>();
}

PratciseData* BuildTargetShootCareer3(pw::GameObject* go) {
  auto* g = go->AddComponent<TargetShootCareer3>();
  Basics(g, {42.0f, 0.0f, 0.0f});
  pw::GameObject* rack = CourseProps::Anchor("Pattern1", go, {42.0f, 0.0f, 0.0f});
  g->patternParents.emplace_back(rack);
  constexpr float Gap = 0.7f;
  int i = 0;
  for (int row = 0; row < 4; ++row)
    for (int k = 0; k <= row; ++k) {
      const float z = (static_cast<float>(k) - static_cast<float>(row) * 0.5f) * Gap;
      pw::GameObject* spot = CourseProps::Anchor("Spot" + std::to_string(i++), rack, {42.0f + row * Gap, 0.36f, z});
      g->pattern1.emplace_back(spot);
    }
  g->kuzelPrefab = Cone;
  return g;
}

Problems CheckTargetShootCareer3(PratciseData* d) {
  auto* g = dynamic_cast<TargetShootCareer3*>(d);
  if (!g) return {"template is not a TargetShootCareer3"};
  Problems p = CheckBasics(g);
  Need(p, !g->patternParents.empty() && g->patternParents[0], "patternParents[0]");
  Need(p, !g->pattern1.empty(), "pattern1");
  Need(p, static_cast<bool>(g->kuzelPrefab), "kuzelPrefab");
  return p;
}

// ---- the grid: a wall of 4 x 3 zones in rows of four, top row first ----

PratciseData* BuildTargetShootCareer4(pw::GameObject* go) {
  auto* g = go->AddComponent<TargetShootCareer4>();
  Basics(g, {GoalX - 4.0f, 0.0f, 0.0f});
  pw::GameObject* wall = CourseProps::Anchor("Grid", go, {GoalX - 3.0f, 0.0f, 0.0f});
  int i = 0;
  for (float y : {4.2f, 2.6f, 1.0f})
    for (float z : {4.5f, 1.5f, -1.5f, -4.5f})
      g->checkpoints.emplace_back(Standing(g, wall, "Cell" + std::to_string(i++), {0.0f, y, z}, {1.55f, 2.95f}, 1));
  return g;
}

Problems CheckTargetShootCareer4(PratciseData* d) {
  auto* g = dynamic_cast<TargetShootCareer4*>(d);
  if (!g) return {"template is not a TargetShootCareer4"};
  Problems p = CheckBasics(g);
  CheckZones(g->checkpoints, "checkpoints", TargetShootCareer4::Columns, p);
  if (g->checkpoints.size() % TargetShootCareer4::Columns != 0)
    p.push_back("checkpoints: rows of " + std::to_string(TargetShootCareer4::Columns) + " wanted, " +
                std::to_string(g->checkpoints.size()) + " zones");
  return p;
}

// ---- the range: six stands with balls worth 1 to 3, miss zones behind ----

const pw::Color kValueColour[] = {pw::Color(1.0f, 1.0f, 1.0f), pw::Color(1.0f, 0.8f, 0.1f), pw::Color(0.9f, 0.15f, 0.1f)};

Target* StandBall(pw::GameObject* parent, int value) {
  pw::GameObject* go = pw::GameObject::Create("RangeBall" + std::to_string(value));
  go->transform().SetParent(&parent->transform(), false);
  go->AddComponent<pw::MeshRenderer>(pw::Mesh::Sphere(0.3f), Paint(kValueColour[(value - 1) % 3]));
  go->AddComponent<pw::SphereCollider>()->SetRadius(0.3f);
  go->AddComponent<pw::Rigidbody>()->SetMass(0.45f);
  auto* t = go->AddComponent<Target>();
  PratciseCheckpoint* z = PracticePrefabs::Zone("Hit", go, {0, 0, 0}, {0.9f, 0.9f}, CheckpointType::None, value);
  z->SpritesActive(false, false);
  if (pw::BoxCollider* box = z->Trigger()) {
    box->SetCenter({0, 0, 0});
    box->SetSize({0.9f, 0.9f, 0.9f});
  }
  return t;
}

PratciseData* BuildShootingRangeCareer(pw::GameObject* go) {
  auto* g = go->AddComponent<ShootingRangeCareer>();
  Basics(g, {42.0f, 0.0f, 0.0f});
  g->targetsParent = CourseProps::Anchor("Targets", go, {0, 0, 0});
  struct Stand {
    Vector3 top;
    int value;
  };
  // Nearer and lower is worth less; the far high balls sit out wide.
  const Stand stands[] = {{{38.0f, 1.0f, 2.0f}, 1}, {{38.0f, 1.0f, -2.0f}, 1}, {{41.0f, 1.6f, 4.5f}, 2},
                          {{41.0f, 1.6f, -4.5f}, 2}, {{44.0f, 2.3f, 0.0f}, 3}, {{44.0f, 2.3f, 7.0f}, 3}};
  int i = 0;
  std::vector<int> values;
  for (const Stand& s : stands) {
    pw::GameObject* a = CourseProps::Anchor("Stand" + std::to_string(i++), go, s.top + Vector3(0, 0.3f, 0));
    const float h = s.top.y;
    pw::GameObject* pole = Solid("Pole", a, {0.0f, -0.3f - h * 0.5f, 0.0f}, pw::Mesh::Cylinder(0.06f, h), pw::Color(0.3f, 0.3f, 0.35f));
    auto* c = pole->AddComponent<pw::CapsuleCollider>();
    c->SetRadius(0.06f);
    c->SetHeight(h);
    Solid("Cup", a, {0.0f, -0.3f, 0.0f}, pw::Mesh::Cylinder(0.2f, 0.06f), pw::Color(0.3f, 0.3f, 0.35f))
        ->AddComponent<pw::BoxCollider>()
        ->SetSize({0.4f, 0.06f, 0.4f});
    g->targetPositions.emplace_back(a);
    values.push_back(s.value);
  }
  g->ballPrefab = [values](pw::GameObject* parent, size_t stand) {
    return StandBall(parent, stand < values.size() ? values[stand] : 1);
  };
  // The wall of misses behind the stands and the grass past them.
  pw::GameObject* back = CourseProps::Anchor("Misses", go, {GoalX - 1.0f, 0.0f, 0.0f});
  Standing(g, back, "MissWall", {0.0f, 4.0f, 0.0f}, {8.0f, 26.0f}, 0)->RedColors();
  return g;
}

Problems CheckShootingRangeCareer(PratciseData* d) {
  auto* g = dynamic_cast<ShootingRangeCareer*>(d);
  if (!g) return {"template is not a ShootingRangeCareer"};
  Problems p = CheckBasics(g);
  Need(p, static_cast<bool>(g->ballPrefab), "ballPrefab");
  if (g->targetPositions.empty()) p.push_back("targetPositions: no stand");
  bool miss = false;
  std::vector<PratciseCheckpoint*> zones;
  g->gameObject()->GetComponentsInChildren<PratciseCheckpoint>(zones, true);
  for (auto* z : zones) miss = miss || z->IntData() < 1;
  Need(p, miss, "a miss zone (tag below 1)");
  return p;
}

}  // namespace

void RegisterFreeKickChallengeMiniGames() {
  using T = LevelChallengeType;
  // The lit targets and the grid reset no shot in a Score row: such a row could never end.
  MiniGameCatalog::Add({TargetShootCareer::Name, BuildTargetShootCareer, {T::Time, T::Attempts}, {}, CheckTargetShootCareer});
  // Every result of the drifting target is 0: only hits counted as goals can rank it.
  MiniGameCatalog::Add({TargetShootCareer2::Name, BuildTargetShootCareer2, {T::Attempts},
                        {{T::Attempts, LevelChallengeTypeFlag::Goals}}, CheckTargetShootCareer2});
  MiniGameCatalog::Add(
      {TargetShootCareer3::Name, BuildTargetShootCareer3, {T::Time, T::Score, T::Attempts}, {}, CheckTargetShootCareer3});
  MiniGameCatalog::Add({TargetShootCareer4::Name, BuildTargetShootCareer4, {T::Time, T::Attempts}, {}, CheckTargetShootCareer4});
  MiniGameCatalog::Add(
      {ShootingRangeCareer::Name, BuildShootingRangeCareer, {T::Time, T::Score, T::Attempts}, {}, CheckShootingRangeCareer});
}
