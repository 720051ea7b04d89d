// The templates of the two-on-two drills, registered with the mini-game catalog: the defending
// drills (the user's side before the Left goal) and, beside them, the attacking drill (the
// user's side attacking the Right goal). One check serves all of them.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/AttackingPratcise.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/DefenceCareer2.h"
#include "game/minigames/career/DefenceCareer4.h"
#include "game/minigames/career/DefenceCareer5.h"
#include "game/minigames/career/DefendingPratcise.h"
#include "game/minigames/career/PracticeField.h"
#include "game/practice/PratciseCheckpoint.h"

using pw::Vector3;
using Problems = std::vector<std::string>;

namespace {
constexpr pw::Vector2 ZoneSize{16.0f, 30.0f};

using Anchors = std::vector<pw::Ref<pw::GameObject>>;

Anchors Pair(pw::GameObject* go, const char* name, float x, float z, float yaw) {
  Anchors out;
  out.emplace_back(CourseProps::Anchor(std::string(name) + "0", go, {x, 0, z}, yaw));
  out.emplace_back(CourseProps::Anchor(std::string(name) + "1", go, {x, 0, -z}, yaw));
  return out;
}

template <class G>
PratciseCheckpoint* MakeZone(G* g, const char* name, Vector3 at) {
  PratciseCheckpoint* z = CourseProps::Zone(name, g->gameObject(), at, 1, {}, ZoneSize);
  z->SetParent(g);
  g->pratciseCheckpoint = z;
  return z;
}

// Defenders before the Left goal facing up the pitch, the attackers at the halfway line facing
// them, the danger zone in front of the goal and the goal's centre to shoot at. The user's team
// is marked only where Pass switches between the defenders (control goes only to footballers of
// a marked team).
template <class G>
G* BuildDefending(pw::GameObject* go, bool switching) {
  auto* g = go->AddComponent<G>();
  g->teamA = CourseProps::TeamObject("TeamA", go, switching);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  g->positions = Pair(go, "DefenderPos", -25.0f, 8.0f, 90.0f);
  g->enemyPositions = Pair(go, "AttackerPos", 0.0f, 10.0f, -90.0f);
  g->goal = CourseProps::Anchor("GoalPoint", go, {-PracticeField::HalfLength, 0, 0});
  MakeZone(g, "DangerZone", {-38.0f, 0, 0});
  return g;
}

PratciseData* BuildDefendingPratcise(pw::GameObject* go) { return BuildDefending<DefendingPratcise>(go, true); }

template <class G>
PratciseData* BuildDefenceCareer(pw::GameObject* go) {
  G* g = BuildDefending<G>(go, false);
  g->sparks = CourseProps::Sparks(go, {-30.0f, 0, 0});
  return g;
}

// The user's attackers at the halfway line facing the Right goal, the defenders before them,
// the scoring zone in front of that goal.
PratciseData* BuildAttackingPratcise(pw::GameObject* go) {
  auto* g = go->AddComponent<AttackingPratcise>();
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  g->positions = Pair(go, "AttackerPos", 0.0f, 8.0f, 90.0f);
  g->enemyPositions = Pair(go, "DefenderPos", 25.0f, 8.0f, -90.0f);
  MakeZone(g, "ScoringZone", {36.0f, 0, 0});
  return g;
}

void CheckAnchors(const Anchors& a, const char* field, const char* who, Problems& out) {
  if (a.size() < 2) {
    out.push_back(std::string(field) + ": 2 " + who + " anchors wanted, " + std::to_string(a.size()));
    return;
  }
  for (size_t i = 0; i < a.size(); ++i)
    if (!a[i]) out.push_back(std::string(field) + "[" + std::to_string(i) + "]: missing");
}

// What every two-on-two template needs; `goal` is the defending drills' point to shoot at;
// `switching` drills need the user's team marked.
template <class G>
Problems CheckTwoOnTwo(PratciseData* d, const char* name, const pw::GameObject* const* goal, bool switching) {
  auto* g = dynamic_cast<G*>(d);
  if (!g) return {std::string("template is not a ") + name};
  Problems out;
  CheckAnchors(g->positions, "positions", "user's", out);
  CheckAnchors(g->enemyPositions, "enemyPositions", "opponents'", out);
  if (!g->pratciseCheckpoint) out.push_back("pratciseCheckpoint: the zone is missing");
  else if (g->pratciseCheckpoint->Parent() != d) out.push_back("pratciseCheckpoint: the zone reports to another game");
  if (goal && !*goal) out.push_back("goal: the point the attackers shoot at is missing");
  if (!g->teamA) out.push_back("teamA: missing");
  else if (switching != g->teamA->IsPlayerControlled())
    out.push_back(switching ? "teamA: not marked the user's team, so Pass cannot switch"
                            : "teamA: marked the user's team, so Pass would switch defenders");
  if (!g->teamB) out.push_back("teamB: missing");
  return out;
}

template <class G, bool Switching>
MiniGameEntry DefendingEntry(PratciseData* (*build)(pw::GameObject*)) {
  return {G::Name, build, {}, {}, [](PratciseData* d) {
            auto* g = dynamic_cast<G*>(d);
            const pw::GameObject* goal = g ? g->goal.Get() : nullptr;
            return CheckTwoOnTwo<G>(d, G::Name, g ? &goal : nullptr, Switching);
          }};
}

}  // namespace

void RegisterTwoOnTwoGames() {
  MiniGameCatalog::Add(DefendingEntry<DefendingPratcise, true>(BuildDefendingPratcise));
  MiniGameCatalog::Add(DefendingEntry<DefenceCareer2, false>(BuildDefenceCareer<DefenceCareer2>));
  MiniGameCatalog::Add(DefendingEntry<DefenceCareer4, false>(BuildDefenceCareer<DefenceCareer4>));
  MiniGameCatalog::Add(DefendingEntry<DefenceCareer5, false>(BuildDefenceCareer<DefenceCareer5>));
  MiniGameCatalog::Add({AttackingPratcise::Name, BuildAttackingPratcise, {}, {}, [](PratciseData* d) {
                          return CheckTwoOnTwo<AttackingPratcise>(d, AttackingPratcise::Name, nullptr, true);
                        }});
}
