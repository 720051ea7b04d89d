#pragma once
// One side of a match as footballers, the ball, the goals and the controls see it: its footballers
// (goalkeeper first), the goal it defends, its sides and the user-control flag. The match's Team
// derives from it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/match/MatchEnums.h"

class BallOwner;
class Branka;
class SoccerPlayer;

class TeamBase : public pw::Component {
 public:
  virtual TeamSide Side() const { return teamSide; }
  virtual ::FieldSide FieldSide() const { return fieldSide; }
  // The user controls this team.
  virtual bool IsPlayerControlled() const { return isPlayerControlled; }
  const std::vector<pw::Ref<SoccerPlayer>>& Players() const { return players; }
  int PlayerCount() const { return static_cast<int>(players.size()); }
  // The first footballer, the goalkeeper; nullptr for an empty team.
  SoccerPlayer* Brankar() const;
  // The goal the team defends.
  ::Branka* Branka() const { return branka.Get(); }
  // The ball's owner is one of ours, or the ball is free and one of ours touched it last.
  bool HasBall() const;
  // The footballer nearest the point (squared distance, first found wins ties), skipping empty
  // slots, skipPlayer and, unless included, goalkeepers.
  SoccerPlayer* GetClosestPlayer(const pw::Vector3& point, const BallOwner* skipPlayer, bool includeGoalkeeper) const;
  // The same among the footballers `accept` takes.
  SoccerPlayer* GetClosestPlayerWhere(const pw::Vector3& point, const BallOwner* skipPlayer, bool includeGoalkeeper,
                                      const std::function<bool(const SoccerPlayer&)>& accept) const;
  // Footballer slots in team order; empty slots give nullptr.
  virtual int PlayerSlotCount() const { return PlayerCount(); }
  virtual BallOwner* GetPlayer(int slot) const;
  virtual int32_t HashCode() const { return static_cast<int32_t>(teamSide); }
  // Whether a footballer plays for this team (the same team, or the same side).
  bool Owns(const BallOwner* p) const;

  // Team equality: the same object, or both present with the same side.
  static bool Same(const TeamBase* a, const TeamBase* b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return a->Side() == b->Side();
  }

  bool isPlayerControlled = false;
  std::vector<pw::Ref<SoccerPlayer>> players;
  TeamSide teamSide = TeamSide::Home;
  ::FieldSide fieldSide = ::FieldSide::Left;
  pw::Ref<::Branka> branka;
};
