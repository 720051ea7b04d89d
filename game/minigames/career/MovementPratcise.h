#pragma once
// The career's first drill and the game's first-run welcome: one footballer with the ball runs
// through five numbered zones in order, with the stick only. On the very first run a welcome
// bubble comes before the instructions. The first four zones move to new lanes every attempt.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/practice/PratciseData.h"

class CameraFollowTarget;
class PlayerSelector;
class PratciseCheckpoint;
class PratciseGame;
class SoccerPlayer;
class Team;

class MovementPratcise : public PratciseData {
 public:
  static constexpr const char* Name = "MovementPratcise";
  static constexpr const char* FirstRunKey = "pratciseFirstRun";
  static constexpr const char* OnboardingTextFormat = "<size=56>{0}</size>\n{1}";
  static constexpr float LaneStep = 7.5f;
  static constexpr int LaneMin = -2, LaneMax = 2;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  bool Prepare() override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;

  int ExpectedCheckpoint() const { return _expectedCheckpointNum; }
  int OnboardingCounter() const { return _onboardingCounter; }
  bool Blocked() const { return blockAll.IsSet(); }
  const std::vector<pw::Vector3>& DefaultPositions() const { return defaultPositions; }
  SoccerPlayer* Player() const;

  // Scene settings.
  pw::Ref<Team> team;
  std::vector<pw::Ref<PratciseCheckpoint>> checkpoints;  // tags 1..5 in running order, the finish last
  pw::Ref<pw::GameObject> startPosition;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};

 private:
  void FillBubble();

  pw::Ref<PlayerSelector> playerSelector;
  CareerDrillSteps::Players _player;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PratciseGame> _pratcise;
  const PratciseDefinition* _def = nullptr;
  std::vector<pw::Vector3> defaultPositions;
  int _expectedCheckpointNum = 1;
  DrillGuard blockAll{DrillGuard::Kind::BlockAll};
  int _onboardingCounter = 0;
};
