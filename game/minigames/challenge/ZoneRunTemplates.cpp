// The templates of the zone-run games (the race, the tile rows, floor is lava and invaders),
// registered with the mini-game catalog. Courses run along +x on our pitch, its x positions
// already halved for it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"
#include "game/match/Effects.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/challenge/EnemyRaceCareer.h"
#include "game/minigames/challenge/FloorIsLava.h"
#include "game/minigames/challenge/Invaders.h"
#include "game/minigames/challenge/PianoTilesCareer.h"
#include "game/practice/ObstacleDummies.h"
#include "game/practice/ObstacleRotator.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/Target.h"

using pw::Color;
using pw::GameObject;
using pw::Vector2;
using pw::Vector3;
using Problems = std::vector<std::string>;
using Zones = std::vector<pw::Ref<PratciseCheckpoint>>;

namespace {

// Builds a zone and gives it the game as its parent in one go, so a caller cannot forget the
// second step. Mind the order of the arguments: here the size comes before the optional label,
// while CourseProps::Zone takes the label first.
PratciseCheckpoint* Zone(PratciseData* g, const std::string& name, GameObject* parent, Vector3 pos, int tag,
                         Vector2 size, const std::string& label = {}) {
  PratciseCheckpoint* z = CourseProps::Zone(name, parent, pos, tag, label, size);
  z->SetParent(g);
  return z;
}

// Names a list entry in the checkers' messages: At("pattern1", 4) gives "pattern1[4]".
std::string At(const char* field, size_t i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

// ---- the race ----

constexpr float UserLane = 5.0f, RunnerLane = -7.0f;  // lane centres: user z 0..10, runner z -12..-2

GameObject* Station(const std::string& name, GameObject* parent, Vector3 at, float yaw = 0.0f) {
  return CourseProps::Anchor(name, parent, at, yaw);
}

// Appends to the obstacle's way, so the order of the calls is the order of the points. The name
// uses the count before the new point is added, which makes the first one Waypoint0.
void Waypoint(Obstacle* o, Vector3 at) {
  o->waypoints.emplace_back(CourseProps::Anchor("Waypoint" + std::to_string(o->waypoints.size()), o->gameObject(), at));
}

// A slalom of three cones down the lane's middle, the runner's way weaving round them.
Obstacle* Cones(EnemyRaceCareer* g, GameObject* go, const std::string& lane, float z) {
  // The station stands at the middle cone, x -22, yet the cones and waypoints below are given in
  // pitch coordinates, not as offsets from it.
  auto* o = Station("Cones" + lane, go, {-22, 0, z})->AddComponent<Obstacle>();
  o->type = ObstacleType::Cones;
  auto cone = pw::Mesh::Cone(0.4f, 0.9f);
  auto orange = pw::Material::Create(pw::ShaderKind::Lit, Color(1.0f, 0.45f, 0.05f));
  int i = 0;
  for (float x : {-28.0f, -22.0f, -16.0f}) {
    // Must be worked out before i is raised in the cone's name below, or the sides would swap. The
    // waypoints go 3 m to one side, then the other: in the user's lane (middle z 5) they lie at z
    // 8, 2 and 8, in the runner's (middle z -7) at z -4, -10 and -4. A cone's zone reaches 0.7 m
    // from the middle, so the way keeps 2.3 m clear of it.
    const float side = i % 2 == 0 ? 3.0f : -3.0f;
    PratciseCheckpoint* c = Zone(g, "Cone" + std::to_string(i++), o->gameObject(), {x, 0, z}, -1, {1.4f, 1.4f});
    GameObject* body = GameObject::Create("Body", &c->transform());
    body->transform().SetLocalPosition({0, 0.45f, 0});
    body->AddComponent<pw::MeshRenderer>(cone, orange);
    o->badCheckpoints.emplace_back(c);
    Waypoint(o, {x, 0, z + side});
  }
  return o;
}

// Two dummies sweeping up and down the lane, either side of its middle.
ObstacleDummies* Dummies(EnemyRaceCareer* g, GameObject* go, const std::string& lane, float z,
                         std::vector<pw::Ref<GameObject>>* panaks) {
  // Turned a quarter so the dummies' sweep runs along the lane.
  auto* o = Station("Dummies" + lane, go, {0, 0, z}, 90.0f)->AddComponent<ObstacleDummies>();
  o->type = ObstacleType::Dummies;
  o->yellowPanakMesh = PracticePrefabs::DummyMesh(false);
  o->redPanakMesh = PracticePrefabs::DummyMesh(true);
  int i = 0;
  // Offsets in the turned station's own axes, so they lie across the lane: the dummies of the
  // user's lane stand at z 2.5 and 7.5, those of the runner's at z -9.5 and -4.5.
  for (float across : {-2.5f, 2.5f}) {
    Target* t = PracticePrefabs::PatrolDummy("Dummy" + lane + std::to_string(i++), o->gameObject(),
                                             {across, ObstacleDummies::Height, 0});
    o->targets.emplace_back(t);
    // The patrol dummy brings its own zone, which has not gone through Zone above, so it gets the
    // game as its parent here. The search includes inactive children.
    PratciseCheckpoint* zone = t->gameObject()->GetComponentInChildren<PratciseCheckpoint>(true);
    zone->SetParent(g);
    o->badCheckpoints.emplace_back(zone);
    // Only the runner's lane passes a list; the user's passes null and its dummies are kept in the
    // obstacle alone.
    if (panaks) panaks->emplace_back(t->gameObject());
  }
  // The way runs straight down the lane's middle, between the two dummies, 2.5 m from the line of
  // each.
  Waypoint(o, {-12, 0, z});
  Waypoint(o, {12, 0, z});
  return o;
}

// A bar turning about the lane's middle; the runner's way passes it at the lane's edge.
ObstacleRotator* Rotator(GameObject* go, const std::string& lane, float z) {
  auto* o = Station("Rotator" + lane, go, {24, 0, z})->AddComponent<ObstacleRotator>();
  o->type = ObstacleType::Rotators;
  // Bar and hub hang under different parents: the bar sits in Bars, which becomes collidersParent,
  // while the hub is a sibling of Bars and stays out of whatever is done to that group. The bar
  // has a solid box collider, the hub only a mesh, and no zone is added to badCheckpoints here.
  GameObject* bars = GameObject::Create("Bars", &o->transform());
  bars->transform().SetLocalPosition({0, 0.6f, 0});
  GameObject* bar = GameObject::Create("Bar", &bars->transform());
  bar->AddComponent<pw::MeshRenderer>(pw::Mesh::Box({6, 0.5f, 0.5f}),
                                      pw::Material::Create(pw::ShaderKind::Lit, Color(0.2f, 0.45f, 0.95f)));
  bar->AddComponent<pw::BoxCollider>()->SetSize({6, 0.5f, 0.5f});
  GameObject* hub = GameObject::Create("Hub", &o->transform());
  hub->transform().SetLocalPosition({0, 0.6f, 0});
  hub->AddComponent<pw::MeshRenderer>(pw::Mesh::Cylinder(0.4f, 1.2f),
                                      pw::Material::Create(pw::ShaderKind::Lit, Color(0.9f, 0.9f, 0.9f)));
  o->collidersParent = bars;
  o->rotateSpeed = 60.0f;
  // The bar is 6 m long and centred, so it reaches 3 m from the hub. Passing 4 m off the middle
  // leaves about 1 m to the bar and 1 m to the lane's edge: z 1 in the user's lane, z -11 in the
  // runner's.
  Waypoint(o, {19, 0, z - 4.0f});
  Waypoint(o, {29, 0, z - 4.0f});
  return o;
}

// Two lanes 10 m wide along the pitch with the same stations: the user's at z 0..10, the
// runner's at z -12..-2; red lines fail the user who strays off his lane.
PratciseData* BuildEnemyRaceCareer(GameObject* go) {
  // Both lanes come from the same three helpers, called with a different lane middle and name
  // suffix, so a change to a helper alters both sides of the race alike.
  auto* g = go->AddComponent<EnemyRaceCareer>();
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  g->startPosition = CourseProps::Anchor("StartPosition", go, {-40, 0, UserLane}, 90.0f);
  g->enemyStartPosition = CourseProps::Anchor("EnemyStartPosition", go, {-40, 0, RunnerLane}, 90.0f);
  g->cameraTarget = CourseProps::Anchor("CameraTarget", go, {-40, 0, 0});
  g->arrow = CourseProps::GuideArrow("Arrow", go, {-33, 0, UserLane}, 90.0f);
  g->arrow2 = CourseProps::GuideArrow("Arrow2", go, {-33, 0, RunnerLane}, 90.0f);
  g->sparks = CourseProps::Sparks(go, {40, 0, UserLane});
  g->obstacles = {Cones(g, go, "", UserLane), Dummies(g, go, "", UserLane, nullptr), Rotator(go, "", UserLane)};
  // The order matters: the checker walks these obstacles and their waypoints as one way. Its x
  // positions are -28, -22, -16, -12, 12, 19 and 29, then the finish at 40. Putting the rotator
  // before the dummies would lead the runner back and be reported.
  g->enemyObstacles = {Cones(g, go, "Enemy", RunnerLane), Dummies(g, go, "Enemy", RunnerLane, &g->enemyPanaks),
                       Rotator(go, "Enemy", RunnerLane)};
  g->endCheckpoint = Zone(g, "Finish", go, {40, 0, UserLane}, 2, {4, 10});
  g->enemyEndCheckpoint = Zone(g, "EnemyFinish", go, {40, 0, RunnerLane}, 2, {4, 10});
  // Each line is 1 m wide, so they cover z -2 to -1 and z 11 to 12, leaving 1 m of margin beside
  // the user's lane. At 84 m long they run from x -42 to 42, past the start and up to the far edge
  // of the finish zone.
  for (float z : {-1.5f, 11.5f}) Zone(g, "Border", go, {0, 0, z}, -2, {84, 1})->RedColors();
  return g;
}

// Returns one message for each problem found, and an empty list when there is none. A wrong type
// ends the check at once because none of the fields below could be read; the other findings are
// collected together.
Problems CheckEnemyRaceCareer(PratciseData* d) {
  auto* g = dynamic_cast<EnemyRaceCareer*>(d);
  if (!g) return {"template is not an EnemyRaceCareer"};
  Problems out;
  if (!g->startPosition) out.push_back("startPosition: missing");
  if (!g->enemyStartPosition) out.push_back("enemyStartPosition: missing");
  if (!g->teamA || !g->teamB) out.push_back("teamA, teamB: both wanted (the runner plays for teamB)");
  if (!g->endCheckpoint || g->endCheckpoint->IntData() != 2) out.push_back("endCheckpoint: missing or not tag 2");
  if (!g->enemyEndCheckpoint || g->enemyEndCheckpoint->IntData() != 2)
    out.push_back("enemyEndCheckpoint: missing or not tag 2");
  // The runner's way: every waypoint on from the one before, ending at his finish.
  if (g->enemyEndCheckpoint && g->enemyStartPosition) {
    // The comparison starts from the runner's start, so the first waypoint is judged too.
    Vector3 from = g->enemyStartPosition->transform().position();
    const Vector3 end = g->enemyEndCheckpoint->transform().position();
    for (size_t i = 0; i < g->enemyObstacles.size(); ++i) {
      if (!g->enemyObstacles[i]) {
        out.push_back(At("enemyObstacles", i) + ": missing");
        continue;
      }
      for (auto& w : g->enemyObstacles[i]->Waypoints()) {
        if (!w) continue;
        const Vector3 p = w->transform().position();
        // Every point must be strictly nearer the finish than the one before; an equal distance is
        // reported as well. For the built course the start is 80 m away, the first waypoint about
        // 68.1 m and the second about 62.1 m, so both pass.
        if (pw::Vec3::Distance(p, end) >= pw::Vec3::Distance(from, end))
          out.push_back(At("enemyObstacles", i) + ": waypoint " + w->name() + " leads away from the runner's finish");
        // Moves on even after a bad waypoint, so the next is compared with its direct predecessor
        // and one stray point need not condemn all that follow.
        from = p;
      }
    }
  }
  // The search includes inactive children, so a dummy whose zone is switched off still passes.
  for (size_t i = 0; i < g->enemyPanaks.size(); ++i)
    if (!g->enemyPanaks[i] || !g->enemyPanaks[i]->GetComponentInChildren<PratciseCheckpoint>(true))
      out.push_back(At("enemyPanaks", i) + ": no zone on the dummy");
  return out;
}

// ---- the tile rows ----

// From the start at x -40 to the finish at 40 across six lanes of 6 m tiles; markers at the
// far end show the next row's lanes.
PratciseData* BuildPianoTilesCareer(GameObject* go) {
  auto* g = go->AddComponent<PianoTilesCareer>();
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  g->startPosition = CourseProps::Anchor("StartPosition", go, {-40, 0, 0}, 90.0f);
  g->arrow = CourseProps::GuideArrow("Arrow", go, {-33, 0, 0}, 90.0f);
  g->arrow2 = CourseProps::GuideArrow("Arrow2", go, {33, 0, 0}, 90.0f);
  g->sparks = CourseProps::Sparks(go, {40, 0, 0});
  // Reaches from z -23 to 23, up to the middle of both border lines, so the finish spans the whole
  // field between them.
  g->endCheckpoint = Zone(g, "Finish", go, {40, 0, 0}, 2, {4, 46});
  g->tileParent = CourseProps::Anchor("Tiles", go, {0, 0, 0});
  g->tileSpeed = 2.5f;  // a row every 4 s
  // Tiles are not built here. The game keeps this factory, which makes a tile under the parent it
  // is given, at position 0, so placing it is left to the caller. The tile starts as a hazard with
  // tag -1.
  g->checkpointPrefab = [g](GameObject* parent) {
    return Zone(g, "Tile", parent, {0, 0, 0}, -1, {CourseProps::ZoneSize, CourseProps::ZoneSize});
  };
  // The markers point back down the pitch, the way the rows come.
  for (auto* m : {&g->tileSpawnA, &g->tileSpawnB}) {
    // Both markers are built in the same place, at z 0, and differ only in name. The field
    // receives the parent of the arrow's effect, not the effect itself, so moving the field's
    // object carries the arrow along.
    Effects* e = CourseProps::GuideArrow(m == &g->tileSpawnA ? "TileSpawnA" : "TileSpawnB", g->tileParent.Get(),
                                         {PianoTilesCareer::MarkerX, 0, 0}, -90.0f, 4.0f);
    e->sprite->color = Color(1.0f, 0.2f, 0.15f, 0.5f);
    *m = e->transform().parent()->gameObject();
  }
  // The lines run from x -46 to 46, 6 m beyond both the start and the finish's middle.
  for (float z : {23.0f, -23.0f}) Zone(g, "Border", go, {0, 0, z}, -2, {92, 1})->RedColors();
  return g;
}

Problems CheckPianoTilesCareer(PratciseData* d) {
  auto* g = dynamic_cast<PianoTilesCareer*>(d);
  if (!g) return {"template is not a PianoTilesCareer"};
  Problems out;
  if (!g->startPosition) out.push_back("startPosition: missing");
  if (!g->teamA) out.push_back("teamA: missing");
  if (!g->endCheckpoint || g->endCheckpoint->IntData() != 2) out.push_back("endCheckpoint: missing or not tag 2");
  if (!g->checkpointPrefab) out.push_back("checkpointPrefab: missing (the tile)");
  // Zero is refused along with negative values, since the rows have to travel down the pitch.
  if (g->tileSpeed <= 0.0f) out.push_back("tileSpeed: must be above 0");
  return out;
}

// ---- floor is lava ----

struct Cell {
  int i, j;  // column from the start tile along x, row across z
};
// The three paths in walking order from the start tile, adjacent tile by tile.
const std::vector<Cell> Paths[3] = {
    {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {6, 2}, {7, 2}, {8, 2}},
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, -1}, {4, -1}, {5, -1}, {5, 0}, {6, 0}, {7, 0}, {7, 1}, {8, 1}, {9, 1}, {10, 1}},
    {{0, 0}, {0, -1}, {0, -2}, {1, -2}, {2, -2}, {2, -3}, {3, -3}, {4, -3}, {5, -3}, {5, -2}, {6, -2}, {7, -2}, {8, -2},
     {8, -1}, {9, -1}}};
// Columns run from 0 to 13 and rows from -4 to 4, which gives 14 x 9 = 126 tiles. A cell in Paths
// must stay within these ranges, because the builder looks it up without a bounds check.
constexpr int Columns = 14, RowsEachSide = 4;

// A floor of 6 m tiles over the pitch, 14 along and 9 across, from the start tile at x -37.5;
// the countdown marker: a ring on the pitch with a filling clock over it on the screen.
PratciseData* BuildFloorIsLava(GameObject* go) {
  auto* g = go->AddComponent<FloorIsLava>();
  g->teamA = CourseProps::TeamObject("Team", go, true);
  GameObject* floor = CourseProps::Anchor("Floor", go, {0, 0, 0});
  // Each column is filled from row -4 upwards, so row j sits at index j + 4. This table only
  // serves to find the path tiles below and is gone once the builder returns.
  std::vector<std::vector<PratciseCheckpoint*>> grid(Columns);
  for (int i = 0; i < Columns; ++i)
    for (int j = -RowsEachSide; j <= RowsEachSide; ++j) {
      // Cell {3, -1}, for example, lies at x -37.5 + 3 * 6 = -19.5 and z -6.
      const Vector3 at(FloorIsLava::StartX + FloorIsLava::Tile * static_cast<float>(i), 0,
                       FloorIsLava::Tile * static_cast<float>(j));
      // The zone is 0.4 m smaller than the tile's spacing, 5.6 m for a 6 m tile, which leaves a
      // 0.4 m strip between neighbours that belongs to neither.
      PratciseCheckpoint* t = Zone(g, "Tile" + std::to_string(i) + "_" + std::to_string(j), floor, at, -1,
                                   {FloorIsLava::Tile - 0.4f, FloorIsLava::Tile - 0.4f});
      t->RedColors();
      t->SetAlpha(1.0f, 0.6f, 1.0f);  // glowing: the floor reads as lava, the path as the way out
      grid[static_cast<size_t>(i)].push_back(t);
      g->allCheckpoints.emplace_back(t);
    }
  // The paths refer to tiles of the floor and create none of their own. Cell {3, -1} is found at
  // grid[3][3], and the start tile {0, 0} is shared by all three paths, so a change to it shows in
  // each.
  Zones* patterns[3] = {&g->pattern1, &g->pattern2, &g->pattern3};
  for (int k = 0; k < 3; ++k)
    for (const Cell& c : Paths[k]) patterns[k]->emplace_back(grid[static_cast<size_t>(c.i)][static_cast<size_t>(c.j + RowsEachSide)]);
  g->arrow = CourseProps::GuideArrow("Arrow", go, FloorIsLava::ArrowPoses[1].at, FloorIsLava::ArrowPoses[1].yaw, 4.0f);
  g->sparks = CourseProps::Sparks(go, {0, 0, 0});
  // Stands on the start tile, cell {0, 0}, where every path begins.
  g->timerTr = CourseProps::Anchor("LavaTimer", go, {FloorIsLava::StartX, 0, 0});
  GameObject* ring = GameObject::Create("Ring", &g->timerTr->transform());
  // Lifted slightly so the flat ring does not flicker against the floor beneath it.
  ring->transform().SetLocalPosition({0, 0.06f, 0});
  ring->AddComponent<pw::MeshRenderer>(pw::Mesh::Ring(2.0f, 2.5f),
                                       pw::Material::Create(pw::ShaderKind::Unlit, Color(1.0f, 0.55f, 0.1f)));
  pw::ui::Canvas* canvas = pw::ui::CreateCanvas("LavaTimerCanvas", 3);
  // Puts the canvas under the game's object, so the clock belongs to the template and not to the
  // scene at large.
  canvas->transform().SetParent(&go->transform(), false);
  // The clock fills a disc under a dark rim; hidden and moved as one.
  pw::ui::Image* clock = pw::ui::CreateImage("LavaClock", canvas->gameObject(), pw::ui::Sprites::Get("Circle"),
                                             Color::White(), {64, 64});
  clock->SetType(pw::ui::Image::Type::Filled);
  clock->SetFillMethod(pw::ui::Image::FillMethod::Radial360);
  // A child of the clock, 74 against 64 units wide, so 5 units of the rim show all round.
  pw::ui::CreateImage("Rim", clock->gameObject(), pw::ui::Sprites::Get("Ring"), Color(0.1f, 0.05f, 0.0f, 0.8f), {74, 74});
  g->timerImg = clock;
  return g;
}

Problems CheckFloorIsLava(PratciseData* d) {
  auto* g = dynamic_cast<FloorIsLava*>(d);
  if (!g) return {"template is not a FloorIsLava"};
  Problems out;
  if (!g->teamA) out.push_back("team: missing");
  const char* names[3] = {"pattern1", "pattern2", "pattern3"};
  const Zones* patterns[3] = {&g->pattern1, &g->pattern2, &g->pattern3};
  for (int k = 0; k < 3; ++k) {
    const Zones& p = *patterns[k];
    // A short path is reported, but its tiles are still looked up below.
    if (p.size() < 3) out.push_back(std::string(names[k]) + ": a path needs 3 tiles or more, " + std::to_string(p.size()));
    for (size_t i = 0; i < p.size(); ++i) {
      // Tiles are matched by identity, not by position or name. An empty path entry matches
      // nothing and is therefore reported too.
      bool listed = false;
      for (auto& t : g->allCheckpoints) listed = listed || (p[i] && t.Get() == p[i].Get());
      if (!listed) out.push_back(At(names[k], i) + ": not in allCheckpoints (a restart would not make it lava)");
    }
  }
  if (!g->timerTr) out.push_back("timerTr: missing (the countdown marker)");
  return out;
}

// ---- invaders ----

// Four lanes at x -20, -5, 10 and 25 walked from z 28 to -28; the finish at 40.
PratciseData* BuildInvaders(GameObject* go) {
  auto* g = go->AddComponent<Invaders>();
  g->teamA = CourseProps::TeamObject("Team", go, true);
  g->teamB = CourseProps::TeamObject("InvadersTeam", go, false);
  g->startPosition = CourseProps::Anchor("StartPos", go, {-40, 0, 0}, 90.0f);
  g->sparks = CourseProps::Sparks(go, {40, 0, 0});
  g->arrows.emplace_back(CourseProps::GuideArrow("Arrow", go, {-33, 0, 0}, 90.0f));
  // Spans z -28 to 28, as far as the invaders' lanes, so there is no way round its ends.
  g->finishCheckpoint = Zone(g, "Finish", go, {40, 0, 0}, Invaders::FinishTag, {4, 56});
  int i = 0;
  for (float x : {-20.0f, -5.0f, 10.0f, 25.0f}) {
    // The number is taken once for each lane and used for both points. Spawn point and direction
    // point share the same index in their lists: entry 2 starts at x 10, z 28 and leads 56 m to x
    // 10, z -28.
    const std::string n = std::to_string(i++);
    g->spawnPointPos.emplace_back(CourseProps::Anchor("SpawnPoint" + n, go, {x, 0, 28}));
    g->directionPos.emplace_back(CourseProps::Anchor("DirectionPoint" + n, go, {x, 0, -28}));
  }
  // The zone is made on demand under the given parent and at position 0. Its tag is the invaders'
  // own, while the finish carries FinishTag.
  g->checkpointPrefab = [g](GameObject* parent) {
    return Zone(g, "InvaderZone", parent, {0, 0, 0}, Invaders::InvaderTag, {4, 4});
  };
  return g;
}

Problems CheckInvaders(PratciseData* d) {
  auto* g = dynamic_cast<Invaders*>(d);
  if (!g) return {"template is not an Invaders"};
  Problems out;
  if (!g->teamA) out.push_back("team: missing");
  if (!g->teamB) out.push_back("teamB: missing (the invaders' team)");
  if (!g->startPosition) out.push_back("startPos: missing");
  if (!g->finishCheckpoint || g->finishCheckpoint->IntData() != Invaders::FinishTag)
    out.push_back("finishCheckpoint: missing or not tag 2");
  if (!g->checkpointPrefab) out.push_back("checkpointPrefab: missing (the invaders' zone)");
  // The lists are paired by index, so a spawn point without a partner would have no direction
  // point. The distance test below goes further and compares every spawn point with every
  // direction point, not just its own.
  if (g->directionPos.size() != g->spawnPointPos.size())
    out.push_back("directionPos: " + std::to_string(g->directionPos.size()) + " points for " +
                  std::to_string(g->spawnPointPos.size()) + " spawn points");
  // A spawn near a direction point would be removed before it walks.
  for (size_t i = 0; i < g->spawnPointPos.size(); ++i)
    for (size_t k = 0; k < g->directionPos.size(); ++k)
      if (g->spawnPointPos[i] && g->directionPos[k] &&
          pw::Vec3::Distance(g->spawnPointPos[i]->transform().position(), g->directionPos[k]->transform().position()) <=
              Invaders::RemoveWithin)
        out.push_back(At("spawnPointPos", i) + ": within " + std::to_string(static_cast<int>(Invaders::RemoveWithin)) +
                      " of " + At("directionPos", k));
  return out;
}

}  // namespace

// The builders and checkers above are local to this source, so this call is how they reach the
// catalog. A new game needs its builder and its checker entered here together.
void RegisterZoneRunGames() {
  using T = LevelChallengeType;
  MiniGameCatalog::Add({EnemyRaceCareer::Name, BuildEnemyRaceCareer, {T::Time, T::Score}, {}, CheckEnemyRaceCareer});
  MiniGameCatalog::Add({PianoTilesCareer::Name, BuildPianoTilesCareer, {T::Time, T::Score}, {}, CheckPianoTilesCareer});
  MiniGameCatalog::Add({FloorIsLava::Name, BuildFloorIsLava, {}, {}, CheckFloorIsLava});
  MiniGameCatalog::Add({Invaders::Name, BuildInvaders, {}, {}, CheckInvaders});
}
