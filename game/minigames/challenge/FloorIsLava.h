#pragma once
// Floor is lava: every tile of the floor is lava but one path, drawn from three once per level.
// The user dribbles along it tile by tile in order while the lava follows along the same path:
// 5 s after play the start tile burns, then the next every 1.1 s. Lava touched, or the lava
// reaching the tile last entered, fails; the last path tile entered in order wins. A countdown
// marker stands on the tile that burns next.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/career/MovementCareerGame.h"
#include "game/minigames/career/PracticeField.h"

namespace pw::ui {
class Image;
}

class FloorIsLava : public MovementCareerGame {
 public:
  static constexpr const char* Name = "FloorIsLava";
  static constexpr float FirstCountdown = 5.0f, Countdown = 1.1f;
  static constexpr int Lava = -1;
  // The guide arrow on the first tile of each path after the start tile, pointing away from it
  // (yaw 90 faces +x); the floor's tiles are 6 m on our pitch.
  struct Pose {
    pw::Vector3 at;
    float yaw;
  };
  static constexpr float StartX = PracticeField::X(-75.0f), Tile = 6.0f;
  static constexpr Pose ArrowPoses[3] = {
      {{StartX, 0.1f, Tile}, 0.0f}, {{StartX + Tile, 0.1f, 0.0f}, 90.0f}, {{StartX, 0.1f, -Tile}, 180.0f}};

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;
  void LateUpdate() override;

  // The lava's countdown: one frame's step.
  void CheckpointsEnd(float dt);
  const std::vector<pw::Ref<PratciseCheckpoint>>& Path() const { return checkpoints; }
  int Pattern() const { return pattern; }
  int ExpectedCheckpoint() const { return _expectedCheckpointNum; }
  int CheckpointPosition() const { return checkpointPosition; }
  float Timer() const { return timer; }
  PratciseCheckpoint* ActualCheckpoint() const { return actualCheckpoint.Get(); }
  bool MarkerShown() const;

  // Scene settings.
  std::vector<pw::Ref<PratciseCheckpoint>> allCheckpoints;
  std::vector<pw::Ref<PratciseCheckpoint>> pattern1, pattern2, pattern3;
  pw::Ref<pw::GameObject> timerTr;  // the countdown marker on the pitch
  pw::Ref<pw::ui::Image> timerImg;  // its image on the screen, filled by the time left

 private:
  void RestartPlayerPosition();
  void ShowMarker(bool on);
  void FillMarker();

  int pattern = 0;
  int _expectedCheckpointNum = 1;
  pw::Ref<PratciseCheckpoint> actualCheckpoint;
  std::vector<pw::Ref<PratciseCheckpoint>> checkpoints;
  float timer = FirstCountdown, timerMax = FirstCountdown;
  int checkpointPosition = 0;
};
