// The hub's team picks and competition creation on the real menu scene, with doubles for the
// picker and the mode screens: what is stored, saved, flushed and sent.
#include <filesystem>
#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/AchievementProgressItem.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TournamentProgress.h"
#include "game/services/Vud.h"
#include "game/ui/shell/TopLeftMenu.h"
#include "SectionDoubles.h"

namespace {
using menutest::Calls;
using menutest::ModeDouble;
using menutest::SectionsMenu;
using Strings = std::vector<std::string>;

// Gives -1 for an absent value, so a check for 0 demands one that was written.
int Hashed(const char* key) {
  int v = 0;
  return GameData::GetInt(key, v) ? v : -1;
}


// The table must hold at least one team of the type, since front on an empty list is undefined.
// Call it once the menu is built.
int FirstOfType(TeamType type) { return Database::Teams()->GetTeamsByType(type).front().ID(); }

// What the data folder holds on disk: the flushed preferences and the analytics lines.
nlohmann::json PrefsOnDisk(SectionsMenu& s) {
  std::ifstream in(s.f.te.dataDir() / "prefs.json");
  // Parsing without exceptions turns broken text into a discarded value, which is not an object.
  // An absent or unreadable file therefore ends as an empty object, and callers get the default
  // they pass to value.
  nlohmann::json doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  return doc.is_object() && doc.contains("ints") ? doc["ints"] : nlohmann::json::object();
}

// Takes the hub's achievement steps in place of the achievements window.
class AchievementsSpy : public MenuWindow, public IAchievementsWindow {
 public:
  void SetupProgress(std::shared_ptr<AchievementProgress>) override {}
  // Notes the id of each step in order and ignores the flag, so Count can tell one step from two.
  void UpdateAchievementProgress(int id, bool) override { steps.push_back(id); }
  void CompleteAchievementStage(int, bool) override {}
  void ResetAchievementStageProgress(int, bool) override {}
  bool BlockInput() const override { return false; }
  int Count(int id) const { return static_cast<int>(std::count(steps.begin(), steps.end(), id)); }
  std::vector<int> steps;
};
// Reduces the analytics file to the season and tournament events in file order, each with its id
// when it has one, as in "season_start 12". Lines that do not parse or have no name are skipped.
Strings Analytics(SectionsMenu& s) {
  Strings out;
  std::ifstream in(s.f.te.dataDir() / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.contains("name")) continue;
    std::string e = j["name"].get<std::string>();
    if (j.contains("params") && j["params"].contains("id")) e += " " + j["params"]["id"].dump();
    if (e.rfind("season", 0) == 0 || e.rfind("tournament", 0) == 0) out.push_back(e);
  }
  return out;
}

TEST(MenuTeams, EachMapOpensThePickerForItsContextAndTakesTheAnswerBack) {
  // One row per map. The hub's calls differ in name and parameters, so they are wrapped in
  // functions and the same steps can run for each map.
  struct Row {
    const char* name;
    GameModeType map;
    const char* pick;  // context, filter, type as the picker double records them
    std::function<void(MainMenu*)> open;
    std::function<void(MainMenu*, int id, bool back)> answer;
    std::function<int(MainMenu*)> chosen;
    const char* key;
    int achievement;
    const char* header;
    bool updatedWhenShown;  // the career map is shown before it is updated; Zeri and VuD after
  };
  // The career answer has no back flag to pass on, so its row drops that argument and the hub can
  // go by the id alone. This is also why a back there refreshes the map like an accept.
  const Row rows[] = {
      {"career", GameModeType::Career_Basics, "pick 3 2 clubs", [](MainMenu* m) { m->SelectCareerTeam(); },
       [](MainMenu* m, int id, bool) { m->SelectCareerTeamByID(id, false); },
       [](MainMenu* m) { return m->SelectedCareerTeamID(); }, Core::SelectedCareerTeamIDKey,
       Core::AchievementBasicsPickClubId, "gamemode_basics", true},
      {"zeri", GameModeType::Zeri, "pick 4 1 nations", [](MainMenu* m) { m->SelectCopaTeam(); },
       [](MainMenu* m, int id, bool back) { m->SelectCopaTeamByID(id, false, back); },
       [](MainMenu* m) { return m->SelectedCopaTeamID(); }, Core::SelectedCopaTeamIDKey, Core::AchievementCopaEnterId,
       "gamemode_copa", false},
      {"vud", GameModeType::VUD, "pick 5 16 clubs", [](MainMenu* m) { m->SelectVuDTeam(); },
       [](MainMenu* m, int id, bool back) { m->SelectVuDTeamByID(id, false, back); },
       [](MainMenu* m) { return m->SelectedVuDTeamID(); }, Core::SelectedVuDTeamIDKey, Core::AchievementChampionsEnterId,
       "gamemode_vud", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A new menu for each row keeps the stored teams and recorded calls of one map out of the
    // next.
    SectionsMenu s;
    MainMenu* m = s.menu;
    ModeDouble* map = s.Load(r.map);
    ASSERT_TRUE(map);
    map->Show();
    auto* spy = m->gameObject()->AddComponent<AchievementsSpy>();
    // Must be in place before the picker is answered, because the hub sends its achievement steps
    // to this window.
    m->achievementsWindow = pw::Ref<MenuWindow>(spy);

    // The picker's back before any team is chosen: back to the map, nothing counted.
    Calls().clear();
    r.open(m);
    EXPECT_EQ(Calls(), Strings{r.pick});
    EXPECT_TRUE(map->IsHidden());
    EXPECT_FALSE(s.picker->IsHidden());
    EXPECT_EQ(m->TopBar()->HeaderText(), Vud::Get("label_pickteam"));
    // No team is chosen yet, so the answer carries the current id back unchanged. The picker
    // closes, the map returns and the header changes back.
    r.answer(m, r.chosen(m), true);
    EXPECT_TRUE(s.picker->IsHidden());
    EXPECT_FALSE(map->IsHidden());
    EXPECT_EQ(spy->Count(r.achievement), 0);
    EXPECT_EQ(m->TopBar()->HeaderText(), Vud::Get(r.header));

    // Accept: the team is stored, the map rebuilt for it, the achievement counted.
    Calls().clear();
    r.open(m);
    r.answer(m, 7, false);
    EXPECT_EQ(r.chosen(m), 7);
    EXPECT_EQ(Hashed(r.key), 7);
    // The word after the mode is the map's visibility at the moment of the update: the career map
    // is already shown, while the other two are updated hidden and shown afterwards.
    EXPECT_EQ(Calls(), (Strings{r.pick, std::string("update_team ") + GameModeTypeName(r.map) +
                                            (r.updatedWhenShown ? " shown" : " hidden")}));
    EXPECT_FALSE(map->IsHidden());
    EXPECT_EQ(spy->Count(r.achievement), 1);

    // A back with a team chosen keeps it and still counts; only the career map refreshes.
    Calls().clear();
    r.open(m);
    r.answer(m, r.chosen(m), true);
    EXPECT_EQ(r.chosen(m), 7);
    EXPECT_EQ(spy->Count(r.achievement), 2);
    // The career map records the pick and an update, so 2 calls; the other two record the pick
    // alone.
    EXPECT_EQ(Calls().size(), r.updatedWhenShown ? 2u : 1u);
  }
}

// Follows a season from the pick to its cancellation, comparing the hub's state, the stored
// values, the files on disk and the events sent.
TEST(MenuTeams, PickingAClubCreatesTheSeasonOnDiskAndShowsItsTable) {
  SectionsMenu s;
  MainMenu* m = s.menu;
  ModeDouble* table = s.Load(GameModeType::Season);
  ASSERT_TRUE(table);
  const int club = FirstOfType(TeamType::Club);
  Calls().clear();
  m->SelectTeamByID(club, TeamType::Club);

  EXPECT_EQ(m->SelectedSeasonTeamID(), club);
  EXPECT_EQ(Hashed(Core::SelectedSeasonTeamIDKey), club);
  // Without this version the next start would count the club as none.
  EXPECT_EQ(Hashed(Core::SeasonVersionKey), 2);
  for (const char* file : {"seasonProgress.save", "seasonSchedule.save", "seasonScheduler.save", "seasonTeamStats.save"})
    EXPECT_TRUE(std::filesystem::exists(s.f.te.dataDir() / file)) << file;
  // Flushed at once: a quit from the menu keeps the club whose files are on disk.
  EXPECT_EQ(PrefsOnDisk(s).value(Core::SelectedSeasonTeamIDKey, 0), club);
  // The table is cleared before it is set up for the new club, and the list order checks that.
  EXPECT_EQ(Calls(), (Strings{"clear season", "setup season " + std::to_string(club)}));
  EXPECT_FALSE(table->IsHidden());
  EXPECT_TRUE(s.picker->IsHidden());
  EXPECT_EQ(m->TopBar()->HeaderText(), Vud::Get("menu_season"));
  // Stops the test if either object is absent, since the schedule is dereferenced next.
  ASSERT_TRUE(m->GetSeasonProgress() && m->GetSeasonSchedule());
  EXPECT_EQ(m->GetSeasonSchedule()->NumGames(), 9);
  EXPECT_EQ(Analytics(s), Strings{"season_start " + std::to_string(club)});
  EXPECT_EQ(s.f.Field("competition_created", "kind"), Strings{"season"});

  // Abandoning: the club is dropped and flushed, the table cleared, the files left for the next.
  Calls().clear();
  m->CancelSeason();
  EXPECT_EQ(m->SelectedSeasonTeamID(), 0);
  EXPECT_EQ(Hashed(Core::SelectedSeasonTeamIDKey), 0);
  // The default of -1 makes an absent key fail, so the 0 has to be on disk.
  EXPECT_EQ(PrefsOnDisk(s).value(Core::SelectedSeasonTeamIDKey, -1), 0);
  EXPECT_EQ(Calls(), Strings{"clear season"});
  EXPECT_TRUE(std::filesystem::exists(s.f.te.dataDir() / "seasonProgress.save"));
  EXPECT_EQ(Analytics(s), (Strings{"season_start " + std::to_string(club), "season_cancel"}));
}

TEST(MenuTeams, PickingANationCreatesTheTournamentAndShowsTheTreeAtTheFrameEnd) {
  SectionsMenu s;
  MainMenu* m = s.menu;
  ModeDouble* tree = s.Load(GameModeType::Tournament);
  ASSERT_TRUE(tree);
  const int nation = FirstOfType(TeamType::Nation);
  // Both start from a finished tournament's leftovers: a lost match and credited stages.
  pw::Prefs::Current().SetInt(Core::TournamentMatchLostKey, 1);
  pw::Prefs::Current().SetInt(TournamentProgress::ReachCreditedKey, 7);
  // Two rounds with the same nation: the second must reset the lost match and start over instead
  // of keeping the existing tournament.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Calls().clear();
    // Hidden first, so that finding it visible later is due to this pick and not to the round
    // before.
    tree->Hide();
    m->SelectTeamByID(nation, TeamType::Nation);
    // Checked before a frame has run: the tree is set up during the pick itself, and the frame
    // that follows is what makes it visible.
    EXPECT_EQ(Calls(), (Strings{"clear tournament", "setup tournament " + std::to_string(nation)}));
    s.f.te.Frames(1);
    EXPECT_FALSE(tree->IsHidden());
    EXPECT_EQ(Hashed(Core::SelectedTournamentTeamIDKey), nation);
    EXPECT_EQ(Hashed(Core::TournamentVersionKey), 2);
    // Reading with a default of -1 means that an erased key fails too; the leftovers must be
    // stored as 0.
    EXPECT_EQ(pw::Prefs::Current().GetInt(Core::TournamentMatchLostKey, -1), 0);
    EXPECT_EQ(pw::Prefs::Current().GetInt(TournamentProgress::ReachCreditedKey, -1), 0);
    EXPECT_EQ(PrefsOnDisk(s).value(Core::SelectedTournamentTeamIDKey, 0), nation);
    for (const char* file : {"tournamentProgress.save", "tournamentTeamStats.save"})
      EXPECT_TRUE(std::filesystem::exists(s.f.te.dataDir() / file)) << file;
    EXPECT_EQ(m->TopBar()->HeaderText(), Vud::Get("menu_tournament"));
    // The same nation again still makes a new tournament.
    pw::Prefs::Current().SetInt(Core::TournamentMatchLostKey, 1);
  }
  // Two identical events, one for each round, so repeating the nation is reported as a new start.
  EXPECT_EQ(Analytics(s), (Strings{"tournament_start " + std::to_string(nation), "tournament_start " + std::to_string(nation)}));
  m->CancelTournament();
  EXPECT_EQ(Hashed(Core::SelectedTournamentTeamIDKey), 0);
  EXPECT_EQ(PrefsOnDisk(s).value(Core::SelectedTournamentTeamIDKey, -1), 0);
  EXPECT_EQ(Analytics(s).back(), "tournament_cancel");
}

TEST(MenuTeams, NoTeamOrOneTheTableLacksCreatesNothing) {
  // Covers both ways an id can be unusable, no team at all and an id the table lacks, for clubs
  // and for nations. Each pair gets its own menu.
  for (int id : {0, 987654}) {
    for (TeamType type : {TeamType::Club, TeamType::Nation}) {
      SCOPED_TRACE(testing::Message() << "id " << id << " nation " << (type == TeamType::Nation));
      SectionsMenu s;
      MainMenu* m = s.menu;
      ModeDouble* screen = s.Load(type == TeamType::Club ? GameModeType::Season : GameModeType::Tournament);
      ASSERT_TRUE(screen);
      s.picker->Show();
      Calls().clear();
      m->SelectTeamByID(id, type);
      s.f.te.Frames(1);
      EXPECT_EQ(m->SelectedSeasonTeamID(), 0);
      EXPECT_EQ(m->SelectedTournamentTeamID(), 0);
      // An absent value (-1) and a stored 0 both pass here; what matters is that no team id was
      // kept.
      EXPECT_EQ(Hashed(type == TeamType::Club ? Core::SelectedSeasonTeamIDKey : Core::SelectedTournamentTeamIDKey) > 0,
                false);
      // Not even a clear may reach the screen, so the id has to be rejected before the hub touches
      // it.
      EXPECT_TRUE(Calls().empty());
      EXPECT_TRUE(screen->IsHidden());
      EXPECT_FALSE(std::filesystem::exists(s.f.te.dataDir() / "seasonProgress.save"));
      EXPECT_FALSE(std::filesystem::exists(s.f.te.dataDir() / "tournamentProgress.save"));
      EXPECT_TRUE(Analytics(s).empty());
    }
  }
}

}  // namespace
