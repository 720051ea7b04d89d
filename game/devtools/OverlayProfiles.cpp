#include "game/devtools/OverlayProfiles.h"

#include "engine/storage/Prefs.h"
#include "game/content/LevelingSettings.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/GenericPlayoffProgress.h"
#include "game/progress/TournamentProgress.h"
#include "game/ui/shell/MainMenuButtonsWindow.h"

namespace {

// A player this far through the game has been through the home screen's first-run tour.
void Seed(const char* name) {
  if (const DevProfiles::Profile* p = DevProfiles::Find(name)) p->seed();
  pw::Prefs::Current().SetInt(MainMenuButtonsWindow::OnboardingSeenKey, 1);
}

// The final won 2:0, leaving the codes the match end writes after a won final.
void TournamentWon() {
  Seed("tournament-final");
  TournamentProgress::RecordLeg(GenericPlayoffProgress::FinalStage, 2, 0, 0);
  pw::Prefs::Current().SetInt(Core::RewardKey, Core::TypeTournament);
  pw::Prefs::Current().SetInt(Core::FinishedKey, Core::TypeTournament);
}

// The career map's end after the last trophy: the competition-finished code and the
// achievement categories' pending unlock.
void CareerFinished() {
  Seed("career-complete");
  pw::Prefs::Current().SetInt(Core::FinishedKey, Core::TypePratcise);
  pw::Prefs::Current().SetInt("achievementCategoriesLocked", 1);
}

// A won tournament with the top level reached but not yet claimed: the claim stays one level
// below.
void LevelUpTournamentWon() {
  TournamentWon();
  auto table = LevelingSettings::Load();
  if (!table || table->MaxLevel() < 2) return;
  int below = 0;
  for (int level = 1; level < table->MaxLevel() - 1; ++level)
    if (const LevelInfo* info = table->GetLevelInfo(level)) below += info->XpNeeded();
  int current = 0;
  GameData::GetInt(Core::LevelUpXPCurrent, current);
  if (current > below) GameData::SetInt(Core::LevelUpXPClaimed, below);
}

}  // namespace

std::vector<DevProfiles::Profile> OverlayProfiles() {
  return {
      {"tournament-won", "tournament-final with the final won 2:0: \"reward\" and \"finished\" 1", TournamentWon},
      {"career-finished", "career-complete with \"finished\" 4 and the achievement categories' unlock pending",
       CareerFinished},
      {"levelup-tournament-won", "tournament-won with the last level unclaimed", LevelUpTournamentWon},
  };
}
