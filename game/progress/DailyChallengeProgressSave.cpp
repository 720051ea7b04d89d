/*
 * Starts cycles and ladders in the saved state and manages the cycle's deadline, which changes
 * here in memory only and is stored by the caller.
 */
#include "game/progress/DailyChallengeProgressSave.h"

#include <charconv>

#include "game/core/GameClock.h"

void DailyChallengeProgressSave::CreateCycle(int numItems, bool doubleRewards) {
  this->doubleRewards = doubleRewards;
  cycleNum += 1;
  cycle = std::make_shared<DailyChallengeCycle>(numItems);
  cycleTimeout = NewCycleTimeout();
}

void DailyChallengeProgressSave::CreateOrClearLadder(int numPlayers) {
  if (ladder && ladder->NumItems() != 0 && ladder->NumItems() == numPlayers) ladder->Clear();
  else ladder = std::make_shared<DailyChallengeProgressLadder>(numPlayers);
}

int64_t DailyChallengeProgressSave::NewCycleTimeout() {
  return GameClock::FileTime() + static_cast<int64_t>(CycleTimeoutMinutes * 60.0) * GameClock::TicksPerSecond;
}

void DailyChallengeProgressSave::ResetTimeout(bool /*newCycle*/) { cycleTimeout = NewCycleTimeout(); }

bool DailyChallengeProgressSave::UpdateCycleTimeout(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Text left over after the digits, as in 12x, is refused, and so is a number too large for 64
  // bits; -5 parses and fails the range check below.
  if (text.empty() || ec != std::errc() || ptr != end) return false;
  if (value < 0 || value > GameClock::MaxFileTime) return false;
  cycleTimeout = value;
  return true;
}

bool DailyChallengeProgressSave::ValidTimeSpan(int64_t& ticksLeft) {
  const int64_t now = GameClock::FileTime();
  // Without a deadline 0 ticks are left, and a past one gives a negative count; both return true.
  const int64_t timeout = cycleTimeout.value_or(now);
  ticksLeft = timeout - now;
  if (ticksLeft <= DayTicks) return true;
  // Whole days back until at most one day is left.
  const int64_t days = (ticksLeft - DayTicks + DayTicks - 1) / DayTicks;
  // With 2.5 days left, 1.5 lie beyond the day, rounded up to 2, so 0.5 remains; with exactly 2
  // left, 1 is taken off.
  cycleTimeout = timeout - days * DayTicks;
  ticksLeft = *cycleTimeout - now;
  return false;
}
