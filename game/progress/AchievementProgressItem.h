#pragma once
// The user's progress against one achievement row: progress over all stages, the completed flag
// after the last stage, the progress up to which rewards were claimed and the progress shown.
#include "engine/nrbf/Binding.h"

class AchievementProgressItem {
 public:
  AchievementProgressItem() = default;
  explicit AchievementProgressItem(int id) : id(id) {}

  int Id() const { return id; }
  void Id(int value) { id = value; }
  bool Completed() const { return completed; }
  void Completed(bool value) { completed = value; }
  int CurrentProgress() const { return currentProgress; }
  void CurrentProgress(int value) { currentProgress = value; }
  float FCurrentProgress() const { return fCurrentProgress; }
  void FCurrentProgress(float value) { fCurrentProgress = value; }
  int ClaimedProgress() const { return claimedProgress; }
  int SeenProgress() const { return seenProgress; }

  // Shown progress catches up with the current one; false when it already had.
  bool SetAsSeen();
  // False when nothing is left to claim; else claimed := `claimed` (the current progress when
  // negative).
  bool ClaimProgress(int claimed);
  // Raises the progress to the end of the stage; false when it is already there.
  bool CompleteStage(int maxStageProgress);
  // Back to the previous stage's end, or else to the claimed progress; false when neither lies
  // below the current progress.
  bool ResetStageProgress(int prevStageProgress);

  static void DescribeSave(pw::nrbf::ClassDesc<AchievementProgressItem>& d) {
    d.Name("AchievementProgressItem")
        .Field("id", &AchievementProgressItem::id)
        .Field("stagesToClaim", &AchievementProgressItem::stagesToClaim)
        .Field("completed", &AchievementProgressItem::completed)
        .Field("currentStage", &AchievementProgressItem::currentStage)
        .Field("currentProgress", &AchievementProgressItem::currentProgress)
        .Field("claimedProgress", &AchievementProgressItem::claimedProgress)
        .Field("seenProgress", &AchievementProgressItem::seenProgress)
        .Field("fCurrentProgress", &AchievementProgressItem::fCurrentProgress);
  }

 private:
  int id = 0;
  int stagesToClaim = 0;  // kept in the file, never set
  bool completed = false;
  int currentStage = 0;  // kept in the file, never set
  int currentProgress = 0;
  int claimedProgress = 0;
  int seenProgress = 0;
  float fCurrentProgress = 0.0f;
};
