/*
 * Keeps one set of content tables per Engine and fills it on first access, logging load problems
 * without stopping. CheckContent loads a separate set and leaves the slot alone.
 */
#include "game/content/Database.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
// The tables of the current run: loaded on first use, gone with the Engine.
struct DatabaseSlot {
  std::unique_ptr<ContentTables> tables;
};
std::unique_ptr<ContentTables>& Slot() { return pw::Engine::Current().State<DatabaseSlot>().tables; }
}  // namespace

ContentTables& Database::Tables() {
  auto& slot = Slot();
  if (!slot) {
    ContentReport report;
    slot = ContentLoader::LoadAll(report);
    for (const auto& t : report.tables)
      for (const auto& e : t.errors) pw::Log::Error(e);
  }
  return *slot;
}

// Looks at the slot directly, because going through Tables() would trigger the load.
bool Database::IsLoaded() { return Slot() != nullptr; }

// Replacing the set destroys the previous one, so pointers taken from it earlier become invalid.
void Database::Use(std::unique_ptr<ContentTables> tables) { Slot() = std::move(tables); }

int CheckContent() {
  ContentReport report;
  auto tables = ContentLoader::LoadAll(report);
  for (const auto& t : report.tables) {
    if (!t.errors.empty()) {
      std::fprintf(stderr, "%s: broken\n", t.resourcePath.c_str());
      for (const auto& e : t.errors) std::fprintf(stderr, "  %s\n", e.c_str());
      return 1;
    }
    std::printf("%-28s %6d %s\n", t.resourcePath.c_str(), t.rows, t.rowsLabel.c_str());
  }
  std::printf("content ok\n");
  return 0;
}
