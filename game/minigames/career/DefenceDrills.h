#pragma once
// The career's one-against-one defending drills. A computer opponent carries the ball straight
// to a target zone behind the user; the user must stop him.
// - TacklePratcise: win the ball (the user's footballer holds it). The opponent reaching any
//   zone with the ball fails, and so does a ball left free on the pitch for 4 s in all once he
//   has lost it.
// - DefenceCareer1: knocking the ball off him is enough; anything entering a hazard strip fails.
// - DefenceCareer3: DefenceCareer1 with the slide tackle (Special) in place of the press
//   (Shoot), the markers left shown.
// The outcome runs input off, report, stop, guard: the footballers stop after the report.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/practice/PratciseWithEmotions.h"

class Ball;
class PlayerInputManager;
class Team;

// What the three drills set up alike: the two footballers, the ball to the opponent, the
// markers, the camera on him until the first tap and the opponent's start draw.
namespace DefenceDrill {
struct Sides {
  CareerDrillSteps::Players user, opponent;
};
// The user under teamA (shirt 1, id 0, Home, Left) and the opponent under teamB (shirt 2, id 1,
// Away, Right), the ball to the opponent, the user's arrow and ring, both markers anchored,
// the camera (no-tilt, no-focus preset) on the opponent.
Sides SetUp(PratciseGame* game, Team* teamA, Team* teamB, CameraFollowTarget** camera);
// The opponent's start: the anchor's x and yaw, z drawn in [-halfRange, halfRange] as an
// absolute pitch z.
void PlaceOpponent(SoccerPlayer* opponent, const pw::GameObject* anchor, float halfRange);
// Play's camera: the bubble still up means the first tap; from then on the camera follows the
// user.
void FollowUserOnFirstPlay(PratciseGame* game, CameraFollowTarget* camera, SoccerPlayer* user);
// The opponent's one run of the attempt: to the target zone, no sprint.
void Run(SoccerPlayer* opponent, const pw::GameObject* target);
}  // namespace DefenceDrill

class TacklePratcise : public PratciseData {
 public:
  static constexpr const char* Name = "TacklePratcise";
  // The long pitch's opponent start band is z -40..40, beyond our touch lines (±32): halved.
  static constexpr float StartHalfRange = 20.0f;
  static constexpr float LooseBallLimit = 4.0f;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;

  SoccerPlayer* Player() const { return _player.empty() ? nullptr : _player[0].Get(); }
  SoccerPlayer* Opponent() const { return _enemyPlayer.empty() ? nullptr : _enemyPlayer[0].Get(); }
  bool Blocked() const { return blockAll.IsSet(); }
  bool HasTimer() const { return hasTimer; }
  float FailTimer() const { return failTimer; }

  // Scene settings: [0] the user's start, [1] the opponent's start (x and yaw), [2] the target
  // zone's anchor, carrying its checkpoint.
  std::vector<pw::Ref<pw::GameObject>> playersPos;
  pw::Ref<Team> teamA, teamB;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};

 private:
  PratciseCheckpoint* TargetZone() const;
  void RestartPlayerPosition();

  pw::Ref<PlayerSelector> playerSelector, enemyPlayerSelector;
  CareerDrillSteps::Players _player, _enemyPlayer;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PratciseGame> _pratcise;
  const PratciseDefinition* _def = nullptr;
  pw::Ref<PlayerInputManager> inputManager;
  pw::Ref<::Ball> b;
  bool hasTimer = false;
  float failTimer = 0.0f;
  DrillGuard blockAll{DrillGuard::Kind::BlockAll};
};

class DefenceCareer1 : public PratciseWithEmotions {
 public:
  static constexpr const char* Name = "DefenceCareer1";
  static constexpr float StartHalfRange = 20.0f;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;

  SoccerPlayer* Player() const { return _player.empty() ? nullptr : _player[0].Get(); }
  SoccerPlayer* Opponent() const { return _enemyPlayer.empty() ? nullptr : _enemyPlayer[0].Get(); }
  bool Blocked() const { return blockAll.IsSet(); }

  // Scene settings as the tackle drill's, and the win sparks' anchors.
  std::vector<pw::Ref<pw::GameObject>> playersPos;
  pw::Ref<Team> teamA, teamB;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};
  std::vector<pw::Ref<pw::GameObject>> sparks;

 protected:
  // What DefenceCareer3 changes.
  struct Variant {
    const char* name = DefenceCareer1::Name;
    bool slideTackle = false;     // Special in place of Shoot
    bool hideMarkers = true;
    bool stopOpponentToo = true;  // the outcome stops both footballers, else only the user
    int lateOrders = 1;           // the opponent's run order: 1 one frame late; 2 at once and again a frame later
  };
  virtual Variant Look() const { return {}; }

 private:
  PratciseCheckpoint* TargetZone() const;
  void RestartPlayerPosition();
  void StopPlayers();
  pw::Routine Move();

  pw::Ref<PlayerSelector> playerSelector, enemyPlayerSelector;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PratciseGame> _pratcise;
  const PratciseDefinition* _def = nullptr;
  pw::Ref<PlayerInputManager> inputManager;
  pw::Ref<::Ball> b;
  DrillGuard blockAll{DrillGuard::Kind::BlockAll};
};

class DefenceCareer3 : public DefenceCareer1 {
 public:
  static constexpr const char* Name = "DefenceCareer3";

 protected:
  Variant Look() const override { return {Name, true, false, false, 2}; }
};
