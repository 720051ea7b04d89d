// The templates of the challenge games, registered with the mini-game catalog. Courses run
// along +x on our pitch (its x positions already halved for it).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/match/Effects.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/challenge/ObstacleFieldRun.h"
#include "game/minigames/challenge/ObstacleRunCareer.h"
#include "game/minigames/challenge/ObstacleRunCareer2.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/Target.h"

using pw::Vector2;
using pw::Vector3;
using Problems = std::vector<std::string>;
using Zones = std::vector<pw::Ref<PratciseCheckpoint>>;

namespace {

// Makes one zone below the game object of g and hands it g through SetParent, which takes the game
// component and not a transform. Pass a null list for a zone that g keeps no reference to, such as
// the finish of ObstacleFieldRun.
PratciseCheckpoint* Zone(ObstacleRun* g, Zones* list, const std::string& name, Vector3 pos, int tag, Vector2 size,
                         float yaw = 0.0f, const std::string& label = {}) {
  PratciseCheckpoint* z = CourseProps::Zone(name, g->gameObject(), pos, tag, label, size);
  z->transform().SetRotation(pw::Quat::Euler(0.0f, yaw, 0.0f));
  z->SetParent(g);
  if (list) list->emplace_back(z);
  return z;
}

// What every run template has: both teams, the start, the guide arrows and the sparks at the finish.
void RunBasics(ObstacleRun* g, Vector3 start, float finishX) {
  pw::GameObject* go = g->gameObject();
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  g->startPosition = CourseProps::Anchor("StartPosition", go, start, 90.0f);
  // Both arrows sit 7 inside the ends of the run: with start x -40 and finish x 40 they stand at
  // -33 and 33.
  g->arrow = CourseProps::GuideArrow("Arrow", go, start + Vector3(7, 0, 0), 90.0f);
  g->arrow2 = CourseProps::GuideArrow("Arrow2", go, {finishX - 7.0f, 0, 0}, 90.0f);
  g->sparks = CourseProps::Sparks(go, {finishX, 0, 0});
}

// Gates across the course at the given x: the gap (tagged as its game reads it) and its two side
// lines, laid along z.
void Gates(ObstacleRun* g, Zones& gates, Zones& tops, Zones& bottoms, std::initializer_list<float> xs, float gap,
           int gapTag) {
  int i = 0;
  for (float x : xs) {
    // One number serves all three zones of a gate, and each list grows by one per x, so gates[i],
    // tops[i] and bottoms[i] belong to the same gate.
    const std::string n = std::to_string(i++);
    Zone(g, &gates, "Gate" + n, {x, 0, 0}, gapTag, {1.0f, gap});
    // The 8 by 0.5 line is turned by 90 degrees, so its long side runs along z: centred on z 10 it
    // covers 6 to 14, and its twin covers -14 to -6.
    Zone(g, &tops, "GateTop" + n, {x, 0, 10}, -1, {8.0f, 0.5f}, 90.0f);
    Zone(g, &bottoms, "GateBottom" + n, {x, 0, -10}, -1, {8.0f, 0.5f}, 90.0f);
  }
}

// Compares counts alone; positions and empty references are not looked at, and three empty lists
// pass.
void CheckGates(const Zones& gates, const Zones& tops, const Zones& bottoms, Problems& out) {
  if (tops.size() != gates.size()) out.push_back("gateTopLines: " + std::to_string(tops.size()) + " lines for " +
                                                 std::to_string(gates.size()) + " gates");
  if (bottoms.size() != gates.size()) out.push_back("gateBottomLines: " + std::to_string(bottoms.size()) +
                                                    " lines for " + std::to_string(gates.size()) + " gates");
}

void CheckBasics(const ObstacleRun* g, Problems& out) {
  if (!g->startPosition) out.push_back("startPosition: missing");
  if (!g->teamA) out.push_back("teamA: missing");
  if (!g->teamB) out.push_back("teamB: missing");
}

// Start at x -40, four sliding dummies from x -24 to 18, the finish at 40, borders at z +/-24.
PratciseData* BuildObstacleFieldRun(pw::GameObject* go) {
  auto* g = go->AddComponent<ObstacleFieldRun>();
  RunBasics(g, {-40, 0, 0}, 40.0f);
  pw::GameObject* field = CourseProps::Anchor("Panaks", go, {0, 0, 0});
  int i = 0;
  for (float x : {-24.0f, -10.0f, 4.0f, 18.0f}) {
    Target* t = PracticePrefabs::PatrolDummy("Panak" + std::to_string(i++), field, {x, 2.85f, 0});
    // The zone comes with the dummy, not through Zone() above, so it has to be given its game
    // here. A dummy without one is still listed, and the check below reports it by its index.
    if (PratciseCheckpoint* z = ObstacleFieldRun::PanakZone(t)) z->SetParent(g);
    g->panaks.emplace_back(t);
  }
  Zone(g, nullptr, "Finish", {40, 0, 0}, 2, {6, 48});
  // The border is 2 deep and its centre is moved 1 outward, so its inner edge lies at z 24. Its
  // length of 92 covers x -46 to 46, which is 6 beyond the start and the centre of the finish.
  for (float z : {24.0f, -24.0f}) Zone(g, nullptr, "Border", {0, 0, z + (z > 0 ? 1.0f : -1.0f)}, -2, {92, 2});
  return g;
}

Problems CheckObstacleFieldRun(PratciseData* d) {
  auto* g = dynamic_cast<ObstacleFieldRun*>(d);
  if (!g) return {"template is not an ObstacleFieldRun"};
  Problems out;
  CheckBasics(g, out);
  for (size_t i = 0; i < g->panaks.size(); ++i)
    if (!ObstacleFieldRun::PanakZone(g->panaks[i].Get()))
      out.push_back("panaks[" + std::to_string(i) + "]: no zone on the dummy");
  bool finish = false;
  // The builder keeps no reference to the finish, so it is searched for among the zones below the
  // game object.
  std::vector<PratciseCheckpoint*> zones;
  g->gameObject()->GetComponentsInChildren<PratciseCheckpoint>(zones, true);
  for (PratciseCheckpoint* z : zones) finish = finish || z->IntData() == 2;
  if (!finish) out.push_back("finish: no zone tagged 2");
  return out;
}

// Start at (-15, 0, 0) with the chaser 30 behind; four walking defenders and three gates over
// x -5..38, the finish at 45, borders at z +/-24.5.
PratciseData* BuildObstacleRunCareer(pw::GameObject* go) {
  auto* g = go->AddComponent<ObstacleRunCareer>();
  RunBasics(g, {-15, 0, 0}, 45.0f);
  int i = 0;
  for (float x : {-5.0f, 10.0f, 24.0f, 38.0f}) Zone(g, &g->checkpoints, "Defender" + std::to_string(i++), {x, 0, 0}, -1, {4, 4});
  // Has to be added after the defenders: the check reads the finish from the back of checkpoints.
  Zone(g, &g->checkpoints, "Finish", {45, 0, 0}, 1, {6, 49});
  Gates(g, g->gates, g->gateTopLines, g->gateBottomLines, {3.0f, 17.0f, 31.0f}, 2.0f * ObstacleRunCareer::GateHalfGap,
        -2);
  // Centred on x 15 with a length of 66, the borders cover x -18 to 48: from 3 behind the start to
  // the far edge of the finish zone.
  for (float z : {ObstacleRunCareer::Border, -ObstacleRunCareer::Border})
    Zone(g, &g->borders, "Border", {15, 0, z + (z > 0 ? 1.0f : -1.0f)}, -1, {66, 2});
  return g;
}

Problems CheckObstacleRunCareer(PratciseData* d) {
  auto* g = dynamic_cast<ObstacleRunCareer*>(d);
  if (!g) return {"template is not an ObstacleRunCareer"};
  Problems out;
  CheckBasics(g, out);
  CheckGates(g->gates, g->gateTopLines, g->gateBottomLines, out);
  // The order of the tests matters: back() on an empty vector is undefined, and an empty reference
  // must be ruled out before IntData is called.
  if (g->checkpoints.empty() || !g->checkpoints.back() || g->checkpoints.back()->IntData() != 1)
    out.push_back("checkpoints: the finish (tag 1) must come last");
  return out;
}

pw::GameObject* Bar(const std::string& name, pw::GameObject* parent, Vector3 size) {
  // Half the height is given as y, so the bar stands on its parent's level: a height of 1 puts the
  // centre at 0.5.
  pw::GameObject* b = PracticePrefabs::Blockade(name, parent, {0, size.y * 0.5f, 0}, size);
  if (auto* r = b->GetComponent<pw::MeshRenderer>())
    r->SetMaterial(pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.95f, 0.55f, 0.1f)));
  // Kinematic, so the bar follows its transform and contact forces do not push it away.
  b->AddComponent<pw::Rigidbody>()->SetIsKinematic(true);
  return b;
}

// From x -42 to 44 between borders at z +/-15: gates at -30, 0 and 30, a slalom, a narrow
// path, a turning bar, bonus and hazard zones, and the clock dummy sweeping along z 20.
PratciseData* BuildObstacleRunCareer2(pw::GameObject* go) {
  auto* g = go->AddComponent<ObstacleRunCareer2>();
  RunBasics(g, {-42, 0, 0}, 44.0f);
  Zone(g, &g->checkpoints, "Finish", {44, 0, 0}, 2, {4, 30});
  // Here the borders share the checkpoints list with the finish, so entries are told apart by tag,
  // and the check searches the whole list instead of its end.
  for (float z : {ObstacleRunCareer2::Border, -ObstacleRunCareer2::Border})
    Zone(g, &g->checkpoints, "Border", {1, 0, z + (z > 0 ? 1.0f : -1.0f)}, -2, {90, 2});
  Gates(g, g->gates, g->gateTopLines, g->gateBottomLines, {-30.0f, 0.0f, 30.0f}, 2.0f * ObstacleRunCareer2::GateHalfGap,
        0);  // a gap to pass: this game fails a zone tagged -2
  // The slalom: hazards from alternate sides between the first two gates.
  pw::GameObject* slalom = CourseProps::Anchor("Slalom", go, {-15, 0, 0});
  g->slalom = slalom;
  int i = 0;
  // The hazards end up at x -23, -15 and -7. With a depth of 18, one at z 6 blocks -3 to 15 and
  // leaves -15 to -3 free; the one at z -6 leaves 3 to 15. A straight run along z 0 hits all
  // three.
  for (auto [x, z] : {std::pair{-8.0f, 6.0f}, {0.0f, -6.0f}, {8.0f, 6.0f}}) {
    PratciseCheckpoint* h = Zone(g, &g->badCheckpoints, "Slalom" + std::to_string(i++), {0, 0, 0}, -1, {3, 18});
    h->transform().SetParent(&slalom->transform(), false);
    h->transform().SetLocalPosition({x, 0, z});
    h->RedColors();
  }
  // The narrow path: a corridor off the middle between the second and third gate.
  pw::GameObject* path = CourseProps::Anchor("VerticalPath", go, {15, 0, 0});
  g->verticalPath = path;
  // Centre and depth of each side: -6.5 with 17 blocks z -15 to 2, and 11.5 with 7 blocks 8 to 15.
  // What stays open is z 2 to 8, over x 9 to 21.
  for (auto [z, w] : {std::pair{-6.5f, 17.0f}, {11.5f, 7.0f}}) {
    PratciseCheckpoint* h = Zone(g, &g->badCheckpoints, "Path", {0, 0, 0}, -1, {12, w});
    h->transform().SetParent(&path->transform(), false);
    h->transform().SetLocalPosition({0, 0, z});
    h->RedColors();
  }
  // The turning bar before the finish.
  pw::GameObject* rot = CourseProps::Anchor("RotatingColliders", go, {37, 0, 0});
  g->rotatingColliders = rot;
  // The bar is centred on the anchor, so turning the anchor swings it about x 37 with a reach of
  // about 5: from 32 to 42, where the finish zone begins.
  Bar("Bar", rot, {10.0f, 1.0f, 0.6f});
  for (auto [x, z] : {std::pair{-36.0f, 9.0f}, {-6.0f, -10.0f}, {24.0f, 9.0f}})
    Zone(g, &g->goodCheckpoints, "Bonus", {x, 0, z}, 1, {3, 3});
  pw::GameObject* dummy = PracticePrefabs::Dummy();
  dummy->transform().SetParent(&go->transform(), false);
  dummy->transform().SetPosition({ObstacleRunCareer2::SweepFrom, ObstacleRunCareer2::PanakY, ObstacleRunCareer2::PanakZ});
  g->panak = dummy;
  return g;
}

Problems CheckObstacleRunCareer2(PratciseData* d) {
  auto* g = dynamic_cast<ObstacleRunCareer2*>(d);
  if (!g) return {"template is not an ObstacleRunCareer2"};
  Problems out;
  CheckBasics(g, out);
  CheckGates(g->gates, g->gateTopLines, g->gateBottomLines, out);
  bool finish = false;
  for (auto& c : g->checkpoints) finish = finish || (c && c->IntData() == 2);
  if (!finish) out.push_back("checkpoints: no finish (tag 2)");
  return out;
}

}  // namespace

void RegisterZoneRunGames();
void RegisterConesRunCareer();
void RegisterCollectCoinsCareer();
void RegisterDuelAndTrickGames();
void RegisterDeathOfWall();
void RegisterCrossRaceGames();
void RegisterWreckfestGames();
void RegisterProtectTheMid();

void RegisterChallengeMiniGames() {
  RegisterDuelAndTrickGames();
  using T = LevelChallengeType;
  // Each entry pairs a builder with the check for the same class, since the check casts to that
  // class: a mixed-up pair is reported as a template of the wrong type.
  MiniGameCatalog::Add({ObstacleFieldRun::Name, BuildObstacleFieldRun, {T::Time, T::Score}, {}, CheckObstacleFieldRun});
  MiniGameCatalog::Add({ObstacleRunCareer::Name, BuildObstacleRunCareer, {T::Attempts},
                        {{T::Attempts, LevelChallengeTypeFlag::Goals}}, CheckObstacleRunCareer});
  MiniGameCatalog::Add({ObstacleRunCareer2::Name, BuildObstacleRunCareer2, {T::Time, T::Score}, {}, CheckObstacleRunCareer2});
  RegisterZoneRunGames();
  RegisterDeathOfWall();
  RegisterCrossRaceGames();
  RegisterWreckfestGames();
  RegisterProtectTheMid();
  RegisterConesRunCareer();
  RegisterCollectCoinsCareer();
}
