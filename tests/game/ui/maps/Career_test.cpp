// The career map on the real menu scene over seeded data folders: the special games opened by
// level-ups (each at the level its locked text names), the club flag on the club-pick node, and
// who controls which side of a practice match the map starts.
#include "game/ui/maps/Career.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/content/CareerDatabase.h"
#include "game/content/CareerDefinition.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/core/StringFormat.h"
#include "game/devtools/DevProfiles.h"
#include "game/match/GameInfo.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CareerProgressNode.h"
#include "game/progress/Leveling.h"
#include "game/services/Vud.h"
#include "game/ui/maps/CareerNode.h"
#include "game/ui/shell/MenuFixture.h"

namespace {

struct CareerMap {
  menutest::MenuFixture f;
  MainMenu* menu = nullptr;
  Career* map = nullptr;

  explicit CareerMap(const char* profile) {
    if (profile) {
      const DevProfiles::Profile* p = DevProfiles::Find(profile);
      EXPECT_TRUE(p) << profile;
      if (p) p->seed();
    }
    menu = f.Boot(30);
  }
  Career* Open() {
    menu->StartRoutine(menu->LoadGameMode(GameModeType::Career_Basics, true));
    for (int i = 0; i < 200 && !map; ++i) {
      f.te.Frames(1);
      map = menu->GetModeByType<Career>(GameModeType::Career_Basics);
    }
    f.te.Frames(60);
    return map;
  }
  std::shared_ptr<CareerProgressNode> Entry(int id) {
    std::shared_ptr<CareerProgressNode> e;
    if (map && map->Progress()) map->Progress()->GetProgressById(id, e);
    return e;
  }
  std::vector<int> OpenSpecials() {
    std::vector<int> out;
    for (const CareerDefinition& row : Database::Career()->AllLevels())
      if (row.Type() == CareerNodeType::Special)
        if (auto e = Entry(row.Id()); e && e->Open()) out.push_back(row.Id());
    return out;
  }
  std::vector<std::string> Lines(int node) {
    std::vector<std::string> out;
    for (auto& l : f.te->trace().lines())
      if (l["event"] == "career_line" && l["node"] == node) out.push_back(l["phase"].get<std::string>());
    return out;
  }
};

std::vector<int> SpecialIds() {
  std::vector<int> out;
  for (const CareerDefinition& row : Database::Career()->AllLevels())
    if (row.Type() == CareerNodeType::Special) out.push_back(row.Id());
  return out;
}

// A level-up opens the first closed special game in map order, one per call, from level 4 on.
TEST(CareerSpecialNodes, ALevelUpOpensOneClosedSpecialGameFromLevelFour) {
  struct Case {
    const char* name;
    int xp;                                    // level 3 at 2, level 4 at 4, the top level at 17
    std::vector<std::pair<int, bool>> before;  // special entries already open: id, won
    int opens;                                 // the one it opens, 0 for none
  } cases[] = {
      {"level 3", 2, {}, 0},
      {"level 4", 4, {}, 24},
      {"level 4, the first already open", 4, {{24, false}}, 25},
      {"level 4, the first won", 4, {{24, true}}, 25},
      {"top level, every one open or won",
       17,
       {{24, true}, {25, false}, {26, false}, {27, false}, {28, false}, {29, false}, {30, false}, {31, true}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CareerMap m(nullptr);
    ASSERT_TRUE(m.Open());
    Leveling* leveling = Leveling::Instance();
    ASSERT_TRUE(leveling);
    for (int i = 0; i < c.xp; ++i) leveling->AddXp();
    std::vector<int> want;
    for (auto [id, won] : c.before) {
      auto e = m.Entry(id);
      ASSERT_TRUE(e);
      e->Open(true);
      e->Completed(won);
      want.push_back(id);
    }
    if (c.opens) want.push_back(c.opens);
    m.map->OpenSpecialNode();
    EXPECT_EQ(m.OpenSpecials(), want);
    if (!c.opens) continue;
    EXPECT_EQ(m.map->GetCareerNode(c.opens)->CurrentLook(), CareerNode::Look::Open);
    CareerProgress stored;  // saved at once
    ASSERT_TRUE(stored.LoadProgress(false));
    std::shared_ptr<CareerProgressNode> e;
    EXPECT_TRUE(stored.GetProgressById(c.opens, e) && e->Open());
  }
}

// From a fresh career to the top level, one experience point at a time as levels are won: every
// level-up from 4 opens exactly one special game, the one whose locked text names that level,
// and the last level opens the last of them.
TEST(CareerSpecialNodes, EachSpecialGameOpensAtTheLevelItsTextNames) {
  CareerMap m(nullptr);
  ASSERT_TRUE(m.Open());
  Leveling* leveling = Leveling::Instance();
  ASSERT_TRUE(leveling && leveling->Settings());
  const int top = leveling->Settings()->MaxLevel();
  std::vector<int> specials = SpecialIds();
  ASSERT_EQ(specials.size(), 8u);
  std::vector<int> open;
  for (int xp = 0; xp < 100 && leveling->CurrentLevel() < top; ++xp) {
    const int before = leveling->CurrentLevel();
    leveling->AddXp();
    if (leveling->CurrentLevel() == before) continue;
    const int level = leveling->CurrentLevel();
    m.map->OpenSpecialNode();  // as the menu does after the level-up overlay
    const std::vector<int> now = m.OpenSpecials();
    if (level < 4) {
      EXPECT_TRUE(now.empty()) << level;
      continue;
    }
    ASSERT_EQ(now.size(), open.size() + 1) << "level " << level;
    int opened = 0;
    for (int id : now)
      if (std::find(open.begin(), open.end(), id) == open.end()) opened = id;
    open = now;
    const CareerDefinition* row = Database::Career()->GetLevelDataById(opened);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->RequiredLevel(), level) << "node " << opened;
    const std::string named = StringFormat(Vud::Get("menu_unlock_num"), level);
    EXPECT_NE(row->LocalizedDescriptionLocked().find(named), std::string::npos)
        << "node " << opened << " opened at level " << level << ": " << row->LocalizedDescriptionLocked();
  }
  EXPECT_EQ(leveling->CurrentLevel(), top);
  EXPECT_EQ(open, specials) << "every special game open by the top level";
  // The top level takes every practice of the career won once.
  int practices = 0;
  for (const CareerDefinition& row : Database::Career()->AllLevels()) practices += row.Type() == CareerNodeType::Pratcise;
  EXPECT_EQ(leveling->CurrentXp(), practices);
}

// The club pick on its node: no flag before, the club's flag once picked and the line into the
// next node; a later pick only changes the flag.
TEST(CareerClubNode, ThePickedClubsFlagStandsOnItsNodeAndTheLineGrowsOn) {
  CareerMap m("career-club");
  ASSERT_TRUE(m.Open());
  CareerNode* pick = m.map->GetCareerNode(5);
  ASSERT_TRUE(pick && pick->icon);
  EXPECT_EQ(pick->CurrentLook(), CareerNode::Look::Open);
  EXPECT_FALSE(m.map->ClubFlag());
  ASSERT_TRUE(Career::TeamFlag(103) && Career::TeamFlag(111));
  EXPECT_NE(pick->icon->sprite(), Career::TeamFlag(103));

  // The node tapped, Play on its panel, a club accepted in the picker.
  auto pickClub = [&](int club) {
    m.map->NodeClicked(pick, nullptr);
    m.f.te.Frames(40);
    ASSERT_EQ(m.map->SelectedPratcise(), 5);
    m.map->PlayClicked();
    m.f.te.Frames(30);
    m.menu->SelectCareerTeamByID(club, false);
    m.f.te.Frames(150);
  };
  pickClub(103);
  EXPECT_EQ(pick->CurrentLook(), CareerNode::Look::Completed);
  ASSERT_TRUE(pick->icon->sprite());
  EXPECT_EQ(pick->icon->sprite()->name, Career::TeamFlag(103)->name);
  EXPECT_TRUE(m.Entry(5) && m.Entry(5)->Completed());
  EXPECT_TRUE(m.Entry(6) && m.Entry(6)->Open());
  EXPECT_EQ(m.Lines(6), (std::vector<std::string>{"opened", "start", "end"}));

  pickClub(111);
  EXPECT_EQ(pick->icon->sprite()->name, Career::TeamFlag(111)->name);
  EXPECT_EQ(m.Lines(6).size(), 3u) << "no second line";
  EXPECT_FALSE(m.Entry(7) && m.Entry(7)->Open());
}

// A practice match from the map: the user plays his club at home, the computer the opponent
// (the row's other club when the user's is the row's opponent).
TEST(CareerLaunch, APracticeMatchGivesTheUserHisClubAtHome) {
  int awayTeam = 0, awayAlt = 0;
  {
    pwtest::TestEngine probe;
    const CareerDefinition* row = Database::Career()->GetLevelDataById(22);
    ASSERT_TRUE(row);
    const PratciseDefinition* practice = Database::Pratcises()->GetPratciseById(row->PratciseId());
    ASSERT_TRUE(practice && practice->MatchId() > 0);
    const PratciseMatchDefinition* match = Database::Pratcises()->GetPratciseMatchById(practice->MatchId());
    ASSERT_TRUE(match);
    awayTeam = match->AwayTeam(), awayAlt = match->AwayTeamAlt();
  }
  struct Case {
    int club, opponent;
  } cases[] = {{103, awayTeam}, {awayTeam, awayAlt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.club);
    CareerMap m("career-complete");
    ASSERT_TRUE(m.Open());
    m.menu->SelectCareerTeamByID(c.club, true);
    m.f.te.Frames(5);
    CareerNode* node = m.map->GetCareerNode(22);
    ASSERT_TRUE(node);
    m.map->NodeClicked(node, nullptr);
    m.f.te.Frames(40);
    ASSERT_EQ(m.map->SelectedPratcise(), 22);
    m.map->PlayClicked();
    GameInfo* info = GameInfo::Instance();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GameType(), GameType::Pratcise);
    EXPECT_EQ(info->HomeTeamId(), c.club);
    EXPECT_TRUE(info->HomeTeamIsPc());
    EXPECT_EQ(info->AwayTeamId(), c.opponent);
    EXPECT_FALSE(info->AwayTeamIsPc());
  }
}

}  // namespace
