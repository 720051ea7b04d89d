/*
 * Turns JSON text into the content tables and collects what is wrong with them. LoadTable does the
 * work for one table: it fetches the text from a source, parses it, lets the table's Read fill
 * itself through a ContentReader, and copies the reader's messages into the report. LoadAll runs
 * it over the fixed list of tables and then hands the set to ValidateContent, which needs them
 * loaded first because it compares them with each other. The two single-asset Load methods take
 * the same path but skip that validation.
 */
#include <set>
#include <sstream>

#include "engine/core/Resources.h"
#include "game/content/ContentTables.h"
#include "game/content/ContentValidator.h"

namespace {

struct Loaded {
  ContentReader reader;
  bool present = false;
};

// Parses one resource into `table`; a missing or malformed file is reported and leaves it null.
template <class T, class Ptr>
void LoadTable(const ContentLoader::Source& source, std::string_view path, Ptr& table,
               ContentTableReport& rep) {
  // Set before the first early return, because ValidateContent finds a table's report by this
  // path.
  rep.resourcePath = std::string(path);
  ContentReader r(std::string(path) + ".json");
  auto text = source(path);
  if (!text) {
    rep.errors.push_back(r.file() + ": missing");
    return;
  }
  // With exceptions turned off, bad syntax gives a discarded value, which the next test catches.
  nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    rep.errors.push_back(r.file() + ": not a JSON object");
    return;
  }
  auto t = std::make_unique<T>();
  t->Read(r, root);
  // Field errors do not stop the table from being stored, so validation can still look at the rows
  // that were read.
  for (auto& e : r.errors()) rep.errors.push_back(e);
  if constexpr (std::is_same_v<Ptr, std::shared_ptr<T>>)
    table = std::shared_ptr<T>(std::move(t));
  else
    table = std::move(t);
}

}  // namespace

ContentLoader::Source ContentLoader::AssetSource() {
  return [](std::string_view path) { return pw::Resources::LoadText(path); };
}

const std::vector<std::string>& ContentLoader::FormationNames() {
  static const std::vector<std::string> names = {"442", "433"};
  return names;
}

std::unique_ptr<ContentTables> ContentLoader::LoadAll(ContentReport& report, const Source& src) {
  const Source source = src ? src : AssetSource();
  auto tables = std::make_unique<ContentTables>();
  // The reference points into a growing vector and can go stale with the next add(), so each
  // LoadTable call must be done with its report before another starts.
  auto add = [&]() -> ContentTableReport& { return report.tables.emplace_back(); };
  // Load order as the game's first use loads them.
  LoadTable<PlayerDatabase>(source, "Databases/players_v2", tables->players, add());
  LoadTable<TeamDatabase>(source, "Databases/teams_v3", tables->teams, add());
  LoadTable<NationalityDatabase>(source, "Databases/nationalities", tables->nationalities, add());
  LoadTable<PratciseDatabase>(source, "Databases/careerPratcises", tables->pratcises, add());
  LoadTable<CareerDatabase>(source, "Databases/career", tables->career, add());
  LoadTable<DailyChallengeDatabase>(source, "Databases/dailyChallenges", tables->dailyChallenges, add());
  LoadTable<CopaDatabase>(source, "Databases/copaLevels", tables->zeri, add());
  LoadTable<VuDDatabase>(source, "Databases/VudLevels", tables->vud, add());
  LoadTable<TrophyDatabase>(source, "Databases/trophies", tables->trophies, add());
  LoadTable<LadderNameDatabase>(source, "Databases/ladderNames", tables->ladderNames, add());
  LoadTable<DefaultTeamGroups>(source, "Databases/copaTeams2019", tables->copaGroups, add());
  LoadTable<DefaultTeamGroups>(source, "Databases/vudTeams2019", tables->vudGroups, add());
  LoadTable<StadiumDatabase>(source, "Databases/stadiums", tables->stadiums, add());
  LoadTable<FaceDatabase>(source, "Databases/faces", tables->faces, add());
  LoadTable<AchievementDatabase>(source, "Databases/achievements", tables->achievements, add());
  LoadTable<LevelingSettings>(source, LevelingSettings::ResourcePath, tables->leveling, add());
  // Indexing creates the map entry even when the load fails, so a name may map to a null
  // formation.
  for (const auto& name : FormationNames())
    LoadTable<FormationSO>(source, "Formations/" + name, tables->formations[name], add());
  ValidateContent(*tables, report);
  return tables;
}

// Unlike LoadAll, gives up on any read error: LoadTable may have filled `f`, yet the caller gets
// null.
std::shared_ptr<FormationSO> FormationSO::Load(std::string_view name) {
  ContentTableReport rep;
  std::shared_ptr<FormationSO> f;
  LoadTable<FormationSO>(ContentLoader::AssetSource(), "Formations/" + std::string(name), f, rep);
  for (auto& e : rep.errors) fprintf(stderr, "%s\n", e.c_str());
  return rep.errors.empty() ? f : nullptr;
}

std::shared_ptr<LevelingSettings> LevelingSettings::Load(std::string_view resourcePath) {
  ContentTableReport rep;
  std::shared_ptr<LevelingSettings> l;
  LoadTable<LevelingSettings>(ContentLoader::AssetSource(), resourcePath, l, rep);
  for (auto& e : rep.errors) fprintf(stderr, "%s\n", e.c_str());
  return rep.errors.empty() ? l : nullptr;
}

int LadderNameDatabase::DistinctCount() const { return static_cast<int>(std::set<std::string>(names.begin(), names.end()).size()); }
