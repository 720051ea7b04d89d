/*
 * Pairs each zone but the finish with the opponent of the same index and keeps the two together.
 * Restart draws new lanes and places both, MoveEnemyPlayers gives idle opponents their next walk,
 * and UpdateCheckpoints then moves each zone to its opponent. The zones wander during play, so
 * defaultPositions, saved in Init, stays the reference for every layout.
 */
#include "game/minigames/career/MovementCareer3.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/Core.h"
#include "game/minigames/career/CourseDraws.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"

namespace Steps = CareerDrillSteps;

void MovementCareer3::Init(const PratciseDefinition* def) {
  defaultPositions = Steps::DefaultPositions(checkpoints);
  SetUp(def, Core::CameraModeDefaultNoTiltWithOffset, true);
  // Must follow SetUp, which sets the _pratcise that MakeOpponents uses. The empty case is caught
  // so that the count can't become -1.
  _enemyPlayer = MakeOpponents(checkpoints.empty() ? 0 : static_cast<int>(checkpoints.size()) - 1);
}

void MovementCareer3::Restart(bool first) {
  PutUserBack();
  std::optional<int> previous;
  for (size_t i = 0; i < checkpoints.size(); ++i) {
    PratciseCheckpoint* z = checkpoints[i].Get();
    if (!z) continue;
    if (i + 1 == checkpoints.size()) {
      z->WhiteColors();
      continue;
    }
    z->RedColors();
    // The first lane is free; each next one at least three lanes from the one before.
    const int b = CourseDraws::DrawLane(previous, LaneMin, LaneMax, LaneGap);
    previous = b;
    if (i >= defaultPositions.size()) continue;
    pw::Vector3 pos = defaultPositions[i];
    // Lanes -5 to 5 shift a zone by at most 5 * 2.5 = 12.5 either way.
    pos.z += LaneStep * static_cast<float>(b);
    z->transform().SetPosition(pos);
    MiniGameTrace::Layout(Name, z->gameObject()->name(), pos);
    if (SoccerPlayer* o = Opponent(i)) o->SetPosition(pos, true);
  }
  for (auto& o : _enemyPlayer)
    if (o) o->StopAll(true);
  // Play starts last here, once zones and opponents are placed and stopped.
  if (first) WaitForFirstTap();
  else Play();
}

void MovementCareer3::Play() { PlayDrill(); }

void MovementCareer3::Update() {
  if (blockAll.IsSet()) return;
  MoveEnemyPlayers();
  UpdateCheckpoints();
}

float MovementCareer3::PatrolTarget(float z) {
  if (z > -Band && z < Band) return pw::Random::IntInclusive(0, 1) == 1 ? End : -End;
  return std::clamp(-z, -End, End);
}

void MovementCareer3::MoveEnemyPlayers() {
  for (size_t i = 0; i < _enemyPlayer.size(); ++i) {
    SoccerPlayer* o = _enemyPlayer[i].Get();
    AbstractController* c = o ? o->Controller() : nullptr;
    // A walking opponent keeps his target; a new one is picked after he stops.
    if (!c || c->IsMoving()) continue;
    const pw::Vector3 p = o->transform().position();
    // Aims at the lane's saved x, so an opponent knocked off his line comes back to it on the next
    // walk.
    const float x = i < defaultPositions.size() ? defaultPositions[i].x : p.x;
    o->MoveAndChangeState({x, p.y, PatrolTarget(p.z)}, false);
    c->SetMovementSpeed(0.25f, 0.75f, true);
  }
}

void MovementCareer3::UpdateCheckpoints() {
  // Stops before the finish, which has no opponent and stays where it is.
  for (size_t i = 0; i + 1 < checkpoints.size(); ++i) {
    PratciseCheckpoint* z = checkpoints[i].Get();
    SoccerPlayer* o = Opponent(i);
    if (!z || !o) continue;
    const pw::Vector3 p = o->transform().position();
    z->transform().SetPosition({p.x, 0.0f, p.z});
  }
}

void MovementCareer3::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  FinishOrFail(Name, checkpoint, body);
}

void MovementCareer3::StopPlayers() {
  for (auto& o : _enemyPlayer)
    if (o) o->StopAll(true);
}

void MovementCareer3::Success() { Report(true, [this] { StopPlayers(); }); }
void MovementCareer3::Fail() { Report(false, [this] { StopPlayers(); }); }
