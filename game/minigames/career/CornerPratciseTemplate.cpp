// The corner drill's template: both teams' places laid out for the bottom corner of the Right
// half (the ball at x 49.5, z -31.5); the drill mirrors them for the other three corners.
// Defenders guard the six-yard box and the penalty spot, attackers wait in the box beyond them.
#include "engine/core/GameObject.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CornerPratcise.h"
#include "game/minigames/career/CourseProps.h"

namespace {
constexpr pw::Vector3 kDefenders[] = {{46.0f, 0.0f, -6.0f}, {45.0f, 0.0f, 2.0f}, {42.0f, 0.0f, 7.0f}, {40.0f, 0.0f, -3.0f}};
// Entry 0 is the taker's, who stands on the corner's own point instead.
constexpr pw::Vector3 kAttackers[] = {{42.0f, 0.0f, -12.0f}, {41.0f, 0.0f, -9.0f}, {38.0f, 0.0f, -1.0f}, {34.0f, 0.0f, 8.0f}};

PratciseData* BuildCornerPratcise(pw::GameObject* go) {
  auto* g = go->AddComponent<CornerPratcise>();
  g->attackingTeam = CourseProps::TeamObject("AttackingTeam", go, true);
  g->defendingTeam = CourseProps::TeamObject("DefendingTeam", go, false);
  int i = 0;
  for (const pw::Vector3& p : kDefenders)
    g->defendingPositions.emplace_back(CourseProps::Anchor("DefendingPosition" + std::to_string(i++), go, p));
  i = 0;
  for (const pw::Vector3& p : kAttackers)
    g->attackingPositions.emplace_back(CourseProps::Anchor("AttackingPosition" + std::to_string(i++), go, p));
  g->numDefendingPlayers = 4;
  g->numAttackingPlayers = 4;
  g->useAi = true;
  return g;
}

std::vector<std::string> CheckCornerPratcise(PratciseData* d) {
  auto* g = dynamic_cast<CornerPratcise*>(d);
  if (!g) return {"template is not a CornerPratcise"};
  return g->TemplateProblems();
}
}  // namespace

void RegisterCornerMiniGames() {
  MiniGameCatalog::Add({CornerPratcise::Name, BuildCornerPratcise, {}, {}, CheckCornerPratcise});
}
