// The gate passing template, registered with the mini-game catalog: six spots on a circle of
// 12 m round the gate, each facing it.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/PassProps.h"
#include "game/minigames/challenge/BagoCareer.h"
#include "game/players/PitchMarkers.h"
#include "game/players/TackleLine.h"
#include "game/practice/PratciseCheckpoint.h"

using pw::Vector3;

namespace {
// Metres from the gate's centre to a spot, and the width between the cones. The cones, panels and
// blocker are sized from Opening, so a new value moves them together.
constexpr float Radius = 12.0f, Opening = 4.0f;

// The zone is made at the origin and then placed by its local position, so it keeps its place in
// the gate's frame and turns with it.
PratciseCheckpoint* Part(BagoCareer* g, const std::string& name, pw::GameObject* parent, Vector3 local, int tag,
                         pw::Vector2 size) {
  PratciseCheckpoint* z = CourseProps::Zone(name, parent, {0, 0, 0}, tag, {}, size);
  z->transform().SetLocalPosition(local);
  z->SetParent(g);
  return z;
}

PratciseData* BuildBagoCareer(pw::GameObject* go) {
  auto* g = go->AddComponent<BagoCareer>();
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  // The camera looks up the pitch: its target sits below the gate so the nearest spot shows.
  g->cameraTarget = CourseProps::Anchor("CameraTarget", go, {0, 0, -6});
  // Sine gives x and cosine z because yaw 0 looks along +z. Spot 1 has a = 60 and stands at
  // (10.39, 0, 6) with yaw 240, back towards the gate. Yaws are not wrapped: spot 5 gets 480.
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * 60.0f;
    const Vector3 p(Radius * std::sin(a * pw::Mathf::Deg2Rad), 0.0f, Radius * std::cos(a * pw::Mathf::Deg2Rad));
    g->positions.emplace_back(CourseProps::Anchor("Position" + std::to_string(i), go, p, a + 180.0f));
  }
  // The 34 m square reaches 17 m from the gate, 5 m beyond the circle of spots. CheckBagoCareer
  // insists on tag -2.
  g->zoneCheckpoint = CourseProps::Zone("PlayingZone", go, {0, 0, 0}, -2, {}, {34, 34});
  g->zoneCheckpoint->SetParent(g);
  g->zoneCheckpoint->SetAlpha(0.3f, 0.05f, 1.0f);
  // The gate faces its local +z: the opening between the cones, side panels beyond them and
  // the blocker just behind the opening.
  pw::GameObject* gate = CourseProps::Anchor("Gate", go, {0, 0, 0});
  g->gateTr = gate;
  Part(g, "GateZone", gate, {0, 0, 0}, 1, {Opening, 0.6f});
  const float half = Opening * 0.5f;
  // With half = 2 a cone is centred at 2.3 and spans 2.0 to 2.6, so its inner edge is flush with
  // the opening.
  g->kuzelLeft = Part(g, "KuzelLeft", gate, {-half - 0.3f, 0, 0}, -1, {0.6f, 0.6f});
  g->kuzelRight = Part(g, "KuzelRight", gate, {half + 0.3f, 0, 0}, -1, {0.6f, 0.6f});
  for (PratciseCheckpoint* k : {g->kuzelLeft.Get(), g->kuzelRight.Get()})
    PassProps::Shape("Cone", k->gameObject(), {0, 0.45f, 0}, {0.6f, 0.9f, 0.6f}, pw::Color(1.0f, 0.5f, 0.05f), true);
  // A panel is centred at 5.1 and spans 2.6 to 7.6, starting where the cone ends. The two panels
  // take indices 0 and 1.
  for (float side : {-1.0f, 1.0f})
    g->badCheckpoints.emplace_back(
        Part(g, side < 0 ? "PanelLeft" : "PanelRight", gate, {side * (half + 3.1f), 0, 0}, -1, {5.0f, 0.6f}));
  // Must be added third, since Blocker() reads index 2. Its 5.2 m cover the opening and both
  // cones.
  g->badCheckpoints.emplace_back(Part(g, "Blocker", gate, {0, 0, -1.2f}, -1, {Opening + 1.2f, 0.6f}));
  for (auto& h : g->badCheckpoints) h->RedColors();
  auto* line = PitchMarkers::CreateTackleLine("AimLine");  // yellow: white would vanish on the pitch lines
  line->transform().SetParent(&go->transform(), false);
  g->aimLine = line;
  // Linear: half the turn ratio gives half the shrink.
  g->aimLineCurve = [](float t) { return t; };
  g->sparks = CourseProps::Sparks(go, {0, 0, 0});
  return g;
}

// Gathers all the problems it finds in one list; only a wrong type ends it at once, as nothing
// else could be read.
std::vector<std::string> CheckBagoCareer(PratciseData* d) {
  auto* g = dynamic_cast<BagoCareer*>(d);
  if (!g) return {"template is not a BagoCareer"};
  std::vector<std::string> out;
  if (!g->teamA) out.push_back("teamA: missing");
  else if (!g->teamA->isPlayerControlled) out.push_back("teamA: not marked as the user's");
  if (g->positions.size() < 2) out.push_back("positions: at least two spots wanted");
  if (!g->GateCheckpoint()) out.push_back("gateTr: no gate zone");
  if (!g->kuzelLeft || !g->kuzelRight) out.push_back("kuzelLeft/kuzelRight: missing");
  if (!g->zoneCheckpoint || g->zoneCheckpoint->IntData() != -2) out.push_back("zoneCheckpoint: missing or not tag -2");
  if (g->aimLine && g->aimLine->IsShown()) out.push_back("aimLine: must start hidden (the carrier is found when it shows)");
  return out;
}
}  // namespace

void RegisterBagoCareer() {
  using T = LevelChallengeType;
  MiniGameCatalog::Add({BagoCareer::Name, BuildBagoCareer, {T::Time, T::Score, T::Attempts}, {}, CheckBagoCareer});
}
