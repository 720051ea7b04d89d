/*
 * Answers who keeps goal, who has the ball and which footballer stands nearest a point, all from
 * the team's list of footballers. Possession goes through Owns, which compares teams by side,
 * applied to the owners the Ball instance reports. Both nearest-player queries share one scan,
 * Closest, and differ in the filter they pass.
 */
#include "game/match/TeamBase.h"

#include "game/match/Ball.h"
#include "game/players/SoccerPlayer.h"

SoccerPlayer* TeamBase::Brankar() const { return players.empty() ? nullptr : players.front().Get(); }

BallOwner* TeamBase::GetPlayer(int slot) const {
  if (slot < 0 || slot >= PlayerCount()) return nullptr;
  return players[static_cast<size_t>(slot)].Get();
}

bool TeamBase::Owns(const BallOwner* p) const { return p && Same(p->ParentTeam(), this); }

bool TeamBase::HasBall() const {
  Ball* b = Ball::Instance();
  if (!b) return false;
  // A current owner settles the question even if he is an opponent; the previous owner counts only
  // while the ball is free.
  if (b->HasOwner()) return Owns(b->Owner());
  return Owns(b->PreviousOwner());
}

namespace {
template <class Accept>
SoccerPlayer* Closest(const std::vector<pw::Ref<SoccerPlayer>>& players, const pw::Vector3& point,
                      const BallOwner* skipPlayer, bool includeGoalkeeper, const Accept& accept) {
  SoccerPlayer* best = nullptr;
  float bestSq = 0.0f;
  for (const auto& ref : players) {
    SoccerPlayer* p = ref.Get();
    if (!p || p == skipPlayer) continue;
    if (!includeGoalkeeper && p->Type() == FieldObjectType::Goalkeeper) continue;
    if (!accept(*p)) continue;
    float sq = pw::Vec3::SqrMagnitude(p->Position() - point);
    // The first candidate is taken whatever his distance, since bestSq starts at 0 and would beat
    // everyone.
    if (!best || sq < bestSq) {
      best = p;
      bestSq = sq;
    }
  }
  return best;
}
}  // namespace

SoccerPlayer* TeamBase::GetClosestPlayer(const pw::Vector3& point, const BallOwner* skipPlayer,
                                         bool includeGoalkeeper) const {
  return Closest(players, point, skipPlayer, includeGoalkeeper, [](const SoccerPlayer&) { return true; });
}

SoccerPlayer* TeamBase::GetClosestPlayerWhere(const pw::Vector3& point, const BallOwner* skipPlayer,
                                              bool includeGoalkeeper,
                                              const std::function<bool(const SoccerPlayer&)>& accept) const {
  return Closest(players, point, skipPlayer, includeGoalkeeper, accept);
}
