/*
 * Generates a settings class from a single table of fields. PW_AI_SETTINGS_FIELDS applies a row
 * macro X to each entry, and every use supplies its own X: in the class one makes the getters and
 * another the public fields with their defaults, while Read and ToJson supply two more for JSON. A
 * row added to the table therefore reaches storage, getter, loading and saving together. A new
 * object starts at the table's defaults, and Read replaces only what the JSON supplies.
 */
#pragma once
// The weight settings of one formation role, a content asset under "AI/". Of these only
// UseMovementBoundaryRegions and UseGoalRegions steer a brain's turn today; the rest are part of
// the asset's format and load and keep their values all the same.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// type, field, property, default of a freshly created asset, in the asset's field order.
#define PW_AI_SETTINGS_FIELDS(X) \
  X(bool, useMovementBoundaryRegions, UseMovementBoundaryRegions, false) \
  X(int, movementBoundaryRegionWeight, MovementBoundaryRegionWeight, 5) \
  X(int, ballBoundaryRegionWeightOffset, BallBoundaryRegionWeightOffset, 5) \
  X(bool, useMyActualRegions, UseMyActualRegions, true) \
  X(int, actualRegionWeight, ActualRegionWeight, 10) \
  X(int, actualRegionNoBallOffset, ActualRegionNoBallOffset, 5) \
  X(bool, useMyActualNeighbouringRegions, UseMyActualNeighbouringRegions, true) \
  X(int, frontNeighbouringRegionWeight, FrontNeighbouringRegionWeight, 10) \
  X(int, sideNeighbouringRegionWeight, SideNeighbouringRegionWeight, 5) \
  X(int, backNeighbouringRegionWeight, BackNeighbouringRegionWeight, 0) \
  X(bool, useMyActualRotationRegions, UseMyActualRotationRegions, true) \
  X(int, rotationRegionWeight, RotationRegionWeight, 5) \
  X(bool, useMyTargetRotationRegions, UseMyTargetRotationRegions, true) \
  X(int, targetRotationRegionWeight, TargetRotationRegionWeight, 15) \
  X(int, targetRotDiffOver5Offset, TargetRotDiffOver5Offset, 5) \
  X(int, targetRotDiffOver10Offset, TargetRotDiffOver10Offset, 10) \
  X(int, targetRotDiffOver15Offset, TargetRotDiffOver15Offset, 15) \
  X(int, targetRotWBallOffset, TargetRotWBallOffset, 10) \
  X(bool, useTeamFormationPriorityDecay, UseTeamFormationPriorityDecay, true) \
  X(int, teamFormationPriorityDecay, TeamFormationPriorityDecay, 1) \
  X(bool, useMyTeamActualRegion, UseMyTeamActualRegion, true) \
  X(int, teamActionRegionWeight, TeamActionRegionWeight, 5) \
  X(int, teamInFovRegionWeight, TeamInFovRegionWeight, 5) \
  X(bool, useMyTeamNeighbouringRegions, UseMyTeamNeighbouringRegions, true) \
  X(int, teamFrontNeighbouringRegionWeight, TeamFrontNeighbouringRegionWeight, 15) \
  X(int, teamSideNeighbouringRegionWeight, TeamSideNeighbouringRegionWeight, 10) \
  X(int, teamBackNeighbouringRegionWeight, TeamBackNeighbouringRegionWeight, 5) \
  X(int, teamNeighbouringRegionWeightDecay, TeamNeighbouringRegionWeightDecay, 5) \
  X(bool, useMyTeamRotationRegions, UseMyTeamRotationRegions, true) \
  X(int, teamRotationRegionWeight, TeamRotationRegionWeight, 5) \
  X(bool, useMyPlayerToTeamRotationRegions, UseMyPlayerToTeamRotationRegions, true) \
  X(int, playerToTeamRotationRegionWeight, PlayerToTeamRotationRegionWeight, 5) \
  X(bool, useEnemyActualRegion, UseEnemyActualRegion, true) \
  X(int, enemyActualRegionWeightAttacking, EnemyActualRegionWeightAttacking, -10) \
  X(int, enemyActualRegionWeightDefending, EnemyActualRegionWeightDefending, 10) \
  X(int, enemyActualRegionWeightDefendingWBall, EnemyActualRegionWeightDefendingWBall, 30) \
  X(bool, useEnemyNeighbouringRegions, UseEnemyNeighbouringRegions, true) \
  X(int, enemyFrontNeighbouringRegionWeight, EnemyFrontNeighbouringRegionWeight, 15) \
  X(int, enemySideNeighbouringRegionWeight, EnemySideNeighbouringRegionWeight, 10) \
  X(int, enemyBackNeighbouringRegionWeight, EnemyBackNeighbouringRegionWeight, 5) \
  X(bool, useEnemyRotationRegions, UseEnemyRotationRegions, true) \
  X(int, enemyRotationRegionWeightAttacking, EnemyRotationRegionWeightAttacking, -5) \
  X(int, enemyRotationRegionWeightDefending, EnemyRotationRegionWeightDefending, 10) \
  X(int, enemyRotationRegionWeightDefendingWBall, EnemyRotationRegionWeightDefendingWBall, 10) \
  X(bool, useEnemyToBallDirectionRegions, UseEnemyToBallDirectionRegions, true) \
  X(int, useEnemyToBallDirectionWeight, UseEnemyToBallDirectionWeight, 5) \
  X(bool, useEnemyOnBallTrajectory, UseEnemyOnBallTrajectory, true) \
  X(int, enemyOnTrajectoryWeight, EnemyOnTrajectoryWeight, -5) \
  X(bool, useBallNoOwnerActualRegion, UseBallNoOwnerActualRegion, true) \
  X(int, ballNoOwnerWeight, BallNoOwnerWeight, 20) \
  X(int, ballNoOwnerMovingWeight, BallNoOwnerMovingWeight, 20) \
  X(int, ballNoOwnerTrajectoryWeight, BallNoOwnerTrajectoryWeight, 20) \
  X(int, passedBallWeightOffset, PassedBallWeightOffset, 5) \
  X(int, passeeBallWeightOffset, PasseeBallWeightOffset, 5) \
  X(bool, useGoalRegions, UseGoalRegions, true) \
  X(int, goalWeightWBall1, GoalWeightWBall1, 50) \
  X(int, goalWeightWBall2, GoalWeightWBall2, 25) \
  X(int, myNeighbourRange, MyNeighbourRange, 2) \
  X(int, startNeighbourRange, StartNeighbourRange, 4) \
  X(int, myTeamNeighbourRange, MyTeamNeighbourRange, 2) \
  X(int, enemyNeighbourRange, EnemyNeighbourRange, 1) \
  X(int, fovRange, FovRange, 2) \
  X(int, teamFovRange, TeamFovRange, 2) \
  X(int, playerToTeamFovRange, PlayerToTeamFovRange, 2) \
  X(int, enemyFovRange, EnemyFovRange, 1) \
  X(int, isNeighbourRange, IsNeighbourRange, 2)

// Holds plain values, so copies are independent of each other. The fields are public and a mutable
// object can be tuned directly; a holder of a const pointer, such as AIController, can only read.
// Row types are limited to bool and int, because ReadField is overloaded for just these two and
// another type would not compile.
class AISettings {
 public:
  // Typed by hand, not counted from the table: there are 66 rows, so adding or removing one means
  // changing this number too.
  static constexpr int FieldCount = 66;

// The row X(int, goalWeightWBall1, GoalWeightWBall1, 50) becomes int GoalWeightWBall1() const,
// returning goalWeightWBall1. The two names in a row must differ, here by the capital letter,
// since a class cannot have a data member and a function of the same name.
#define PW_AI_SETTINGS_PROPERTY(type, field, Property, def) \
  type Property() const { return field; }
  // The getters may come before the fields they return, because member function bodies are
  // compiled as if the whole class had been seen.
  PW_AI_SETTINGS_FIELDS(PW_AI_SETTINGS_PROPERTY)
#undef PW_AI_SETTINGS_PROPERTY

  // Fills the fields present in `o`; a field of the wrong type keeps its value and is reported
  // in `errors` by name. Unknown keys are ignored.
  void Read(const nlohmann::json& o, std::vector<std::string>& errors);
  // Writes every field, including those still at their default, so reading the result back
  // restores the same values whatever the defaults are by then. Keys come out in alphabetical
  // order, not table order, since nlohmann::json sorts object keys.
  nlohmann::json ToJson() const;
  // "AI/<name>"; null (with a message on stderr) when missing or not a JSON object.
  static std::shared_ptr<AISettings> Load(std::string_view name);

// The row's last entry becomes a default member initialiser: enemyNeighbourRange starts at 1
// without any constructor. It is also the value left when an asset omits the key, so changing a
// default in the table changes how such assets load.
#define PW_AI_SETTINGS_FIELD(type, field, Property, def) type field = def;
  PW_AI_SETTINGS_FIELDS(PW_AI_SETTINGS_FIELD)
#undef PW_AI_SETTINGS_FIELD
};
