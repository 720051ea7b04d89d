#pragma once
// The mini-games this build plays, by the `data` name of their practice rows: each registers its
// template builder with the practice framework's registry, the level types its challenge rows
// may measure (none for a career drill) and a check of its template, which the content check
// runs on a template built headless.
#include <functional>
#include <string>
#include <vector>

#include "game/content/LevelEnums.h"

namespace pw {
class GameObject;
}
class BaseChallengeDefinition;
class PratciseData;
class PratciseDefinition;

struct MiniGameEntry {
  std::string name;
  std::function<PratciseData*(pw::GameObject*)> build;
  // Types a challenge row playing this game may have; empty: career rows only.
  std::vector<LevelChallengeType> measures;
  // Flags a row must carry with its type (Attempts with Goals, for one).
  std::vector<std::pair<LevelChallengeType, LevelChallengeTypeFlag>> requiredFlags;
  // Problems of a built template, one text each (empty: fine).
  std::function<std::vector<std::string>(PratciseData*)> check;
};

namespace MiniGameCatalog {
void Add(MiniGameEntry entry);
const std::vector<MiniGameEntry>& All();
const MiniGameEntry* Find(const std::string& name);
// Every mini-game of the build, once.
void RegisterAll();
// What is wrong with a challenge row of table `file` playing `def`: a game that does not measure
// the row's type, a flag the type needs, a Time row without rank 0 (its limit). Each problem
// names file, row and field.
std::vector<std::string> CheckChallengeRow(const std::string& file, const BaseChallengeDefinition& row,
                                           const PratciseDefinition* def);
}  // namespace MiniGameCatalog
