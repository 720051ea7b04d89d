// The template of protect the middle, registered with the mini-game catalog: the 6 x 6 middle on
// the centre spot inside the user's 24 x 24 zone, and four posts 20 out facing the middle,
// clockwise as the camera sees the pitch, so the ball hops round and each runner's way in passes
// the ball laid in front of him.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/challenge/ProtectTheMidCareer.h"
#include "game/practice/PratciseCheckpoint.h"

using pw::Vector2;
using pw::Vector3;
using Problems = std::vector<std::string>;

namespace {
constexpr float PostDistance = 20.0f;
constexpr float MiddleSize = 6.0f, UserZoneSize = 24.0f;

PratciseCheckpoint* GameZone(PratciseData* g, const std::string& name, Vector3 pos, int tag, Vector2 size) {
  PratciseCheckpoint* z = CourseProps::Zone(name, g->gameObject(), pos, tag, {}, size);
  z->SetParent(g);
  return z;
}

PratciseData* BuildProtectTheMid(pw::GameObject* go) {
  auto* g = go->AddComponent<ProtectTheMidCareer>();
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  g->zoneCheckpoint = GameZone(g, "UserZone", {0, 0, 0}, -2, {UserZoneSize, UserZoneSize});
  g->midCheckpoint = GameZone(g, "Middle", {0, 0, 0}, -1, {MiddleSize, MiddleSize});
  // Far side, right, near side, left, as the camera on the touch line sees them.
  const Vector2 dirs[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  int i = 0;
  for (const Vector2& d : dirs) {
    const Vector3 at{d.x * PostDistance, 0.0f, d.y * PostDistance};
    const float yaw = std::atan2(-at.x, -at.z) * 180.0f / 3.14159265f;  // facing the middle
    g->enemyPositions.emplace_back(CourseProps::Anchor("Post" + std::to_string(i++), go, at, yaw));
  }
  // The still camera stands back from the middle so the near post stays in view.
  g->cameraTarget = CourseProps::Anchor("CameraTarget", go, {0, 0, -12});
  g->sparks = CourseProps::Sparks(go, {0, 0, 0});
  return g;
}

Problems CheckProtectTheMid(PratciseData* d) {
  auto* g = dynamic_cast<ProtectTheMidCareer*>(d);
  if (!g) return {"template is not a ProtectTheMidCareer"};
  Problems out;
  if (!g->teamA) out.push_back("teamA: missing");
  if (!g->teamB) out.push_back("teamB: missing");
  if (!g->zoneCheckpoint) out.push_back("zoneCheckpoint: the user's zone is missing");
  else if (g->zoneCheckpoint->IntData() != -2) out.push_back("zoneCheckpoint: tag -2 wanted (leaving it fails)");
  if (!g->midCheckpoint) out.push_back("midCheckpoint: the middle zone is missing");
  else if (g->midCheckpoint->IntData() != -1) out.push_back("midCheckpoint: tag -1 wanted (a runner in it fails)");
  if (g->enemyPositions.empty()) out.push_back("enemyPositions: no post");
  for (size_t i = 0; i < g->enemyPositions.size(); ++i) {
    const pw::GameObject* post = g->enemyPositions[i].Get();
    if (!post) {
      out.push_back("enemyPositions[" + std::to_string(i) + "]: missing");
      continue;
    }
    // The runner must pass the ball on his way in: the post faces the middle.
    if (g->midCheckpoint) {
      Vector3 in = g->midCheckpoint->transform().position() - post->transform().position();
      in.y = 0.0f;
      const Vector3 f = post->transform().forward();
      const float len = std::sqrt(in.x * in.x + in.z * in.z);
      if (len > 0.0f && (f.x * in.x + f.z * in.z) / len < 0.7f)
        out.push_back("enemyPositions[" + std::to_string(i) + "]: does not face the middle");
    }
  }
  return out;
}
}  // namespace

void RegisterProtectTheMid() {
  using T = LevelChallengeType;
  MiniGameCatalog::Add({ProtectTheMidCareer::Name, BuildProtectTheMid, {T::Time, T::Attempts},
                        {{T::Attempts, LevelChallengeTypeFlag::Goals}}, CheckProtectTheMid});
}
