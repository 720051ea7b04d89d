// The templates of the career drills, registered with the mini-game catalog.
#include <string>

#include "engine/core/GameObject.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/MovementPratcise.h"
#include "game/practice/PratciseCheckpoint.h"

namespace {

// Start at the left, five zones of 6 m in a row to the finish at x = 40.
PratciseData* BuildMovementPratcise(pw::GameObject* go) {
  auto* game = go->AddComponent<MovementPratcise>();
  game->team = CourseProps::TeamObject("Team", go, true);
  game->startPosition = CourseProps::Anchor("StartPosition", go, {-35.0f, 0.0f, 0.0f}, 90.0f);
  int tag = 1;
  // The spacing is 15 m, the same as from the start at x = -35 to the first zone. The third pass,
  // for example, puts Checkpoint3 at x = 10 with tag 3 and stores it at index 2.
  for (float x : {-20.0f, -5.0f, 10.0f, 25.0f, 40.0f}) {
    PratciseCheckpoint* z = CourseProps::Zone("Checkpoint" + std::to_string(tag), go, {x, 0.0f, 0.0f}, tag,
                                              std::to_string(tag));
    z->SetParent(game);
    game->checkpoints.emplace_back(z);
    ++tag;
  }
  return game;
}

std::vector<std::string> CheckMovementPratcise(PratciseData* d) {
  std::vector<std::string> problems;
  auto* g = dynamic_cast<MovementPratcise*>(d);
  // A wrong type ends the check at once, since the tests below read MovementPratcise fields. Later
  // problems are collected together, so one run reports them all.
  if (!g) return {"template is not a MovementPratcise"};
  if (g->checkpoints.size() != 5) problems.push_back("checkpoints: 5 zones wanted, " + std::to_string(g->checkpoints.size()));
  // The loop follows the real list size, not 5, so a short list is still checked for tags. The tag
  // must be the index plus one: a zone tagged 4 at index 2 is reported with 3 wanted.
  for (size_t i = 0; i < g->checkpoints.size(); ++i) {
    PratciseCheckpoint* z = g->checkpoints[i].Get();
    if (!z) problems.push_back("checkpoints[" + std::to_string(i) + "]: missing");
    else if (z->IntData() != static_cast<int>(i) + 1)
      problems.push_back("checkpoints[" + std::to_string(i) + "]: tag " + std::to_string(z->IntData()) + ", wanted " +
                         std::to_string(i + 1) + " (tags 1..5 in order, the finish last)");
  }
  if (!g->startPosition) problems.push_back("startPosition: missing");
  if (!g->team) problems.push_back("team: missing");
  return problems;
}

}  // namespace

void RegisterMovementCareerGames();
void RegisterDribblingGames();
void RegisterDefenceGames();
void RegisterCornerMiniGames();
void RegisterTwoOnTwoGames();

void RegisterCareerMiniGames() {
  RegisterMovementCareerGames();
  RegisterDribblingGames();
  RegisterDefenceGames();
  RegisterCornerMiniGames();
  RegisterTwoOnTwoGames();
  // MovementPratcise is added here directly because its builder and checker are local to this
  // file; the other drills come in through the functions called above.
  MiniGameCatalog::Add({MovementPratcise::Name, BuildMovementPratcise, {}, {}, CheckMovementPratcise});
}
