// The templates of the target shots. Mini goals: the ball 6 m before the Right goal shooting
// back up the pitch at three small goals with nets, each with a zone inside worth 1, 2 and 3 by
// distance, and a big and a small box that stand in the way. Dummies: the ball on the left half
// shooting at four dummies down the pitch, zones 1 to 4, yellow until hit, then red.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/PracticeField.h"
#include "game/minigames/challenge/KickMarkers.h"
#include "game/minigames/challenge/MiniGoalsCareer.h"
#include "game/minigames/challenge/PanakShootingCareer.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/Target.h"

using pw::Vector3;
using Problems = std::vector<std::string>;
using KickMarkers::Need;

namespace {
constexpr float GoalWidth = 3.0f, GoalHeight = 1.5f, GoalDepth = 1.2f, Bar = 0.08f;

std::shared_ptr<pw::Material> Paint(pw::Color c, pw::ShaderKind kind = pw::ShaderKind::Lit) {
  return pw::Material::Create(kind, c);
}

// A solid piece of a frame or net: its mesh and a collider of the same box.
void Piece(pw::GameObject* parent, const char* name, Vector3 local, Vector3 size, const std::shared_ptr<pw::Material>& m) {
  pw::GameObject* go = pw::GameObject::Create(name, &parent->transform());
  go->transform().SetLocalPosition(local);
  go->AddComponent<pw::MeshRenderer>(pw::Mesh::Box(size), m);
  go->AddComponent<pw::BoxCollider>()->SetSize(size);
}

// A small goal whose mouth faces its forward axis, the net closed at the back, sides and top
// so a ball gets in only through the mouth, and a zone inside worth `factor`.
PratciseCheckpoint* SmallGoal(MiniGoalsCareer* g, pw::GameObject* parent, int index, Vector3 at, int factor) {
  pw::GameObject* goal = CourseProps::Anchor("MiniGoal" + std::to_string(index), parent, at);
  const auto white = Paint(pw::Color::White());
  const auto net = Paint(pw::Color(1.0f, 1.0f, 1.0f, 0.35f), pw::ShaderKind::Transparent);
  const float hw = GoalWidth * 0.5f;
  for (float x : {-hw, hw}) Piece(goal, "Post", {x, GoalHeight * 0.5f, 0.0f}, {Bar, GoalHeight, Bar}, white);
  Piece(goal, "Bar", {0.0f, GoalHeight, 0.0f}, {GoalWidth + Bar, Bar, Bar}, white);
  Piece(goal, "NetBack", {0.0f, GoalHeight * 0.5f, -GoalDepth}, {GoalWidth, GoalHeight, 0.03f}, net);
  for (float x : {-hw, hw}) Piece(goal, "NetSide", {x, GoalHeight * 0.5f, -GoalDepth * 0.5f}, {0.03f, GoalHeight, GoalDepth}, net);
  Piece(goal, "NetTop", {0.0f, GoalHeight, -GoalDepth * 0.5f}, {GoalWidth, 0.03f, GoalDepth}, net);
  g->brankaTr.emplace_back(goal);
  PratciseCheckpoint* z = PracticePrefabs::Zone("GoalZone" + std::to_string(index), goal, {0.0f, 0.0f, -GoalDepth * 0.55f},
                                                {GoalWidth - 0.2f, GoalDepth * 0.8f}, CheckpointType::None, factor,
                                                "x" + std::to_string(factor));
  z->SetParent(g);
  return z;
}

// A box standing in the way: judged like any target, pushed by the ball.
Target* Box(pw::GameObject* parent, const char* name, Vector3 size, float mass) {
  pw::GameObject* go = pw::GameObject::Create(name, &parent->transform());
  go->AddComponent<pw::MeshRenderer>(pw::Mesh::Box(size), Paint(pw::Color(0.78f, 0.55f, 0.3f)));
  go->AddComponent<pw::BoxCollider>()->SetSize(size);
  go->AddComponent<pw::Rigidbody>()->SetMass(mass);
  return go->AddComponent<Target>();
}

PratciseData* BuildMiniGoals(pw::GameObject* go) {
  auto* g = go->AddComponent<MiniGoalsCareer>();
  constexpr float BallX = PracticeField::HalfLength - 6.0f;
  // The camera stands over the goal line (the big goal is hidden) so the kicker stays in view.
  KickMarkers::Build(g->kick, go, {BallX, 0.0f, 0.0f}, -90.0f, 9.0f);
  g->firstGoalX = PracticeField::X(50.0f);
  g->goalStep = PracticeField::X(10.0f);
  for (int i = 0; i < 3; ++i)
    g->checkpoints.emplace_back(
        SmallGoal(g, go, i, {g->firstGoalX - g->goalStep * static_cast<float>(i), 0.0f, 0.0f}, i + 1));
  // Centred on the heights the layout stands them at.
  g->krabica = Box(go, "BigBox", {2.0f, 2.0f * MiniGoalsCareer::BigBoxHeight, 1.0f}, 6.0f);
  g->smallKrabica = Box(go, "SmallBox", {1.4f, 2.0f * MiniGoalsCareer::SmallBoxHeight, 0.8f}, 3.0f);
  g->sparks = CourseProps::Sparks(go, {PracticeField::X(40.0f), 0.0f, 0.0f});
  return g;
}

Problems CheckMiniGoals(PratciseData* d) {
  auto* g = dynamic_cast<MiniGoalsCareer*>(d);
  if (!g) return {"template is not a MiniGoalsCareer"};
  Problems p;
  KickMarkers::Check(g->kick, p);
  // The Score layout uses goals 1 and 2.
  if (g->brankaTr.size() < 3) p.push_back("brankaTr: 3 small goals wanted at least, " + std::to_string(g->brankaTr.size()));
  for (size_t i = 0; i < g->brankaTr.size(); ++i) Need(p, g->brankaTr[i] != nullptr, "brankaTr[" + std::to_string(i) + "]");
  Need(p, g->krabica != nullptr, "krabica (the big box)");
  Need(p, g->smallKrabica != nullptr, "smallKrabica (the small box)");
  for (const auto& box : {g->krabica, g->smallKrabica})
    if (box && box->maxHeight < 1.0f) p.push_back("a box with maxHeight below 1 never reports");
  if (g->checkpoints.empty()) p.push_back("checkpoints: the goals' zones: missing");
  bool hit = false;
  for (const auto& z : g->checkpoints) {
    Need(p, z != nullptr, "a goal zone");
    hit = hit || (z && z->IntData() >= 1);
    if (z && z->Parent() != g) p.push_back("a goal zone that reports elsewhere");
  }
  if (!g->checkpoints.empty() && !hit) p.push_back("checkpoints: no zone with a points factor of 1 or more");
  return p;
}

PratciseData* BuildPanakShooting(pw::GameObject* go) {
  auto* g = go->AddComponent<PanakShootingCareer>();
  constexpr float BallX = PracticeField::X(6.0f);
  KickMarkers::Build(g->kick, go, {BallX, 0.0f, 0.0f}, 90.0f, 14.0f);
  g->firstDummyX = PracticeField::X(30.0f);
  g->dummyStep = PracticeField::X(10.0f);
  pw::GameObject* row = CourseProps::Anchor("Dummies", go, {0.0f, 0.0f, 0.0f});
  for (int i = 0; i < 4; ++i) {
    Target* t = PracticePrefabs::PatrolDummy("Panak" + std::to_string(i), row,
                                             {g->firstDummyX + g->dummyStep * static_cast<float>(i),
                                              PanakShootingCareer::DummyHeight, 0.0f});
    if (PratciseCheckpoint* z = PanakShootingCareer::ZoneOf(t)) {
      z->SetIntData(i + 1);
      z->SetParent(g);
    }
    g->panaci.emplace_back(t);
  }
  g->yellowPanakMesh = PracticePrefabs::DummyMesh(false);
  g->redPanakMesh = PracticePrefabs::DummyMesh(true);
  g->sparks = CourseProps::Sparks(go, {PracticeField::X(45.0f), 0.0f, 0.0f});
  return g;
}

Problems CheckPanakShooting(PratciseData* d) {
  auto* g = dynamic_cast<PanakShootingCareer*>(d);
  if (!g) return {"template is not a PanakShootingCareer"};
  Problems p;
  KickMarkers::Check(g->kick, p);
  if (g->panaci.empty()) p.push_back("panaci: the dummies: missing");
  for (size_t i = 0; i < g->panaci.size(); ++i) {
    const std::string at = "panaci[" + std::to_string(i) + "]";
    Need(p, g->panaci[i] != nullptr, at);
    const PratciseCheckpoint* z = PanakShootingCareer::ZoneOf(g->panaci[i].Get());
    if (g->panaci[i] && (!z || z->Parent() != g)) p.push_back(at + ": its zone reporting to the game: missing");
  }
  return p;
}
}  // namespace

void RegisterTargetShotGames() {
  using T = LevelChallengeType;
  MiniGameCatalog::Add({MiniGoalsCareer::Name, BuildMiniGoals, {T::Time, T::Score, T::Attempts}, {}, CheckMiniGoals});
  MiniGameCatalog::Add(
      {PanakShootingCareer::Name, BuildPanakShooting, {T::Time, T::Score, T::Attempts}, {}, CheckPanakShooting});
}
