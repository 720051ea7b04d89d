// The content loader pointed at a damaged copy: the first byte picks one table, the rest is its
// file; every other table is the real one. Any file loads or is reported, never a fault.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "Probes.h"
#include "engine/core/Resources.h"
#include "game/content/ContentTables.h"

namespace {
const char* kTables[] = {"Databases/players_v2",   "Databases/teams_v3",      "Databases/nationalities",
                         "Databases/careerPratcises", "Databases/career",     "Databases/dailyChallenges",
                         "Databases/copaLevels",   "Databases/VudLevels",     "Databases/trophies",
                         "Databases/ladderNames",  "Databases/copaTeams2019", "Databases/vudTeams2019",
                         "Databases/stadiums",     "Databases/faces",         "Databases/achievements",
                         "Formations/442",         "Formations/433"};
constexpr size_t kCount = sizeof kTables / sizeof kTables[0];
std::map<std::string, std::string, std::less<>> g_real;
}  // namespace

namespace pwfuzz {

void LoadRealContent() {
  if (const char* assets = std::getenv("PW_ASSETS")) pw::Resources::SetRoot(assets);
  for (const char* t : kTables)
    if (auto text = pw::Resources::LoadText(t)) g_real[t] = *text;
  // With PW_FUZZ_CORPUS set, the small tables become seeds: their byte, then the file.
  if (const char* corpus = std::getenv("PW_FUZZ_CORPUS"))
    for (size_t i = 0; i < kCount; ++i) {
      auto it = g_real.find(kTables[i]);
      if (it == g_real.end() || it->second.size() > 16000) continue;
      fuzz::WriteFile(std::filesystem::path(corpus) / ("table-" + std::to_string(i)), std::string(1, static_cast<char>(i)) + it->second);
    }
}

void ProbeContent(const uint8_t* data, size_t size) {
  if (size < 1) return;
  fuzz::EnsureEngine();
  const std::string damaged = kTables[data[0] % kCount];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  ContentReport report;
  auto tables = ContentLoader::LoadAll(report, [&](std::string_view path) -> std::optional<std::string> {
    if (path == damaged) return text;
    auto it = g_real.find(path);
    if (it == g_real.end()) return std::nullopt;
    return it->second;
  });
  fuzz::Require(tables != nullptr, "the loader gave no tables");
}

}  // namespace pwfuzz
