#pragma once
// Two of the user's footballers against two computer footballers, on either side of a zone.
// TwoOnTwo holds what the defending drills and the attacking drill share: the two squads, the
// run targets beside the zone, the scattered starts, the computer carrier's pass rule and who
// the user controls after a restart. DefendingTwoOnTwo is the defending drill itself, on either
// base (the first drill on PratciseData, the later ones on PratciseWithEmotions), its few
// differences told by a Variant.
//
// Defending: the user's two defenders (teamA, the Left goal) against two attackers (teamB) who
// carry the ball to the danger zone. Either defender winning the ball succeeds; an attacker
// holding the ball inside the zone fails (and shoots at the goal), and so does any ball flag.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/match/MatchEnums.h"

namespace pw {
class GameObject;
}
class Ball;
class BallOwner;
class CameraFollowTarget;
class PlayerInputManager;
class PlayerSelector;
class PratciseCheckpoint;
class PratciseDefinition;
class PratciseGame;
class SoccerPlayer;
class Team;

namespace TwoOnTwo {
using Players = CareerDrillSteps::Players;

constexpr float Scatter = 8.0f;       // each start within this of its anchor along x and z
constexpr float SideOffset = 15.0f;   // the run targets either side of the zone along z
constexpr float PressReach = 10.0f;   // a defender closer than this presses the carrier
constexpr float LevelBehind = -3.0f;  // carrier's x minus a defender's x counted as level
constexpr float LevelAhead = 5.0f;
constexpr float PartnerFar = 20.0f;   // a partner farther than this is worth a pass
constexpr float LeadAhead = 10.0f;    // the defending drill's pass lands this far ahead of the partner

// The carrier passes when a defender is near (below PressReach), a defender is level with him
// (his x minus the defender's within LevelBehind..LevelAhead, ends included), his partner is far
// (above PartnerFar) and he is not locked. Each test may be met by either defender.
bool PassWanted(const pw::Vector3& carrier, const pw::Vector3& defender0, const pw::Vector3& defender1,
                const pw::Vector3& partner, bool locked);

// [0] 15 along +z from the zone's centre, [1] 15 along -z.
std::array<pw::Vector3, 2> EndPositions(const pw::Vector3& zone);

// One footballer per anchor under `team` (shirts 1, 2, ...), then the team's players and set-up.
Players MakeSide(PratciseGame* game, Team* team, size_t count, bool userSide, int id, TeamSide side, FieldSide field);

// The anchor's position scattered by dx, then dz, each drawn in -Scatter..Scatter, and its yaw.
// The two draws are returned; a missing footballer or anchor draws nothing.
pw::Vector2 PlaceScattered(SoccerPlayer* p, const pw::GameObject* anchor);

// StopMovement(false) for every footballer of the side.
void StopSide(const Players& side);

// Footballer 0 of the side is the user's (input, marker, arrow, tackler ring), footballer 1 not.
void DefaultPlayer(PratciseGame* game, const Players& side);

SoccerPlayer* At(const Players& side, size_t i);
// Footballer 0 or 1 of the side is `o`.
bool IsOneOf(const Players& side, const BallOwner* o);
bool IsBodyOf(const SoccerPlayer* p, const pw::GameObject* body);
// The footballer runs to the point, no sprint, his chase dropped.
void RunTo(SoccerPlayer* p, const pw::Vector3& to);

// "minigame_layout" of a restart: the attempt and every footballer's scatter draws.
void TraceScatter(const char* game, PratciseGame* controller, const std::vector<pw::Vector2>& draws);
}  // namespace TwoOnTwo

template <class Base>
class DefendingTwoOnTwo : public Base {
 public:
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using Base::Fail;
  using Base::Success;
  void Success() override;
  void Fail() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;

  SoccerPlayer* Defender(size_t i) const { return TwoOnTwo::At(Defenders(), i); }
  SoccerPlayer* Attacker(size_t i) const { return TwoOnTwo::At(_enemyPlayers, i); }
  const TwoOnTwo::Players& Attackers() const { return _enemyPlayers; }
  bool Blocked() const { return blockAll.IsSet(); }
  bool InsideA() const { return insideCheckpointA; }
  bool InsideB() const { return insideCheckpointB; }
  bool PassedOnce() const { return passedOnce; }
  const std::array<pw::Vector3, 2>& EndPoints() const { return endPositions; }

  // Scene settings: the defenders' and attackers' start anchors (two each), the point the
  // attackers shoot at, the two team objects (teamA marked the user's for switching), where the
  // bubble points and the danger zone.
  std::vector<pw::Ref<pw::GameObject>> positions, enemyPositions;
  pw::Ref<pw::GameObject> goal;
  pw::Ref<Team> teamA, teamB;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};
  pw::Ref<PratciseCheckpoint> pratciseCheckpoint;

 protected:
  struct Variant {
    const char* name = "";
    DrillControls controls;
    bool emotions = false;           // the hint bubble set up and hidden, the win sparks
    bool passOnce = false;           // the attackers pass once an attempt
    bool stopBeforePlacing = false;  // StopAll and the animations stopped before each is placed
  };
  virtual Variant Look() const = 0;
  virtual TwoOnTwo::Players& Defenders() = 0;
  virtual const TwoOnTwo::Players& Defenders() const = 0;
  virtual void InitSparks() {}

 private:
  void EnemyController(SoccerPlayer* attacker, SoccerPlayer* partner, bool inside, int k);
  void ComputerDefender(SoccerPlayer* defender, SoccerPlayer* attacker);
  void StopPlayers(bool yourTeam, bool enemyTeam);
  void RestartPlayerPosition();

  pw::Ref<PlayerSelector> playerSelector, enemyPlayerSelector;
  TwoOnTwo::Players _enemyPlayers;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PratciseGame> _pratcise;
  const PratciseDefinition* _def = nullptr;
  pw::Ref<PlayerInputManager> inputManager;
  std::array<pw::Vector3, 2> endPositions{};
  pw::Ref<::Ball> b;
  DrillGuard blockAll{DrillGuard::Kind::BlockAll};
  bool insideCheckpointA = false;
  bool insideCheckpointB = false;
  bool passedOnce = false;
};
