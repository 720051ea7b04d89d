/*
 * Builds content tables row by row and puts them in place of the shipped ones while a Use object
 * lives. Each builder method creates its table on first need and returns the same Tables, so calls
 * can be chained; a table no one asked for stays null. Use takes the finished tables away, so all
 * rows must be added before it is constructed.
 */
#pragma once
// Small content tables for the progress tests, served through Database for one test.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/content/Database.h"

namespace fixture {

struct Tables {
  std::unique_ptr<ContentTables> t = std::make_unique<ContentTables>();

  Tables& Career(int id, CareerNodeType type, std::vector<int> previous, int next = 0) {
    if (!t->career) t->career = std::make_unique<CareerDatabase>();
    auto row = std::make_unique<CareerDefinition>();
    row->id = id;
    row->type = type;
    row->previousNodes = std::move(previous);
    row->nextNodeId = next;
    t->career->levels.push_back(std::move(row));
    return *this;
  }
  Tables& Trophy(int id, int careerId) {
    if (!t->trophies) t->trophies = std::make_unique<TrophyDatabase>();
    auto row = std::make_unique<TrophyDefinition>();
    row->id = id;
    row->careerId = careerId;
    t->trophies->trophies.push_back(std::move(row));
    return *this;
  }
  // A challenge with three ranks of the given rewards (0 = the rank's default).
  Tables& Challenge(int id, std::vector<int> rewards = {0, 0, 0}) {
    if (!t->dailyChallenges) t->dailyChallenges = std::make_unique<DailyChallengeDatabase>();
    auto row = std::make_unique<DailyChallengeDefinition>();
    row->id = id;
    for (int r : rewards) {
      auto rank = std::make_unique<LevelChallengeRank>();
      rank->reward = r;
      row->ranks.push_back(std::move(rank));
    }
    t->dailyChallenges->levels.push_back(std::move(row));
    return *this;
  }
  Tables& Special(int id, int uniqueId, SpecialMode mode, int division = 0) {
    // Special modes share one database with the challenges, so either kind may be added first.
    if (!t->dailyChallenges) t->dailyChallenges = std::make_unique<DailyChallengeDatabase>();
    auto row = std::make_unique<DailyChallengeSpecialDefinition>();
    row->id = id;
    row->uniqueID = uniqueId;
    row->modeType = mode;
    row->division = division;
    t->dailyChallenges->specialModes.push_back(std::move(row));
    return *this;
  }
  Tables& LadderNames(std::vector<std::string> names) {
    // Replaces the whole list, unlike the other builders, which add a row.
    t->ladderNames = std::make_unique<LadderNameDatabase>();
    t->ladderNames->names = std::move(names);
    return *this;
  }
  Tables& Achievement(int id, std::vector<int> stages, bool active = true) {
    if (!t->achievements) t->achievements = std::make_unique<AchievementDatabase>();
    auto row = std::make_unique<AchievementDefinition>();
    row->id = id;
    row->values = std::move(stages);
    // Gives every stage a reward of 10, so {5, 20} gets {10, 10}. The size must come from
    // row->values, since stages has been moved from by now.
    row->rewardValues = std::vector<int>(row->values.size(), 10);
    row->active = active;
    t->achievements->achievements.push_back(std::move(row));
    return *this;
  }
};

// Serves the tables for the scope; the shipped ones come back afterwards.
class Use {
 public:
  // Moves the tables out, which leaves tables.t null: one Tables serves a single Use and takes no
  // more rows afterwards.
  explicit Use(Tables& tables) { Database::Use(std::move(tables.t)); }
  ~Use() { Database::Use(nullptr); }
  // A copy would bring the shipped tables back when it is destroyed, while the first object is
  // still in use.
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
};

}  // namespace fixture
