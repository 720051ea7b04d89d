// The templates of the shooting and set-piece games, registered with the mini-game catalog.
// The Right goal's mouth is at x = 50, 7.32 m wide and 2.44 m high; zones "in the goal" stand
// just behind the line, inside the net.
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/PracticeField.h"
#include "game/minigames/career/SetPieceGames.h"
#include "game/minigames/career/ShootingGames.h"
#include "game/match/Effects.h"
#include "game/players/PitchMarkers.h"
#include "game/players/TackleLine.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseCheckpoint.h"

namespace {
using Problems = std::vector<std::string>;
constexpr float NetX = PracticeField::HalfLength + 0.8f;

PratciseCheckpoint* GameZone(const std::string& name, pw::GameObject* go, PratciseData* game, pw::Vector3 pos, int tag,
                             pw::Vector2 size) {
  PratciseCheckpoint* z = CourseProps::Zone(name, go, pos, tag, {}, size);
  z->SetParent(game);
  return z;
}

void Need(Problems& out, bool ok, const std::string& what) {
  if (!ok) out.push_back(what + ": missing");
}


// ShootingPratcise: the loose ball, the shooting zone, the two halves and the net behind them.
PratciseData* BuildShootingPratcise(pw::GameObject* go) {
  auto* g = go->AddComponent<ShootingPratcise>();
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  // The default camera follows the loose ball and leans well towards the goal it looks at, so
  // the footballer starts between the ball and the shooting zone, facing the ball: all three
  // are in the picture from the first frame.
  g->playerPos = CourseProps::Anchor("PlayerPos", go, {16.0f, 0.0f, 12.0f}, -135.0f);
  g->ballPos = CourseProps::Anchor("BallPos", go, {12.0f, 0.0f, 8.0f});
  g->shootCheckpoint = GameZone("ShootZone", go, g, {30.0f, 0.0f, 0.0f}, 1, {12.0f, 14.0f});
  g->leftSide = GameZone("LeftSide", go, g, {NetX, 0.0f, 1.83f}, 2, {1.4f, 3.66f});
  g->rightSide = GameZone("RightSide", go, g, {NetX, 0.0f, -1.83f}, 2, {1.4f, 3.66f});
  g->failCheckpoint = GameZone("Behind", go, g, {NetX + 1.6f, 0.0f, 0.0f}, 3, {1.6f, 9.0f});
  return g;
}

Problems CheckShootingPratcise(PratciseData* d) {
  auto* g = dynamic_cast<ShootingPratcise*>(d);
  if (!g) return {"template is not a ShootingPratcise"};
  Problems p;
  Need(p, g->playerPos && g->ballPos, "playerPos, ballPos");
  Need(p, g->teamA && g->teamB, "teamA, teamB");
  Need(p, g->shootCheckpoint && g->shootCheckpoint->IntData() == 1, "shootCheckpoint (tag 1)");
  Need(p, g->leftSide && g->rightSide && g->leftSide->IntData() == 2 && g->rightSide->IntData() == 2,
       "leftSide, rightSide (tag 2)");
  return p;
}

// ShootingCareer1 to 4: the spot, the sparks and the mouth marker.
void ShooterCommon(ShootingCareerBase* g, pw::GameObject* go) {
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  g->playerPos = CourseProps::Anchor("PlayerPos", go, {35.0f, 0.0f, 0.0f}, 90.0f);
  g->sparks = CourseProps::Sparks(go, {PracticeField::HalfLength - 1.0f, 0.0f, 0.0f});
}

PratciseData* BuildShootingCareer1(pw::GameObject* go) {
  auto* g = go->AddComponent<ShootingCareer1>();
  ShooterCommon(g, go);
  g->aimLine = PitchMarkers::CreateTackleLine("AimLine");
  g->aimLine->transform().SetParent(&go->transform(), true);
  g->pc = GameZone("Mouth", go, g, {NetX, 0.0f, 0.0f}, 0, {1.4f, 7.32f});
  g->arrow = CourseProps::GuideArrow("Arrow", go, {41.0f, 0.0f, 0.0f}, 90.0f, 6.0f);
  return g;
}

PratciseData* BuildShootingCareer2(pw::GameObject* go) {
  auto* g = go->AddComponent<ShootingCareer2>();
  ShooterCommon(g, go);
  g->aimLine = PitchMarkers::CreateTackleLine("AimLine");
  g->aimLine->transform().SetParent(&go->transform(), true);
  int i = 0;
  for (float z : {-2.44f, 0.0f, 2.44f})
    g->checkpoints.emplace_back(GameZone("Checkpoint" + std::to_string(i++), go, g, {NetX, 0.0f, z}, 2, {1.4f, 2.4f}));
  i = 0;
  for (float z : {-2.745f, -0.915f, 0.915f, 2.745f})
    g->checkpoints2.emplace_back(
        GameZone("Checkpoint2_" + std::to_string(i++), go, g, {NetX, 0.0f, z}, 2, {1.4f, 1.8f}));
  return g;
}

PratciseData* BuildShootingCareer3(pw::GameObject* go) {
  auto* g = go->AddComponent<ShootingCareer3>();
  ShooterCommon(g, go);
  g->aimLine = PitchMarkers::CreateTackleLine("AimLine");
  g->aimLine->transform().SetParent(&go->transform(), true);
  // The drift box (local y 3..4, z -7.3..7.7) under a half-scale parent: 1.5..2 m up, across the mouth.
  pw::GameObject* mouth = CourseProps::Anchor("GoalArea", go, {PracticeField::HalfLength + 0.2f, 0.0f, 0.0f});
  mouth->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  PratciseCheckpoint* t = PracticePrefabs::Zone("Target", mouth, {0.0f, 3.5f, 0.0f}, {2.4f, 2.4f},
                                                CheckpointType::None, 1);
  // Stood up to face the shooter: its trigger reaches out of the mouth towards him.
  t->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  t->SetParent(g);
  // A target board over the zone's square, so the shooter reads it from his spot: white and red
  // rings on the zone's plane, the zone's bright frame around them.
  int ring = 0;
  for (auto [inner, outer, c] : {std::tuple{0.0f, 0.35f, pw::Color(0.9f, 0.1f, 0.1f)},
                                 std::tuple{0.35f, 0.7f, pw::Color(1.0f, 1.0f, 1.0f)},
                                 std::tuple{0.7f, 1.05f, pw::Color(0.9f, 0.1f, 0.1f)}}) {
    pw::GameObject* r = pw::GameObject::Create("Ring" + std::to_string(ring), &t->transform());
    r->transform().SetLocalPosition({0.0f, 0.04f + 0.005f * static_cast<float>(ring++), 0.0f});
    r->AddComponent<pw::MeshRenderer>(pw::Mesh::Ring(inner, outer, 40), pw::Material::Create(pw::ShaderKind::Unlit, c));
  }
  t->SetAlpha(1.0f, 0.6f, 1.0f);
  g->targetCheckpoint = t;
  return g;
}

PratciseData* BuildShootingCareer4(pw::GameObject* go) {
  auto* g = go->AddComponent<ShootingCareer4>();
  ShooterCommon(g, go);
  g->failCheckpoint = GameZone("Area", go, g, {28.0f, 0.0f, 0.0f}, 1, {16.0f, 12.0f});
  g->pc = GameZone("Mouth", go, g, {NetX, 0.0f, 0.0f}, 0, {1.4f, 7.32f});
  g->panaciTr = CourseProps::Anchor("Dummies", go, {PracticeField::X(80.0f), 0.0f, 0.0f});
  for (float z : {0.0f, -0.9f, 0.9f, -1.8f, 1.8f}) g->panaci.emplace_back(CourseProps::SolidDummy(g->panaciTr.Get(), {0.0f, 0.0f, z}));
  return g;
}

Problems CheckShooter(ShootingCareerBase* g) {
  Problems p;
  Need(p, g->playerPos != nullptr, "playerPos");
  Need(p, g->teamA && g->teamB, "teamA, teamB");
  return p;
}

Problems CheckShootingCareer1(PratciseData* d) {
  auto* g = dynamic_cast<ShootingCareer1*>(d);
  if (!g) return {"template is not a ShootingCareer1"};
  Problems p = CheckShooter(g);
  Need(p, g->pc != nullptr, "pc");
  return p;
}

Problems CheckShootingCareer2(PratciseData* d) {
  auto* g = dynamic_cast<ShootingCareer2*>(d);
  if (!g) return {"template is not a ShootingCareer2"};
  Problems p = CheckShooter(g);
  if (g->checkpoints.empty()) p.push_back("checkpoints: one zone wanted at least");
  // Objective n lights checkpoints2[n]: enough zones for every objective a row may ask.
  if (g->checkpoints2.size() < 4)
    p.push_back("checkpoints2: 4 zones wanted (one per objective), " + std::to_string(g->checkpoints2.size()));
  for (auto* set : {&g->checkpoints, &g->checkpoints2})
    for (const auto& z : *set) Need(p, z != nullptr, "a zone of checkpoints");
  return p;
}

Problems CheckShootingCareer3(PratciseData* d) {
  auto* g = dynamic_cast<ShootingCareer3*>(d);
  if (!g) return {"template is not a ShootingCareer3"};
  Problems p = CheckShooter(g);
  Need(p, g->targetCheckpoint && g->targetCheckpoint->IntData() == 1, "targetCheckpoint (tag 1)");
  return p;
}

Problems CheckShootingCareer4(PratciseData* d) {
  auto* g = dynamic_cast<ShootingCareer4*>(d);
  if (!g) return {"template is not a ShootingCareer4"};
  Problems p = CheckShooter(g);
  Need(p, g->failCheckpoint && g->failCheckpoint->IntData() == 1, "failCheckpoint (tag 1)");
  Need(p, g->panaciTr != nullptr, "panaciTr");
  if (g->panaci.size() < 4) p.push_back("panaci: 4 dummies wanted at least, " + std::to_string(g->panaci.size()));
  return p;
}

}  // namespace

void RegisterSetPieceMiniGames();
void RegisterFreeKickWallGames();
void RegisterBowling();
void RegisterTargetShotGames();
void RegisterBoxShoot();

void RegisterShootingMiniGames() {
  MiniGameCatalog::Add({ShootingPratcise::Name, BuildShootingPratcise, {}, {}, CheckShootingPratcise});
  MiniGameCatalog::Add({ShootingCareer1::Name, BuildShootingCareer1, {}, {}, CheckShootingCareer1});
  MiniGameCatalog::Add({ShootingCareer2::Name, BuildShootingCareer2, {}, {}, CheckShootingCareer2});
  MiniGameCatalog::Add({ShootingCareer3::Name, BuildShootingCareer3, {}, {}, CheckShootingCareer3});
  MiniGameCatalog::Add({ShootingCareer4::Name, BuildShootingCareer4, {}, {}, CheckShootingCareer4});
  RegisterSetPieceMiniGames();
  RegisterFreeKickWallGames();
  RegisterBowling();
  RegisterTargetShotGames();
  RegisterBoxShoot();
}
