// The templates of the free kicks, the goal kick and the penalties. The kicker and camera
// markers are children of the ball marker, so they follow it to every new spot.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/match/FollowShadow.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/PracticeField.h"
#include "game/minigames/career/SetPieceGames.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseCheckpoint.h"

namespace {
using Problems = std::vector<std::string>;
// Distance of the camera marker behind the ball marker, along the ball marker's own forward axis.
constexpr float CameraBehind = 14.0f;

// Adds a line only for a failed test, so an empty list means the template passed.
void Need(Problems& out, bool ok, const std::string& what) {
  if (!ok) out.push_back(what + ": missing");
}

// The ball marker with its kicker and camera markers, and the two team objects.
void Markers(SetPieceKick& k, pw::GameObject* go, pw::Vector3 ball, float yaw) {
  // The last argument is true for exactly one of the two teams. PenaltyTeams swaps it when the
  // user keeps goal.
  k.attackingTeam = CourseProps::TeamObject("AttackingTeam", go, true);
  k.defendingTeam = CourseProps::TeamObject("DefendingTeam", go, false);
  pw::GameObject* b = CourseProps::Anchor("BallPosition", go, ball, yaw);
  k.ballPosition = b;
  pw::GameObject* p = CourseProps::Anchor("PlayerPosition", b, ball, yaw);
  // Replaces the position given to Anchor with an offset from the ball marker.
  // RestartPlayerPositions writes the same two local values, so the marker has to stay a child of
  // the ball marker for them to mean the same place.
  p->transform().SetLocalPosition(SetPieceKick::KickerOffset);
  p->transform().SetLocalEulerAngles({0.0f, SetPieceKick::KickerYaw, 0.0f});
  k.playerPosition = p;
  pw::GameObject* c = CourseProps::Anchor("CameraPosition", b, ball, yaw);
  // With the ball marker at yaw 90, forward is +x, so a ball at x 22 has its camera marker at x 8.
  // At yaw -90 the marker falls on the other side: a ball at 44.5 gives 58.5.
  c->transform().SetLocalPosition({0.0f, 0.0f, -CameraBehind});
  // No turn of its own, so the camera takes the ball marker's yaw.
  c->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  k.cameraPosition = c;
}

// Four solid dummies side by side, facing the kicker along the pitch.
pw::GameObject* Wall(pw::GameObject* go, pw::Vector3 at) {
  pw::GameObject* w = CourseProps::Anchor("Wall", go, at, 90.0f);
  // The wall is turned by 90 degrees, so these local x values spread the dummies across the pitch,
  // along z. They stand 0.9 apart and 2.7 from the first to the last.
  for (float x : {-1.35f, -0.45f, 0.45f, 1.35f}) CourseProps::SolidDummy(w, {x, 0.0f, 0.0f});
  return w;
}

Problems CheckMarkers(const SetPieceKick& k) {
  Problems p;
  Need(p, k.attackingTeam && k.defendingTeam, "attackingTeam, defendingTeam");
  Need(p, k.ballPosition != nullptr, "ballPosition");
  Need(p, k.playerPosition && k.playerPosition->transform().parent() == &k.ballPosition->transform(),
       "playerPosition (a child of ballPosition)");
  Need(p, k.cameraPosition != nullptr, "cameraPosition");
  return p;
}

PratciseData* BuildFreeKickPratcise(pw::GameObject* go) {
  auto* g = go->AddComponent<FreeKickPratcise>();
  // Yaw 90 faces +x. The wall below stands at x 40, which is 18 in front of the ball.
  Markers(g->kick, go, {22.0f, 0.0f, 0.0f}, 90.0f);
  g->panaciPosition = Wall(go, {40.0f, 0.0f, 0.0f});
  g->withObstacles = true;
  return g;
}

Problems CheckFreeKick(PratciseData* d) {
  auto* g = dynamic_cast<FreeKickPratcise*>(d);
  // The cast gives null for another game type. The check then ends with that one problem, since
  // the fields tested below belong to FreeKickPratcise.
  if (!g) return {"template is not a FreeKickPratcise"};
  Problems p = CheckMarkers(g->kick);
  Need(p, g->panaciPosition != nullptr, "panaciPosition (the wall)");
  return p;
}

PratciseData* BuildKicksCareer1(pw::GameObject* go) {
  auto* g = go->AddComponent<KicksCareer1>();
  // The same wall spot as in the free kick but a ball further forward, so the wall is only 10
  // away.
  Markers(g->kick, go, {30.0f, 0.0f, 0.0f}, 90.0f);
  g->panaciPosition = Wall(go, {40.0f, 0.0f, 0.0f});
  g->withObstacles = true;
  // The zone's centre lies 0.8 beyond HalfLength, while the sparks below stand 1.0 short of it.
  g->pc = CourseProps::Zone("GoalZone", go, {PracticeField::HalfLength + 0.8f, 0.0f, 0.0f}, 0, {}, {1.4f, 7.32f});
  g->pc->SetParent(g);
  g->sparks = CourseProps::Sparks(go, {PracticeField::HalfLength - 1.0f, 0.0f, 0.0f});
  return g;
}

// Covers the markers, the wall and the goal zone. The sparks are not tested, so a template without
// them still passes.
Problems CheckKicksCareer1(PratciseData* d) {
  auto* g = dynamic_cast<KicksCareer1*>(d);
  if (!g) return {"template is not a KicksCareer1"};
  Problems p = CheckMarkers(g->kick);
  Need(p, g->panaciPosition != nullptr, "panaciPosition (the wall)");
  Need(p, g->pc != nullptr, "pc");
  return p;
}

PratciseData* BuildKicksCareer3(pw::GameObject* go) {
  auto* g = go->AddComponent<KicksCareer3>();
  // Yaw -90 turns the kick towards -x, away from the near end. The three targets are then 34.5,
  // 44.5 and 54.5 from the ball.
  Markers(g->kick, go, {44.5f, 0.0f, 0.0f}, -90.0f);
  int tag = 1;
  // The order matters, because a zone's place in the list is the objective it serves. Tags and
  // labels start at 1 and list places at 0, so the zone at x 0 has tag 2 and is checkpoints[1].
  for (float x : {10.0f, 0.0f, -10.0f}) {
    PratciseCheckpoint* z = CourseProps::Zone("Target" + std::to_string(tag), go, {x, 0.0f, 0.0f}, tag,
                                              std::to_string(tag), {8.0f, 8.0f});
    z->SetParent(g);
    g->checkpoints.emplace_back(z);
    ++tag;
  }
  g->sparksParent = CourseProps::Anchor("SparksParent", go, {10.0f, 0.0f, 0.0f});
  g->sparks = CourseProps::Sparks(g->sparksParent.Get(), {10.0f, 0.0f, 0.0f});
  // Stored as a function, so the shadow is made when the game calls it with a parent and not while
  // the template is built.
  g->brankarShadowPrefab = [](pw::GameObject* parent) { return CreateKeeperShadow(parent); };
  return g;
}

Problems CheckKicksCareer3(PratciseData* d) {
  auto* g = dynamic_cast<KicksCareer3*>(d);
  if (!g) return {"template is not a KicksCareer3"};
  Problems p = CheckMarkers(g->kick);
  // One zone per objective: the n-th objective's zone is checkpoints[n].
  if (g->checkpoints.size() < 3)
    p.push_back("checkpoints: 3 zones wanted (one per objective), " + std::to_string(g->checkpoints.size()));
  // Each empty entry adds its own line. The size test above accepts more than three zones.
  for (const auto& z : g->checkpoints) Need(p, z != nullptr, "a zone of checkpoints");
  return p;
}

// Sets teams and the shadow factory only. No ball, kicker or camera markers are made here, which
// is why CheckPenalty doesn't ask for them.
void PenaltyTeams(PenaltyKick& k, pw::GameObject* go, bool userKicks) {
  k.kick.attackingTeam = CourseProps::TeamObject("AttackingTeam", go, userKicks);
  k.kick.defendingTeam = CourseProps::TeamObject("DefendingTeam", go, !userKicks);
  k.brankarShadowPrefab = [](pw::GameObject* parent) { return CreateKeeperShadow(parent); };
}

// The game type and the user's side are template arguments, so each pairing is a plain function of
// one object that the catalog can hold like the other builders.
template <class T, bool userKicks>
PratciseData* BuildPenalty(pw::GameObject* go) {
  auto* g = go->AddComponent<T>();
  PenaltyTeams(g->penalty, go, userKicks);
  // Decided at compile time: for another T the branch is dropped, so that type needs no sparks
  // member.
  if constexpr (std::is_same_v<T, KicksCareer2>)
    g->sparks = CourseProps::Sparks(go, {PracticeField::HalfLength - 1.0f, 0.0f, 0.0f});
  return g;
}

// Takes no side, since both sides of a penalty game need the same two teams.
template <class T>
Problems CheckPenalty(PratciseData* d) {
  auto* g = dynamic_cast<T*>(d);
  if (!g) return {"template is not a penalty game"};
  Problems p;
  Need(p, g->penalty.kick.attackingTeam && g->penalty.kick.defendingTeam, "attackingTeam, defendingTeam");
  return p;
}

}  // namespace

// Registers five game types under seven names. The two penalty games appear twice, once for
// kicking and once for keeping, and differ only in the builder's side argument.
void RegisterSetPieceMiniGames() {
  MiniGameCatalog::Add({FreeKickPratcise::Name, BuildFreeKickPratcise, {}, {}, CheckFreeKick});
  MiniGameCatalog::Add({KicksCareer1::Name, BuildKicksCareer1, {}, {}, CheckKicksCareer1});
  MiniGameCatalog::Add({KicksCareer3::Name, BuildKicksCareer3, {}, {}, CheckKicksCareer3});
  MiniGameCatalog::Add({PenaltyPratcise::Name, BuildPenalty<PenaltyPratcise, true>, {}, {}, CheckPenalty<PenaltyPratcise>});
  // With false the user's flag goes to the defending team instead of the attacking one.
  MiniGameCatalog::Add(
      {PenaltyPratcise::KeepingName, BuildPenalty<PenaltyPratcise, false>, {}, {}, CheckPenalty<PenaltyPratcise>});
  MiniGameCatalog::Add({KicksCareer2::Name, BuildPenalty<KicksCareer2, true>, {}, {}, CheckPenalty<KicksCareer2>});
  MiniGameCatalog::Add(
      {KicksCareer2::KeepingName, BuildPenalty<KicksCareer2, false>, {}, {}, CheckPenalty<KicksCareer2>});
}
