#pragma once
// The career's first dribbling drill: through numbered zones in order, doing each zone's move
// inside it: a trick (tap Special with the ball) in zones 1 and 3, a sprint (hold Special) in
// zone 2. The wrong move in a zone, a trick or sprint outside the zones, leaving a zone before
// its move or entering one out of turn fails; the last zone with every move done wins.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/practice/PratciseData.h"

namespace pw {
class TextMesh;
}
class AbstractController;
class Ball;
class PlayerInputManager;
class Team;

class DribblingPratcise : public PratciseData {
 public:
  static constexpr const char* Name = "DribblingPratcise";
  static constexpr const char* LabelKey = "controls_sprint";
  // A restart waits for a running move to end, but no longer than this; then the footballer is
  // stopped and the drill restarts (a sprint held through input-off would freeze the level).
  static constexpr float RestartWaitCap = 3.0f;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void Update() override;

  SoccerPlayer* Player() const { return _player.empty() ? nullptr : _player[0].Get(); }
  bool Blocked() const { return blockAll.IsSet(); }
  int Counter() const { return counter; }
  bool DoingTrick() const { return doingTrick; }
  bool InCheckpoint() const { return inCheckpoint; }
  PratciseCheckpoint* ActualCheckpoint() const { return actualCheckpoint.Get(); }
  bool RestartPending() const { return restartPending; }

  // Scene settings.
  pw::Ref<pw::GameObject> playerPos;
  pw::Ref<Team> teamA, teamB;
  std::vector<pw::Ref<PratciseCheckpoint>> checkpoints;  // tags 1..n; 1 and 3 tricks, 2 the sprint, n the finish
  pw::Ref<pw::TextMesh> text;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};

 private:
  AbstractController* Current() const;
  bool Busy() const;  // a special move or a sprint runs
  void ResetAttempt(bool first);
  pw::Routine RestartAfter(bool first);

  pw::Ref<PratciseCheckpoint> actualCheckpoint;
  pw::Ref<PlayerSelector> playerSelector;
  CareerDrillSteps::Players _player;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PratciseGame> _pratcise;
  const PratciseDefinition* _def = nullptr;
  pw::Ref<PlayerInputManager> inputManager;
  pw::Ref<::Ball> b;
  DrillGuard blockAll{DrillGuard::Kind::BlockAll};
  bool inCheckpoint = false;
  bool doingTrick = false;
  int counter = 0;
  bool restartPending = false;
};
