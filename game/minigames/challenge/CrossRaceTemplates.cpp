// The cross-race courses, registered with the mini-game catalog: one lane with a mini-goal
// (CrossRaceCareer) and two parallel lanes with a computer runner (CrossRaceRunner). Both run
// along +x from the start at x -44 to the finish, built from the practice kit's stations, the
// course parent at the world origin.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "game/match/Effects.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/challenge/CrossRaceCareer.h"
#include "game/practice/Gate.h"
#include "game/practice/ObstacleCoins.h"
#include "game/practice/ObstacleDummies.h"
#include "game/practice/ObstacleMinigoal.h"
#include "game/practice/ObstacleRotator.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/Target.h"

using pw::Color;
using pw::GameObject;
using pw::Vector2;
using pw::Vector3;
using Problems = std::vector<std::string>;

namespace {

constexpr float StartX = -47.0f;

PratciseCheckpoint* Zone(CrossRaceCareer* g, const std::string& name, GameObject* parent, Vector3 pos, int tag,
                         Vector2 size, CheckpointType kind = CheckpointType::None) {
  PratciseCheckpoint* z = CourseProps::Zone(name, parent, pos, tag, {}, size, kind);
  z->SetParent(g);
  return z;
}

GameObject* Station(const std::string& name, GameObject* parent, Vector3 at, float yaw = 0.0f) {
  return CourseProps::Anchor(name, parent, at, yaw);
}

void Waypoint(Obstacle* o, Vector3 at) {
  o->waypoints.emplace_back(CourseProps::Anchor("Waypoint" + std::to_string(o->waypoints.size()), o->gameObject(), at));
}

std::shared_ptr<pw::Material> Lit(Color c) { return pw::Material::Create(pw::ShaderKind::Lit, c); }

// Two rows of cones across the lane, each with one gap, the gaps on opposite sides: the lane
// weaves through them. Every cone is a hazard that is knocked away when run into.
Obstacle* ConeRows(CrossRaceCareer* g, GameObject* go, const std::string& lane, float z, float halfWidth) {
  auto* o = Station("Cones" + lane, go, {-34, 0, z})->AddComponent<Obstacle>();
  o->type = ObstacleType::Cones;
  auto cone = pw::Mesh::Cone(0.4f, 0.9f);
  auto orange = Lit(Color(1.0f, 0.45f, 0.05f));
  int i = 0;
  const float gap = halfWidth * 0.55f;
  for (auto [x, gapZ] : {std::pair{-38.0f, gap}, std::pair{-30.0f, -gap}}) {
    for (float dz = -halfWidth + 1.0f; dz <= halfWidth - 1.0f; dz += 1.8f) {
      if (std::abs(dz - gapZ) < 2.4f) continue;
      PratciseCheckpoint* c = Zone(g, "Cone" + std::to_string(i++), o->gameObject(), {x, 0, z + dz}, -1, {1.2f, 1.2f},
                                   CheckpointType::Cone);
      c->SpritesActive(false, false);
      c->gameObject()->AddComponent<Target>()->maxHeight = 0;  // knocked away, never judged by itself
      GameObject* body = GameObject::Create("Body", &c->transform());
      body->transform().SetLocalPosition({0, 0.45f, 0});
      body->AddComponent<pw::MeshRenderer>(cone, orange);
      o->badCheckpoints.emplace_back(c);
    }
    Waypoint(o, {x, 0, z + gapZ});
  }
  return o;
}

// Three coins over a field 15 m along the lane and 10 m across it (the station turned a quarter,
// its draws along its own x), then a gate bar across the lane that sinks once all three are
// taken; the counter stands over the gate and a blockade goes per coin.
ObstacleCoins* Coins(CrossRaceCareer* g, GameObject* go, float x, float z, float halfWidth) {
  auto* o = Station("Coins", go, {x, 0, z - 5.0f}, 90.0f)->AddComponent<ObstacleCoins>();
  o->type = ObstacleType::Coins;
  GameObject* s = o->gameObject();
  auto local = [s](GameObject* obj, Vector3 at) { obj->transform().SetLocalPosition(at); return obj; };
  for (int i = 0; i < 3; ++i)
    o->goodCheckpoints.emplace_back(PracticePrefabs::CoinZone("Coin" + std::to_string(i), s, {-5, 0, 0}));
  const float gateAlong = 9.5f;  // local z: along the lane past the field
  PratciseCheckpoint* gateZone =
      PracticePrefabs::Zone("GateZone", s, {-5, 0, gateAlong - 0.8f}, {2 * halfWidth, 1.2f}, CheckpointType::Gate, -1);
  gateZone->SpritesActive(false, false);
  o->badCheckpoints.emplace_back(gateZone);
  o->gate = PracticePrefabs::GateBar("Gate", s, {-5, 0.5f, gateAlong}, 2 * halfWidth);
  o->mat = Lit(Color::White());
  for (int i = 0; i < 3; ++i)
    o->blockades.emplace_back(local(PracticePrefabs::Blockade("Blockade" + std::to_string(i), s, {0, 0, 0}, {1.6f, 1.4f, 0.6f}),
                                    {-5.0f + (i - 1) * halfWidth * 0.6f, 1.1f, gateAlong + 0.6f}));
  GameObject* board = GameObject::Create("Counter", &o->transform());
  board->transform().SetPosition({x + gateAlong, 2.6f, z});
  board->transform().SetRotation(pw::Quat::Euler(0, 0, 0));
  auto* t = board->AddComponent<pw::TextMesh>();
  t->SetBold(true);
  t->SetCharacterSize(0.35f);
  o->text = t;
  for (auto& c : o->goodCheckpoints) c->SetParent(g);
  gateZone->SetParent(g);
  return o;
}

// Two dummies sweeping up and down the lane either side of its middle (the station turned a
// quarter), so the middle stays clear for whoever keeps to it.
ObstacleDummies* Dummies(CrossRaceCareer* g, GameObject* go, const std::string& lane, float x, float z) {
  auto* o = Station("Dummies" + lane, go, {x, 0, z}, 90.0f)->AddComponent<ObstacleDummies>();
  o->type = ObstacleType::Dummies;
  o->yellowPanakMesh = PracticePrefabs::DummyMesh(false);
  o->redPanakMesh = PracticePrefabs::DummyMesh(true);
  int i = 0;
  for (float along : {-2.5f, 2.5f}) {
    Target* t = PracticePrefabs::PatrolDummy("Dummy" + lane + std::to_string(i++), o->gameObject(),
                                             {along, ObstacleDummies::Height, 0});
    o->targets.emplace_back(t);
    PratciseCheckpoint* zone = t->gameObject()->GetComponentInChildren<PratciseCheckpoint>(true);
    zone->SetParent(g);
    o->badCheckpoints.emplace_back(zone);
  }
  Waypoint(o, {x - 5.0f, 0, z});
  Waypoint(o, {x + 5.0f, 0, z});
  return o;
}

// A lava field across the lane with a dry path zig-zagging through it.
Obstacle* Lava(CrossRaceCareer* g, GameObject* go, const std::string& lane, float x, float z, float halfWidth) {
  auto* o = Station("Lava" + lane, go, {x, 0, z})->AddComponent<Obstacle>();
  o->type = ObstacleType::Lava;
  const float pathZ = halfWidth - 2.0f;  // the middle of the 4 m left dry
  int i = 0;
  // Two strips, the dry gap on one side of the first and the other side of the second.
  for (auto [dx, dry] : {std::pair{-2.75f, pathZ}, std::pair{2.75f, -pathZ}}) {
    const float w = 2 * halfWidth - 4.0f;
    const float centre = dry > 0 ? -2.0f : 2.0f;
    PratciseCheckpoint* lava = Zone(g, "Lava" + std::to_string(i++), o->gameObject(), {x + dx, 0, z + centre}, -1,
                                    {2.5f, w});
    lava->SetAlpha(1.0f, 0.7f, 1.0f);
    o->badCheckpoints.emplace_back(lava);
    Waypoint(o, {x + dx, 0, z + dry});
  }
  return o;
}

// A bar turning about the lane's middle; the runner's way passes it at the lane's edge.
ObstacleRotator* Rotator(GameObject* go, const std::string& lane, float x, float z, float length) {
  auto* o = Station("Rotator" + lane, go, {x, 0, z})->AddComponent<ObstacleRotator>();
  o->type = ObstacleType::Rotators;
  GameObject* bars = GameObject::Create("Bars", &o->transform());
  bars->transform().SetLocalPosition({0, 0.6f, 0});
  GameObject* bar = GameObject::Create("Bar", &bars->transform());
  bar->AddComponent<pw::MeshRenderer>(pw::Mesh::Box({length, 0.5f, 0.5f}), Lit(Color(0.2f, 0.45f, 0.95f)));
  bar->AddComponent<pw::BoxCollider>()->SetSize({length, 0.5f, 0.5f});
  GameObject* hub = GameObject::Create("Hub", &o->transform());
  hub->transform().SetLocalPosition({0, 0.6f, 0});
  hub->AddComponent<pw::MeshRenderer>(pw::Mesh::Cylinder(0.4f, 1.2f), Lit(Color(0.9f, 0.9f, 0.9f)));
  o->collidersParent = bars;
  o->rotateSpeed = 45.0f;
  Waypoint(o, {x - 3.5f, 0, z - length * 0.5f - 1.5f});
  Waypoint(o, {x + 3.5f, 0, z - length * 0.5f - 1.5f});
  return o;
}

// The mini-goal: the ball waits 6 m in front of a small goal facing back down the lane; a zone
// inside the goal counts the shot, a zone in its mouth catches a ball carried in; a gate bar
// behind the goal sinks once the shot is settled.
ObstacleMinigoal* MiniGoal(CrossRaceCareer* g, GameObject* go, float x, float halfWidth) {
  auto* o = Station("Minigoal", go, {x, 0, 0})->AddComponent<ObstacleMinigoal>();
  o->type = ObstacleType::Minigoal;
  o->ballPosition = CourseProps::Anchor("BallPosition", o->gameObject(), {x - 6.0f, 0, 0});
  auto white = Lit(Color(0.95f, 0.95f, 0.95f));
  auto net = Lit(Color(0.75f, 0.8f, 0.85f));
  auto part = [&](const char* name, Vector3 local, Vector3 size, const std::shared_ptr<pw::Material>& m) {
    GameObject* p = GameObject::Create(name, &o->transform());
    p->transform().SetLocalPosition(local);
    p->AddComponent<pw::MeshRenderer>(pw::Mesh::Box(size), m);
    p->AddComponent<pw::BoxCollider>()->SetSize(size);
  };
  const float mouth = 4.0f, height = 1.6f, depth = 1.6f;
  part("PostL", {0, height * 0.5f, -mouth * 0.5f}, {0.15f, height, 0.15f}, white);
  part("PostR", {0, height * 0.5f, mouth * 0.5f}, {0.15f, height, 0.15f}, white);
  part("Bar", {0, height, 0}, {0.15f, 0.15f, mouth + 0.15f}, white);
  part("Back", {depth, height * 0.5f, 0}, {0.1f, height, mouth}, net);
  part("SideL", {depth * 0.5f, height * 0.5f, -mouth * 0.5f}, {depth, height, 0.1f}, net);
  part("SideR", {depth * 0.5f, height * 0.5f, mouth * 0.5f}, {depth, height, 0.1f}, net);
  PratciseCheckpoint* goal = Zone(g, "MinigoalIn", o->gameObject(), {x + depth * 0.5f, 0, 0}, 1, {depth - 0.3f, mouth - 0.3f},
                                  CheckpointType::Minigoal);
  o->goodCheckpoints.emplace_back(goal);
  const float gateX = x + depth + 1.6f;
  PratciseCheckpoint* gateZone = Zone(g, "GateZone", o->gameObject(), {gateX - 0.8f, 0, 0}, -1, {1.2f, 2 * halfWidth},
                                      CheckpointType::Gate);
  gateZone->SpritesActive(false, false);
  o->badCheckpoints.emplace_back(gateZone);  // first: the gate's zone
  PratciseCheckpoint* carried = Zone(g, "MinigoalMouth", o->gameObject(), {x - 1.2f, 0, 0}, -1, {1.6f, mouth},
                                     CheckpointType::Minigoal);
  o->badCheckpoints.emplace_back(carried);
  o->gate = PracticePrefabs::GateBar("Gate", o->gameObject(), {gateX - x, 0.5f, 0}, 2 * halfWidth);
  return o;
}

void Basics(CrossRaceCareer* g, float userZ, float finishX) {
  GameObject* go = g->gameObject();
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  g->startPosition = CourseProps::Anchor("StartPosition", go, {StartX, 0, userZ}, 90.0f);
  g->cameraTarget = CourseProps::Anchor("CameraTarget", go, {StartX, 0, CrossRaceCareer::CameraZ});
  g->arrow = CourseProps::GuideArrow("Arrow", go, {StartX + 5, 0, userZ}, 90.0f);
  g->sparks = CourseProps::Sparks(go, {finishX, 0, userZ});
}

// One lane 18 m wide: cones, dummies, coins behind a gate, lava, a turning bar and the mini-goal.
PratciseData* BuildCrossRaceCareer(GameObject* go) {
  auto* g = go->AddComponent<CrossRaceCareer>();
  constexpr float Half = 9.0f, FinishX = 48.0f;
  Basics(g, 0.0f, FinishX);
  g->arrow2 = CourseProps::GuideArrow("Arrow2", go, {-24, 0, 0}, 90.0f);
  g->obstacles = {ConeRows(g, go, "", 0.0f, Half), Dummies(g, go, "", -16.0f, 0.0f), Coins(g, go, 5.0f, 0.0f, Half),
                  Lava(g, go, "", 21.0f, 0.0f, Half), Rotator(go, "", 30.0f, 0.0f, 5.0f), MiniGoal(g, go, 42.0f, Half)};
  g->endCheckpoint = Zone(g, "Finish", go, {FinishX, 0, 0}, 2, {3, 2 * Half});
  for (float z : {-Half - 0.5f, Half + 0.5f}) Zone(g, "Border", go, {1, 0, z}, -2, {100, 1})->RedColors();
  // Full marks: three coins and the mini-goal.
  g->maxScore = 400;
  return g;
}

// Two lanes 12 m wide: the user's at z 0..12 and the runner's at z -13..-1, each with cones,
// dummies, lava and a turning bar; the user's also has the coins behind a gate, so the runner,
// slower, runs straight.
PratciseData* BuildCrossRaceRunner(GameObject* go) {
  auto* g = go->AddComponent<CrossRaceCareer>();
  constexpr float Half = 6.0f, UserZ = 6.0f, RunnerZ = -7.0f, FinishX = 46.0f;
  Basics(g, UserZ, FinishX);
  g->enemyPlayerActive = true;
  g->enemyStartPosition = CourseProps::Anchor("EnemyStartPosition", go, {StartX, 0, RunnerZ}, 90.0f);
  g->arrow2 = CourseProps::GuideArrow("Arrow2", go, {StartX + 5, 0, RunnerZ}, 90.0f);
  g->obstacles = {ConeRows(g, go, "", UserZ, Half), Dummies(g, go, "", -16.0f, UserZ), Coins(g, go, 5.0f, UserZ, Half),
                  Lava(g, go, "", 21.0f, UserZ, Half), Rotator(go, "", 30.0f, UserZ, 5.0f)};
  g->enemyObstacles = {ConeRows(g, go, "Enemy", RunnerZ, Half), Dummies(g, go, "Enemy", -16.0f, RunnerZ),
                       Lava(g, go, "Enemy", 21.0f, RunnerZ, Half), Rotator(go, "Enemy", 30.0f, RunnerZ, 5.0f)};
  g->endCheckpoint = Zone(g, "Finish", go, {FinishX, 0, UserZ}, 2, {3, 2 * Half});
  g->enemyEndCheckpoint = Zone(g, "EnemyFinish", go, {FinishX, 0, RunnerZ}, 2, {3, 2 * Half});
  for (float z : {UserZ + Half + 0.5f, UserZ - Half - 0.5f}) Zone(g, "Border", go, {0, 0, z}, -2, {96, 1})->RedColors();
  g->maxScore = 300;
  return g;
}

std::string At(const char* field, size_t i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

Problems CheckCrossRace(PratciseData* d) {
  auto* g = dynamic_cast<CrossRaceCareer*>(d);
  if (!g) return {"template is not a CrossRaceCareer"};
  Problems out;
  if (!g->startPosition) out.push_back("startPosition: missing");
  if (!g->teamA || !g->teamB) out.push_back("teamA, teamB: both wanted");
  if (!g->endCheckpoint || g->endCheckpoint->IntData() != 2) out.push_back("endCheckpoint: missing or not tag 2");
  if (!g->arrow || !g->arrow2) out.push_back("arrow, arrow2: both guide arrows wanted");
  bool minigoal = false;
  for (size_t i = 0; i < g->obstacles.size(); ++i) {
    if (!g->obstacles[i]) {
      out.push_back(At("obstacles", i) + ": missing");
      continue;
    }
    if (g->obstacles[i]->GetObstacleType() != ObstacleType::Minigoal) continue;
    minigoal = true;
    auto* m = dynamic_cast<ObstacleMinigoal*>(g->obstacles[i].Get());
    if (!m || !m->BallPosition()) out.push_back(At("obstacles", i) + ": a mini-goal without its ball position");
  }
  if (g->enemyPlayerActive) {
    if (minigoal) out.push_back("enemyPlayerActive: a course with a mini-goal has no runner");
    if (!g->enemyStartPosition) out.push_back("enemyStartPosition: missing");
    if (!g->enemyEndCheckpoint || g->enemyEndCheckpoint->IntData() != 2)
      out.push_back("enemyEndCheckpoint: missing or not tag 2");
    if (g->enemyObstacles.empty()) out.push_back("enemyObstacles: the runner's course is empty");
  }
  if (g->maxScore < 0) out.push_back("maxScore: below 0");
  return out;
}

}  // namespace

void RegisterCrossRaceGames() {
  using T = LevelChallengeType;
  MiniGameCatalog::Add({CrossRaceCareer::Name, BuildCrossRaceCareer, {T::Time, T::Score, T::Attempts}, {}, CheckCrossRace});
  MiniGameCatalog::Add({CrossRaceCareer::RunnerName, BuildCrossRaceRunner, {T::Time, T::Score, T::Attempts}, {}, CheckCrossRace});
}
