#pragma once
// The career's trick games: the user's footballer carries the ball through zones in order and
// must do the zone's move in the zone tagged 1.
// - TrickCareer1: a trick (tap Special with the ball), then reach the last zone.
// - TrickCareer2: a sprint (hold Special), then reach the last zone, never leaving the ball.
// - TrickCareer3: a sprint, then carry the ball into the shooting zone and score from it.
// - TrickCareer4: a trick in front of a real keeper takes him out of play; then score.
// A zone out of turn, anything in a hazard (tag -1) and any ball flag the game does not count as
// its goal fail. The first two show a hint 0.2 s after the footballer first reaches the move
// zone, freezing the game until a tap. A restart waits while a trick or sprint still runs.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/practice/PratciseWithEmotions.h"

class AbstractController;
class Ball;
class CameraFollowTarget;
class PlayerInputManager;
class PlayerSelector;
class Team;

class TrickCareerGame : public PratciseWithEmotions {
 public:
  // A restart deferred by a move still running gives up waiting after this long and stops the
  // footballer (a sprint held through input-off would otherwise hold the level for ever).
  static constexpr float RestartWaitCap = 2.0f;
  static constexpr float HintDelay = 0.2f;
  static constexpr float ZoneZMin = 3.0f, ZoneZMax = 6.0f;

  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;

  SoccerPlayer* Player() const { return _player.empty() ? nullptr : _player[0].Get(); }
  bool Blocked() const { return blockAll.IsSet(); }
  int Counter() const { return counter; }
  bool DoingTrick() const { return doingTrick; }
  bool InCheckpoint() const { return inCheckpoint; }
  PratciseCheckpoint* ActualCheckpoint() const { return actualCheckpoint.Get(); }
  bool RestartPending() const { return restartPending; }
  const std::vector<std::string>& DescLong() const { return descLongArray; }
  // Text pieces joined again with `sep` between consecutive pieces.
  static std::string Join(const std::vector<std::string>& pieces, const std::string& sep);
  static std::vector<std::string> Cut(const std::string& text);

  // Scene settings.
  pw::Ref<pw::GameObject> playerPos;
  pw::Ref<Team> teamA, teamB;
  std::vector<pw::Ref<PratciseCheckpoint>> checkpoints;  // tag 1 the move zone, the last tagged with the count
  pw::Ref<PratciseCheckpoint> goalCheckpoint;            // the goal to score in (games 3 and 4)
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};
  std::vector<pw::Ref<pw::GameObject>> sparks;

 protected:
  // When the selection marker is hidden during the set-up.
  enum class HideMarker { AfterCamera, AfterControls, AfterControlled };
  struct Look {
    const char* name;
    bool cutDescription;     // the long text cut at '|', piece 0 the hint
    const char* join;        // how the pieces join again in the bubbles
    HideMarker hideMarker;
    bool shoot;              // the shoot button besides Special
    bool setUpTeamB;
    bool resetBeforeWait;    // a deferred restart resets the state, footballer and zones first
    bool moveZones;          // the move zone changes sides with each objective
  };
  virtual Look Kind() const = 0;
  void Init(const PratciseDefinition* def) override;
  // Each restart's own state (games 3 and 4: goal zone, keeper).
  virtual void ResetOwn() {}
  virtual void AfterRestart() {}
  virtual void MakeOpponents() {}

  AbstractController* Current() const;
  bool Busy() const;  // a trick or a sprint runs
  void ResetState();
  void RestartPlayerPosition();
  void WhiteAndMoveZones();
  void WaitOrPlay(bool first);
  void RedFrom(int index);
  void Smile(bool happy);
  // The move zone's step: the zone green without sound, counter + 1, a happy smile.
  void CountMove(PratciseCheckpoint* zone);
  // The last zone reached: success when every move was done, else one more zone counted and a fail.
  void LastZone(PratciseCheckpoint* zone);
  // The hint a moment after the first entry into the move zone, unless the move already counted.
  void MaybeHint(PratciseCheckpoint* zone);
  bool BallLiesStill() const;
  bool BallFree() const;
  // The outcome: input off, the report, the guard; `forcedStop` stops the footballer after 0.15 s
  // forced, else not forced.
  bool Report(bool success, bool forcedStop);
  // The restart itself; `mayWait` lets a running move defer it.
  void RestartNow(bool first, bool mayWait);
  pw::Routine RestartAfter(bool first);
  pw::Routine HintBubbleOnboarding(std::string text);

  pw::Ref<PratciseCheckpoint> actualCheckpoint;
  pw::Ref<PlayerSelector> playerSelector;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PratciseGame> _pratcise;
  const PratciseDefinition* _def = nullptr;
  pw::Ref<PlayerInputManager> inputManager;
  pw::Ref<::Ball> b;
  std::vector<std::string> descLongArray;
  DrillGuard blockAll{DrillGuard::Kind::BlockAll};
  bool inCheckpoint = false;
  bool doingTrick = false;
  int counter = 0;
  bool hintShown = false;  // the hint routine started since the last first restart
  bool restartPending = false;
};

class TrickCareer1 : public TrickCareerGame {
 public:
  static constexpr const char* Name = "TrickCareer1";
  void Success() override;
  void Fail() override;
  void Update() override;

 protected:
  Look Kind() const override { return {Name, true, "\n", HideMarker::AfterControls, false, true, false, true}; }
};

class TrickCareer2 : public TrickCareerGame {
 public:
  static constexpr const char* Name = "TrickCareer2";
  void Success() override;
  void Fail() override;
  void Update() override;

 protected:
  Look Kind() const override { return {Name, true, " \n", HideMarker::AfterControlled, false, true, true, true}; }
};

class TrickCareer3 : public TrickCareerGame {
 public:
  static constexpr const char* Name = "TrickCareer3";
  void Success() override;
  void Fail() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;
  bool ShootCheck() const { return shootCheck; }

 protected:
  Look Kind() const override { return {Name, false, "", HideMarker::AfterCamera, true, false, true, false}; }
  void ResetOwn() override { shootCheck = false; }
  void AfterRestart() override;
  bool shootCheck = false;
};

class TrickCareer4 : public TrickCareer3 {
 public:
  static constexpr const char* Name = "TrickCareer4";
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;
  SoccerPlayer* Keeper() const { return _enemyPlayer.empty() ? nullptr : _enemyPlayer[0].Get(); }
  bool KeeperOut() const { return keeperOut; }

 protected:
  Look Kind() const override { return {Name, false, "", HideMarker::AfterCamera, true, false, true, false}; }
  void MakeOpponents() override;
  void ResetOwn() override;
  void TakeKeeperOut();
  void RestoreKeeper();
  bool keeperOut = false;
};
