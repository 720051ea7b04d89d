// The templates of the sliding-wall free kicks. The ball marker stands 30 m before the Right
// goal with the kicker and camera markers as its children; the wall of five dummies stands 7 m
// ahead of the ball as its child too, so the kick's random offsets (ball up to 10 m, wall up to
// 10 m further) still leave it in front of the goal. The keeper dummy slides on a parent in the
// goal mouth scaled so its slide of +-9.5 spans the posts.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/PracticeField.h"
#include "game/minigames/challenge/FreeKickWallGames.h"
#include "game/minigames/challenge/KickMarkers.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseCheckpoint.h"

namespace {
using Problems = std::vector<std::string>;
constexpr float BallX = PracticeField::HalfLength - 30.0f;
constexpr float WallAhead = 7.0f, CameraBehind = 14.0f;
constexpr float PostZ = 3.66f;

using KickMarkers::Need;

void Common(SlidingWallFreeKick* g, pw::GameObject* go) {
  KickMarkers::Build(g->kick, go, {BallX, 0.0f, 0.0f}, 90.0f, CameraBehind);
  pw::GameObject* b = g->kick.ballPosition.Get();
  // Five dummies side by side across the line of the kick, ahead of the ball.
  pw::GameObject* w = CourseProps::Anchor("Wall", b, {BallX + WallAhead, 0.0f, 0.0f}, 90.0f);
  w->transform().SetLocalPosition({0.0f, 0.0f, WallAhead});
  w->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  for (float x : {-1.8f, -0.9f, 0.0f, 0.9f, 1.8f}) CourseProps::SolidDummy(w, {x, 0.0f, 0.0f});
  g->panaciPosition = w;
  g->panaciLine = CourseProps::Anchor("WallLine", go, {BallX + WallAhead, 0.02f, 0.0f});
  g->pc = CourseProps::Zone("GoalZone", go, {PracticeField::HalfLength + 0.8f, 0.0f, 0.0f}, 0, {}, {1.4f, 7.32f});
  g->pc->SetParent(g);
  g->sparks = CourseProps::Sparks(go, {PracticeField::HalfLength - 1.0f, 0.0f, 0.0f});
}

Problems CheckCommon(const SlidingWallFreeKick* g) {
  Problems p;
  KickMarkers::Check(g->kick, p);
  Need(p, g->panaciPosition != nullptr, "panaciPosition (the wall)");
  Need(p, g->panaciLine != nullptr, "panaciLine");
  return p;
}

PratciseData* BuildMovingGK(pw::GameObject* go) {
  auto* g = go->AddComponent<FreeKickMovingGK>();
  Common(g, go);
  // The slide's +-9.5 spans the posts; the dummy is scaled back so it keeps its shape.
  const float scale = PostZ / FreeKickMovingGK::KeeperTurn;
  pw::GameObject* mouth = CourseProps::Anchor("KeeperLine", go, {PracticeField::HalfLength - 0.7f, 0.0f, 0.0f});
  mouth->transform().SetLocalScale({1.0f, 1.0f, scale});
  pw::GameObject* keeper = CourseProps::SolidDummy(mouth, {0.0f, 0.0f, 0.0f});
  keeper->transform().SetLocalScale({1.0f, 1.0f, 1.0f / scale});
  g->gkPanak = keeper;
  return g;
}

Problems CheckMovingGK(PratciseData* d) {
  auto* g = dynamic_cast<FreeKickMovingGK*>(d);
  if (!g) return {"template is not a FreeKickMovingGK"};
  Problems p = CheckCommon(g);
  Need(p, g->gkPanak && g->gkPanak->transform().parent(), "gkPanak (the keeper dummy on its goal-mouth parent)");
  return p;
}

PratciseData* BuildRealGK(pw::GameObject* go) {
  auto* g = go->AddComponent<FreeKickRealGK>();
  Common(g, go);
  return g;
}

Problems CheckRealGK(PratciseData* d) {
  auto* g = dynamic_cast<FreeKickRealGK*>(d);
  if (!g) return {"template is not a FreeKickRealGK"};
  return CheckCommon(g);
}
}  // namespace

void RegisterFreeKickWallGames() {
  // They keep no time and no score: only Attempts rows rank them.
  const std::vector<LevelChallengeType> attemptsOnly{LevelChallengeType::Attempts};
  MiniGameCatalog::Add({FreeKickMovingGK::Name, BuildMovingGK, attemptsOnly, {}, CheckMovingGK});
  MiniGameCatalog::Add({FreeKickRealGK::Name, BuildRealGK, attemptsOnly, {}, CheckRealGK});
}
