/*
 * Holds three tables of rows, which one Read fills together, and answers lookups on them. Each row
 * type fills itself through ContentReader, while the database owns the rows by unique_ptr. The
 * lookups go through FirstRow and NonEmpty, which skip empty slots; GetPratcises and
 * GetPratciseRewards hand out the slots themselves, so their callers must test each for null.
 * Pointers and references to rows last only until the next Read replaces the tables or the
 * database is destroyed.
 */
#pragma once
// The practice table ("Databases/careerPratcises"): which mini-game (or scripted match) a level
// plays, its objectives and attempts, the practice matches and the practice rewards. The
// mini-game template is named by `data`; the practice framework maps names to mini-games.
#include <memory>
#include <string>
#include <vector>

#include "game/content/ContentReader.h"
#include "game/content/RowSequence.h"

class PratciseDefinition {
 public:
  int Id() const { return id; }
  const std::string& Name() const { return name; }
  int CategoryId() const { return categoryId; }
  int MatchId() const { return matchId; }
  const std::string& Logo() const { return logo; }
  const std::string& Image() const { return image; }
  int NumObjectives() const { return numObjectives; }
  int NumAttempts() const { return numAttempts; }
  const std::string& Data() const { return data; }
  std::string Title() const;
  std::string Description() const;
  std::string DescriptionLong() const;

  void Read(ContentReader& r, const nlohmann::json& o);

  std::string name;
  int id = 0;
  int categoryId = 0;
  int matchId = 0;
  std::string logo;
  std::string image;
  // Starts at 3, and numAttempts at 10, where the other numbers start at 0, so a definition that
  // has not been filled still has objectives and attempts.
  int numObjectives = 3;
  int numAttempts = 10;
  std::string data;
};

class PratciseMatchDefinition {
 public:
  int Id() const { return id; }
  int StartTime() const { return startTime; }
  int GameTimeMult() const { return gameTimeMult; }
  int HomeScore() const { return homeScore; }
  int AwayScore() const { return awayScore; }
  int HomeTeam() const { return homeTeam; }
  int AwayTeam() const { return awayTeam; }
  int AwayTeamAlt() const { return awayTeamAlt; }
  // The keys are read without an explicit fallback and each result is assigned unconditionally, so
  // for a missing key ContentReader::Int decides the value, not the initialisers below.
  void Read(ContentReader& r, const nlohmann::json& o) {
    id = r.Int(o, "id");
    startTime = r.Int(o, "startTime");
    gameTimeMult = r.Int(o, "gameTimeMult");
    homeScore = r.Int(o, "homeScore");
    awayScore = r.Int(o, "awayScore");
    homeTeam = r.Int(o, "homeTeam");
    awayTeam = r.Int(o, "awayTeam");
    awayTeamAlt = r.Int(o, "awayTeamAlt");
  }

  int id = 0;
  int startTime = 0;
  int gameTimeMult = 0;
  int homeScore = 0;
  int awayScore = 0;
  int homeTeam = 0;
  int awayTeam = 0;
  int awayTeamAlt = 0;
};

class PratciseRewardDefinition {
 public:
  int Id() const { return id; }
  int Position() const { return position; }
  const std::string& Image() const { return image; }
  const std::string& LogoLocked() const { return logoLocked; }
  const std::string& LogoUnlocked() const { return logoUnlocked; }
  const std::string& LogoDone() const { return logoDone; }
  std::string Title() const;
  std::string Description() const;
  std::string DescriptionLong() const;
  void Read(ContentReader& r, const nlohmann::json& o) {
    id = r.Int(o, "id");
    position = r.Int(o, "position");
    logoLocked = r.Text(o, "logoLocked");
    logoUnlocked = r.Text(o, "logoUnlocked");
    logoDone = r.Text(o, "logoDone");
    image = r.Text(o, "image");
  }

  int id = 0;
  int position = 0;
  std::string logoLocked;
  std::string logoUnlocked;
  std::string logoDone;
  std::string image;
};

class PratciseDatabase {
 public:
  const std::vector<std::unique_ptr<PratciseDefinition>>& GetPratcises() const { return pratcises; }
  const std::vector<std::unique_ptr<PratciseRewardDefinition>>& GetPratciseRewards() const { return pratciseRewards; }
  // Linear scan in table order: with duplicate ids the first row wins, and an unknown id gives
  // null. The row stays owned by the table.
  PratciseDefinition* GetPratciseById(int id) const {
    return FirstRow(pratcises, [id](const PratciseDefinition& p) { return p.Id() == id; });
  }
  PratciseMatchDefinition* GetPratciseMatchById(int id) const {
    return FirstRow(pratciseMatches, [id](const PratciseMatchDefinition& m) { return m.Id() == id; });
  }
  // Lazy view that refers to the `pratcises` vector instead of copying it, so it must not outlive
  // the database or be held across a Read. `categoryId` is captured by value and stays valid after
  // the call.
  auto GetPratcisesByCategory(int categoryId) const {
    return NonEmpty(pratcises) |
           std::views::filter([categoryId](const PratciseDefinition& p) { return p.CategoryId() == categoryId; });
  }
  // Walks the whole table on each call, because a filtered view does not know its size. Empty
  // slots are not counted.
  int GetPratcisesCountInCategory(int categoryId) const {
    int n = 0;
    for (auto& p : GetPratcisesByCategory(categoryId)) {
      (void)p;
      ++n;
    }
    return n;
  }
  // Counts slots, empty ones included: with 5 slots of which one is empty this gives 5, while the
  // category counts add up to 4.
  int GetNumberOfPratcises() const { return static_cast<int>(pratcises.size()); }

  // Assigning each vector destroys the rows of an earlier Read.
  void Read(ContentReader& r, const nlohmann::json& root) {
    pratcises = r.Rows<PratciseDefinition>(root, "pratcises");
    pratciseMatches = r.Rows<PratciseMatchDefinition>(root, "pratciseMatches");
    pratciseRewards = r.Rows<PratciseRewardDefinition>(root, "pratciseRewards");
  }

  std::vector<std::unique_ptr<PratciseDefinition>> pratcises;
  std::vector<std::unique_ptr<PratciseMatchDefinition>> pratciseMatches;
  std::vector<std::unique_ptr<PratciseRewardDefinition>> pratciseRewards;
};
