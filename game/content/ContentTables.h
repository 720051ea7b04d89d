#pragma once
// One loaded set of content tables: what Database serves, plus the assets that components
// reference directly (formations, the levelling table), loaded here so they are checked too.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/AchievementDatabase.h"
#include "game/content/CareerDatabase.h"
#include "game/content/CopaDatabase.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/DefaultTeamGroups.h"
#include "game/content/FaceDatabase.h"
#include "game/content/FormationSO.h"
#include "game/content/LadderNameDatabase.h"
#include "game/content/LevelingSettings.h"
#include "game/content/NationalityDatabase.h"
#include "game/content/PlayerDatabase.h"
#include "game/content/PratciseDatabase.h"
#include "game/content/StadiumDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TrophyDatabase.h"
#include "game/content/VuDDatabase.h"

struct ContentTables {
  std::unique_ptr<PlayerDatabase> players;
  std::unique_ptr<TeamDatabase> teams;
  std::unique_ptr<NationalityDatabase> nationalities;
  std::unique_ptr<PratciseDatabase> pratcises;
  std::unique_ptr<CareerDatabase> career;
  std::unique_ptr<DailyChallengeDatabase> dailyChallenges;
  std::unique_ptr<CopaDatabase> zeri;
  std::unique_ptr<VuDDatabase> vud;
  std::unique_ptr<TrophyDatabase> trophies;
  std::unique_ptr<LadderNameDatabase> ladderNames;
  std::unique_ptr<DefaultTeamGroups> copaGroups;
  std::unique_ptr<DefaultTeamGroups> vudGroups;
  std::unique_ptr<StadiumDatabase> stadiums;
  std::unique_ptr<FaceDatabase> faces;
  std::unique_ptr<AchievementDatabase> achievements;
  std::shared_ptr<LevelingSettings> leveling;
  std::map<std::string, std::shared_ptr<FormationSO>, std::less<>> formations;
};

// What a load found: per table its resource path, row count and problems, in load order.
struct ContentTableReport {
  std::string resourcePath;
  std::string rowsLabel;
  int rows = 0;
  std::vector<std::string> errors;
};
struct ContentReport {
  std::vector<ContentTableReport> tables;
  bool ok() const {
    for (auto& t : tables)
      if (!t.errors.empty()) return false;
    return true;
  }
};

class ContentLoader {
 public:
  // Text of a resource path, or nullopt when there is none.
  using Source = std::function<std::optional<std::string>(std::string_view resourcePath)>;

  // The shipped formation assets ("Formations/<name>").
  static const std::vector<std::string>& FormationNames();
  // Reads every table from the assets folder (or `source`), then checks each table, its
  // references into the others and the counts the game relies on.
  static std::unique_ptr<ContentTables> LoadAll(ContentReport& report, const Source& source = {});
  static Source AssetSource();
};
