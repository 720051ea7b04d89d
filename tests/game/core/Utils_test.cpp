/*
 * Checks the shared helpers: MD5 text, time formatting, simulated results and shot aims, score
 * parsing, and the stored values behind ads and the rating dialog. The random helpers draw from
 * the global generator that TestEngine seeds, so some tests build a twin generator from the same
 * seed and repeat the draws in the same order. An extra, missing or reordered draw in a helper
 * therefore breaks these tests even if its results look reasonable.
 */
#include "game/core/Utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <set>

#include "engine/core/Random.h"
#include "game/core/GameData.h"
#include "game/core/Timer.h"
#include "game/core/GameClock.h"
#include "support/TestEngine.h"

TEST(Utils, Md5MatchesRfc1321Vectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (auto [in, out] : cases) {
    std::string d;
    EXPECT_TRUE(Utils::Md5Sum(in, d));
    EXPECT_EQ(d, out) << in;
  }
}

TEST(Utils, Md5ReplacesIllFormedTextBeforeHashing) {
  std::string bad, replaced;
  // The literal is split because a hex escape takes in every hex digit that follows it, and b is
  // one. The byte FF can't occur in UTF-8 and is hashed as EF BF BD, the replacement character, so
  // both strings give the same digest.
  ASSERT_TRUE(Utils::Md5Sum(std::string("a\xFF" "b"), bad));
  ASSERT_TRUE(Utils::Md5Sum("a\xEF\xBF\xBD" "b", replaced));
  EXPECT_EQ(bad, replaced);
}

TEST(Utils, FormatTimeCases) {
  // Fractions of a second are cut, not rounded, so 3599.9 stays at 59:59. 6000 seconds would be
  // 100:00 and is held at 99:59, in the text and in both out parameters.
  struct Case {
    float seconds;
    const char* text;
    int m, s;
  } cases[] = {{3599.9f, "59:59", 59, 59}, {6000.0f, "99:59", 99, 59}, {65.0f, "01:05", 1, 5}, {0.0f, "00:00", 0, 0}};
  for (auto& c : cases) {
    int m = -1, s = -1;
    EXPECT_EQ(Utils::FormatTime(c.seconds, m, s), c.text);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(s, c.s);
  }
  EXPECT_EQ(Utils::FormatTime(1, 2, 3), "01:02:03");
}

TEST(Utils, ElapsedTimeShowsSecondsPartAndMilliseconds) {
  // 65500 ms is one minute and 5.5 seconds; the minute is dropped and only the seconds within it
  // are printed.
  EXPECT_EQ(Timer::FormatMilliseconds(65500.0), "5.500s");
  EXPECT_EQ(Timer::FormatMilliseconds(1234.9), "1.234s");
  Timer::Start("t");
  EXPECT_GE(Timer::StopAndReturnMS("t"), 0.0);
  EXPECT_EQ(Timer::ElapsedMS("never-started"), 0.0);
}

// The same draws the simulation makes, replayed on a twin generator.
TEST(Utils, AutoPlayGameDrawsChancesAtTheStatedConversion) {
  pwtest::TestEngine te(99);
  pw::RandomGen twin(99);
  TeamRatings even{70, 70, 70};
  int a = -1, b = -1;
  Utils::AutoPlayGame(even, even, a, b);
  int expectA = 0, expectB = 0;
  // For equal teams the chances are (70-70)/4+8 = 8 and the conversion is (70-70)/2+25 = 25. A
  // goal needs draw + 1 < 25, which is a draw of at most 23. All of the first side's draws come
  // before the second side's.
  for (int i = 0; i < 8; ++i) expectA += twin.IntInclusive(0, 99) <= 23;
  for (int i = 0; i < 8; ++i) expectB += twin.IntInclusive(0, 99) <= 23;
  EXPECT_EQ(a, expectA);
  EXPECT_EQ(b, expectB);
  EXPECT_EQ(pw::Random::Gen().Next(), twin.Next());  // exactly 16 draws were made
}

TEST(Utils, AutoPlayGameClampsChancesAndConversion) {
  pwtest::TestEngine te(5);
  pw::RandomGen twin(5);
  // The weak side's 0 is in its first rating only, which enters its conversion but not its number
  // of chances, so both limits can be reached at once.
  TeamRatings strong{100, 100, 100}, weak{0, 60, 60};
  // Strong vs weak: (100-60)/4+8 = 18 -> 14 chances; (100-60)/2+25 = 45.
  // Weak vs strong: (60-100)/4+8 = -2 -> 2 chances; (0-100)/2+25 = -25 -> 5.
  int a = 0, b = 0;
  Utils::AutoPlayGame(strong, weak, a, b);
  int expectA = 0, expectB = 0;
  // The comparison is strict, so a conversion of 45 scores on draws 0 to 43, 44 in 100, and the
  // floor of 5 scores on 0 to 3, 4 in 100.
  for (int i = 0; i < 14; ++i) expectA += twin.IntInclusive(0, 99) + 1 < 45;
  for (int i = 0; i < 2; ++i) expectB += twin.IntInclusive(0, 99) + 1 < 5;
  EXPECT_EQ(a, expectA);
  EXPECT_EQ(b, expectB);
  EXPECT_EQ(pw::Random::Gen().Next(), twin.Next());
}

TEST(Utils, AimsStayInTheirRanges) {
  pwtest::TestEngine te(7);
  // The window for true contains the one for false, so an aim drawn with true can still fall
  // inside the narrower window.
  for (int i = 0; i < 500; ++i) {
    auto hit = Utils::RandomPenaltyShootingAngle(false);
    EXPECT_TRUE(hit.x >= -27 && hit.x <= 27 && hit.y >= 5 && hit.y <= 22);
    auto miss = Utils::RandomPenaltyShootingAngle(true);
    EXPECT_TRUE(miss.x >= -30 && miss.x <= 30 && miss.y >= 5 && miss.y <= 45);
    auto corner = Utils::RandomCornerShootingAngle(i % 2);
    EXPECT_TRUE(corner.x >= -22.5f && corner.x <= 22.5f && corner.y >= 5 && corner.y <= 45);
  }
  pw::RandomGen twin(7 + 1);
  pwtest::TestEngine seeded(8);
  auto v = Utils::RandomPenaltyShootingAngle(true);
  // The helper draws x before y. Declarators in one statement are evaluated from left to right, so
  // the twin keeps that order.
  float x = twin.Float(-30, 30), y = twin.Float(5, 45);
  EXPECT_EQ(v.x, x);
  EXPECT_EQ(v.y, y);
}

TEST(Utils, TheComputersWideKicksAreTheDrawsAbove75) {
  // The limit is strict: 75 is still on target and 76 is the first draw that goes wide.
  struct Case {
    int r;
    bool wide;
  } cases[] = {{0, false}, {75, false}, {76, true}, {99, true}};
  for (const Case& c : cases) EXPECT_EQ(Utils::ComputerKickMisses(c.r), c.wide) << c.r;
}

TEST(Utils, RandomScoresOnlyTakeTheirValues) {
  pwtest::TestEngine te(3);
  std::set<int> scores, penalties;
  // Comparing whole sets checks both that no other value turns up and that each listed one does.
  // The second part needs many draws, and the fixed seed makes the outcome repeatable.
  for (int i = 0; i < 2000; ++i) {
    scores.insert(Utils::RandomScore());
    penalties.insert(Utils::RandomPenaltyScore());
  }
  EXPECT_EQ(scores, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(penalties, (std::set<int>{2, 3, 4, 5, 6}));
}

TEST(Utils, ReshuffleKeepsElements) {
  pwtest::TestEngine te(11);
  std::vector<int> empty, one{4}, many{1, 2, 3, 4, 5, 6, 7, 8};
  Utils::Reshuffle(empty);
  Utils::Reshuffle(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{4});
  auto copy = many;
  Utils::Reshuffle(many);
  // The list began in ascending order, so sorting the shuffled one must restore the copy. This
  // shows that nothing was lost or doubled, not that the order changed.
  std::sort(many.begin(), many.end());
  EXPECT_EQ(many, copy);
}

TEST(Utils, ParseScoreNeedsExactlyTwoIntegers) {
  int h = 0, a = 0;
  EXPECT_TRUE(Utils::ParseScoreFromText("3 1", h, a));
  EXPECT_EQ(h, 3);
  EXPECT_EQ(a, 1);
  // A doubled or trailing space is refused just like a missing number, so callers must pass
  // exactly one space and no padding.
  for (const char* bad : {"3  1", "3-1", "3", "a 1", "3 1 ", ""}) EXPECT_FALSE(Utils::ParseScoreFromText(bad, h, a)) << bad;
}

TEST(Utils, RateDialogArmsOnlyWithoutSubmittedRating) {
  pwtest::TestEngine te;
  GameData::SetInt(Core::SessionsStartedSinceRate, 1);
  Utils::HandleRateDialog();
  int show = 0;
  EXPECT_TRUE(GameData::GetInt(Core::ShowRateDialogKey, show));
  EXPECT_EQ(show, 1);
  // The flag is cleared by hand so that the second call shows whether a stored rating keeps it
  // down.
  GameData::SetInt(Core::ShowRateDialogKey, 0);
  GameData::SetInt(Core::RateDialogSubmittedKey, 4);
  Utils::HandleRateDialog();
  EXPECT_TRUE(GameData::GetInt(Core::ShowRateDialogKey, show));
  EXPECT_EQ(show, 0);
}

TEST(Utils, AdResultStoresClockAndResetsCount) {
  pwtest::TestEngine te;
  GameClock::StartAt(1'700'000'000);
  GameData::SetInt(Core::PratciseCountSinceLastAdKey, 1);
  Utils::HandleAdShowResult();
  int last = 0, count = 5;
  EXPECT_TRUE(GameData::GetInt(Core::LastAdTimeKey, last));
  EXPECT_TRUE(GameData::GetInt(Core::PratciseCountSinceLastAdKey, count));
  EXPECT_EQ(count, 0);
  // The stored time is local wall-clock seconds cut to an int. Elapsed time must be measured
  // against TimeInSeconds, because UniqueID differs from it by the zone offset.
  EXPECT_EQ(last, static_cast<int>(Utils::TimeInSeconds()));
}

TEST(Utils, ClockValuesDifferByTheLocalOffset) {
  pwtest::TestEngine te;
  GameClock::StartAt(1'700'000'000);
  double wall = Utils::TimeInSeconds();
  int64_t utc = Utils::UniqueID();
  std::time_t t = static_cast<std::time_t>(utc);
  std::tm local{};
  localtime_r(&t, &local);
  EXPECT_EQ(utc, 1'700'000'000);
  // tm_gmtoff is the offset east of UTC in force at that moment, daylight saving included, so the
  // test doesn't depend on the machine's time zone.
  EXPECT_DOUBLE_EQ(wall - static_cast<double>(utc), static_cast<double>(local.tm_gmtoff));
}

TEST(Utils, WhiteBoldWrapsAnyValue) {
  EXPECT_EQ(Utils::WhiteBold(12), "<color=white><b>12</b></color>");
  EXPECT_EQ(Utils::WhiteBold(std::string("Rio")), "<color=white><b>Rio</b></color>");
}

