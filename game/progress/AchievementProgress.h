#pragma once
// The user's progress on every achievement, kept in "achievementProgress.save" whose root is the
// dictionary from achievement id to item. The menu and the achievements window use it directly;
// the match and the practice scene count through AchievementWrapper and save at the end.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/progress/AchievementWrapper.h"

class AchievementProgress {
 public:
  using Items = std::map<int32_t, std::shared_ptr<AchievementProgressItem>>;
  using SaveRoot = std::optional<Items>;

  // One step on the active row with that id (nothing for ids below 1); true when it completed a
  // stage. A missing item is created, and then the holder always saves.
  bool UpdateProgress(int achievementId, bool save);
  bool UpdateProgress(const AchievementDefinition* def, bool save);
  bool UpdateProgressF(int achievementId, float value, bool save);
  bool UpdateProgressF(const AchievementDefinition* def, float value, bool save);
  bool GetProgressById(int achievementId, std::shared_ptr<AchievementProgressItem>& item) const;
  // A stored item only takes the given item's completed flag; otherwise the item is stored.
  void SetProgress(int achievementId, std::shared_ptr<AchievementProgressItem> item);
  // An empty item for every active row that has none.
  void Create();
  // Claims the next stage of the active row; saves when it claimed.
  bool ClaimProgress(int achievementId);
  // Back to the end of the previous stage (not for a completed item); saves when it changed.
  bool ResetStageProgress(int achievementId);
  void Clear();
  bool SaveProgress();
  bool LoadProgress(bool force);

  // The achievements window's actions, each marking the item seen and saving:
  // claim a stage when the row says one is claimable;
  bool ClaimStage(int achievementId);
  // raise the item to the end of its current stage (completed after the last one).
  bool CompleteCurrentStage(int achievementId);
  // A counted event of the menu: one step; a completed stage is marked seen (and saved when
  // asked). True when a pop-up is due.
  bool Count(int achievementId, bool save);

  // The wrapper a scene counts through; null when the row or the item is missing.
  std::optional<AchievementWrapper> Wrapper(int achievementId) const;

  const SaveRoot& Progress() const { return progress; }
  static bool Validate(const SaveRoot& root, std::string& why);

 private:
  bool StepOn(const AchievementDefinition* def, std::optional<float> value, bool save);
  std::shared_ptr<AchievementProgressItem> Find(int id) const;

  SaveRoot progress;
  bool _loaded = false;
};
