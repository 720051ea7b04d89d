#pragma once
// The whole daily-challenge state kept in "dailyChallengeProgress.save": the cycle, the ladder,
// the player's ladder name, the cycle count and whether this cycle doubles the player's points.
// The cycle's deadline lives apart, in a stored value.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/progress/DailyChallengeCycle.h"
#include "game/progress/DailyChallengeProgressLadder.h"

class DailyChallengeProgressSave {
 public:
  static constexpr double CycleTimeoutMinutes = 1440.0;
  static constexpr int64_t DayTicks = 86'400LL * 10'000'000LL;

  const std::shared_ptr<DailyChallengeCycle>& Cycle() const { return cycle; }
  const std::shared_ptr<DailyChallengeProgressLadder>& Ladder() const { return ladder; }
  const std::string& PlayerName() const { return playerName; }
  int CycleNum() const { return cycleNum; }
  bool DoubleRewards() const { return doubleRewards; }
  // The deadline as a file time (100 ns ticks since 1601-01-01 UTC); none before a cycle starts.
  std::optional<int64_t> CycleTimeout() const { return cycleTimeout; }

  void SetName(std::string name) { playerName = std::move(name); }
  void CreateCycle(int numItems, bool doubleRewards);
  // Clears a ladder of that size (the division stays), else makes a new one in division 0.
  void CreateOrClearLadder(int numPlayers);
  // Now plus the cycle's length.
  static int64_t NewCycleTimeout();
  void ResetTimeout(bool newCycle);
  // Takes a stored deadline: decimal digits of a file time from 0 to the last representable
  // instant; false (deadline unchanged) for anything else.
  bool UpdateCycleTimeout(const std::string& text);
  void SetCycleTimeout(int64_t fileTime) { cycleTimeout = fileTime; }
  // Ticks left until the deadline. A deadline more than a day ahead is pulled back by whole days
  // until it lies within one; that returns false, and the caller stores the moved deadline.
  bool ValidTimeSpan(int64_t& ticksLeft);

  static void DescribeSave(pw::nrbf::ClassDesc<DailyChallengeProgressSave>& d) {
    d.Name("DailyChallengeProgressSave")
        .Field("cycle", &DailyChallengeProgressSave::cycle)
        .Field("ladder", &DailyChallengeProgressSave::ladder)
        .Field("playerName", &DailyChallengeProgressSave::playerName)
        .Field("cycleNum", &DailyChallengeProgressSave::cycleNum)
        .Field("doubleRewards", &DailyChallengeProgressSave::doubleRewards);
  }

 private:
  std::shared_ptr<DailyChallengeCycle> cycle;
  std::shared_ptr<DailyChallengeProgressLadder> ladder;
  std::string playerName;
  std::optional<int64_t> cycleTimeout;
  int cycleNum = 0;
  bool doubleRewards = false;
};
