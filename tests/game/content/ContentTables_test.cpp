/*
 * Loads the content tables as shipped, then with chosen damage, and checks what the loader
 * reports. Patched wraps the real file source so that single files can be replaced in memory,
 * while Errors and Mentions flatten the per-table report for searching. Database and the resource
 * root are shared by the whole process, so a test that installs its own tables or root puts the
 * default back before it ends.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/core/Resources.h"
#include "game/content/Database.h"
#include "game/content/TeamDrawBasket.h"
#include "game/core/Core.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;

// The shipped tables with some files replaced, as a loader source.
ContentLoader::Source Patched(std::map<std::string, json> replaced) {
  // The map is moved into the lambda, so the returned source stays usable after the caller's
  // argument is gone.
  return [replaced = std::move(replaced)](std::string_view path) -> std::optional<std::string> {
    // The map is keyed by std::string and its default ordering takes no string_view, hence the
    // copy. Keys are written as the loader asks for them, without ".json".
    if (auto it = replaced.find(std::string(path)); it != replaced.end()) {
      // A JSON null stands for a file that does not exist, which differs from a file with empty
      // content.
      if (it->second.is_null()) return std::nullopt;
      return it->second.dump();
    }
    return pw::Resources::LoadText(path);
  };
}

// The path must name a file that exists, since the optional is dereferenced unchecked.
json Shipped(const char* path) { return json::parse(*pw::Resources::LoadText(path)); }

std::vector<std::string> Errors(const ContentReport& r) {
  std::vector<std::string> all;
  // Table order is kept, so element 0 is the first error of the first broken table.
  for (auto& t : r.tables) all.insert(all.end(), t.errors.begin(), t.errors.end());
  return all;
}

bool Mentions(const ContentReport& r, const std::string& text) {
  for (auto& e : Errors(r))
    if (e.find(text) != std::string::npos) return true;
  return false;
}

TEST(ShippedContent, LoadsCleanAndCoversEveryMode) {
  pwtest::TestEngine engine;
  ContentReport report;
  auto t = ContentLoader::LoadAll(report);
  // Reports each error as its own failure before the assertion stops the test, so one run lists
  // them all.
  for (auto& e : Errors(report)) ADD_FAILURE() << e;
  ASSERT_TRUE(report.ok());
  // The match parameters' default teams are nations, so a quick match with defaults plays.
  ASSERT_TRUE(t->teams->GetTeamById(2));
  ASSERT_TRUE(t->teams->GetTeamById(32));
  EXPECT_EQ(t->teams->GetTeamById(2)->Type(), TeamType::Nation);
  EXPECT_EQ(t->teams->GetTeamById(32)->Type(), TeamType::Nation);
  EXPECT_EQ(t->stadiums->GetLevelDataById(1)->Name(), "Rio de Janeiro");
  EXPECT_EQ(t->stadiums->GetLevelDataById(2)->Name(), "London");
  // Strong and weak teams differ.
  int lo = 100, hi = 0;
  for (auto& team : t->teams->AllTeams()) {
    lo = std::min(lo, team.Stats().Overall());
    hi = std::max(hi, team.Stats().Overall());
  }
  EXPECT_GE(hi - lo, 15);
  // Every Zeri group team carries the Zeri bit, every VuD group club the VuD bit.
  for (auto& g : t->copaGroups->Groups())
    for (int id : g.Teams()) EXPECT_TRUE(t->teams->GetTeamById(id)->HasType(TeamTypeFlag::Zeri)) << id;
  for (auto& g : t->vudGroups->Groups()) {
    // A set drops duplicates, so a group in which two of four clubs share an association would
    // leave 3 entries and fail.
    std::set<FootballAssociation> assocs;
    for (int id : g.Teams()) {
      EXPECT_TRUE(t->teams->GetTeamById(id)->HasType(TeamTypeFlag::VuD)) << id;
      assocs.insert(t->teams->GetTeamById(id)->Association());
    }
    EXPECT_EQ(assocs.size(), 4u);
  }
  // Each special mode is a career progress key of its own and plays a practice match.
  for (auto& s : t->dailyChallenges->AllSpecialModes())
    EXPECT_TRUE(t->pratcises->GetPratciseMatchById(s.MatchId())) << s.Id();
  // Ties the two Core constants to the shipped trophy row, so changing either side alone fails
  // here.
  const TrophyDefinition* last = t->trophies->GetTrophyById(Core::LastBasicsTrophyId);
  EXPECT_EQ(last->CareerId(), Core::BasicsLastTrophyNodeId);
  EXPECT_TRUE(t->career->GetLevelDataById(1)->IsUsed());
}

TEST(ShippedContent, DatabaseLoadsOnFirstUse) {
  pwtest::TestEngine engine;
  // Drops tables that an earlier test may have loaded, so that the Teams() call below is what
  // triggers the load.
  Database::Use(nullptr);
  EXPECT_FALSE(Database::IsLoaded());
  ASSERT_NE(Database::Teams(), nullptr);
  EXPECT_TRUE(Database::IsLoaded());
  ASSERT_NE(Database::Nationalities(), nullptr);
  EXPECT_EQ(Database::Nationalities()->GetNationalityById(32)->Name(), "Brazil");
  EXPECT_EQ(Database::Nationalities()->GetNationalityById(99), nullptr);
  int squad = 0;
  for (auto& tp : Database::Players()->GetPlayersByTeamId(2)) {
    // Row order matters: the first squad row must wear shirt 1. The loader likewise demands a
    // goalkeeper in squad row 0.
    if (squad == 0) {
      EXPECT_EQ(tp.JerseyNumber(), 1);
    }
    EXPECT_FALSE(tp.LastName().empty());
    ++squad;
  }
  EXPECT_EQ(squad, 11);
}

// Keeps only the first `n` teams of one type.
void KeepOfType(json& j, const char* type, int n) {
  json kept = json::array();
  // n goes down only on rows of the given type, because || stops at the first true operand; other
  // types are always kept. With n = 15 the sixteenth nation sees 0 and is dropped, and so is each
  // one after it.
  for (auto& t : j["teams"])
    if (t["type"] != type || n-- > 0) kept.push_back(t);
  j["teams"] = kept;
}

TEST(ContentValidation, BrokenTablesAreNamedWithFileRowAndField) {
  pwtest::TestEngine engine;
  struct Case {
    const char* path;
    std::function<void(json&)> damage;
    std::string expected;
  };
  // Expected texts carry row indices and ids of the shipped tables, so reordering those tables
  // means updating them here: erasing index 40 of the achievements, for instance, removes id 41.
  // Several edits stop one short of a limit: 15 of 16 nations, 9 of 10 clubs, 7 of 8 groups, 10 of
  // 11 squad rows.
  const Case cases[] = {
      {"Databases/players_v2", [](json& j) { j["playersToTeams"][5]["playerId"] = 999999; },
       "players_v2.json: playersToTeams[5].playerId: player 999999 does not exist"},
      {"Databases/players_v2", [](json& j) { j["players"][3]["id"] = j["players"][2]["id"]; }, "players[3].id: id 3 is used twice"},
      {"Databases/players_v2", [](json& j) { j["playersToTeams"].erase(0); }, "team 1: has 10 squad rows, needs at least 11"},
      {"Databases/players_v2", [](json& j) { std::swap(j["playersToTeams"][0], j["playersToTeams"][1]); },
       "team 1: squad row 0 must be the goalkeeper"},
      {"Databases/teams_v3", [](json& j) { j["goalieJerseys2ndGen"] = json::array({"one"}); },
       "goalieJerseys2ndGen: needs at least two goalkeeper shirts"},
      {"Databases/teams_v3", [](json& j) { j["teams"][4]["faceId"] = 77; }, "teams[4].faceId: face 77 does not exist"},
      {"Databases/teams_v3", [](json& j) { j["teams"][0]["stats"]["attack"] = "strong"; }, "teams[0].attack: expected an integer"},
      {"Databases/teams_v3", [](json& j) { j["teams"][1]["type"] = "Country"; }, "teams[1].type: unknown name \"Country\""},
      {"Databases/teams_v3", [](json& j) { j["teams"][40]["typeFlag"] = json::array({"VuD"}); },
       "teams[40].typeFlag: no region (Europe, America or Other)"},
      {"Databases/teams_v3", [](json& j) { KeepOfType(j, "Nation", 15); }, "teams: the tournament needs at least 16 nations"},
      {"Databases/teams_v3", [](json& j) { KeepOfType(j, "Club", 9); }, "teams: the season needs at least 10 clubs"},
      {"Databases/faces", [](json& j) { j["levels"][2]["faceTextures"] = json::array(); },
       "faces.json: levels[2].faceTextures: a face set needs at least one face"},
      {"Databases/career", [](json& j) { j["levels"][3]["previousNodes"] = json::array({404}); },
       "levels[3].previousNodes: node 404 does not exist"},
      {"Databases/career", [](json& j) { j["levels"][0]["pratciseId"] = 999; }, "levels[0].pratciseId: practice 999 does not exist"},
      {"Databases/copaLevels", [](json& j) { j["levels"][2]["previousNode"] = 1; }, "level 19: follows 1, expected 7"},
      {"Databases/VudLevels", [](json& j) { j["levels"].erase(15); }, "level 16: is missing"},
      {"Databases/ladderNames", [](json& j) { j["names"] = json::array({"A", "B", "A", "C"}); },
       "the ladder needs at least 11 different names"},
      {"Databases/vudTeams2019", [](json& j) { j["groups"].erase(7); }, "needs 8 groups, has 7"},
      {"Databases/copaTeams2019", [](json& j) { j["groups"][0]["teamIds"][0] = 101; }, "team 101 is of the wrong kind"},
      {"Databases/achievements", [](json& j) { j["achievements"].erase(40); }, "achievement 41 is missing"},
      {"Databases/stadiums", [](json& j) { j["levels"][0]["sceneId"] = 3; }, "scene 3 is no stadium scene"},
      {"Databases/trophies", [](json& j) { j["trophies"][6]["careerId"] = 12; }, "career node 12 is no reward node"},
      {"Databases/trophies", [](json& j) { j["trophies"][7]["careerId"] = 0; }, "the tournament trophy needs career id 1400"},
      {"Databases/trophies", [](json& j) { j["trophies"][8]["careerId"] = 1217; }, "the season trophy needs career id 1401"},
      {"Formations/442", [](json& j) { j["positions"][3]["attackRegionIndex"] = 43 * 25; },
       "positions[3].attackRegionIndex: outside the region grid"},
      {"Formations/442", [](json& j) { j["positions"][9]["moveStartIndex"] = 0; },
       "positions[9].moveEndIndex: movement area holds more than 256 cells"},
      {"Databases/dailyChallenges", [](json& j) { j["specialModes"][1]["modeType"] = "MaxPower"; }, "mode used twice"},
  };
  for (const auto& c : cases) {
    // Parsed afresh for each case, so one case's damage never reaches the next.
    json j = Shipped(c.path);
    c.damage(j);
    ContentReport report;
    // Only the damaged file is replaced. The others stay as shipped, so checks across tables, such
    // as a squad row's player id, run against good data.
    ContentLoader::LoadAll(report, Patched({{c.path, j}}));
    EXPECT_FALSE(report.ok()) << c.expected;
    // One edit can raise several errors, so the wanted text may stand anywhere in the list; the
    // first error is printed as a hint.
    EXPECT_TRUE(Mentions(report, c.expected)) << "wanted: " << c.expected << "\nfirst: "
                                             << (Errors(report).empty() ? "" : Errors(report)[0]);
  }
}

TEST(ContentValidation, MissingAndMalformedFilesLeaveTheTableAbsent) {
  pwtest::TestEngine engine;
  ContentReport report;
  // Two ways to lose a table: no text at all, and text that does not parse. Each has its own
  // message, and both leave the table pointer null while the other tables still load.
  auto t = ContentLoader::LoadAll(report, [](std::string_view path) -> std::optional<std::string> {
    if (path == "Databases/ladderNames") return std::nullopt;
    if (path == "Databases/trophies") return std::string("{ not json");
    return pw::Resources::LoadText(path);
  });
  EXPECT_EQ(t->ladderNames, nullptr);
  EXPECT_EQ(t->trophies, nullptr);
  EXPECT_TRUE(Mentions(report, "ladderNames.json: missing"));
  EXPECT_TRUE(Mentions(report, "trophies.json: not a JSON object"));
  EXPECT_NE(t->teams, nullptr);
}

TEST(ContentValidation, CheckContentExitsNonZeroOnTheFirstBrokenTable) {
  pwtest::TestEngine engine;
  // The untouched assets must pass first, so that the later 1 can be put down to the damaged copy.
  EXPECT_EQ(CheckContent(), 0);
  // A copy of the assets with one broken table.
  pwtest::TempDir dir;
  // auto takes a copy of the root, which still holds the old value after SetRoot below.
  const auto root = pw::Resources::Root();
  std::filesystem::copy(root, dir.path(), std::filesystem::copy_options::recursive);
  json teams = Shipped("Databases/teams_v3");
  teams["teams"][0]["homeJersey"]["texture"] = "";
  // The temporary stream closes at the end of this statement, so the file is fully written before
  // CheckContent reads it.
  std::ofstream(dir.path() / "Databases" / "teams_v3.json") << teams.dump();
  pw::Resources::SetRoot(dir.path());
  testing::internal::CaptureStderr();
  const int rc = CheckContent();
  const std::string err = testing::internal::GetCapturedStderr();
  // Put back before dir leaves scope, so later tests do not load from the temporary copy.
  pw::Resources::SetRoot(root);
  EXPECT_EQ(rc, 1);
  EXPECT_NE(err.find("Databases/teams_v3: broken"), std::string::npos) << err;
  EXPECT_NE(err.find("teams_v3.json: teams[0].homeJersey.texture: missing"), std::string::npos) << err;
}

TEST(TeamDrawBasket, FallsBackWhenAPotCannotAvoidANationality) {
  pwtest::TestEngine engine;
  auto tables = std::make_unique<ContentTables>();
  tables->teams = std::make_unique<TeamDatabase>();
  // Teams 1, 3 and 4 share nationality 10. The second pot, {3, 4}, holds nothing else, so the
  // group that drew team 1 cannot avoid a repeat and the draw has to accept one.
  for (auto [id, nat] : {std::pair{1, 10}, {2, 20}, {3, 10}, {4, 10}}) {
    auto t = std::make_unique<TeamDefinition>();
    t->id = id;
    t->nationality = nat;
    tables->teams->teams.push_back(std::move(t));
  }
  // The basket holds only team ids, so the nationalities have to come from the installed tables.
  Database::Use(std::move(tables));
  TeamDrawBasket basket;
  for (std::vector<int> pot : {std::vector<int>{1, 2}, {3, 4}}) {
    auto g = std::make_unique<TeamDrawBasketGroup>();
    g->teams = pot;
    basket.groups.push_back(std::move(g));
  }
  // The draw is random, so it is repeated to meet different orders. Four entries that form a set
  // of four ids mean that each team is drawn exactly once.
  for (int round = 0; round < 20; ++round) {
    const auto draw = basket.DrawTeams(2, 2);
    ASSERT_EQ(draw.size(), 4u);
    std::set<int> ids(draw.begin(), draw.end());
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4}));
  }
  EXPECT_TRUE(basket.DrawTeams(0, 2).empty());
  basket.defaultDraw = {5, 0, -1, 6};
  // Ids of 0 and below are dropped from the default draw, and the rest keep their order.
  EXPECT_EQ(basket.DefaultDraw(), (std::vector<int>{5, 6}));
  // Removes the hand-made tables, so the next use of Database loads the shipped ones again.
  Database::Use(nullptr);
}

}  // namespace
