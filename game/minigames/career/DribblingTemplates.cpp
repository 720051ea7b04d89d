// The dribbling drill's template, registered with the mini-game catalog.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/DribblingPratcise.h"
#include "game/practice/PratciseCheckpoint.h"

namespace {

// Trick, sprint, trick and the finish from x -20 to 28 along the middle; the trick zones are
// 10 m long so a whole trick fits inside, the sprint zone 16 m, since a sprint only starts after
// Special is held for half a second.
PratciseData* BuildDribblingPratcise(pw::GameObject* go) {
  auto* g = go->AddComponent<DribblingPratcise>();
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  g->playerPos = CourseProps::Anchor("PlayerPos", go, {-34, 0, 0}, 90.0f);
  struct Z {
    float x, length;
    const char* label;
  };
  int tag = 1;
  for (Z z : {Z{-20, 10, "1"}, Z{-3, 16, "2"}, Z{14, 10, "3"}, Z{28, 6, "4"}}) {
    PratciseCheckpoint* c = CourseProps::Zone("Checkpoint" + std::to_string(tag), go, {z.x, 0, 0}, tag, z.label,
                                              {z.length, 8});
    c->SetParent(g);
    g->checkpoints.emplace_back(c);
    ++tag;
  }
  // The sprint zone's label lies on the grass in front of it, readable from the start.
  pw::GameObject* label = CourseProps::Anchor("SprintLabel", go, {-3, 0.05f, -6}, 0.0f);
  label->transform().SetLocalEulerAngles({90, 0, 0});
  auto* t = label->AddComponent<pw::TextMesh>();
  t->SetBold(true);
  t->SetCharacterSize(0.25f);
  g->text = t;
  return g;
}

std::vector<std::string> CheckDribblingPratcise(PratciseData* d) {
  auto* g = dynamic_cast<DribblingPratcise*>(d);
  if (!g) return {"template is not a DribblingPratcise"};
  std::vector<std::string> out;
  for (size_t i = 0; i < g->checkpoints.size(); ++i) {
    PratciseCheckpoint* z = g->checkpoints[i].Get();
    if (!z) out.push_back("checkpoints[" + std::to_string(i) + "]: missing");
    else if (z->IntData() != static_cast<int>(i) + 1)
      out.push_back("checkpoints[" + std::to_string(i) + "]: tag " + std::to_string(z->IntData()) + ", wanted " +
                    std::to_string(i + 1) + " (tags 1..n in running order)");
  }
  if (g->checkpoints.size() < 2) out.push_back("checkpoints: at least one move zone and the finish wanted");
  if (!g->playerPos) out.push_back("playerPos: missing");
  if (!g->teamA) out.push_back("teamA: missing");
  return out;
}

}  // namespace

void RegisterDribblingGames() {
  MiniGameCatalog::Add({DribblingPratcise::Name, BuildDribblingPratcise, {}, {}, CheckDribblingPratcise});
}
