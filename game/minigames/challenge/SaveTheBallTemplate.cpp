// The save-the-ball template, registered with the mini-game catalog: five spots zig-zagging
// along the pitch, a sliding dummy wall across each pass, a turning cross of posts and the
// wall advancing from our goal line.
#include <string>

#include "engine/core/GameObject.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/PassProps.h"
#include "game/minigames/challenge/SaveTheBall.h"
#include "game/players/PitchMarkers.h"
#include "game/players/TackleLine.h"
#include "game/practice/PratciseCheckpoint.h"

using pw::Vector3;

namespace {

PratciseData* BuildSaveTheBall(pw::GameObject* go) {
  auto* g = go->AddComponent<SaveTheBall>();
  g->team = CourseProps::TeamObject("Team", go, true);
  int i = 0;
  for (float x : {-32.0f, -16.0f, 0.0f, 16.0f, 32.0f}) {
    const float z = i % 2 == 0 ? -6.0f : 6.0f;
    g->positions.emplace_back(CourseProps::Anchor("Position" + std::to_string(i), go, {x, 0, z}));
    ++i;
  }
  // Each sliding wall lies under a parent turned 90 degrees, so its local x runs across the
  // pitch and it crosses the pass between two spots.
  i = 0;
  for (auto [x, start] : {std::pair{-24.0f, -30.0f}, {-8.0f, -8.0f}, {10.0f, 12.0f}, {24.0f, 30.0f}}) {
    pw::GameObject* parent = CourseProps::Anchor("Train" + std::to_string(i), go, {x, 0, 0}, 90.0f);
    g->train.emplace_back(PassProps::DummyWall("TrainWall" + std::to_string(i), parent, {start, 0, 0}, g));
    ++i;
  }
  // The turning cross stands beside the third pass: a pass that drifts meets its posts.
  g->rotatingColliders = PassProps::PostCross("RotatingColliders", go, {1.6f, 0, 0.2f}, 4, 2.5f);
  // The advancing wall: a strip across the pitch whose local -290 is our goal line.
  pw::GameObject* wallParent = CourseProps::Anchor("WallParent", go, {240, 0, 0});
  PratciseCheckpoint* wall = CourseProps::Zone("AdvancingWall", wallParent, {0, 0, 0}, 1, {}, {1.5f, 64.0f});
  wall->transform().SetLocalPosition({SaveTheBall::WallStart, 0, 0});
  wall->SetParent(g);
  g->wall = wall;
  g->finishCheckpoint = CourseProps::Zone("Finish", go, {32, 0, -6}, 0, {}, {6, 6});
  g->cameraFocus = CourseProps::Anchor("CameraFocus", go, {-24, 0, 0});
  auto* line = PitchMarkers::CreateTackleLine("AimLine");  // yellow: white would vanish on the pitch lines
  line->transform().SetParent(&go->transform(), false);
  g->aimLine = line;
  g->aimLineLength = 20.0f;
  g->sparks = CourseProps::Sparks(go, {32, 0, -6});
  return g;
}

std::vector<std::string> CheckSaveTheBall(PratciseData* d) {
  auto* g = dynamic_cast<SaveTheBall*>(d);
  if (!g) return {"template is not a SaveTheBall"};
  std::vector<std::string> out;
  if (!g->team) out.push_back("team: missing");
  else if (!g->team->isPlayerControlled) out.push_back("team: not marked as the user's");
  if (g->positions.size() < 2) out.push_back("positions: at least two spots wanted");
  for (size_t i = 0; i < g->train.size(); ++i)
    if (!g->train[i] || g->train[i]->IntData() != 1) out.push_back("train[" + std::to_string(i) + "]: missing or not tag 1");
  if (!g->wall || g->wall->IntData() != 1) out.push_back("wall: missing or not tag 1");
  if (!g->cameraFocus) out.push_back("cameraFocus: missing");
  return out;
}
}  // namespace

void RegisterSaveTheBall() {
  MiniGameCatalog::Add({SaveTheBall::Name, BuildSaveTheBall, {}, {}, CheckSaveTheBall});
}
