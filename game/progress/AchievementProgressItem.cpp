/*
 * Moves the current, claimed and seen progress of one item against each other, reporting whether
 * anything changed and leaving saving to the caller.
 */
#include "game/progress/AchievementProgressItem.h"

bool AchievementProgressItem::SetAsSeen() {
  if (seenProgress == currentProgress) return false;
  seenProgress = currentProgress;
  return true;
}

bool AchievementProgressItem::ClaimProgress(int claimed) {
  if (currentProgress == claimedProgress) return false;
  claimedProgress = claimed < 0 ? currentProgress : claimed;
  return true;
}

bool AchievementProgressItem::CompleteStage(int maxStageProgress) {
  if (currentProgress >= maxStageProgress) return false;
  currentProgress = maxStageProgress;
  return true;
}

bool AchievementProgressItem::ResetStageProgress(int prevStageProgress) {
  // With current 7 and claimed 3, a previous end of 5 gives 5, while a previous end of 7 falls
  // through to 3.
  if (prevStageProgress < currentProgress) currentProgress = prevStageProgress;
  else if (claimedProgress < currentProgress) currentProgress = claimedProgress;
  else return false;
  return true;
}
