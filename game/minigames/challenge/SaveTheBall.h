#pragma once
// A chain of the user's footballers on marked spots who can only turn and pass: the ball must
// travel from the first to the last. Sliding dummy walls cross the passes and wrap from one end
// to the other, a cross of posts turns, and a wall advances along the course. The last footballer
// holding the ball wins; a ball at rest with nobody, in a zone tagged 1, or out of play fails.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/career/PassCareerGame.h"

class TackleLine;

class SaveTheBall : public PassCareerGame {
 public:
  static constexpr const char* Name = "SaveTheBall";
  static constexpr float WrapX = 40.0f, WallStart = -290.0f, TurnSpeed = 40.0f, AdvanceSpeed = 5.0f;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void UpdateOnOwnerChanged(pw::GameObject* soccerPlayer) override;
  void Update() override;
  void UpdateWalls(float dt);

  bool RotationDown() const;

  // Scene settings.
  std::vector<pw::Ref<pw::GameObject>> positions;  // the chain, in the order the ball travels
  pw::Ref<PratciseCheckpoint> wall;                // the advancing wall (tag 1)
  std::vector<pw::Ref<PratciseCheckpoint>> train;  // the sliding walls (tag 1)
  pw::Ref<pw::GameObject> rotatingColliders;
  pw::Ref<PratciseCheckpoint> finishCheckpoint;
  pw::Ref<pw::GameObject> cameraFocus;
  pw::Ref<TackleLine> aimLine;  // may be absent
  float aimLineLength = 40.0f;
  // How fast a footballer who may only turn follows the stick (the controllers' slowest is 1).
  float lockedTurnSpeed = 4.0f;

 private:
  void RestartPlayerPosition();
  void ResetObjects();
  void DrawAimLine();
};
