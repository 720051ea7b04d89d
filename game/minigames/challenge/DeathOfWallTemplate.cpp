// The death-of-the-wall template, registered with the mini-game catalog. The course runs along
// +x: the start at x -4, three opponents patrolling across it at x 6, 18 and 30, the goal zone
// at 42 and red borders along both sides. The wall lies across the pitch under its own parent
// at x 240, so its start at local -290 is our goal line (x -50); at 10 m/s it reaches the goal
// zone's near edge 8.8 s after play starts, the time a run has. A sprint straight there takes
// about 6 s; running without the sprint the wall catches up short of the zone.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/match/Effects.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/challenge/DeathOfWall.h"
#include "game/practice/PratciseCheckpoint.h"

using pw::GameObject;
using pw::Vector2;
using pw::Vector3;
using Problems = std::vector<std::string>;

namespace {

constexpr float WallParentX = 240.0f, WallThickness = 2.0f, WallHeight = 2.5f, WallWidth = 70.0f;
constexpr float StartX = -4.0f, GoalX = 42.0f, PatrolZ = 18.0f, BorderZ = 23.0f;
constexpr float PatrolX[] = {6.0f, 18.0f, 30.0f};

PratciseCheckpoint* Zone(DeathOfWall* g, const std::string& name, GameObject* parent, Vector3 pos, int tag, Vector2 size) {
  PratciseCheckpoint* z = CourseProps::Zone(name, parent, pos, tag, {}, size);
  z->SetParent(g);
  return z;
}

PratciseData* BuildDeathOfWall(GameObject* go) {
  auto* g = go->AddComponent<DeathOfWall>();
  g->teamA = CourseProps::TeamObject("Team", go, true);
  g->teamB = CourseProps::TeamObject("Opponents", go, false);
  g->startPosition = CourseProps::Anchor("StartPos", go, {StartX, 0, 0}, 90.0f);
  g->sparks = CourseProps::Sparks(go, {GoalX, 0, 0});
  g->arrow = CourseProps::GuideArrow("Arrow", go, {StartX + 6.0f, 0, 0}, 90.0f);
  g->arrow2 = CourseProps::GuideArrow("Arrow2", go, {GoalX - 8.0f, 0, 0}, 90.0f, 4.0f);

  g->checkpoints.emplace_back(Zone(g, "Goal", go, {GoalX, 0, 0}, DeathOfWall::GoalTag, {8, 20}));
  for (float z : {BorderZ, -BorderZ}) g->checkpoints.emplace_back(Zone(g, "Border", go, {0, 0, z}, -1, {100, 2}));

  // Each patrol starts at alternate ends, so the three lines are never shut at once.
  for (size_t i = 0; i < std::size(PatrolX); ++i) {
    const std::string n = std::to_string(i);
    const float from = i % 2 == 0 ? -PatrolZ : PatrolZ;
    g->fromPos.emplace_back(CourseProps::Anchor("From" + n, go, {PatrolX[i], 0, from}));
    g->toPos.emplace_back(CourseProps::Anchor("To" + n, go, {PatrolX[i], 0, -from}));
    g->movingCheckpoints.emplace_back(Zone(g, "Opponent" + n, go, {PatrolX[i], 0, from}, -1, {4, 4}));
  }

  GameObject* wallParent = CourseProps::Anchor("WallParent", go, {WallParentX, 0, 0});
  PratciseCheckpoint* wall = Zone(g, "Wall", wallParent, {0, 0, 0}, -1, {WallThickness, WallWidth});
  wall->transform().SetLocalPosition({DeathOfWall::WallStart, 0, 0});
  // What the player sees coming: a translucent red slab standing on the zone.
  GameObject* slab = GameObject::Create("Slab", &wall->transform());
  slab->transform().SetLocalPosition({0, WallHeight * 0.5f, 0});
  slab->AddComponent<pw::MeshRenderer>(pw::Mesh::Box({WallThickness, WallHeight, WallWidth}),
                                       pw::Material::Create(pw::ShaderKind::Transparent, pw::Color(1.0f, 0.08f, 0.05f, 0.55f)));
  g->wall = wall;
  return g;
}

Problems CheckDeathOfWall(PratciseData* d) {
  auto* g = dynamic_cast<DeathOfWall*>(d);
  if (!g) return {"template is not a DeathOfWall"};
  Problems out;
  if (!g->teamA) out.push_back("team: missing");
  else if (!g->teamA->isPlayerControlled) out.push_back("team: not marked as the user's");
  if (!g->teamB) out.push_back("teamB: missing (the opponents' team)");
  if (!g->startPosition) out.push_back("startPos: missing");
  if (!g->wall) out.push_back("wall: missing");
  else if (g->wall->IntData() == DeathOfWall::GoalTag) out.push_back("wall: tag 2 would win");
  if (g->checkpoints.empty() || !g->checkpoints[0] || g->checkpoints[0]->IntData() != DeathOfWall::GoalTag)
    out.push_back("checkpoints[0]: the goal zone (tag 2) missing");
  for (size_t i = 1; i < g->checkpoints.size(); ++i)
    if (!g->checkpoints[i] || g->checkpoints[i]->IntData() == DeathOfWall::GoalTag)
      out.push_back("checkpoints[" + std::to_string(i) + "]: missing or tag 2 (a red zone must fail)");
  const size_t n = g->movingCheckpoints.size();
  if (g->fromPos.size() != n || g->toPos.size() != n)
    out.push_back("fromPos/toPos: " + std::to_string(g->fromPos.size()) + " and " + std::to_string(g->toPos.size()) +
                  " patrol ends for " + std::to_string(n) + " opponents");
  for (size_t i = 0; i < n; ++i) {
    const std::string at = "[" + std::to_string(i) + "]";
    if (!g->movingCheckpoints[i] || g->movingCheckpoints[i]->IntData() == DeathOfWall::GoalTag)
      out.push_back("movingCheckpoints" + at + ": missing or tag 2");
    if ((i < g->fromPos.size() && !g->fromPos[i]) || (i < g->toPos.size() && !g->toPos[i]))
      out.push_back("fromPos/toPos" + at + ": missing");
  }
  return out;
}

}  // namespace

void RegisterDeathOfWall() { MiniGameCatalog::Add({DeathOfWall::Name, BuildDeathOfWall, {}, {}, CheckDeathOfWall}); }
