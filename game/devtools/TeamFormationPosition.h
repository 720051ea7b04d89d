#pragma once
// One footballer's two points of a harness formation, in the team's own space: where it stands
// when its team defends and when it attacks. Type and side are labels the harness does not read.
#include "engine/core/Math.h"

enum class TeamPositionType { Unknown = 0, Goalkeeper = 1, Defender = 2, Midfielder = 3, Attacker = 4 };
enum class TeamPositionSide { Unknown = 0, Left = 1, Center = 2, Right = 3 };

class TeamFormationPosition {
 public:
  TeamPositionType type = TeamPositionType::Unknown;
  TeamPositionSide side = TeamPositionSide::Unknown;
  pw::Vector3 defendingPosition{0.0f};
  pw::Vector3 attackingPosition{0.0f};

  TeamPositionType Type() const { return type; }
  TeamPositionSide Side() const { return side; }
  const pw::Vector3& DefendingPosition() const { return defendingPosition; }
  const pw::Vector3& AttackingPosition() const { return attackingPosition; }
  void SetDefendingPosition(const pw::Vector3& p) { defendingPosition = p; }
  void SetAttackingPosition(const pw::Vector3& p) { attackingPosition = p; }
};
