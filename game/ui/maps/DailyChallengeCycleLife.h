#pragma once
// The life of a daily-challenge cycle as plain steps on the progress holder: which challenges a
// new cycle holds and which special match it offers, the ladder with the computer's head start in
// higher divisions, what the end of a cycle decides (trophy, promotion) and how the next cycle is
// set up. The daily-challenge screen, the developer profiles and the tests run the same steps.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/content/SpecialMode.h"

class CareerProgress;
class DailyChallengeProgress;

namespace DailyCycleLife {
constexpr int CycleSize = 5;
constexpr int LadderSize = 11;
constexpr int AiHeadStartCycles = 2;
// The challenges of a new cycle by its number modulo 3, in position order.
constexpr std::array<std::array<int, CycleSize>, 3> CycleIds{{{12, 10, 8, 5, 7}, {2, 3, 13, 9, 15}, {4, 11, 1, 6, 14}}};
// An overdue cycle pays double next time when it ended at most a day ago.
constexpr int64_t DoubleRewardLimitSeconds = 86400;
constexpr int64_t OverdueClampSeconds = 172800;

// An achievement step with saving (the hub's); none: nothing counted.
using AchievementStep = std::function<void(int achievementId)>;

std::array<int, CycleSize> ChallengeIds(int cycleNum);
// A special match of `division` (-1: of any), else of any when the division has none; 0 when
// the table holds none.
int DrawSpecialMode(int division);
int SpecialModeAchievementId(SpecialMode mode);
// Whole overdue seconds (clamped to two days) earn double rewards next cycle.
bool DoubleRewardsAfter(int64_t overdueSeconds);

// A new cycle of the named progress: counted, deadline a day ahead, its five challenges (the
// first open) and a special match drawn from `division`; the analytics event and the trace.
// False, changing nothing, without a named progress.
bool CreateCycle(DailyChallengeProgress& p, bool doubleRewards, int division, const AchievementStep& achievement = nullptr);
// A fresh ladder of eleven for the current division; above division 0 the computer players get
// `aiHeadStartCycles` cycles per division of a head start before the player joins.
bool CreateLadder(DailyChallengeProgress& p, int aiHeadStartCycles);

// The ladder's verdict at a cycle's end.
struct CycleEnd {
  bool playerFirst = false;  // the player leads with all five rounds played
  bool promoted = false;     // ... below the top division
  int from = 0, to = 0;
};
CycleEnd Decide(const DailyChallengeProgress& p);
// The trophy of the ladder's current division when the player earned it: the career records it
// completed, the cycle's special mode opens in the career (achievement counted), saved. The
// trophy's id, 0 when none is due (no row, id 0, no career, already recorded).
int AwardDivisionTrophy(DailyChallengeProgress& p, CareerProgress* career, const AchievementStep& achievement = nullptr);
// After the division-up overlay: promotion or round reset, the next cycle (its special match's
// division decided here), saved with the new deadline. False without a ladder.
bool EndCycleEnd(DailyChallengeProgress& p, CareerProgress* career, bool doubleRewards, int aiHeadStartCycles,
                 const AchievementStep& achievement = nullptr);
// Opens a special mode's career node (created open when missing); false without the row.
bool UnlockSpecialMode(CareerProgress& career, int specialLevelId, const AchievementStep& achievement);

// A ladder row's points: clamped to 0..999999, above 9999 in thousands with one decimal.
std::string LadderPoints(int points);
// A random opponent of `teams` other than `myTeam` (0 for none; `myTeam` with one entry).
int RandomAwayTeam(const std::vector<int>& teams, int myTeam);
}  // namespace DailyCycleLife
