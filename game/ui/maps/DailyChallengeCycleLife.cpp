/*
 * Builds and closes daily-challenge cycles by changing the progress holder passed in; nothing is
 * kept here between calls. At a cycle's end Decide only reads the ladder, AwardDivisionTrophy
 * records the trophy, and EndCycleEnd then moves the ladder on, creates the next cycle and saves.
 * That order matters, because EndCycleEnd replaces the division and cycle the other two read.
 * Achievements go out through the caller's callback, and random draws use the engine's generator.
 */
#include "game/ui/maps/DailyChallengeCycleLife.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/platform/PlatformServices.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/Database.h"
#include "game/content/TrophyDatabase.h"
#include "game/core/Core.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/DailyChallengeProgress.h"

namespace DailyCycleLife {
namespace {
// Tolerates an empty callback and ids of 0 or below, so callers can pass on a mode without an
// achievement unchecked.
void Step(const AchievementStep& a, int id) {
  if (a && id > 0) a(id);
}
// The pointer is borrowed from the save, so fetch it again after anything that may rebuild the
// ladder.
DailyChallengeProgressLadder* LadderOf(const DailyChallengeProgress& p) {
  return p.Save() ? p.Save()->Ladder().get() : nullptr;
}
}  // namespace

// The second modulo keeps the index in 0..2 for negative numbers too: 4 gives 1, while -1 gives
// -1, then 2.
std::array<int, CycleSize> ChallengeIds(int cycleNum) { return CycleIds[static_cast<size_t>(((cycleNum % 3) + 3) % 3)]; }

int DrawSpecialMode(int division) {
  DailyChallengeDatabase* daily = Database::DailyChallenges();
  if (!daily) return 0;
  std::vector<int> ids;
  for (const auto& s : daily->SpecialModesByDivision(division)) ids.push_back(s.Id());
  // Falls back to the whole table only for a real division; -1 has already asked for any.
  if (ids.empty() && division != -1)
    for (const auto& s : daily->AllSpecialModes()) ids.push_back(s.Id());
  return ids.empty() ? 0 : ids[static_cast<size_t>(pw::Random::Index(static_cast<int>(ids.size())))];
}

int SpecialModeAchievementId(SpecialMode mode) {
  switch (mode) {
    case SpecialMode::MaxPower: return Core::AchievementDailyChallengeThunderKicksId;
    case SpecialMode::RandomPower: return Core::AchievementDailyChallengeCrazyPowerId;
    case SpecialMode::BouncyBall: return Core::AchievementDailyChallengeBouncyBallId;
    case SpecialMode::NoGoalies: return Core::AchievementDailyChallengeZeroDefenceId;
    case SpecialMode::FastPlayers: return Core::AchievementDailyChallengeUltraRushId;
    default: return 0;
  }
}

bool DoubleRewardsAfter(int64_t overdueSeconds) {
  // The sign is dropped, so only the distance from the deadline counts: 86400 still doubles, 86401
  // does not.
  const int64_t s = std::min<int64_t>(std::llabs(overdueSeconds), OverdueClampSeconds);
  return s <= DoubleRewardLimitSeconds;
}

bool CreateCycle(DailyChallengeProgress& p, bool doubleRewards, int division, const AchievementStep& achievement) {
  const auto& save = p.Save();
  if (!save || !p.HasName()) return false;
  // Comes first because the cycle number and the cycle object used below are read from the save
  // afterwards.
  save->CreateCycle(CycleSize, doubleRewards);
  if (doubleRewards) Step(achievement, Core::AchievementDailyChallengeDoubleBonusId);
  const DailyChallengeProgressLadder* ladder = save->Ladder().get();
  // The event reports the ladder's division, or 0 without a ladder; the trace below writes the
  // division used for the draw, which can be -1.
  const int ladderDivision = ladder ? ladder->CurrentDivision() : 0;
  pw::PlatformServices::Get().analytics().CustomEvent(
      "challenge_cycle_start", {{"cycle_num", save->CycleNum()}, {"division", ladderDivision}, {"double_rewards", doubleRewards}});
  const auto ids = ChallengeIds(save->CycleNum());
  for (int id : ids) {
    std::shared_ptr<DailyChallengeCycleItem> item;
    save->Cycle()->AddItem(id, item);
  }
  const int special = DrawSpecialMode(division);
  // A draw of 0 means the table offered nothing, and the new cycle gets no special mode.
  if (special > 0) save->Cycle()->SetSpecialMode(special);
  pw::Trace::Write("daily_cycle_created", {{"cycle_num", save->CycleNum()},
                                           {"ids", std::vector<int>(ids.begin(), ids.end())},
                                           {"special", special},
                                           {"double_rewards", doubleRewards},
                                           {"division", division}});
  return true;
}

bool CreateLadder(DailyChallengeProgress& p, int aiHeadStartCycles) {
  const auto& save = p.Save();
  if (!save || !p.HasName()) return false;
  save->CreateOrClearLadder(LadderSize);
  DailyChallengeProgressLadder& ladder = *save->Ladder();
  const int division = ladder.CurrentDivision();
  // Without a head start the player joins at once with ten computer players, making eleven.
  if (aiHeadStartCycles < 1 || division == 0) {
    ladder.AddPlayer(save->PlayerName(), true);
    ladder.AddPlayers(LadderSize - 1, false);
  } else {
    ladder.AddPlayers(LadderSize, false);
    // The head start grows with the division: 2 cycles per division in division 3 simulate 6
    // cycles.
    const int cycles = aiHeadStartCycles * division;
    for (int c = 0; c < cycles; ++c) {
      p.PlayCycle();
      ladder.Sort();
      ladder.PromoteFirst();
      ladder.ResetRounds();
      // Each pass promotes the leader away and refills the place, except the last, which leaves it
      // for the player added after the loop.
      if (c + 1 < cycles) ladder.AddPlayers(1, false);
    }
    ladder.AddPlayer(save->PlayerName(), true);
  }
  p.PlayRound(1);
  ladder.Sort();
  return true;
}

// Takes row 0 as the leader, so the ladder must already be sorted. In the top division playerFirst
// can be true while promoted stays false and from equals to.
CycleEnd Decide(const DailyChallengeProgress& p) {
  CycleEnd out;
  const DailyChallengeProgressLadder* ladder = LadderOf(p);
  if (!ladder) return out;
  out.from = out.to = ladder->CurrentDivision();
  const auto top = ladder->GetItem(0);
  out.playerFirst = top && top->IsPc() && top->RoundNum() == DailyChallengeProgress::MaxRound;
  if (out.playerFirst && ladder->CurrentDivision() < DailyChallengeProgressLadder::MaxDivision) {
    out.promoted = true;
    out.to = ladder->CurrentDivision() + 1;
  }
  return out;
}

bool UnlockSpecialMode(CareerProgress& career, int specialLevelId, const AchievementStep& achievement) {
  DailyChallengeDatabase* daily = Database::DailyChallenges();
  const DailyChallengeSpecialDefinition* mode = daily ? daily->GetSpecialModeById(specialLevelId) : nullptr;
  if (!mode || mode->ModeType() == SpecialMode::None) return false;
  std::shared_ptr<CareerProgressNode> node;
  if (career.GetProgressById(mode->UniqueID(), node)) node->Open(true);
  else career.SetProgress(mode->UniqueID(), std::make_shared<CareerProgressNode>(true, false));
  career.SaveProgress();
  // Runs after the save, and also when the node already existed.
  Step(achievement, SpecialModeAchievementId(mode->ModeType()));
  return true;
}

// Rank and rounds are not checked here, so the caller must first establish that the player won. An
// already recorded trophy returns 0, which keeps a repeated call from unlocking or counting again.
int AwardDivisionTrophy(DailyChallengeProgress& p, CareerProgress* career, const AchievementStep& achievement) {
  const DailyChallengeProgressLadder* ladder = LadderOf(p);
  TrophyDatabase* trophies = Database::Trophies();
  if (!ladder || !trophies || !career) return 0;
  const TrophyDefinition* trophy = trophies->GetTrophyByChallengeDivision(ladder->CurrentDivision());
  if (!trophy || trophy->ID() <= 0) return 0;
  std::shared_ptr<CareerProgressNode> node;
  if (career->GetProgressById(trophy->CareerId(), node)) return 0;
  career->AddAndCompleteNode(trophy->CareerId());
  const auto& cycle = p.Save()->Cycle();
  if (cycle && cycle->SpecialMode()) UnlockSpecialMode(*career, cycle->SpecialMode()->LevelId(), achievement);
  return trophy->ID();
}

bool EndCycleEnd(DailyChallengeProgress& p, CareerProgress* career, bool doubleRewards, int aiHeadStartCycles,
                 const AchievementStep& achievement) {
  DailyChallengeProgressLadder* ladder = LadderOf(p);
  if (!ladder) return false;
  // Stays -1, a special match from any division, unless a branch below picks one.
  int nextDivision = -1;
  if (ladder->CurrentDivision() < DailyChallengeProgressLadder::MaxDivision) {
    const auto pc = ladder->GetPcPlayer();
    // A player who missed a round promotes nobody; the same rows start over.
    if (!pc || pc->RoundNum() != DailyChallengeProgress::MaxRound) {
      ladder->ResetRounds();
    } else {
      const auto first = ladder->PromoteFirst();
      if (first && first->IsPc()) {
        ladder->NextDivision();
        // Must follow NextDivision, since the head start is computed from the ladder's current
        // division.
        CreateLadder(p, aiHeadStartCycles);
        // CreateLadder may have replaced the ladder object, so the old pointer must not be used
        // further.
        ladder = LadderOf(p);
      } else {
        // A computer player led: it leaves, one newcomer fills the gap and the player stays in the
        // division.
        ladder->ResetRounds();
        ladder->AddPlayers(1, false);
        ladder->Sort();
      }
    }
    nextDivision = ladder->CurrentDivision();
  } else {
    DailyChallengeDatabase* daily = Database::DailyChallenges();
    const DailyChallengeSpecialDefinition* top =
        daily ? daily->SpecialModeByDivision(DailyChallengeProgressLadder::MaxDivision) : nullptr;
    std::shared_ptr<CareerProgressNode> node;
    if (top && top->ModeType() != SpecialMode::None && career && career->GetProgressById(top->UniqueID(), node)) {
      // Once the top division's special mode is open in the career, later cycles draw from any
      // division; until then the draw stays with the top one.
      if (node->Open()) {
        ladder->ResetRounds();
        nextDivision = -1;
      } else {
        const auto pc = ladder->GetPcPlayer();
        // Read before ResetRounds, which would wipe the count tested below.
        const int rounds = pc ? pc->RoundNum() : 0;
        ladder->ResetRounds();
        if (rounds == DailyChallengeProgress::MaxRound) {
          ladder->AddPlayers(1, false);
          ladder->Sort();
        }
        nextDivision = DailyChallengeProgressLadder::MaxDivision;
      }
    }
  }
  CreateCycle(p, doubleRewards, nextDivision, achievement);
  // Saved last, so the ladder changes and the new cycle are stored together.
  p.SaveProgress(true);
  return true;
}

std::string LadderPoints(int points) {
  const int p = std::clamp(points, 0, 999999);
  // 9999 stays "9999", 10000 becomes "10.0k" and 12345 becomes "12.3k"; negative points show as
  // "0".
  if (p <= 9999) return std::to_string(p);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1fk", p / 1000.0);
  return buf;
}

// Redraws until the pick differs from myTeam. Repeated entries raise a team's chance: in {5, 5, 7}
// with myTeam 9, 5 comes up twice as often as 7.
int RandomAwayTeam(const std::vector<int>& teams, int myTeam) {
  if (teams.empty()) return 0;
  const bool other = std::any_of(teams.begin(), teams.end(), [myTeam](int t) { return t != myTeam; });
  int pick = teams[static_cast<size_t>(pw::Random::Index(static_cast<int>(teams.size())))];
  // With no other entry (one entry, or all the user's) the draw would never end.
  while (pick == myTeam && other) pick = teams[static_cast<size_t>(pw::Random::Index(static_cast<int>(teams.size())))];
  return pick;
}
}  // namespace DailyCycleLife
