#include "game/minigames/MiniGameCatalog.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/content/PratciseDatabase.h"
#include "game/practice/MiniGameRegistry.h"

void RegisterCareerMiniGames();
void RegisterChallengeMiniGames();
void RegisterShootingMiniGames();
void RegisterFreeKickChallengeMiniGames();
void RegisterPassingMiniGames();

namespace {
std::vector<MiniGameEntry>& Entries() {
  static std::vector<MiniGameEntry> entries;
  return entries;
}

// Rows known to play a game that cannot rank them, each until the game it should play lands.
struct KnownMismatch {
  const char* file;
  int row;
  const char* game;
};
// None listed today.
constexpr std::array<KnownMismatch, 0> kKnownMismatches{};

bool IsKnownMismatch(const std::string& file, int row, const std::string& game) {
  for (const auto& m : kKnownMismatches)
    if (file == m.file && row == m.row && game == m.game) return true;
  return false;
}
}  // namespace

namespace MiniGameCatalog {

void Add(MiniGameEntry entry) {
  for (auto& e : Entries())
    if (e.name == entry.name) {
      e = std::move(entry);
      return;
    }
  Entries().push_back(std::move(entry));
}

const std::vector<MiniGameEntry>& All() { return Entries(); }

const MiniGameEntry* Find(const std::string& name) {
  for (const auto& e : Entries())
    if (e.name == name) return &e;
  return nullptr;
}

std::vector<std::string> CheckChallengeRow(const std::string& file, const BaseChallengeDefinition& row,
                                           const PratciseDefinition* def) {
  std::vector<std::string> out;
  const std::string at = file + ": row " + std::to_string(row.Id()) + ", field ";
  const char* typeName = row.Type() == LevelChallengeType::Time       ? "Time"
                         : row.Type() == LevelChallengeType::Score    ? "Score"
                         : row.Type() == LevelChallengeType::Attempts ? "Attempts"
                                                                      : "Unknown";
  // Rank 0 is the longest time that still ranks: without it the limit is 0 and play fails at once.
  if (row.Type() == LevelChallengeType::Time && !row.GetRank(0)) out.push_back(at + "ranks: a Time row needs rank 0");
  const MiniGameEntry* game = def ? Find(def->Data()) : nullptr;
  if (!game) return out;
  if (std::find(game->measures.begin(), game->measures.end(), row.Type()) == game->measures.end() &&
      !IsKnownMismatch(file, row.Id(), game->name))
    out.push_back(at + "type: " + game->name + " does not measure " + typeName);
  for (const auto& [type, flag] : game->requiredFlags)
    if (type == row.Type() && !row.HasType(flag))
      out.push_back(at + "typeFlag: " + game->name + " in a " + typeName + " row needs flag " +
                    (flag == LevelChallengeTypeFlag::Goals ? "Goals" : std::to_string(static_cast<int>(flag))));
  return out;
}

void RegisterAll() {
  // The catalog is the build's and is filled once; each run's registry gets its builders (a
  // check of the catalog alone runs with no Engine).
  static const bool filled = [] {
    RegisterCareerMiniGames();
    RegisterChallengeMiniGames();
    RegisterShootingMiniGames();
    RegisterFreeKickChallengeMiniGames();
    RegisterPassingMiniGames();
    return true;
  }();
  (void)filled;
  if (!pw::Engine::HasCurrent()) return;
  for (const auto& e : Entries()) MiniGameRegistry::Register(e.name, e.build);
}

}  // namespace MiniGameCatalog
