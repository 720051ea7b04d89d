// The templates of the one-against-one defending drills, registered with the mini-game catalog.
#include <string>

#include "engine/core/GameObject.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/DefenceDrills.h"
#include "game/practice/PratciseCheckpoint.h"

using pw::Vector3;
using Problems = std::vector<std::string>;

namespace {

// The user at x -20 facing the far goal, the opponent at x 20 facing him, the target zone
// (10 x 10) in front of the user's goal.
template <class G>
void Basics(G* g) {
  pw::GameObject* go = g->gameObject();
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  g->playersPos.emplace_back(CourseProps::Anchor("PlayerPos", go, {-20, 0, 0}, 90.0f));
  g->playersPos.emplace_back(CourseProps::Anchor("EnemyPos", go, {20, 0, 0}, -90.0f));
  // Centred at x -42 and 10 long, the zone spans x -47 to -37, so the opponent, starting at x 20,
  // has 57 to run before he reaches it.
  PratciseCheckpoint* target = CourseProps::Zone("Target", go, {-42, 0, 0}, 1, {}, {10, 10});
  target->SetParent(g);
  // The order of the three pushes matters: playersPos is read by index, 0 for the user, 1 for the
  // opponent, 2 for the zone.
  g->playersPos.emplace_back(target->gameObject());
}

template <class G>
Problems CheckBasics(PratciseData* d, const char* name) {
  auto* g = dynamic_cast<G*>(d);
  if (!g) return {std::string("template is not a ") + name};
  Problems out;
  const char* what[] = {"the user's start", "the opponent's start", "the target zone"};
  // The size test comes before the element is read, so a list holding one anchor yields two
  // messages, for indexes 1 and 2, and no read past the end.
  for (size_t i = 0; i < 3; ++i)
    if (i >= g->playersPos.size() || !g->playersPos[i]) out.push_back("playersPos[" + std::to_string(i) + "]: " + what[i] + " missing");
  // Looked at only when the anchor exists, so a missing one is reported once, by the loop above.
  if (g->playersPos.size() > 2 && g->playersPos[2] && !g->playersPos[2]->template GetComponent<PratciseCheckpoint>())
    out.push_back("playersPos[2]: the target anchor carries no zone");
  if (!g->teamA) out.push_back("teamA: missing");
  if (!g->teamB) out.push_back("teamB: missing");
  return out;
}

PratciseData* BuildTacklePratcise(pw::GameObject* go) {
  auto* g = go->AddComponent<TacklePratcise>();
  Basics(g);
  return g;
}

// Hazard strips along both touch lines: whatever enters them fails.
template <class G>
PratciseData* BuildDefenceCareer(pw::GameObject* go) {
  auto* g = go->AddComponent<G>();
  Basics(g);
  // Each strip is 3 deep, so the one at z 30.5 covers 29 to 32, up to the touch line. The
  // opponent's start draw of at most 20 either way keeps him clear of both.
  for (float z : {30.5f, -30.5f}) {
    PratciseCheckpoint* strip = CourseProps::Zone("Hazard", go, {0, 0, z}, -1, {}, {96, 3});
    strip->SetParent(g);
    strip->RedColors();
  }
  // DefenceCareer3 inherits sparks from DefenceCareer1; TacklePratcise has no such field, so this
  // builder cannot serve it.
  g->sparks = CourseProps::Sparks(go, {-20, 0, 0});
  return g;
}

}  // namespace

void RegisterDefenceGames() {
  MiniGameCatalog::Add({TacklePratcise::Name, BuildTacklePratcise, {}, {},
                        [](PratciseData* d) { return CheckBasics<TacklePratcise>(d, TacklePratcise::Name); }});
  MiniGameCatalog::Add({DefenceCareer1::Name, BuildDefenceCareer<DefenceCareer1>, {}, {},
                        [](PratciseData* d) { return CheckBasics<DefenceCareer1>(d, DefenceCareer1::Name); }});
  MiniGameCatalog::Add({DefenceCareer3::Name, BuildDefenceCareer<DefenceCareer3>, {}, {},
                        [](PratciseData* d) { return CheckBasics<DefenceCareer3>(d, DefenceCareer3::Name); }});
}
