#pragma once
// Static access to the content tables, loaded on first use and read-only afterwards.
// A table whose file is missing or unreadable stays absent (null); problems go to stderr.
#include <memory>

#include "game/content/ContentTables.h"

class Database {
 public:
  static PlayerDatabase* Players() { return Tables().players.get(); }
  static TeamDatabase* Teams() { return Tables().teams.get(); }
  // Flags of the footballers' nationalities for the profile screens ("Databases/nationalities").
  static NationalityDatabase* Nationalities() { return Tables().nationalities.get(); }
  static PratciseDatabase* Pratcises() { return Tables().pratcises.get(); }
  static CareerDatabase* Career() { return Tables().career.get(); }
  static DailyChallengeDatabase* DailyChallenges() { return Tables().dailyChallenges.get(); }
  static CopaDatabase* Zeri() { return Tables().zeri.get(); }
  static VuDDatabase* VuD() { return Tables().vud.get(); }
  static TrophyDatabase* Trophies() { return Tables().trophies.get(); }
  static LadderNameDatabase* LadderNames() { return Tables().ladderNames.get(); }
  static DefaultTeamGroups* CopaGroups() { return Tables().copaGroups.get(); }
  static DefaultTeamGroups* VuDGroups() { return Tables().vudGroups.get(); }
  static StadiumDatabase* Stadiums() { return Tables().stadiums.get(); }
  static FaceDatabase* Faces() { return Tables().faces.get(); }
  static AchievementDatabase* Achievements() { return Tables().achievements.get(); }

  static bool IsLoaded();
  // Tests serve their own tables (or, with null, go back to loading the shipped ones).
  static void Use(std::unique_ptr<ContentTables> tables);

 private:
  static ContentTables& Tables();
};

// --check-content: loads everything, prints the row counts per table and stops at the first
// broken table with its problems. Returns the process exit code (0 when all is well).
int CheckContent();
