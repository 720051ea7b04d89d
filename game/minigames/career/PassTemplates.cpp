// The templates of the passing games, registered with the mini-game catalog.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/match/Effects.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/PassCareer1.h"
#include "game/minigames/career/PassCareer2.h"
#include "game/minigames/career/PassCareer3.h"
#include "game/minigames/career/PassPratcise.h"
#include "game/minigames/career/PassProps.h"
#include "game/practice/PratciseCheckpoint.h"

using pw::Vector2;
using pw::Vector3;
using Problems = std::vector<std::string>;
using Zones = std::vector<pw::Ref<PratciseCheckpoint>>;

namespace {

// Yaw in degrees on the ground plane, height ignored: 0 looks along +z and 90 along +x. From x -14
// to x 14 it gives 90, and back again -90.
float YawTo(Vector3 from, Vector3 to) { return std::atan2(to.x - from.x, to.z - from.z) * pw::Mathf::Rad2Deg; }

// The yaw is set as a world rotation after the zone is made, so a turned parent does not add to
// it.
PratciseCheckpoint* Zone(PratciseData* g, const std::string& name, Vector3 pos, int tag, Vector2 size, float yaw = 0.0f,
                         const std::string& label = {}) {
  PratciseCheckpoint* z = CourseProps::Zone(name, g->gameObject(), pos, tag, label, size);
  z->transform().SetRotation(pw::Quat::Euler(0.0f, yaw, 0.0f));
  z->SetParent(g);
  return z;
}

// Anchors that are each a footballer's zone, tagged with their index, facing `facing`.
Zones Anchors(PratciseData* g, std::initializer_list<Vector3> at, Vector3 facing, float size, bool numbered) {
  // The order of the positions matters: numbered tags follow it, and PassPratcise uses a zone's
  // tag to index its footballers. Unnumbered anchors are all tagged 0.
  Zones out;
  int i = 0;
  for (Vector3 p : at) {
    out.emplace_back(Zone(g, "PlayerPos" + std::to_string(i), p, numbered ? i : 0, {size, size}, YawTo(p, facing)));
    ++i;
  }
  return out;
}

// Anchors facing each other (two).
Zones Pair(PratciseData* g, Vector3 a, Vector3 b, float size, bool numbered) {
  // The first tag is 0 either way; numbered only decides whether the second is 1 or 0.
  Zones out;
  out.emplace_back(Zone(g, "PlayerPos0", a, numbered ? 0 : 0, {size, size}, YawTo(a, b)));
  out.emplace_back(Zone(g, "PlayerPos1", b, numbered ? 1 : 0, {size, size}, YawTo(b, a)));
  return out;
}

// Like the other checks, it appends a line for each problem and leaves the list alone when all is
// well, so several checks can share one list.
void CheckTeam(const Team* t, Problems& out) {
  if (!t) out.push_back("team: missing");
  else if (!t->isPlayerControlled) out.push_back("team: not marked as the user's (control would not follow the ball)");
}

// want is a minimum, so extra markers pass but still have their tags checked. With numbered true
// each tag must equal its index and otherTag is not used. A missing marker is reported without
// reading its tag.
void CheckAnchors(const Zones& zones, size_t want, bool numbered, int otherTag, Problems& out) {
  if (zones.size() < want)
    out.push_back("playersPos: " + std::to_string(want) + " markers wanted, " + std::to_string(zones.size()));
  for (size_t i = 0; i < zones.size(); ++i) {
    const int wantTag = numbered ? static_cast<int>(i) : otherTag;
    if (!zones[i]) out.push_back("playersPos[" + std::to_string(i) + "]: missing");
    else if (zones[i]->IntData() != wantTag)
      out.push_back("playersPos[" + std::to_string(i) + "]: tag " + std::to_string(zones[i]->IntData()) + ", wanted " +
                    std::to_string(wantTag));
  }
}

// Three team-mates round a point 8 m up the frozen view, in 6 m zones, so the camera holds them all.
PratciseData* BuildPassPratcise(pw::GameObject* go) {
  auto* g = go->AddComponent<PassPratcise>();
  g->team = CourseProps::TeamObject("Team", go, true);
  // Facing (0, 0, 8), the side players turn about 56 and -56 degrees, and the one at z 18 turns
  // 180. The number of anchors also sets how many footballers PassPratcise makes.
  g->playersPos = Anchors(g, {{-12, 0, 0}, {12, 0, 0}, {0, 0, 18}}, {0, 0, 8}, 6.0f, true);
  return g;
}

Problems CheckPassPratcise(PratciseData* d) {
  auto* g = dynamic_cast<PassPratcise*>(d);
  // A wrong type returns at once, since the checks below read fields that only this game has.
  if (!g) return {"template is not a PassPratcise"};
  Problems out;
  CheckTeam(g->team.Get(), out);
  // Two is the least that leaves a receiver for the pass.
  CheckAnchors(g->playersPos, 2, true, 0, out);
  return out;
}

// Two team-mates at x -14 and 14, the gate on the halfway line between its red lines.
PratciseData* BuildPassCareer1(pw::GameObject* go) {
  auto* g = go->AddComponent<PassCareer1>();
  g->team = CourseProps::TeamObject("Team", go, true);
  g->playersPos = Pair(g, {-14, 0, 0}, {14, 0, 0}, 8.0f, true);
  g->gateCp = Zone(g, "Gate", {0, 0, 0}, -2, {1.0f, 2.0f * PassCareer1::GateHalfWidth});
  // Turned by 90 degrees, the 34 m side runs along z: centred on 23 it spans z 6 to 40, and its
  // twin spans -6 to -40. The 12 m between them is left for the gate.
  g->middleLineTop = Zone(g, "MiddleLineTop", {0, 0, 23}, -1, {34.0f, 0.5f}, 90.0f);
  g->middleLineBottom = Zone(g, "MiddleLineBottom", {0, 0, -23}, -1, {34.0f, 0.5f}, 90.0f);
  g->sparks = CourseProps::Sparks(go, {14, 0, 0});
  return g;
}

Problems CheckPassCareer1(PratciseData* d) {
  auto* g = dynamic_cast<PassCareer1*>(d);
  if (!g) return {"template is not a PassCareer1"};
  Problems out;
  CheckTeam(g->team.Get(), out);
  CheckAnchors(g->playersPos, 2, true, 0, out);
  // The parent is looked at only once the gate is known to exist with the right tag. A gate with
  // no parent passes.
  if (!g->gateCp || g->gateCp->IntData() != -2) out.push_back("gateCp: missing or not tag -2");
  else if (g->gateCp->transform().parent() && g->gateCp->transform().parent()->rotation() != pw::Quat::Identity())
    out.push_back("gateCp: its parent is turned, so its local z is not world z");
  if (!g->middleLineTop || g->middleLineTop->IntData() != -1) out.push_back("middleLineTop: missing or not tag -1");
  if (!g->middleLineBottom || g->middleLineBottom->IntData() != -1) out.push_back("middleLineBottom: missing or not tag -1");
  return out;
}

// The footballer at x -20 facing +x; without the stick his pass goes along that line, the bar
// setting its length, so the targets lie on it 12, 18, 24 and 28 m out.
PratciseData* BuildPassCareer2(pw::GameObject* go) {
  auto* g = go->AddComponent<PassCareer2>();
  g->team = CourseProps::TeamObject("Team", go, true);
  g->startPosition = CourseProps::Anchor("StartPosition", go, {-20, 0, 0}, 90.0f);
  // Tags start at 1 because CheckPassCareer2 turns down zero and negative ones. The targets land
  // at x -8, -2, 4 and 8 with tags 1 to 4, each labelled with its tag.
  int tag = 1;
  for (float out : {12.0f, 18.0f, 24.0f, 28.0f}) {
    g->checkpoints.emplace_back(Zone(g, "Target" + std::to_string(tag), {-20.0f + out, 0, 0}, tag, {5, 5}, 0.0f,
                                     std::to_string(tag)));
    ++tag;
  }
  g->sparksParent = CourseProps::Anchor("SparksParent", go, {-8, 0, 0});
  g->sparks = CourseProps::Sparks(g->sparksParent.Get(), {-8, 0, 0});
  return g;
}

Problems CheckPassCareer2(PratciseData* d) {
  auto* g = dynamic_cast<PassCareer2*>(d);
  if (!g) return {"template is not a PassCareer2"};
  Problems out;
  CheckTeam(g->team.Get(), out);
  if (!g->startPosition) out.push_back("startPosition: missing");
  for (size_t i = 0; i < g->checkpoints.size(); ++i)
    if (!g->checkpoints[i] || g->checkpoints[i]->IntData() <= 0)
      out.push_back("checkpoints[" + std::to_string(i) + "]: missing or without a positive tag");
  // Without a database this part is skipped. Rows are matched by the game's name, and each needs a
  // target per objective: 4 targets accept a row of 4 objectives and report one of 5.
  if (const PratciseDatabase* db = Database::Pratcises())
    for (const auto& row : db->GetPratcises())
      if (row && row->Data() == PassCareer2::Name && row->NumObjectives() > static_cast<int>(g->checkpoints.size()))
        out.push_back("checkpoints: practice row " + std::to_string(row->Id()) + " has " +
                      std::to_string(row->NumObjectives()) + " objectives for " + std::to_string(g->checkpoints.size()) +
                      " targets");
  return out;
}

// The frozen camera looks up the pitch from our touch line and cuts it at about z = -9: the
// wall games stand 7 m up it so both spots show.
constexpr float ViewShift = 7.0f;

// Two walls of dummies 4 m either side of the middle, sliding along x between the markers.
void Walls(PassWallGame* g, std::initializer_list<Vector3> at) {
  int i = 0;
  for (Vector3 p : at) g->walls.emplace_back(PassProps::DummyWall("Wall" + std::to_string(i++), g->gameObject(), p, g));
}

PratciseData* BuildPassCareer3(pw::GameObject* go) {
  auto* g = go->AddComponent<PassCareer3>();
  g->team = CourseProps::TeamObject("Team", go, true);
  // With the shift the spots stand at z -5 and 19 and the walls at 3 and 11. Both spots are tagged
  // 0, which keeps them apart from the walls' tag 1.
  g->playersPos = Pair(g, {0, 0, -12 + ViewShift}, {0, 0, 12 + ViewShift}, 6.0f, false);
  // The walls start 34 m apart in x, so they do not cross the middle together at the start.
  Walls(g, {{-22, 0, -4 + ViewShift}, {12, 0, 4 + ViewShift}});
  // The arrow lies at z 1, between the first spot and the nearer wall; yaw 0 points it at the
  // second spot.
  g->arrow = CourseProps::GuideArrow("Arrow", go, {0, 0, -6 + ViewShift}, 0.0f);
  g->sparks = CourseProps::Sparks(go, {0, 0, 12 + ViewShift});
  return g;
}

PratciseData* BuildPassCareer4(pw::GameObject* go) {
  auto* g = go->AddComponent<PassCareer4>();
  g->team = CourseProps::TeamObject("Team", go, true);
  // The spots stand at (-8, -5) and (8, 19) in x and z, so the pass runs diagonally, at a yaw of
  // about 34 degrees from the first.
  g->playersPos = Pair(g, {-8, 0, -12 + ViewShift}, {8, 0, 12 + ViewShift}, 6.0f, false);
  Walls(g, {{-22, 0, -4 + ViewShift}, {12, 0, 4 + ViewShift}});
  // Centred on the first spot, so the posts circle the footballer there. At radius 3 they start at
  // (-8, -2), (-5, -5), (-8, -8) and (-11, -5) in x and z. Moving that spot means moving this
  // centre too.
  g->rotatingColliders = PassProps::PostCross("RotatingColliders", go, {-8, 0, -12 + ViewShift}, 4, 3.0f);
  g->sparks = CourseProps::Sparks(go, {8, 0, 12 + ViewShift});
  return g;
}

// Holds what both wall games need: at least two markers tagged 0 and at least one wall, each wall
// tagged 1. Each game's own check calls it after the type test and then adds its own demands.
void CheckWallGame(PassWallGame* g, Problems& out) {
  CheckTeam(g->team.Get(), out);
  CheckAnchors(g->playersPos, 2, false, 0, out);
  if (g->walls.empty()) out.push_back("walls: none");
  for (size_t i = 0; i < g->walls.size(); ++i)
    if (!g->walls[i] || g->walls[i]->IntData() != 1) out.push_back("walls[" + std::to_string(i) + "]: missing or not tag 1");
}

// The arrow is not checked, because this game may run without one.
Problems CheckPassCareer3(PratciseData* d) {
  auto* g = dynamic_cast<PassCareer3*>(d);
  if (!g) return {"template is not a PassCareer3"};
  Problems out;
  CheckWallGame(g, out);
  return out;
}

Problems CheckPassCareer4(PratciseData* d) {
  auto* g = dynamic_cast<PassCareer4*>(d);
  if (!g) return {"template is not a PassCareer4"};
  Problems out;
  CheckWallGame(g, out);
  // Unlike the arrow of PassCareer3, the posts are required.
  if (!g->rotatingColliders) out.push_back("rotatingColliders: missing");
  return out;
}

}  // namespace

void RegisterBagoCareer();
void RegisterSaveTheBall();

// Each entry ties a game's name to the function that builds its template and the one that checks
// it, so a new passing game needs a line here. PassCareer2's name must also match the Data of its
// practice rows, or its objective check finds none.
void RegisterPassingMiniGames() {
  MiniGameCatalog::Add({PassPratcise::Name, BuildPassPratcise, {}, {}, CheckPassPratcise});
  MiniGameCatalog::Add({PassCareer1::Name, BuildPassCareer1, {}, {}, CheckPassCareer1});
  MiniGameCatalog::Add({PassCareer2::Name, BuildPassCareer2, {}, {}, CheckPassCareer2});
  MiniGameCatalog::Add({PassCareer3::Name, BuildPassCareer3, {}, {}, CheckPassCareer3});
  MiniGameCatalog::Add({PassCareer4::Name, BuildPassCareer4, {}, {}, CheckPassCareer4});
  RegisterBagoCareer();
  RegisterSaveTheBall();
}
