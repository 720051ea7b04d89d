// The match controller's pure rules: the shoot-out's end, the start-up's clock factor,
// weather index and stadium alternation, and where a throw-in is taken.
#include <gtest/gtest.h>

#include "game/core/Core.h"
#include "game/match/Game.h"
#include "support/TestEngine.h"

namespace {
using Step = Game::ShootoutStep;

// One state of a shoot-out. The round counts from 1 and includes the kick just taken;
// roundComplete is false while A, the home side, has kicked in that round and B has not.
struct ShootoutCase {
  const char* what;
  int home, away, round;
  bool roundComplete;
  Step expected;
};

// Within the first five rounds a side is beaten once its goals plus its remaining kicks fall short
// of the other's. At 3-1 after three rounds the trailing side can still reach 1 + 2 = 3, so play
// goes on; at 4-2 after four it can reach just 2 + 1 = 3, so it ends.
TEST(GameShootout, EndsOnlyWhenOneSideCanNoLongerBeCaught) {
  const ShootoutCase cases[] = {
      {"3-0 after three rounds", 3, 0, 3, true, Step::End},
      {"3-1 after three rounds", 3, 1, 3, true, Step::NextRound},
      {"4-2 after four rounds", 4, 2, 4, true, Step::End},
      {"4-3 after four rounds", 4, 3, 4, true, Step::NextRound},
      {"A 5-3 after B's fourth", 5, 3, 5, false, Step::End},
      {"A 3-1 after A's third: B kicks", 3, 1, 3, false, Step::Continue},
      {"B 2-0 after A's third goes on", 0, 2, 3, false, Step::Continue},
      {"B 3-0 after B's third ends", 0, 3, 3, true, Step::End},
      {"level after five clears the tallies", 3, 3, 5, true, Step::ClearAndNextRound},
      {"level after ten clears the tallies", 5, 5, 10, true, Step::ClearAndNextRound},
      {"level after six goes on", 4, 4, 6, true, Step::NextRound},
      {"sudden death decided", 5, 4, 6, true, Step::End},
      {"no check for A alone in sudden death", 6, 4, 6, false, Step::Continue},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Game::DecideShootout(c.home, c.away, c.round, c.roundComplete), c.expected) << c.what;
}

// Lengths 1 to 5 become indexes 0 to 4: 3 gives 2, while 0 and 9 are held at the ends, 0 and 4.
TEST(GameStartup, ClockFactorsClampToTheFiveLengths) {
  EXPECT_EQ(Game::ClockFactorFromLength(0), 0);
  EXPECT_EQ(Game::ClockFactorFromLength(1), 0);
  EXPECT_EQ(Game::ClockFactorFromLength(3), 2);
  EXPECT_EQ(Game::ClockFactorFromLength(9), 4);
  EXPECT_EQ(Game::ClockFactorFromMult(0), 0);
  EXPECT_EQ(Game::ClockFactorFromMult(1), 0);
  EXPECT_EQ(Game::ClockFactorFromMult(7), 4);
}

// Settings from 1 up map to the index one below, and 0 asks for a random draw. The draws are
// checked for their range, not for how often each index comes up.
TEST(GameStartup, WeatherSettingPicksItsIndexOrDrawsOne) {
  pwtest::TestEngine engine;
  EXPECT_EQ(Game::WeatherIndex(1), 0);
  EXPECT_EQ(Game::WeatherIndex(3), 2);
  for (int i = 0; i < 50; ++i) {
    const int drawn = Game::WeatherIndex(0);
    EXPECT_GE(drawn, 0);
    EXPECT_LE(drawn, 2);
  }
}

// Zero and negative ids both mean that no stadium was chosen; the second argument then decides
// which of the two scenes is used.
TEST(GameStartup, WithoutAChosenStadiumTheTwoSceneAlternate) {
  pwtest::TestEngine engine;
  EXPECT_EQ(Game::StadiumScene(0, 0), Core::SceneStadionKingdom);
  EXPECT_EQ(Game::StadiumScene(0, 1), Core::SceneStadionDruhy);
  EXPECT_EQ(Game::StadiumScene(-3, 1), Core::SceneStadionDruhy);
}
}  // namespace

TEST(GameRestarts, AThrowInIsTakenBeyondTheTouchLineItCrossedAndInsideTheGoalLines) {
  struct Case {
    const char* what;
    pw::Vector3 out, spot;
  };
  // The stadium's pitch: 50 m to each goal line, 32 m to each touch line.
  const Case cases[] = {
      {"near touch line", {-15.0f, 0.3f, -32.2f}, {-15.0f, 0.0f, -35.0f}},
      {"far touch line", {20.0f, 2.0f, 32.1f}, {20.0f, 0.0f, 35.0f}},
      {"at the corner flag, seen past the goal line", {-50.23f, 1.3f, -33.7f}, {-49.0f, 0.0f, -35.0f}},
      {"past the other goal line", {51.0f, 0.3f, 32.5f}, {49.0f, 0.0f, 35.0f}},
      {"just inside the margin", {48.5f, 0.3f, -32.5f}, {48.5f, 0.0f, -35.0f}},
  };
  // The spot lies 3 m beyond the touch line on the side the ball left, 32 + 3 = 35 with the sign
  // of its z. Its x is held 1 m inside the goal lines, so -50.23 becomes -49 while 48.5 stays.
  for (const auto& c : cases) {
    const pw::Vector3 s = Game::ThrowInSpot(c.out, 50.0f, 32.0f);
    EXPECT_FLOAT_EQ(s.x, c.spot.x) << c.what;
    EXPECT_FLOAT_EQ(s.z, c.spot.z) << c.what;
  }
  // Without a pitch's size the ball's own x stands.
  EXPECT_FLOAT_EQ(Game::ThrowInSpot({-60.0f, 0.0f, 40.0f}, 0.0f, 50.0f).x, -60.0f);
}
