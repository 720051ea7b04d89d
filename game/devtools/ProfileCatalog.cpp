// Every set of developer profiles; a new set joins with one line.
#include "game/devtools/AchievementProfiles.h"
#include "game/devtools/CompetitionProfiles.h"
#include "game/devtools/DailyProfiles.h"
#include "game/devtools/DevProfiles.h"
#include "game/devtools/OverlayProfiles.h"
#include "game/devtools/PracticeProfiles.h"
#include "game/devtools/ProgressProfiles.h"

const std::vector<DevProfiles::ProfileSet>& DevProfiles::Sets() {
  static const std::vector<ProfileSet> sets = {
      &ProgressProfiles,
      &CompetitionProfiles,
      &PracticeProfiles,
      &OverlayProfiles,
      &DailyProfiles,
      &AchievementProfiles,
  };
  return sets;
}
