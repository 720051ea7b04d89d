/*
 * Answers the daily challenge reminders from the holder's save object, with a fixed answer
 * wherever the holder, save or ladder is missing.
 */
#include "game/progress/ReminderSources.h"

#include "game/core/GameClock.h"

bool DailyChallengeReminderSource::ValidTimeSpan(double& secondsLeft) {
  secondsLeft = 0.0;
  // Without a save the span counts as valid with zero seconds left, so callers tell this case
  // apart through HasSave.
  if (!progress_ || !progress_->Save()) return true;
  int64_t ticks = 0;
  const bool valid = progress_->Save()->ValidTimeSpan(ticks);
  secondsLeft = static_cast<double>(ticks) / GameClock::TicksPerSecond;
  return valid;
}

int DailyChallengeReminderSource::CurrentDivision() const {
  const auto& save = progress_ ? progress_->Save() : nullptr;
  return save && save->Ladder() ? save->Ladder()->CurrentDivision() : 0;
}

bool DailyChallengeReminderSource::FirstLadderEntry(bool& isPc, int& roundNum) const {
  // Both outputs are set before any check, so they are defined even when the answer is false.
  isPc = false;
  roundNum = 0;
  const auto& save = progress_ ? progress_->Save() : nullptr;
  auto first = save && save->Ladder() ? save->Ladder()->GetItem(0) : nullptr;
  if (!first) return false;
  isPc = first->IsPc();
  roundNum = first->RoundNum();
  return true;
}
