// --check-content, the mini-game half: every registered template built headless and checked,
// and every challenge row against the game it plays. Problems go to stderr, one a line.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/content/CopaDatabase.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/content/VuDDatabase.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/practice/PratciseData.h"
#include "game/scenes/GameApp.h"

namespace {
// Works for any database whose rows have a PratciseId. The problems found for a row are moved onto
// the end of the caller's list.
template <class Db>
void CheckRows(const char* file, const Db* db, std::vector<std::string>& out) {
  // A null database or practice table adds no problems; the rows can't be matched without both.
  if (!db || !Database::Pratcises()) return;
  for (const auto& row : db->AllLevels()) {
    // An id of zero or less refers to no practice, so there is nothing to look up.
    if (row.PratciseId() <= 0) continue;
    for (auto& p : MiniGameCatalog::CheckChallengeRow(file, row, Database::Pratcises()->GetPratciseById(row.PratciseId())))
      out.push_back(std::move(p));
  }
}
}  // namespace

// Returns 0 when no problem was found and 1 otherwise, whatever their number.
int CheckMiniGameContent() {
  std::error_code ec;
  const auto dir = std::filesystem::temp_directory_path(ec) / "pitchwise-content-check";
  int failures = 0;
  {
    // The engine lives in this inner block so that it is destroyed before its data directory is
    // removed below; the failure count is declared outside to outlast it.
    pw::EngineConfig cfg;
    cfg.headless = true;
    cfg.dataDir = dir;
    pw::Engine engine(cfg);
    MiniGameCatalog::RegisterAll();
    std::vector<std::string> problems;
    for (const MiniGameEntry& e : MiniGameCatalog::All()) {
      auto* go = pw::GameObject::Create("MiniGame");
      PratciseData* d = e.build ? e.build(go) : nullptr;
      if (!d) problems.push_back("template " + e.name + ": the builder made nothing");
      else if (e.check)
        for (auto& p : e.check(d)) problems.push_back("template " + e.name + ": " + p);
      // The object is destroyed even if the builder returned null, and one frame runs before the
      // next template is built.
      pw::Destroy(go);
      engine.RunFrames(1);
    }
    CheckRows("Databases/dailyChallenges", Database::DailyChallenges(), problems);
    CheckRows("Databases/copaLevels", Database::Zeri(), problems);
    CheckRows("Databases/VudLevels", Database::VuD(), problems);
    for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    failures = static_cast<int>(problems.size());
    if (!failures) std::printf("mini-games ok (%zu templates)\n", MiniGameCatalog::All().size());
  }
  // The error_code overload doesn't throw, so a failed removal leaves the result as it is.
  std::filesystem::remove_all(dir, ec);
  return failures ? 1 : 0;
}
