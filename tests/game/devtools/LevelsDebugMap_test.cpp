// The levels-debug map in the real menu scene (built with --devtools levels): the panel's slide
// and its taps, the back key, the panel's challenge line and rewards, the play button's shimmer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/content/DailyChallengeDefinition.h"
#include "game/core/Core.h"
#include "game/core/StringFormat.h"
#include "game/core/Utils.h"
#include "game/devtools/DevTools.h"
#include "game/devtools/LevelsDebugUI.h"
#include "game/services/Vud.h"
#include "game/ui/shell/MenuFixture.h"

namespace {

// Boots the menu scene and walks it to the debug map. The checks are EXPECT because gtest's fatal
// assertions cannot be used in a constructor, so a failed boot or cast leaves map null. Node, Tap
// and PanelShown use map unchecked, so a test must assert m.map before calling them.
struct LevelsMap {
  menutest::MenuFixture f;
  MainMenu* menu = nullptr;
  LevelsDebugUI* map = nullptr;

  LevelsMap() {
    DevTools::Install({"levels"});
    menu = f.Boot(30);
    EXPECT_TRUE(menu);
    if (!menu) return;
    menu->CareerClicked(false);
    f.te.Frames(10);
    menu->GameModeClicked(GameModeType::Debug, false);
    f.te.Frames(10);
    map = dynamic_cast<LevelsDebugUI*>(menu->GetBaseModeByType(GameModeType::Debug));
    EXPECT_TRUE(map);
  }
  MapNode* Node(int level) const { return map->GetNodeById(level); }
  void Tap(int level) { map->NodeClicked(Node(level), nullptr); }
  bool PanelShown() const { return !map->LevelPanel()->IsHidden(); }
  // The level of each selection recorded so far, in order and as text. The list keeps growing
  // through a test, so a tap that is ignored or only closes the panel shows up as an unchanged
  // list.
  std::vector<std::string> Selections() { return f.Field("cupmap_select", "level"); }
};

TEST(LevelsDebugMap, ReTapClosesAndATapWhileSlidingDoesNothing) {
  LevelsMap m;
  ASSERT_TRUE(m.map);
  m.Tap(5);
  ASSERT_TRUE(m.map->PanelOpening());
  // Sliding in (a third of a second): another node's tap is ignored.
  m.f.te.Frames(5);
  m.Tap(7);
  EXPECT_EQ(m.Selections(), (std::vector<std::string>{"5"}));
  // At 60 frames a second this is half a second, longer than the 20 or so frames of the slide; the
  // 5 frames before the ignored tap end well inside it.
  m.f.te.Frames(30);
  ASSERT_TRUE(m.map->PanelOpened());
  ASSERT_FALSE(m.map->PanelOpening());
  // Open: another node moves the selection without a slide; the same node again closes.
  m.Tap(7);
  EXPECT_FALSE(m.map->PanelOpening());
  EXPECT_EQ(m.Selections(), (std::vector<std::string>{"5", "7"}));
  m.Tap(7);
  // PanelOpening covers the slide in both directions, so it is true again while the panel closes.
  // PanelOpened drops as soon as the closing starts, before the panel is hidden.
  EXPECT_TRUE(m.map->PanelOpening());
  EXPECT_FALSE(m.map->PanelOpened());
  m.f.te.Frames(30);
  EXPECT_FALSE(m.PanelShown());
  EXPECT_EQ(m.map->ActiveSelector(), nullptr);
  EXPECT_EQ(m.Selections(), (std::vector<std::string>{"5", "7"}));
}

TEST(LevelsDebugMap, BackClosesAnOpenPanelThenLeavesForTheCareerSection) {
  LevelsMap m;
  ASSERT_TRUE(m.map);
  m.Tap(3);
  m.f.te.Frames(30);
  ASSERT_TRUE(m.PanelShown());
  // Getting to the map may already have recorded sections, so the test compares against this count
  // and not against zero.
  const size_t sections = m.f.Field("menu_section", "context").size();
  m.map->BackClicked();
  m.f.te.Frames(30);
  EXPECT_FALSE(m.PanelShown());
  EXPECT_EQ(m.f.Field("menu_section", "context").size(), sections) << "the first back only closes the panel";
  m.map->BackClicked();
  m.f.te.Frames(30);
  // Fatal, because back() on the next line needs a non-empty list.
  ASSERT_GT(m.f.Field("menu_section", "context").size(), sections);
  EXPECT_EQ(m.f.Field("menu_section", "context").back(), "Career");
  EXPECT_EQ(m.menu->CurrentContext(), MenuContext::Career);
}

// A row of the table's shape whose ranks store `rewards` (0: the rank's default).
std::unique_ptr<DailyChallengeDefinition> Row(LevelChallengeType type, LevelChallengeTypeFlag flags, std::vector<int> rewards) {
  auto row = std::make_unique<DailyChallengeDefinition>();
  row->id = 8;
  row->pratciseId = 31;
  row->type = type;
  row->typeFlag = flags;
  // Thresholds run 3, 5, 7 by rank; the panel test works them out again as 3 + 2 * r, so the two
  // must change together.
  int threshold = 3;
  for (int r : rewards) {
    auto rank = std::make_unique<LevelChallengeRank>();
    rank->reward = r;
    rank->threshold = threshold;
    threshold += 2;
    row->ranks.push_back(std::move(rank));
  }
  return row;
}

TEST(LevelsDebugMap, PanelNamesTheChallengeAndShowsEachRanksReward) {
  LevelsMap m;
  ASSERT_TRUE(m.map);
  LevelsDebugInfo* info = m.map->levelInfo.Get();
  ASSERT_TRUE(info);
  // The loops below index ranks 0 to 2 directly, so any other count must stop the test here.
  ASSERT_EQ(info->ranks.size(), 3u);
  const auto Text = [](const char* key) { return Vud::Get(key, "Not Translated"); };
  const auto Label = [&](const char* type) { return Text("challenge_type_label") + ": " + Utils::WhiteBold(Text(type)); };
  struct Case {
    const char* name;
    LevelChallengeType type;
    LevelChallengeTypeFlag flags;
    std::vector<int> rewards;
    const char* typeKey;
    const char* descKey;
    std::vector<std::string> shown;  // each rank's reward text
  };
  // A stored 0 falls back by the rank's position: 80, 160, 240. The time row stores only the
  // middle reward, so {0, 500, 0} shows 80, 500, 240; the attempts row stores all three and no
  // default appears.
  const Case cases[] = {
      // The goals flag gives the attempts label and the goals line whatever the type.
      {"goals on a score row", LevelChallengeType::Score, static_cast<LevelChallengeTypeFlag>(16 | 2), {0, 0, 0},
       "challenge_type_attempts", "challenge_goals_desc", {"80", "160", "240"}},
      {"plain time row", LevelChallengeType::Time, LevelChallengeTypeFlag::Time, {0, 500, 0}, "challenge_type_time",
       "challenge_time_desc", {"80", "500", "240"}},
      {"attempts row", LevelChallengeType::Attempts, LevelChallengeTypeFlag::Attempts, {90, 170, 250},
       "challenge_type_attempts", "challenge_attempt_desc", {"90", "170", "250"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto row = Row(c.type, c.flags, c.rewards);
    // The same panel is set up again for each case, so text left over from the previous row would
    // fail the checks too.
    info->Setup(row.get(), m.Node(8));
    EXPECT_EQ(info->gameMode->text(), Label(c.typeKey));
    for (size_t r = 0; r < 3; ++r) {
      EXPECT_EQ(info->ranks[r].Reward()->text(), c.shown[r]) << "rank " << r;
      // The description takes the threshold twice, as a number and as white rich text; for rank 1
      // both are 5.
      const std::string t = std::to_string(3 + 2 * r);
      EXPECT_EQ(info->ranks[r].Label()->text(),
                "- " + StringFormat(Text(c.descKey), 3 + 2 * static_cast<int>(r), StringFormat(Core::WhiteRichText, t)))
          << "rank " << r;
    }
  }
}

TEST(LevelsDebugMap, PlayButtonRestsThenSweepsEveryFewSeconds) {
  LevelsMap m;
  ASSERT_TRUE(m.map);
  m.Tap(5);
  LevelsDebugInfo* info = m.map->levelInfo.Get();
  ASSERT_TRUE(info && info->playButtonAnimator);
  pw::Animator* a = info->playButtonAnimator.Get();
  auto sweeping = [&] { return a->GetCurrentAnimatorStateInfo(0).IsName("Gradient"); };
  // "default" on opening, the first sweep between 3 and 5 s, the next 4 to 6 s after it.
  std::vector<int> starts;
  bool was = false;
  // Twelve seconds are enough for two sweeps even at the slowest: the first starts by 5 s and the
  // second at most 6 s later, at 11 s.
  for (int frame = 0; frame < 60 * 12; ++frame) {
    m.f.te.Frames(1);
    const bool now = sweeping();
    // Only the change into the sweep is recorded, so one that lasts many frames counts once.
    if (now && !was) starts.push_back(frame);
    was = now;
  }
  ASSERT_GE(starts.size(), 2u);
  // Two frames of slack at either end: the first start may fall on frames 178 to 302.
  EXPECT_GE(starts[0], 3 * 60 - 2);
  EXPECT_LE(starts[0], 5 * 60 + 2);
  EXPECT_GE(starts[1] - starts[0], 4 * 60 - 2);
  EXPECT_LE(starts[1] - starts[0], 6 * 60 + 2);
}

}  // namespace
