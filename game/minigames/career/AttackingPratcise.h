#pragma once
// The career's attacking drill: the user's two attackers (teamA) against two computer
// defenders (teamB). The user starts with the ball on attacker 0 and may switch with Pass when
// he has not got it. Only a goal whose last touch came from an attacker standing inside the
// scoring zone when the goal is reported succeeds; a goal from anywhere else counts for
// nothing and play goes on. A defender winning the ball fails, and so does a ball behind a
// goal line or over a touch line. After a goal that did not count, a ball lying free and still
// for StillBallLimit fails too: no footballer may reach it (in the net, say) and the attempt
// would never end.
#include <array>
#include <vector>

#include "game/minigames/career/DefendingTwoOnTwo.h"
#include "game/practice/PratciseData.h"

class AttackingPratcise : public PratciseData {
 public:
  static constexpr const char* Name = "AttackingPratcise";
  static constexpr float StillBallLimit = 5.0f;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;

  SoccerPlayer* Attacker(size_t i) const { return TwoOnTwo::At(_players, i); }
  SoccerPlayer* Defender(size_t i) const { return TwoOnTwo::At(_enemyPlayers, i); }
  bool Blocked() const { return blockAll.IsSet(); }
  bool InsideA() const { return insideCheckpointA; }
  bool InsideB() const { return insideCheckpointB; }
  // A goal that did not count has been scored in this attempt; how long the ball has lain still since.
  bool AfterVoidGoal() const { return afterVoidGoal; }
  float StillTime() const { return stillTime; }
  const std::array<pw::Vector3, 2>& EndPoints() const { return endPositions; }

  // Scene settings: the attackers' and defenders' start anchors (two each), the team objects
  // (teamA marked the user's so control follows the ball), where the bubble points, the zone.
  std::vector<pw::Ref<pw::GameObject>> positions, enemyPositions;
  pw::Ref<Team> teamA, teamB;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};
  pw::Ref<PratciseCheckpoint> pratciseCheckpoint;

 private:
  void PlayerController(SoccerPlayer* attacker, SoccerPlayer* partner, int k);
  void ComputerDefender(SoccerPlayer* defender, SoccerPlayer* partner);
  void StopPlayers(bool yourTeam, bool enemyTeam);
  void RestartPlayerPosition();

  pw::Ref<PlayerSelector> playerSelector;
  TwoOnTwo::Players _players, _enemyPlayers;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PratciseGame> _pratcise;
  const PratciseDefinition* _def = nullptr;
  pw::Ref<PlayerInputManager> inputManager;
  std::array<pw::Vector3, 2> endPositions{};
  pw::Ref<::Ball> b;
  DrillGuard blockAll{DrillGuard::Kind::BlockAll};
  bool insideCheckpointA = false;
  bool insideCheckpointB = false;
  bool afterVoidGoal = false;
  float stillTime = 0.0f;
};
