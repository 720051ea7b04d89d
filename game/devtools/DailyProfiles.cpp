// The daily-challenge profiles run the cycle's own steps and the holder's operations as the
// screen and the challenge games do, on top of a finished career.
#include "game/devtools/DailyProfiles.h"

#include "game/content/BaseChallengeDefinition.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/ui/maps/DailyChallengeCycleLife.h"

namespace {
void CareerComplete() {
  if (const DevProfiles::Profile* p = DevProfiles::Find("career-complete")) p->seed();
}

// The name entry's steps: the name, cycle 1, a fresh ladder, saved with the deadline.
DailyChallengeProgress Named() {
  CareerComplete();
  DailyChallengeProgress daily;
  if (!daily.LoadProgress(false)) daily.Create();
  daily.Save()->SetName("Tester");
  DailyCycleLife::CreateCycle(daily, false, 0);
  DailyCycleLife::CreateLadder(daily, DailyCycleLife::AiHeadStartCycles);
  daily.SaveProgress(true);
  // The name entry's achievement step, as the menu counts it.
  AchievementProgress achievements;
  if (!achievements.LoadProgress(false)) achievements.Create();
  achievements.Count(Core::AchievementDailyChallengeProfileId, true);
  return daily;
}

void DailyNamed() { Named(); }

// Every challenge of the cycle won in turn at its top rank: the player leads the ladder with five
// rounds played and the special match opens.
void DailyCycleWon() {
  DailyChallengeProgress daily = Named();
  DailyChallengeDatabase* table = Database::DailyChallenges();
  if (!table) return;
  for (const auto& item : daily.Save()->Cycle()->Items())
    if (const DailyChallengeDefinition* level = table->GetLevelDataById(item->LevelId()))
      daily.ChallengePlayed(item->LevelId(), BaseChallengeDefinition::GetRankScore(*level, level->NumRanks() - 1), true);
}
}  // namespace

std::vector<DevProfiles::Profile> DailyProfiles() {
  return {
      {"daily-named", "career-complete, the ladder name \"Tester\" entered: cycle 1 and a fresh ladder", DailyNamed},
      {"daily-cycle-won", "daily-named with every challenge of cycle 1 won at its top rank: the player leads, the special match opens",
       DailyCycleWon},
  };
}
