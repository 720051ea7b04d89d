#pragma once
// Free kicks at targets. TargetShootCareer: four of its zones lit at random, to be hit (Time:
// all four against the clock, a new shot 2.5 s after each kick; Attempts: one hit, counted by
// shots). TargetShootCareer2: one zone drifting and bouncing inside a framed board, one shot a
// start, every result 0. TargetShootCareer3: a rack of cones knocked along the ground, each
// shot settled once the rack rests. TargetShootCareer4: a wall of zones four wide, a hit
// lighting its zone and the four around it until the whole wall is lit.
#include <functional>
#include <vector>

#include "game/minigames/challenge/FreeKickChallenge.h"

class PratciseCheckpoint;
class Target;

class TargetShootCareer : public FreeKickChallenge {
 public:
  static constexpr const char* Name = "TargetShootCareer";
  static constexpr int LitCount = 4;
  TargetShootCareer();
  void Restart(bool first) override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) override;
  void Update() override;
  // Every zone off (tag 2), then four drawn at random lit (tag 1); all of them when fewer.
  void SetTargets();
  int LitLeft() const;

  std::vector<pw::Ref<PratciseCheckpoint>> checkpoints;
};

class TargetShootCareer2 : public FreeKickChallenge {
 public:
  static constexpr const char* Name = "TargetShootCareer2";
  TargetShootCareer2();
  void Restart(bool first) override;
  void Success() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) override;
  void Update() override;
  // A start point and a heading towards a second point, both drawn in the inner box.
  void TargetSetup();
  void TargetMovement();
  // The bounce tests on the target's new local position, in their order: each zeroes x.
  pw::Vector3 Bounce(const pw::Vector3& local, pw::Vector3 dir) const;

  pw::Ref<PratciseCheckpoint> targetCheckpoint;
  pw::Vector3 targetDir{0.0f, 0.0f, 1.0f};
  float targetSpeed = 2.0f;
  float limitBottomY = 2.0f, limitTopY = 5.0f, limitLeftZ = -8.3f, limitRightZ = 8.3f;
};

class TargetShootCareer3 : public FreeKickChallenge {
 public:
  static constexpr const char* Name = "TargetShootCareer3";
  static constexpr float SettleMin = 1.5f, SettleMax = 3.0f, RackShift = 3.0f;
  static constexpr float GroundAim = 0.0f, MaxAim = 40.0f;  // the arrow's elevation limits here
  static constexpr int PatternPoints = 15;
  using TargetTemplate = std::function<Target*(pw::GameObject* parent)>;
  TargetShootCareer3();
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void UpdateCounter(const pw::Vector3& position) override;
  void Update() override;
  // The rack shifted sideways anew and every cone back on its spot, standing and unmarked.
  void ResetTargets();
  int Knocked() const;
  int NumberOfResets() const { return numberOfResets; }
  float EndTimer() const { return endTimer; }

  TargetTemplate kuzelPrefab;
  std::vector<pw::Ref<pw::GameObject>> patternParents;
  std::vector<pw::Ref<pw::GameObject>> pattern1;
  std::vector<pw::Ref<Target>> kuzeles;
  int MaxNumberOfResets = 5;

 private:
  void PlaceRack();
  std::vector<pw::Ref<pw::GameObject>> patternTransforms;
  pw::Ref<pw::GameObject> patternParent;
  int numberOfResets = 0;
  int patternNum = 0;
  float endTimer = 0.0f;
};

class TargetShootCareer4 : public FreeKickChallenge {
 public:
  static constexpr const char* Name = "TargetShootCareer4";
  static constexpr int Columns = 4;
  TargetShootCareer4();
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) override;
  void Update() override;
  // The grid is complete: zones exist and none is still unlit (tag 1).
  bool EverythingIsHit() const;
  // The zones a hit on zone e lights besides itself: above, below and sideways within its row.
  static std::vector<int> Neighbours(int e, int count);
  int AttemptNum() const { return _attemptNum; }

  std::vector<pw::Ref<PratciseCheckpoint>> checkpoints;
  int MaxAttempts = 0;

 private:
  int _attemptNum = 0;
};
