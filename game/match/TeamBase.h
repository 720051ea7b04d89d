#pragma once
// What the ball, the goals and the stadium need of a team; the match's Team derives from it.
#include <cstdint>

#include "engine/core/Component.h"
#include "game/match/MatchEnums.h"

class BallOwner;

class TeamBase : public pw::Component {
 public:
  virtual TeamSide Side() const { return teamSide; }
  virtual ::FieldSide FieldSide() const { return fieldSide; }
  // The user controls this team.
  virtual bool IsPlayerControlled() const { return false; }
  // Footballer slots in team order; empty slots give nullptr.
  virtual int PlayerSlotCount() const { return 0; }
  virtual BallOwner* GetPlayer(int /*slot*/) const { return nullptr; }
  virtual int32_t HashCode() const { return static_cast<int32_t>(teamSide); }

  // Team equality: the same object, or both present with the same side.
  static bool Same(const TeamBase* a, const TeamBase* b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return a->Side() == b->Side();
  }

  TeamSide teamSide = TeamSide::Home;
  ::FieldSide fieldSide = ::FieldSide::Left;
};
