/*
 * Checks the daily challenge rules one by one, then whole cycles as they are played, saved and
 * loaded. Tests that need content fill fixture::Tables and hold a fixture::Use, so the tables are
 * served until the test ends. Where a deadline is computed the clock is set first, because the
 * results are compared tick for tick. The file tests save through DailyChallengeProgress, then
 * load into a second object or walk the file as a savetree::Tree. Records with a division out of
 * range are written through lookalike structs instead.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "Fixtures.h"
#include "SaveTree.h"
#include "engine/storage/Prefs.h"
#include "game/core/CoreSave.h"
#include "game/core/GameClock.h"
#include "game/core/GameData.h"
#include "game/progress/DailyChallengeProgress.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;
using Ladder = DailyChallengeProgressLadder;
using LadderItem = DailyChallengeProgressLadderItem;

namespace {

// Builds a ladder entry that already has points. The threshold is 0 for the player and 50 for the
// computer, the same values PromoteDivisionAndNames expects of entries the ladder adds itself.
std::shared_ptr<LadderItem> Entry(const std::string& name, int points, bool isPc) {
  auto e = std::make_shared<LadderItem>(name, isPc ? 0 : 50, isPc);
  e->AddPoints(points, false);
  return e;
}

std::vector<std::string> Names(const Ladder& l) {
  std::vector<std::string> out;
  for (int i = 0; i < l.NumItems(); ++i) out.push_back(l.GetItem(i) ? l.GetItem(i)->PlayerName() : "-");
  return out;
}

// Five challenges (ids 1..5, default rewards) and ladder names enough for 11 entries.
fixture::Tables DailyTables() {
  fixture::Tables t;
  for (int id = 1; id <= 5; ++id) t.Challenge(id);
  // Id 40 is the special mode the tests pass to NewCycle and StartWithName.
  t.Special(40, 900, SpecialMode::MaxPower);
  // Twelve names cover the ten computer entries and are one short of the 13 that
  // PromoteDivisionAndNames asks for, so a longer list here would break that check.
  t.LadderNames({"Ada", "Bea", "Cid", "Dan", "Eva", "Fox", "Gus", "Hal", "Ivy", "Jo", "Kai", "Lu"});
  return t;
}

}  // namespace

// The old result is taken off first, never below zero, and the new one is added. 100 points with
// 40 replaced by 70 give 60 + 70 = 130; 30 points hold less than the old 40, so nothing is left
// over and the entry ends at 70.
TEST(DailyLadderItem, ResetPointsKeepsWhatLiesBeyondTheOldResult) {
  struct Case {
    int before, oldPoints, newPoints, after;
  };
  for (const Case& c : {Case{100, 40, 70, 130}, Case{30, 40, 70, 70}, Case{40, 40, 10, 10}}) {
    auto e = Entry("x", c.before, true);
    e->ResetPoints(c.oldPoints, c.newPoints);
    EXPECT_EQ(e->Points(), c.after) << c.before;
  }
}

// Draws of 0 to 100 against the threshold: the top rank when the threshold reaches the first
// draw, else the middle one when threshold + 10 reaches the second, else the lowest rank (always
// with atLeastOneStar, or when threshold + 20 reaches a third draw), else nothing.
TEST(DailyLadderItem, PlayRandomByScriptedDraws) {
  DailyChallengeDefinition custom;
  // Ranks run from lowest to top, so a top result pays 300. The middle reward of 0 makes the
  // default show up in the cases below.
  for (int r : {100, 0, 300}) {
    auto rank = std::make_unique<LevelChallengeRank>();
    rank->reward = r;
    custom.ranks.push_back(std::move(rank));
  }
  struct Case {
    int threshold;
    std::vector<int> draws;
    bool atLeastOneStar;
    int points;
  };
  const Case cases[] = {
      {50, {50}, true, 300},          // at the threshold's edge: top rank
      {50, {51, 60}, true, 160},      // middle rank (its reward 0: default 160)
      {50, {51, 61}, true, 100},      // lowest rank, no third draw
      {50, {51, 61, 70}, false, 100},
      {50, {51, 61, 71}, false, 0},
      {95, {96, 100}, true, 160},     // threshold + 10 clamped to 100
      {85, {86, 96, 100}, false, 100},  // threshold + 20 clamped to 100
      {-5, {0}, true, 300},           // threshold clamped to 0
  };
  for (const Case& c : cases) {
    LadderItem e("cpu", c.threshold, false);
    std::deque<int> draws(c.draws.begin(), c.draws.end());
    size_t used = 0;
    // Each script holds exactly the draws its case may use, and the counter proves that no further
    // draw is taken once a rank is decided. In the case ending with 71, 50 + 10 misses 61 and 50 +
    // 20 misses 71, so the entry gets no points but its round still counts.
    e.PlayRandom(custom, true, c.atLeastOneStar, [&] {
      ++used;
      int d = draws.front();
      draws.pop_front();
      return d;
    });
    EXPECT_EQ(e.Points(), c.points) << "threshold " << c.threshold << " first draw " << c.draws[0];
    EXPECT_EQ(used, c.draws.size());
    EXPECT_EQ(e.RoundNum(), 1);
  }
  // The player's own entry must not be simulated: a draw of 0 would reach the top rank even at
  // threshold 0, yet points and round stay 0.
  LadderItem player("me", 0, true);
  player.PlayRandom(custom, true, true, [] { return 0; });
  EXPECT_EQ(player.Points(), 0);
  EXPECT_EQ(player.RoundNum(), 0);
}

TEST(DailyLadder, SortsByPointsPlayerFirstNamesThenEmptyPositions) {
  pwtest::TestEngine te;
  // Empty positions between entries, as a ladder with gaps has them.
  std::vector<std::shared_ptr<LadderItem>> entries = {Entry("Zora", 80, false), nullptr, Entry("Me", 80, true),
                                                      Entry("Émile", 80, false), nullptr, Entry("Bob", 160, false),
                                                      Entry("Eliza", 80, false)};
  using C = DailyChallengeProgressLadderItemComparer;
  // Bob leads with 160. Among the four entries at 80 the player comes first and the rest follow by
  // name, with É sorted next to E; a plain byte comparison would put Émile after Zora.
  std::stable_sort(entries.begin(), entries.end(), C{});
  std::vector<std::string> names;
  for (auto& e : entries) names.push_back(e ? e->PlayerName() : "-");
  EXPECT_EQ(names, (std::vector<std::string>{"Bob", "Me", "Eliza", "Émile", "Zora", "-", "-"}));
  // The comparer is a strict weak ordering around empty positions and the player.
  EXPECT_EQ(C::Compare(nullptr, nullptr), 0);
  EXPECT_GT(C::Compare(nullptr, Entry("a", 0, false)), 0);
  EXPECT_LT(C::Compare(Entry("a", 0, false), nullptr), 0);
  // Two player entries with equal points tie without their names being compared.
  EXPECT_EQ(C::Compare(Entry("Me", 80, true), Entry("Also me", 80, true)), 0);
}

TEST(DailyLadder, PromoteDivisionAndNames) {
  pwtest::TestEngine te;
  auto t = DailyTables();
  fixture::Use use(t);
  Ladder l(11);
  // The player is added first and nobody has points yet, so he holds position 0 when PromoteFirst
  // is called below.
  l.AddPlayer("Me", true);
  l.AddPlayers(10, false);
  ASSERT_EQ(static_cast<int>(l.Items().size()), 11);
  for (const auto& e : l.Items()) {
    int same = 0;
    for (const auto& o : l.Items()) same += o->PlayerName() == e->PlayerName();
    EXPECT_EQ(same, 1) << e->PlayerName();
    EXPECT_EQ(e->AiThreshold(), e->IsPc() ? 0 : 50);
  }
  // PromoteFirst hands out the top entry and moves the others up by one, which leaves the last
  // position, index 10, empty. Since the promoted entry was the player, GetPcPlayer then finds
  // nobody.
  const std::string second = l.GetItem(1)->PlayerName();
  auto top = l.PromoteFirst();
  ASSERT_TRUE(top);
  EXPECT_EQ(top->PlayerName(), "Me");
  EXPECT_EQ(l.GetItem(0)->PlayerName(), second);
  EXPECT_EQ(l.GetItem(10), nullptr);
  EXPECT_EQ(l.GetPcPlayer(), nullptr);

  // More calls than there are divisions: the count stops at 4 and further calls return 4 again.
  for (int i = 0; i < 6; ++i) l.NextDivision();
  EXPECT_EQ(l.CurrentDivision(), 4);
  EXPECT_EQ(l.NextDivision(), 4);

  // A name table shorter than asked for adds nobody.
  Ladder small(11);
  // The request is all or nothing. With 12 names for 13 entries the ladder stays empty instead of
  // being partly filled.
  small.AddPlayers(13, false);
  EXPECT_TRUE(small.Items().empty());
  small.AddPlayers(0, false);
  EXPECT_TRUE(small.Items().empty());
}

TEST(DailyCycle, AddItemAndTheChainOfPositions) {
  pwtest::TestEngine te;
  auto t = DailyTables();
  fixture::Use use(t);
  DailyChallengeProgress p;
  p.Create()->SetName("Me");
  p.NewCycle({1, 2, 3, 4, 5}, 40, false);
  p.NewLadder();
  auto& cycle = *p.Save()->Cycle();
  std::shared_ptr<DailyChallengeCycleItem> again;
  // AddItem reports false for a challenge already in the cycle but still fills the out parameter,
  // here with the entry at index 2.
  EXPECT_FALSE(cycle.AddItem(3, again));  // already in: the existing entry, no position used
  EXPECT_EQ(again, cycle.GetItemByIndex(2));
  EXPECT_TRUE(cycle.GetItemByIndex(0)->Open());
  EXPECT_FALSE(cycle.GetItemByIndex(1)->Open());

  // The computer played round 1 with the new ladder.
  for (const auto& e : p.Save()->Ladder()->Items()) EXPECT_EQ(e->RoundNum(), e->IsPc() ? 0 : 1);
  // Opening and completing every position by hand leaves ContinueProgress nothing to open, so the
  // computer's rounds can be watched on their own.
  for (int i = 0; i < 5; ++i) {
    cycle.GetItemByIndex(i)->Open(true);
    cycle.GetItemByIndex(i)->Completed(true);
  }
  // Nothing left to open, but the computer still plays the round after position 0's next one.
  EXPECT_FALSE(p.ContinueProgress(1));
  // The argument is a challenge id, not a position: id 1 sits at position 0, and finishing it
  // brings the computer to round 2 although the call returned false.
  for (const auto& e : p.Save()->Ladder()->Items())
    if (!e->IsPc()) EXPECT_EQ(e->RoundNum(), 2);
  EXPECT_FALSE(p.ContinueProgress(5));  // position 4: no round is played
  for (const auto& e : p.Save()->Ladder()->Items())
    if (!e->IsPc()) EXPECT_EQ(e->RoundNum(), 2);
}

TEST(DailyDeadline, ValidTimeSpanPullsAFarDeadlineBackByWholeDays) {
  pwtest::TestEngine te;
  // A fixed start lets now and the time ValidTimeSpan reads agree to the tick.
  GameClock::StartAt(1'700'000'000);
  const int64_t hour = 3600 * GameClock::TicksPerSecond;
  const int64_t now = GameClock::FileTime();
  DailyChallengeProgressSave s;
  struct Case {
    int64_t ahead;
    bool valid;
    int64_t left;
  };
  // A deadline at most 24 hours ahead is valid, including exactly 24 and one already past, whose
  // remaining time is negative. 73 hours is too far: three whole days come off, 1 hour is left and
  // the call returns false.
  for (const Case& c : {Case{(3 * 24 + 1) * hour, false, hour}, Case{23 * hour, true, 23 * hour},
                        Case{24 * hour, true, 24 * hour}, Case{-5 * hour, true, -5 * hour}}) {
    s.SetCycleTimeout(now + c.ahead);
    int64_t left = 0;
    EXPECT_EQ(s.ValidTimeSpan(left), c.valid) << c.ahead / hour << " h";
    EXPECT_EQ(left, c.left);
    // The correction is stored as well, so the next reading starts from the shortened deadline.
    EXPECT_EQ(*s.CycleTimeout(), now + c.left);
  }
}

TEST(DailyDeadline, UpdateCycleTimeoutTakesOnlyRepresentableFileTimes) {
  struct Case {
    const char* text;
    bool ok;
  };
  // Both ends of the range are accepted and one tick beyond either is refused. The last text does
  // not even fit into int64_t.
  const Case cases[] = {{"0", true},
                        {"2650467743999999999", true},
                        {"2650467744000000000", false},
                        {"-1", false},
                        {"", false},
                        {"12ab", false},
                        {"deadline", false},
                        {"99999999999999999999", false}};
  for (const Case& c : cases) {
    DailyChallengeProgressSave s;
    s.SetCycleTimeout(42);
    EXPECT_EQ(s.UpdateCycleTimeout(c.text), c.ok) << c.text;
    // A refused text leaves the earlier 42 in place. stoll runs only for accepted texts; it would
    // throw on "" or "deadline".
    EXPECT_EQ(*s.CycleTimeout(), c.ok ? std::stoll(c.text) : 42) << c.text;
  }
}

TEST(DailyChallengeProgress, FullPointCycleInADoubleRewardCycle) {
  pwtest::TestEngine te;
  fixture::Tables t;
  // Challenge 1 names its top reward, the other two use the defaults. With rewards doubled, 240
  // becomes 480, the score set for all three below.
  t.Challenge(1, {0, 0, 240}).Challenge(2, {0, 0, 0}).Challenge(3);
  fixture::Use use(t);
  DailyChallengeProgress p;
  p.Create();
  p.NewCycle({1, 2, 3}, 0, true);
  // The copied list shares its items with the cycle, so scores set here are the ones
  // IsFullPointCycle reads.
  auto items = p.Save()->Cycle()->Items();
  for (auto& i : items) i->SetScore(480);
  EXPECT_TRUE(p.IsFullPointCycle());
  // 320 is the doubled middle default of 160, and one challenge below its top rank is enough to
  // spoil the cycle.
  items[1]->SetScore(320);
  EXPECT_FALSE(p.IsFullPointCycle());
}

// The screens' and scenes' calls in their order, and the file they leave.
TEST(DailyChallengeProgress, PlayedChallengesLadderSpecialMatchAndFileLayout) {
  pwtest::TestEngine te;
  GameClock::StartAt(1'700'000'000);
  auto t = DailyTables();
  fixture::Use use(t);
  DailyChallengeProgress p;
  p.Create();
  p.StartWithName("Me", {1, 2, 3, 4, 5}, 40);
  std::string stored;
  // The deadline is one day after the start, as text in 100 ns ticks since 1601: 1700000000 +
  // 86400 + 11644473600 = 13344560000 seconds, times 10000000.
  ASSERT_TRUE(GameData::GetString(Core::DailyChallengeCycleTimeoutKey, stored));
  EXPECT_EQ(stored, "133445600000000000");

  EXPECT_FALSE(p.ChallengePlayed(2, 160, true));  // not open yet
  ASSERT_TRUE(p.ChallengePlayed(1, 0, false));     // a failed attempt: recorded, still open
  ASSERT_TRUE(p.ChallengePlayed(1, 160, true));
  auto me = p.Save()->Ladder()->GetPcPlayer();
  EXPECT_EQ(me->Points(), 160);
  EXPECT_EQ(me->RoundNum(), 1);
  EXPECT_TRUE(p.Save()->Cycle()->GetItemByIndex(1)->Open());
  // A replay that is not better still returns true; only the score and the ladder stay as they
  // were.
  ASSERT_TRUE(p.ChallengePlayed(1, 80, true));  // not better: nothing changes
  EXPECT_EQ(me->Points(), 160);
  ASSERT_TRUE(p.ChallengePlayed(1, 240, true));  // better: replaces the old best
  EXPECT_EQ(me->Points(), 240);
  EXPECT_EQ(p.Save()->Cycle()->GetItem(1)->MaxScore(), 240);

  // The ids must be played in order because each success opens the next. 10000 points each put the
  // player far beyond what the computer's ranks pay, so he leads whatever the random draws give.
  for (int id = 2; id <= 5; ++id) ASSERT_TRUE(p.ChallengePlayed(id, 10000, true));
  EXPECT_TRUE(p.CycleIsComplete());
  EXPECT_TRUE(p.Save()->Cycle()->SpecialMode()->Open());  // the player leads the ladder
  // The special match can be won once; the second call is refused.
  EXPECT_TRUE(p.SpecialMatchWon());
  EXPECT_FALSE(p.SpecialMatchWon());

  DailyChallengeProgress loaded;
  // The test has not called SaveProgress so far, so this load shows that the play calls write the
  // file themselves.
  ASSERT_TRUE(loaded.LoadProgress(false));
  EXPECT_TRUE(loaded.Save()->Cycle()->SpecialMode()->Completed());

  savetree::Tree tree;
  ASSERT_TRUE(tree.Read(Core::DailyChallengeProgressSaveFile()));
  using Tr = savetree::Tree;
  const auto* root = tree.Root();
  EXPECT_EQ(Tr::ClassName(root), "DailyChallengeProgressSave");
  // Member names and their order are part of the file layout, so renaming or reordering a saved
  // field fails here.
  EXPECT_EQ(Tr::Members(root), (std::vector<std::string>{"cycle", "ladder", "playerName", "cycleNum", "doubleRewards"}));
  EXPECT_EQ(Tr::Int(root, "cycleNum"), 1);
  const auto* cycle = tree.Object(root, "cycle");
  EXPECT_EQ(Tr::Members(cycle), (std::vector<std::string>{"items", "specialMode"}));
  auto slots = tree.Elements(tree.Object(cycle, "items"));
  ASSERT_EQ(slots.size(), 5u);
  EXPECT_EQ(Tr::ClassName(slots[0]), "DailyChallengeCycleItem");
  EXPECT_EQ(Tr::Members(slots[0]), (std::vector<std::string>{"maxScore", "levelId", "open", "completed", "seen"}));
  EXPECT_EQ(Tr::Int(slots[0], "maxScore"), 240);
  const auto* ladder = tree.Object(root, "ladder");
  EXPECT_EQ(Tr::Members(ladder), (std::vector<std::string>{"items", "currentDivision"}));
  auto entries = tree.Elements(tree.Object(ladder, "items"));
  ASSERT_EQ(entries.size(), 11u);
  EXPECT_EQ(Tr::Members(entries[0]),
            (std::vector<std::string>{"playerName", "points", "isPc", "aiThreshold", "cycleNum", "roundNum"}));

  // Saving what was just loaded must give the same bytes, so a load neither loses nor alters
  // anything.
  loaded.SaveProgress();
  savetree::Tree again;
  ASSERT_TRUE(again.Read(Core::DailyChallengeProgressSaveFile()));
  EXPECT_EQ(again.bytes, tree.bytes);
}

TEST(DailyChallengeProgress, NullSlotsSurviveAndATamperedDeadlineIsRenewed) {
  pwtest::TestEngine te;
  GameClock::StartAt(1'700'000'000);
  auto t = DailyTables();
  fixture::Use use(t);
  DailyChallengeProgress p;
  p.Create()->SetName("Me");
  p.NewCycle({1, 2}, 0, false);  // three empty positions
  p.Save()->CreateOrClearLadder(11);
  p.Save()->Ladder()->AddPlayer("Me", true);  // ten empty positions
  p.SaveProgress(true);
  te->prefs().SetString(Core::DailyChallengeCycleTimeoutKey, "1");  // the companion no longer matches

  // The clock moves on ten minutes so that a renewed deadline, one day from now, differs from the
  // one set when the cycle was made.
  GameClock::StartAt(1'700'000'600);
  DailyChallengeProgress back;
  ASSERT_TRUE(back.LoadProgress(false));
  EXPECT_EQ(back.Save()->Cycle()->NumItems(), 5);
  EXPECT_EQ(back.Save()->Cycle()->GetItemByIndex(2), nullptr);
  // NumItems counts positions, empty ones included, while Items returns only the filled ones: 11
  // against 1.
  EXPECT_EQ(back.Save()->Ladder()->NumItems(), 11);
  EXPECT_EQ(back.Save()->Ladder()->Items().size(), 1u);
  std::string stored;
  ASSERT_TRUE(GameData::GetString(Core::DailyChallengeCycleTimeoutKey, stored));
  EXPECT_EQ(stored, std::to_string(GameClock::FileTimeFromUnixSeconds(1'700'000'600 + 86'400)));
}

namespace {
// The same class names and members as the game's records, to write a division the game never
// would.
struct OddLadder {
  std::optional<std::vector<std::shared_ptr<LadderItem>>> items;
  int32_t currentDivision = 0;
  // The saved name is that of the real ladder class, so the loader takes this struct for one.
  static void DescribeSave(pw::nrbf::ClassDesc<OddLadder>& d) {
    d.Name("DailyChallengeProgressLadder").Field("items", &OddLadder::items).Field("currentDivision", &OddLadder::currentDivision);
  }
};
struct OddSave {
  std::shared_ptr<DailyChallengeCycle> cycle;
  std::shared_ptr<OddLadder> ladder;
  std::string playerName;
  int32_t cycleNum = 0;
  bool doubleRewards = false;
  // The fields follow the order that the file layout test expects of the real record.
  static void DescribeSave(pw::nrbf::ClassDesc<OddSave>& d) {
    d.Name("DailyChallengeProgressSave")
        .Field("cycle", &OddSave::cycle)
        .Field("ladder", &OddSave::ladder)
        .Field("playerName", &OddSave::playerName)
        .Field("cycleNum", &OddSave::cycleNum)
        .Field("doubleRewards", &OddSave::doubleRewards);
  }
};
}  // namespace

TEST(DailyChallengeProgress, DivisionOutsideTheLadderIsAFailedLoad) {
  pwtest::TestEngine te;
  const std::string file = Core::DailyChallengeProgressSaveFile();
  // One step beyond each end of the valid range 0 to 4. The cycle and the items stay unset in the
  // accepted case below too, so the division alone decides.
  for (int division : {5, -1}) {
    auto odd = std::make_shared<OddSave>();
    odd->ladder = std::make_shared<OddLadder>();
    odd->ladder->currentDivision = division;
    ASSERT_TRUE(Core::Save(file, odd));
    DailyChallengeProgress p;
    EXPECT_FALSE(p.LoadProgress(false)) << division;
    // A refused file is moved away, not left under its name, which frees the path for the next
    // save.
    EXPECT_FALSE(fs::exists(file));
  }
  // The second refused file gets a numbered name and does not overwrite the first.
  EXPECT_TRUE(fs::exists(file + ".bad"));
  EXPECT_TRUE(fs::exists(file + ".bad.1"));
  auto odd = std::make_shared<OddSave>();
  odd->ladder = std::make_shared<OddLadder>();
  // 4 is the highest division NextDivision reaches, and it must still load.
  odd->ladder->currentDivision = 4;
  ASSERT_TRUE(Core::Save(file, odd));
  DailyChallengeProgress p;
  EXPECT_TRUE(p.LoadProgress(false));
}
