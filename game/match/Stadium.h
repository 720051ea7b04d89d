#pragma once
// The pitch description of the loaded stadium scene: halves, goals, markers and area tests.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/match/MatchEnums.h"

class Branka;
namespace pw {
class BoxCollider;
}
class TeamBase;

// A placed scene object whose world position (and rotation) is read.
using Marker = pw::Ref<pw::GameObject>;

struct StadiumCorner {
  Marker cameraPosition;
  Marker playerPosition;
  Marker ballPosition;
  Marker CameraPosition() const { return cameraPosition; }
  Marker PlayerPosition() const { return playerPosition; }
  Marker BallPosition() const { return ballPosition; }
};

struct StadiumSide {
  pw::Ref<::Branka> branka;
  Marker stadiumEntryPosition;
  Marker fieldEntryPosition;
  Marker celebrationSpot;
  Marker ballPenaltyPoint;
  Marker playerPenaltyPoint;
  float startRotation = 0.0f;
  Marker goalShootPoint;
  float penaltyZ = 0.0f;     // x of the penalty-box line
  float matchfinishZ = 0.0f; // x beyond which the defending team is attacking
  Marker kickinPositionBall;
  Marker kickinPositionGoalie;
  StadiumCorner bottomCorner;
  StadiumCorner topCorner;
  Marker goalFrame;  // posts, bar and net of this half's goal (beside the goal object)

  ::Branka* Branka() const { return branka.Get(); }
  float PenaltyZ() const { return penaltyZ; }
  float MatchFinishZ() const { return matchfinishZ; }
};

class StadiumField : public pw::Component {
 public:
  // Half the pitch's length (x) and width (z); 0 without a pitch size.
  float Width() const { return FieldSize().x * 0.5f; }
  float Height() const { return FieldSize().z * 0.5f; }
  // The pitch collider's size in world units; (0, 0, 0) without one.
  pw::Vector3 FieldSize() const;
  pw::Vector3 CameraClampMin() const { return cameraClampMin; }
  pw::Vector3 CameraClampMax() const { return cameraClampMax; }

  pw::Vector3 cameraClampMin{0.0f};
  pw::Vector3 cameraClampMax{0.0f};
  pw::Ref<pw::BoxCollider> fieldCollider;
};

class TeamPositionsBase : public pw::Component {
 public:
  virtual Marker PositionByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(positions.size())) return {};
    return positions[static_cast<size_t>(index)];
  }
  std::vector<Marker> positions;
};

// Laid out for a corner at the bottom corner of the Right half; teams mirror it.
class CornerKickFormation : public TeamPositionsBase {};

class Stadium : public pw::Component, public pw::SceneInstance<Stadium> {
 public:
  static Stadium* Instance() { return pw::SceneInstance<Stadium>::Instance(); }
  // How far beyond the pitch a point still counts as inside: x beyond the goal lines, y beyond the touch lines.
  static constexpr pw::Vector2 AllowedFieldOutside{5.0f, 2.0f};

  void Awake() override;
  void Start() override;

  const StadiumSide& Side(FieldSide s) const { return s == FieldSide::Right ? rightSide : leftSide; }
  StadiumSide& Side(FieldSide s) { return s == FieldSide::Right ? rightSide : leftSide; }
  ::Branka* Branka(FieldSide s) const { return Side(s).Branka(); }
  Marker FieldEntryPosition(FieldSide s) const { return Side(s).fieldEntryPosition; }
  Marker StadiumEntryPosition(FieldSide s) const { return Side(s).stadiumEntryPosition; }
  Marker KickinPositionBall(FieldSide s) const { return Side(s).kickinPositionBall; }
  Marker KickinPositionGoalie(FieldSide s) const { return Side(s).kickinPositionGoalie; }
  Marker CelebrationSpot(FieldSide s) const { return Side(s).celebrationSpot; }
  Marker BallPenaltyPoint(FieldSide s) const { return Side(s).ballPenaltyPoint; }
  Marker PlayerPenaltyPoint(FieldSide s) const { return Side(s).playerPenaltyPoint; }
  float StartRotation(FieldSide s) const { return Side(s).startRotation; }
  Marker GoalShootPoint(FieldSide s) const { return Side(s).goalShootPoint; }
  const StadiumCorner& Corner(FieldSide s, StadiumCornerSide side) const {
    return side == StadiumCornerSide::Bottom ? Side(s).bottomCorner : Side(s).topCorner;
  }

  StadiumField* Field() const { return field.Get(); }
  Marker FieldEntryBanner() const { return fieldEntryBanner; }
  Marker KickoffPosition() const { return kickoffPosition; }
  CornerKickFormation* DefenseCornerFormation() const { return defenseFormation.Get(); }
  CornerKickFormation* AttackCornerFormation() const { return attackFormation.Get(); }
  int CrowdSceneId() const { return crowdSceneId; }
  TeamPositionsBase* TrophyPositions() const { return trophyPositions.Get(); }

  void SetLightRotation(float rot);
  void ApplyKickOffPositions(TeamBase* t, bool isAttacker) const;

  bool IsInPenaltyArea(const pw::Vector3& pos, FieldSide s) const;
  bool IsInPenaltyArea(const pw::Vector3& pos, FieldSide s, pw::Vector3& fixedPos) const;
  bool IsWithinPenalty(const pw::Vector3& pos, FieldSide s) const;
  pw::Vector3 PenaltySafePosition(const pw::Vector3& pos, FieldSide s) const;
  bool IsInsideField(const pw::Vector3& pos, pw::Vector3& fixedPos) const;
  bool IsInAttackingPosition(const pw::Vector3& pos, FieldSide s) const;
  bool IsInAttackingPosition(const pw::Vector3& pos) const;

  pw::Ref<StadiumField> field;
  StadiumSide leftSide;
  StadiumSide rightSide;
  Marker fieldEntryBanner;
  Marker kickoffPosition;
  std::vector<Marker> kickoffAttackers;  // laid out for a team defending Left
  std::vector<Marker> kickoffDefenders;
  float penaltyXMin = 0.0f;  // smallest z of both boxes
  float penaltyXMax = 0.0f;
  pw::Ref<CornerKickFormation> defenseFormation;
  pw::Ref<CornerKickFormation> attackFormation;
  int crowdSceneId = 0;
  pw::Ref<TeamPositionsBase> trophyPositions;
  Marker ballPlayersLightTr;
};
