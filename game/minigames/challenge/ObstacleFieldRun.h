#pragma once
// A field of training dummies slides back and forth across the course while the user dribbles
// to the finish; a live dummy touched costs 5 s (Time levels) or 50 points and then stands still.
#include <vector>

#include "game/minigames/challenge/ObstacleRun.h"

class PratciseCheckpoint;
class Target;

class ObstacleFieldRun : public HazardCourse {
 public:
  static constexpr const char* Name = "ObstacleFieldRun";
  static constexpr float FirstSpeed = 15.0f, SpeedStep = 1.2f, Slide = 20.0f, StartSpread = 10.0f;

  ObstacleFieldRun() : HazardCourse(Name, false) {}
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;

  void InitPanaks();
  void UpdatePanaks(float dt);
  // The zone a dummy carries (tagged -1 while live).
  static PratciseCheckpoint* PanakZone(const Target* t);
  const std::vector<bool>& PanaksDir() const { return panaksDir; }
  const std::vector<float>& PanaksSpeed() const { return panaksSpeed; }

  // Scene settings.
  std::vector<pw::Ref<Target>> panaks;

 private:
  void MoveHazards(float dt) override { UpdatePanaks(dt); }
  std::vector<bool> panaksDir;
  std::vector<float> panaksSpeed;
};
