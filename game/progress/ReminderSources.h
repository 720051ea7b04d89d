/*
 * Two thin adapters that pass reminder questions on to shared progress holders. Either may be
 * built with a null holder, so each call that needs the holder tests it first.
 */
#pragma once
// The career's and the daily challenges' progress as the reminders read them. The menu hands
// these to Notifications with the holders it keeps.
#include <memory>

#include "game/progress/CareerProgress.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/services/NotificationSources.h"

// With no holder the last trophy counts as not claimed.
class CareerReminderSource : public ICareerReminderSource {
 public:
  explicit CareerReminderSource(std::shared_ptr<CareerProgress> progress) : progress_(std::move(progress)) {}
  bool LastTrophyIsClaimed() const override { return progress_ && progress_->LastTrophyIsClaimed(); }

 private:
  // Shared ownership keeps the holder alive for as long as the reminders can ask about it.
  std::shared_ptr<CareerProgress> progress_;
};

class DailyChallengeReminderSource : public IDailyChallengeReminderSource {
 public:
  explicit DailyChallengeReminderSource(std::shared_ptr<DailyChallengeProgress> progress)
      : progress_(std::move(progress)) {}
  bool HasSave() const override { return progress_ && progress_->Save(); }
  bool HasName() const override { return progress_ && progress_->HasName(); }
  bool ValidTimeSpan(double& secondsLeft) override;
  // Does nothing without a holder.
  void SaveTimeout() override {
    if (progress_) progress_->SaveTimeout();
  }
  int CurrentDivision() const override;
  // Comes from the ladder's constant, so it is available even when there is no holder or save.
  int MaxDivision() const override { return DailyChallengeProgressLadder::MaxDivision; }
  bool FirstLadderEntry(bool& isPc, int& roundNum) const override;
  bool CycleIsComplete() const override { return progress_ && progress_->CycleIsComplete(); }

 private:
  std::shared_ptr<DailyChallengeProgress> progress_;
};
