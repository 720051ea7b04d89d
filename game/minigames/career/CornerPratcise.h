#pragma once
// The corner drill: four attackers (the taker is attacker 0) against four defenders and no
// keepers. The user aims the corner with the arrow and the bar, then plays on with Pass and
// Shoot; a goal wins. Attempts go round the corners Right bottom, Right top, Left bottom, Left
// top whatever the results; only a restart of the level starts again at Right bottom.
// With `useAi` the first defender chases, tackles and clears towards the pitch centre and the
// attacker nearest the landing point runs to the ball; a ball at rest 40 m or more from the
// goal's keeper spot fails. Without it nobody moves but the user: each touch has 4 s, and a
// ball 50 m or more from the keeper spot fails.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/match/MatchEnums.h"
#include "game/minigames/career/SetPieceKick.h"
#include "game/practice/PratciseData.h"

class BallOwner;
class Stadium;
struct StadiumCorner;

class CornerPratcise : public PratciseData {
 public:
  static constexpr const char* Name = "CornerPratcise";
  static constexpr float FailTimeout = 4.0f;
  static constexpr float LiveDistanceSq = 1600.0f;   // with AI: a ball at rest closer is live
  static constexpr float AwayDistanceSq = 2500.0f;   // without AI: this far fails at once
  static constexpr float AimLimit = 22.5f;
  static constexpr float ClearancePower = 0.8f;
  static constexpr float TackleReach = 3.0f;

  CornerPratcise();

  // The template's layout (laid out for the Right bottom corner) mirrored for the current one.
  pw::Vector3 AdjustCornerPosition(const pw::Vector3& p) const;
  // The arrow's yaw at a corner.
  static float CornerYaw(FieldSide side, StadiumCornerSide sub);
  // "RB", "RT", "LB", "LT".
  static std::string CornerCode(FieldSide side, StadiumCornerSide sub);
  // What is wrong with the scene settings (empty: fine); Init plays nothing when it is not.
  std::vector<std::string> TemplateProblems() const;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void Next() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  bool PlaysCorner() const override { return true; }
  FieldSide CornerSide() const override { return cornerSide; }
  StadiumCornerSide CornerSubSide() const override { return cornerSubSide; }

  // Scene settings.
  pw::Ref<Team> defendingTeam, attackingTeam;
  std::vector<pw::Ref<pw::GameObject>> defendingPositions;
  std::vector<pw::Ref<pw::GameObject>> attackingPositions;  // entry 0 is not read
  bool useAi = true;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};
  int numDefendingPlayers = 4;
  int numAttackingPlayers = 4;

  // Read by tests.
  const CareerDrillSteps::Players& Defenders() const { return _defendingPlayers; }
  const CareerDrillSteps::Players& Attackers() const { return _attackingPlayers; }
  SoccerPlayer* FocusingDefender() const { return _focusingDefender.Get(); }
  SoccerPlayer* FocusingAttacker() const { return _focusingAttacker.Get(); }
  pw::Vector3 DistancePoint() const { return _distancePoint; }
  bool HasTimer() const { return _hasTimer; }
  float FailTimer() const { return _failTimer; }
  bool Blocked() const { return kick.Blocked(); }
  bool CanSwitch() const { return _canSwitch; }
  bool Broken() const { return _broken; }

 private:
  void NextSide();
  void RestartSides();
  void UpdateCornerInfo();
  void UpdateShootingArrow();
  void UpdateCamera();
  void RestartPlayerPositions();
  void RestartTimer();
  void Report(bool success);
  void Block();
  void UpdateWithAi();
  void UpdateWithoutAi();
  void OnBallOwnerChanged(BallOwner* owner);
  Ball* TheBall() const { return kick.TheBall(); }

  // The kick cycle's shared steps: the ball laid on its spot, bubble and input on play, the
  // report with its guard. The attackers' team stops on Block.
  SetPieceKick kick;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<Stadium> _s;
  CareerDrillSteps::Players _defendingPlayers, _attackingPlayers;
  FieldSide cornerSide = FieldSide::Right;
  StadiumCornerSide cornerSubSide = StadiumCornerSide::Bottom;
  const StadiumCorner* _currentCorner = nullptr;
  pw::Vector3 _distancePoint{0.0f};
  bool _hasDefenders = false;
  bool _hasTimer = false;
  float _failTimer = 0.0f;
  pw::Ref<SoccerPlayer> _focusingDefender, _focusingAttacker;
  bool _canSwitch = false;
  bool _broken = false;
  pw::Subscription _ownerSub;
};
