#pragma once
// What the overlays' ends ask of the mode screens: a map screen returning from the reward screen,
// the career opening the special node a level unlocked, the daily challenges starting the next
// cycle after the division-up overlay. A screen lacking one is skipped.
class IRewardScreenReturn {
 public:
  virtual ~IRewardScreenReturn() = default;
  virtual void BackFromRewardScreen() = 0;
  virtual void SetBlockAnimation(bool block) = 0;
};

class ICareerOverlayReturn {
 public:
  virtual ~ICareerOverlayReturn() = default;
  virtual void OpenSpecialNode() = 0;
  virtual void SetDelayReward(bool delay) = 0;
};

class IDailyChallengesCycleEnd {
 public:
  virtual ~IDailyChallengesCycleEnd() = default;
  virtual void EndCycleEnd(bool doubleRewards) = 0;
};
