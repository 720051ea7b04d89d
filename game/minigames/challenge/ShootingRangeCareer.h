#pragma once
// The shooting range: balls on stands in front of the kicker, each a target worth its value
// (1 to 3). A hit target stays away for the rest of the run. Time: shots follow each other
// without a tap and the first hit of each counts; Score: 250 a value point, one shot a start;
// Attempts: one hit wins, counted by shots.
#include <functional>
#include <vector>

#include "game/minigames/challenge/FreeKickChallenge.h"

class Target;

class ShootingRangeCareer : public FreeKickChallenge {
 public:
  static constexpr const char* Name = "ShootingRangeCareer";
  static constexpr int PointsPerValue = 250;
  // The ball for stand i under `parent`, its zone tagged with its value.
  using TargetTemplate = std::function<Target*(pw::GameObject* parent, size_t stand)>;
  ShootingRangeCareer();
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success(bool checkpoint) override;
  void Fail(bool checkpoint) override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) override;
  void UpdateProgressExit(PratciseCheckpoint*, pw::GameObject*) override {}
  void Update() override;
  // The footballer alone stops (not his whole team).
  void StopPlayers();
  // The zone of a target (its value as tag), if it has one.
  static PratciseCheckpoint* TargetZone(Target* t);
  bool ColliderHit() const { return _colliderHit; }

  TargetTemplate ballPrefab;
  pw::Ref<pw::GameObject> targetsParent;  // where the targets are made
  std::vector<pw::Ref<pw::GameObject>> targetPositions;
  std::vector<pw::Ref<Target>> balls;

 private:
  // A miss, a flag or a ball at rest: in Time the next shot at once, else a failure.
  void Missed(const char* why);
  void MakeTargets();
  bool _colliderHit = false;
};
