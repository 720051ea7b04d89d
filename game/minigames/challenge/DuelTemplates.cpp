// The templates of the one-against-one challenge and the trick games, registered with the
// mini-game catalog.
#include <string>

#include "engine/core/GameObject.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/PracticeField.h"
#include "game/minigames/challenge/OneOnOneCareer.h"
#include "game/minigames/challenge/TrickCareers.h"
#include "game/practice/PratciseCheckpoint.h"

using pw::Vector2;
using pw::Vector3;
using Problems = std::vector<std::string>;

namespace {

PratciseCheckpoint* GameZone(PratciseData* g, const std::string& name, Vector3 pos, int tag, Vector2 size,
                             const std::string& label = {}) {
  PratciseCheckpoint* z = CourseProps::Zone(name, g->gameObject(), pos, tag, label, size);
  z->SetParent(g);
  return z;
}

// The user starts at x -25 and attacks the Right goal; the computer footballer waits at x 20 and
// attacks the Left one. The playing zone spans nearly the whole pitch; the ball in the 8 x 8 zone
// in front of the Right goal wins, in the Left six-yard box it loses.
PratciseData* BuildOneOnOne(pw::GameObject* go) {
  auto* g = go->AddComponent<OneOnOneCareer>();
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  g->playerPos = CourseProps::Anchor("PlayerPos", go, {-25, 0, 0}, 90.0f);
  g->enemyPos = CourseProps::Anchor("EnemyPos", go, {20, 0, 0}, -90.0f);
  g->playerGoal = CourseProps::Anchor("PlayerGoal", go, {-PracticeField::HalfLength, 0, 0}, 90.0f);
  g->zoneCheckpoint = GameZone(g, "PlayingZone", {0, 0, 0}, -2, {90, 56});
  GameZone(g, "Target", {42, 0, 0}, 1, {8, 8});
  PratciseCheckpoint* hazard = GameZone(g, "SixYardBox", {-PracticeField::HalfLength + 2.75f, 0, 0}, -1, {5.5f, 18.32f});
  hazard->RedColors();
  g->sparks = CourseProps::Sparks(go, {42, 0, 0});
  return g;
}

Problems CheckOneOnOne(PratciseData* d) {
  auto* g = dynamic_cast<OneOnOneCareer*>(d);
  if (!g) return {"template is not a OneOnOneCareer"};
  Problems out;
  if (!g->playerPos) out.push_back("playerPos: missing");
  if (!g->enemyPos) out.push_back("enemyPos: missing");
  if (!g->playerGoal) out.push_back("playerGoal: missing");
  if (!g->zoneCheckpoint) out.push_back("zoneCheckpoint: the playing zone is missing");
  else if (g->zoneCheckpoint->IntData() != -2) out.push_back("zoneCheckpoint: tag -2 wanted");
  if (!g->teamA) out.push_back("teamA: missing");
  if (!g->teamB) out.push_back("teamB: missing");
  return out;
}

// What every trick course has: both teams, the start at x -25 facing the Right goal, the sparks,
// and hazard strips beside the route.
void TrickBasics(TrickCareerGame* g, float sparksX) {
  pw::GameObject* go = g->gameObject();
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  g->playerPos = CourseProps::Anchor("PlayerPos", go, {-25, 0, 0}, 90.0f);
  g->sparks = CourseProps::Sparks(go, {sparksX, 0, 0});
  for (float z : {14.0f, -14.0f}) GameZone(g, "Hazard", {10, 0, z}, -1, {80, 3})->RedColors();
}

// Games 1 and 2: the move zone at x -5 (its z drawn each attempt), the last zone at x 20.
template <class G>
PratciseData* BuildMoveAndFinish(pw::GameObject* go) {
  auto* g = go->AddComponent<G>();
  TrickBasics(g, 20.0f);
  g->checkpoints.emplace_back(GameZone(g, "Checkpoint1", {-5, 0, TrickCareerGame::ZoneZMin}, 1, {8, 8}, "1"));
  g->checkpoints.emplace_back(GameZone(g, "Checkpoint2", {20, 0, 0}, 2, {8, 8}, "2"));
  return g;
}

// The goal zone only shows the state: it reports to nobody.
PratciseCheckpoint* GoalZone(pw::GameObject* go) {
  return CourseProps::Zone("GoalCheckpoint", go, {PracticeField::HalfLength + 0.8f, 0, 0}, 0, {}, {1.4f, 7.32f});
}

PratciseData* BuildTrickCareer3(pw::GameObject* go) {
  auto* g = go->AddComponent<TrickCareer3>();
  TrickBasics(g, 35.0f);
  g->checkpoints.emplace_back(GameZone(g, "Checkpoint1", {-5, 0, 0}, 1, {8, 8}, "1"));
  g->checkpoints.emplace_back(GameZone(g, "Checkpoint2", {35, 0, 0}, 2, {12, 16}, "2"));
  g->goalCheckpoint = GoalZone(go);
  return g;
}

PratciseData* BuildTrickCareer4(pw::GameObject* go) {
  auto* g = go->AddComponent<TrickCareer4>();
  TrickBasics(g, 25.0f);
  g->checkpoints.emplace_back(GameZone(g, "Checkpoint1", {25, 0, 0}, 1, {8, 8}, "1"));
  g->goalCheckpoint = GoalZone(go);
  return g;
}

template <class G>
Problems CheckTrick(PratciseData* d, const char* name, size_t zones, bool goal) {
  auto* g = dynamic_cast<G*>(d);
  if (!g) return {std::string("template is not a ") + name};
  Problems out;
  if (!g->playerPos) out.push_back("playerPos: missing");
  if (!g->teamA) out.push_back("teamA: missing");
  if (!g->teamB) out.push_back("teamB: missing");
  if (g->checkpoints.size() != zones)
    out.push_back("checkpoints: " + std::to_string(zones) + " wanted, " + std::to_string(g->checkpoints.size()));
  for (size_t i = 0; i < g->checkpoints.size(); ++i) {
    PratciseCheckpoint* z = g->checkpoints[i].Get();
    if (!z) out.push_back("checkpoints[" + std::to_string(i) + "]: missing");
    else if (z->IntData() != static_cast<int>(i) + 1)
      out.push_back("checkpoints[" + std::to_string(i) + "]: tag " + std::to_string(z->IntData()) + ", wanted " +
                    std::to_string(i + 1) + " (1 the move zone, the last tagged with the count)");
  }
  if (goal && !g->goalCheckpoint) out.push_back("goalCheckpoint: missing");
  return out;
}

}  // namespace

void RegisterDuelAndTrickGames() {
  using T = LevelChallengeType;
  MiniGameCatalog::Add({OneOnOneCareer::Name, BuildOneOnOne, {T::Attempts}, {{T::Attempts, LevelChallengeTypeFlag::Goals}},
                        CheckOneOnOne});
  MiniGameCatalog::Add({TrickCareer1::Name, BuildMoveAndFinish<TrickCareer1>, {}, {},
                        [](PratciseData* d) { return CheckTrick<TrickCareer1>(d, TrickCareer1::Name, 2, false); }});
  MiniGameCatalog::Add({TrickCareer2::Name, BuildMoveAndFinish<TrickCareer2>, {}, {},
                        [](PratciseData* d) { return CheckTrick<TrickCareer2>(d, TrickCareer2::Name, 2, false); }});
  MiniGameCatalog::Add({TrickCareer3::Name, BuildTrickCareer3, {}, {},
                        [](PratciseData* d) { return CheckTrick<TrickCareer3>(d, TrickCareer3::Name, 2, true); }});
  MiniGameCatalog::Add({TrickCareer4::Name, BuildTrickCareer4, {}, {},
                        [](PratciseData* d) { return CheckTrick<TrickCareer4>(d, TrickCareer4::Name, 1, true); }});
}
