// The templates of the later movement drills, registered with the mini-game catalog.
#include <string>

#include "engine/core/GameObject.h"
#include "game/match/Effects.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/MovementCareer1.h"
#include "game/minigames/career/MovementCareer2.h"
#include "game/minigames/career/MovementCareer3.h"
#include "game/practice/PratciseCheckpoint.h"

using pw::Vector2;
using pw::Vector3;
using Problems = std::vector<std::string>;

namespace {

// The zone gets two links: it hangs under the drill's scene object, and SetParent hands it the
// drill component itself. The tag is what the drills and the checks below read through IntData,
// while the label is only text and may stay empty.
PratciseCheckpoint* Zone(MovementCareerGame* g, const std::string& name, Vector3 pos, int tag, Vector2 size,
                         const std::string& label = {}) {
  PratciseCheckpoint* z = CourseProps::Zone(name, g->gameObject(), pos, tag, label, size);
  z->SetParent(g);
  return z;
}

// Both teams, the start on the left facing the far goal, the sparks at the finish, the arrows
// (`arrows`: none, one at the start, or one at each end) and red borders at +/-border.
void Basics(MovementCareerGame* g, Vector3 start, float finishX, int arrows, float border) {
  // The header's fields are filled here, so each builder calls this before adding its own zones.
  // teamB is made even for a drill without opponents. Arrows stand 7 m inside the course: a start
  // at x -38 and a finish at 42 put them at x -31 and 35.
  pw::GameObject* go = g->gameObject();
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  g->startPosition = CourseProps::Anchor("StartPosition", go, start, 90.0f);
  g->sparks = CourseProps::Sparks(go, {finishX, 0, 0});
  if (arrows >= 1) g->arrow = CourseProps::GuideArrow("Arrow", go, start + Vector3(7, 0, 0), 90.0f);
  if (arrows >= 2) g->arrow2 = CourseProps::GuideArrow("Arrow2", go, {finishX - 7.0f, 0, 0}, 90.0f);
  if (border <= 0.0f) return;
  // A border is 2 m deep and its centre lies 1 m beyond the limit, so its inner edge falls on the
  // limit itself. With 24 the centres are at z 25 and -25 and the edges at 24 and -24. Tag -1
  // keeps it from counting as the finish, which is tag 1.
  for (float z : {border + 1.0f, -border - 1.0f}) g->borders.emplace_back(Zone(g, "Border", {0, 0, z}, -1, {96, 2}));
}

// Problems are appended to the caller's list, so drill-specific findings can follow in the same
// report. teamB is not covered here; the two drills with opponents check it themselves.
void CheckBasics(MovementCareerGame* g, Problems& out) {
  if (!g->teamA) out.push_back("teamA: missing");
  if (!g->startPosition) out.push_back("startPosition: missing");
}

// Five zones of 6 m from x -25 to the finish at 35, tags 0..4, shown one at a time.
PratciseData* BuildMovementCareer1(pw::GameObject* go) {
  auto* g = go->AddComponent<MovementCareer1>();
  Basics(g, {-40, 0, 0}, 35.0f, 0, 0.0f);
  // Tags count from 0 and labels from 1: the zone at x -25 has tag 0 and shows "1", the one at x
  // 35 has tag 4 and shows "5".
  int tag = 0;
  for (float x : {-25.0f, -10.0f, 5.0f, 20.0f, 35.0f}) {
    g->checkpoints.emplace_back(Zone(g, "Checkpoint" + std::to_string(tag), {x, 0, 0}, tag, {6, 6},
                                     std::to_string(tag + 1)));
    ++tag;
  }
  return g;
}

// A wrong component type ends the check at once, because the later tests read this drill's own
// fields. Other problems are gathered, so one run lists them together.
Problems CheckMovementCareer1(PratciseData* d) {
  auto* g = dynamic_cast<MovementCareer1*>(d);
  if (!g) return {"template is not a MovementCareer1"};
  Problems out;
  CheckBasics(g, out);
  if (g->checkpoints.size() < 2) out.push_back("checkpoints: at least two zones wanted");
  // Each zone's tag must equal its place in the list. Swapping the second and third zones gives
  // two messages: index 1 with tag 2 and index 2 with tag 1.
  for (size_t i = 0; i < g->checkpoints.size(); ++i) {
    PratciseCheckpoint* z = g->checkpoints[i].Get();
    if (!z) out.push_back("checkpoints[" + std::to_string(i) + "]: missing");
    else if (z->IntData() != static_cast<int>(i))
      out.push_back("checkpoints[" + std::to_string(i) + "]: tag " + std::to_string(z->IntData()) +
                    ", wanted its index " + std::to_string(i));
  }
  return out;
}

// Four opponents' lanes at x -20, -5, 10 and 25 between borders at z +/-24, the finish at 42.
PratciseData* BuildMovementCareer3(pw::GameObject* go) {
  auto* g = go->AddComponent<MovementCareer3>();
  Basics(g, {-38, 0, 0}, 42.0f, 2, 24.0f);
  int i = 0;
  // Tag -1 makes these zones fail the user's footballer, and their order here is the order of the
  // opponents. The finish has to be appended after them, since the check takes the last entry as
  // the finish.
  for (float x : {-20.0f, -5.0f, 10.0f, 25.0f}) g->checkpoints.emplace_back(Zone(g, "Opponent" + std::to_string(i++), {x, 0, 0}, -1, {4, 4}));
  // The finish reaches from z -23 to 23, which leaves 1 m to the inner edge of either border at
  // 24, so the two do not overlap.
  g->checkpoints.emplace_back(Zone(g, "Finish", {42, 0, 0}, 1, {6, 46}));
  return g;
}

Problems CheckMovementCareer3(PratciseData* d) {
  auto* g = dynamic_cast<MovementCareer3*>(d);
  if (!g) return {"template is not a MovementCareer3"};
  Problems out;
  CheckBasics(g, out);
  if (!g->teamB) out.push_back("teamB: missing (the opponents' team)");
  if (g->checkpoints.size() < 2) out.push_back("checkpoints: one zone per opponent and the finish wanted");
  for (size_t i = 0; i < g->checkpoints.size(); ++i) {
    PratciseCheckpoint* z = g->checkpoints[i].Get();
    // The test below compares two truths, "is last" and "has tag 1", and reports when they differ.
    // Of five zones, index 4 with tag 1 passes; index 2 with tag 1 is reported, and so is index 4
    // with tag -1.
    const bool last = i + 1 == g->checkpoints.size();
    if (!z) out.push_back("checkpoints[" + std::to_string(i) + "]: missing");
    else if (last != (z->IntData() == 1))
      out.push_back("checkpoints[" + std::to_string(i) + "]: " +
                    (last ? "the finish (last) needs tag 1" : "an opponent's zone must not have tag 1"));
  }
  // An empty border list passes. A border with tag 1 would be taken for the finish and turn
  // running out of the course into a success.
  for (size_t i = 0; i < g->borders.size(); ++i)
    if (!g->borders[i] || g->borders[i]->IntData() == 1) out.push_back("borders[" + std::to_string(i) + "]: tag 1 or missing");
  return out;
}

// The finish at 46 between borders at z +/-16; each invader carries a 4 m zone.
PratciseData* BuildMovementCareer2(pw::GameObject* go) {
  auto* g = go->AddComponent<MovementCareer2>();
  Basics(g, {-40, 0, 0}, 46.0f, 1, 16.0f);
  g->finishCheckpoint = Zone(g, "Finish", {46, 0, 0}, 1, {4, 30});
  // A factory stands in for a finished zone because an invader's zone has to hang under his own
  // object, which does not exist yet when the template is built. Every call makes a new zone at
  // offset 0 from the given parent and links it to this drill.
  g->checkpointPrefab = [g](pw::GameObject* parent) {
    PratciseCheckpoint* z = CourseProps::Zone("InvaderZone", parent, {0, 0, 0}, MovementCareer2::InvaderTag, {}, {4, 4});
    z->SetParent(g);
    return z;
  };
  return g;
}

Problems CheckMovementCareer2(PratciseData* d) {
  auto* g = dynamic_cast<MovementCareer2*>(d);
  if (!g) return {"template is not a MovementCareer2"};
  Problems out;
  CheckBasics(g, out);
  if (!g->teamB) out.push_back("teamB: missing (the invaders' team)");
  // The null test comes first, so the tag is read only from a zone that exists.
  if (!g->finishCheckpoint || g->finishCheckpoint->IntData() != 1) out.push_back("finishCheckpoint: missing or not tag 1");
  if (!g->checkpointPrefab) out.push_back("checkpointPrefab: missing (the invaders' zone)");
  for (size_t i = 0; i < g->borders.size(); ++i)
    if (!g->borders[i] || g->borders[i]->IntData() == 1) out.push_back("borders[" + std::to_string(i) + "]: tag 1 or missing");
  return out;
}

}  // namespace

// The builders and checks have internal linkage, so this call is what makes them reachable from
// other code. Each entry must pair a name with the builder and the check of the same drill,
// because a check rejects any other component type.
void RegisterMovementCareerGames() {
  MiniGameCatalog::Add({MovementCareer1::Name, BuildMovementCareer1, {}, {}, CheckMovementCareer1});
  MiniGameCatalog::Add({MovementCareer2::Name, BuildMovementCareer2, {}, {}, CheckMovementCareer2});
  MiniGameCatalog::Add({MovementCareer3::Name, BuildMovementCareer3, {}, {}, CheckMovementCareer3});
}
