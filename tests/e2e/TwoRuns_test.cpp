// Two runs of the game one after the other in one process, as the test binaries and repeated
// developer runs have them: what the first run set (its developer start of the match, its
// mini-games and override, its match controller) is gone in the second, with nothing reset by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "game/core/Core.h"
#include "game/match/Game.h"
#include "game/match/GameInfo.h"
#include "game/match/GameScore.h"
#include "game/match/GameTime.h"
#include "game/practice/MiniGameRegistry.h"
#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {

struct Seen {
  int minute = -1, home = -1, away = -1;
};

// One run: a quick match from the command-line options, looked at once its clock is set up.
Seen RunQuickMatch(bool developerStart) {
  pwtest::TestEngine engine(3);
  Seen seen;
  EXPECT_EQ(Game::Instance(), nullptr);
  EXPECT_TRUE(MiniGameRegistry::Empty());
  EXPECT_FALSE(GameInfo::Instance()->PracticeStart().has_value());
  RegisterGameScenes(engine->scenes());
  GameOptions opt;
  opt.quickMatch = true;
  if (developerStart) {
    opt.startMinute = 30;
    opt.startScore = "2:1";
    MiniGameRegistry::SetOverride([](pw::GameObject*) { return nullptr; });
    GameInfo::Instance()->SetPracticeStart(PracticeStartOverride{});
  }
  std::string error;
  EXPECT_TRUE(ApplyMatchOptions(opt, error)) << error;
  pw::SceneManager::LoadScene(Core::SceneMain);
  engine.Frames(60);
  Game* g = Game::Instance();
  EXPECT_NE(g, nullptr);
  if (!g || !g->uiGameTime || !g->uiGameScore) return seen;
  seen.minute = g->uiGameTime->GameMinutes();
  seen.home = g->uiGameScore->HomeScore();
  seen.away = g->uiGameScore->AwayScore();
  return seen;
}

TEST(TwoRuns, TheSecondRunStartsItsMatchAtMinuteZeroWithAnEmptyRegistry) {
  const Seen first = RunQuickMatch(true);
  EXPECT_EQ(first.minute, 30);
  EXPECT_EQ(first.home, 2);
  EXPECT_EQ(first.away, 1);
  const Seen second = RunQuickMatch(false);
  EXPECT_EQ(second.minute, 0);
  EXPECT_EQ(second.home, 0);
  EXPECT_EQ(second.away, 0);
}

}  // namespace
