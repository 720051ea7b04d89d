// The older screens' play button on the real hub: the competition's screen is loaded when it is
// not, and the user's next match is played through it (the match scene is asked for with the
// fixture's teams).
#include "LegacyFixture.h"
#include "game/match/GameInfo.h"
#include "game/ui/shell/MainMenu.h"

namespace {
using legacytest::LegacyFixture;

struct PlayCase {
  const char* profile;
  const char* screen;
  const char* button;
  const char* event;
  int type;
  GameType game;
  int mine;  // the user's team
};

class LegacyScreenPlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(LegacyScreenPlay, PlaysTheUsersNextMatchThroughTheCompetitionsScreen) {
  const PlayCase& c = GetParam();
  LegacyFixture f(c.profile, c.screen);
  MainMenu* hub = f.Boot();
  ASSERT_TRUE(hub);
  ASSERT_FALSE(hub->GetBaseModeByType(c.type == 2 ? GameModeType::Tournament : GameModeType::Season));
  ASSERT_TRUE(f.Press(c.button));
  f.te.Frames(30);
  EXPECT_EQ(f.Field(c.event, "screen"), std::vector<std::string>{"true"});
  EXPECT_EQ(f.Count("menu_play"), 1);
  const GameInfo* info = GameInfo::Instance();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->GameType(), c.game);
  EXPECT_TRUE(info->HomeTeamId() == c.mine || info->AwayTeamId() == c.mine);
  EXPECT_NE(info->HomeTeamId(), info->AwayTeamId());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LegacyScreenPlay,
    ::testing::Values(PlayCase{"tournament-start", "match-preview", "PreviewPlay", "legacy_preview_play", 2, GameType::Tournament, 1},
                      PlayCase{"tournament-start", "squad-tournament", "SquadPlay", "legacy_squad_play", 2, GameType::Tournament, 1},
                      PlayCase{"season-last-round", "squad-season", "SquadPlay", "legacy_squad_play", 1, GameType::Season, 101}),
    [](const auto& info) {
      std::string n = info.param.screen;
      for (char& ch : n)
        if (ch == '-') ch = '_';
      return n;
    });

}  // namespace
