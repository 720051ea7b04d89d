// The real match scene's board over the pitch and its pause screen, driven by taps and the back
// key: the board names the side on each half and fades on the kick-off tap; the back key opens
// the statistics window's pause layout with the strip of badges and sound switch (and possession
// that reads sensibly), and resuming closes both.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Core.h"
#include "game/core/GameControls.h"
#include "game/match/Game.h"
#include "game/match/GameInfo.h"
#include "game/match/ui/FieldCanvas.h"
#include "game/match/ui/GameResultWindow.h"
#include "game/match/ui/PauseWindow.h"
#include "game/scenes/GameApp.h"
#include "game/services/Vud.h"
#include "support/TestEngine.h"

namespace {

struct MatchPause : ::testing::Test {
  pwtest::TestEngine engine{3};
  Game* g = nullptr;

  void SetUp() override {
    RegisterGameScenes(engine->scenes());
    GameControls::Register(engine->input().bindings());
  }

  void Tap() {
    engine->input().FeedTouchDown(0, {640.0f, 300.0f});
    engine.Frames(1);
    engine->input().FeedTouchUp(0, {640.0f, 300.0f});
  }

  // A quick match of 2 against 32 up to the kick-off tap.
  void ToKickoff(const MatchStartOverride& start = {}) {
    Load(start);
    engine.Frames(59);
    for (int i = 0; i < 12 && g->State() == GameState::MatchPreview; ++i) {
      Tap();
      engine.Frames(10);
    }
    engine.Frames(240);
    ASSERT_EQ(g->State(), GameState::Match);
    ASSERT_TRUE(g->AwaitsTap());
  }

  void Load(const MatchStartOverride& start = {}) {
    GameInfo* info = GameInfo::Instance();
    info->ResetGame();
    info->SetMatchStart(start);
    info->SetQuickMatchGame(false);
    info->SetHomeTeamId(2, true, KitType::Home);
    info->SetAwayTeamId(32, false, KitType::Away);
    info->SetGameParams(0, 1, 1, SpecialMode::None);
    pw::SceneManager::LoadScene(Core::SceneMain);
    engine.Frames(1);
    g = Game::Instance();
    ASSERT_NE(g, nullptr);
  }

  static pw::ui::SpritePtr FlagOf(int team) { return DescriptorArt::Sprite(Database::Teams()->GetTeamById(team)->Flag()); }
};

TEST_F(MatchPause, TheBoardNamesTheSideOnEachHalfAndFadesOnTheKickoffTap) {
  struct Case {
    int minute, home, away;
    int leftTeam;
    const char* leftScore;
    int rightTeam;
    const char* rightScore;
  };
  // In the second half team B plays from the left: its flag and goals take the home slot.
  for (const Case& c : {Case{-1, 0, 0, 2, "0", 32, "0"}, Case{60, 2, 1, 32, "1", 2, "2"}}) {
    SCOPED_TRACE(c.minute);
    ToKickoff({c.minute, c.minute >= 0, c.home, c.away});
    FieldCanvas* f = g->fieldOverlay.Get();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->IsHidden());
    EXPECT_FLOAT_EQ(f->Alpha(), 1.0f);
    EXPECT_EQ(f->homeTeamLogo->sprite(), FlagOf(c.leftTeam));
    EXPECT_EQ(f->awayTeamLogo->sprite(), FlagOf(c.rightTeam));
    EXPECT_EQ(f->homeTeamScore->text(), c.leftScore);
    EXPECT_EQ(f->awayTeamScore->text(), c.rightScore);
    // Named as the top bar names them, so alike badges still tell the sides apart.
    EXPECT_EQ(f->homeTeamName->text(), Database::Teams()->GetTeamById(c.leftTeam)->ShortName());
    EXPECT_EQ(f->awayTeamName->text(), Database::Teams()->GetTeamById(c.rightTeam)->ShortName());
    Tap();
    engine.Frames(2);
    EXPECT_TRUE(g->GameIsRunning());
    EXPECT_TRUE(f->IsFading());
    engine.Frames(40);
    EXPECT_TRUE(f->IsHidden());
  }
}

TEST_F(MatchPause, TheBackKeyOpensThePauseScreenWithTheSoundSwitchAndResumeClosesIt) {
  ToKickoff();
  Tap();
  engine.Frames(60);
  PauseWindow* p = g->pauseMenu.Get();
  GameResultWindow* w = g->uiGameResultWindow.Get();
  ASSERT_TRUE(p && w);
  EXPECT_TRUE(p->IsHidden());
  pw::Prefs::Current().SetInt(Core::SoundToggleKey, 1);

  engine->input().FeedBack();
  engine.Frames(2);
  ASSERT_TRUE(g->IsPaused());
  EXPECT_FALSE(w->IsHidden());
  EXPECT_TRUE(w->IsPause());
  EXPECT_FALSE(p->IsHidden());
  EXPECT_EQ(p->soundsValue->text(), Vud::Get("label_on"));
  // The strip's button, pressed as a player would.
  pw::GameObject* button = pw::GameObject::Find("SoundButton");
  ASSERT_NE(button, nullptr);
  button->GetComponent<pw::ui::Button>()->Press();
  EXPECT_EQ(p->soundsValue->text(), Vud::Get("label_off"));
  EXPECT_FALSE(Game::SoundsOn());

  engine->input().FeedBack();
  engine.Frames(2);
  EXPECT_FALSE(g->IsPaused());
  EXPECT_TRUE(p->IsHidden());
  EXPECT_TRUE(w->IsHidden());
  // Reopened, the strip reads the setting again.
  engine->input().FeedBack();
  engine.Frames(2);
  EXPECT_EQ(p->soundsValue->text(), Vud::Get("label_off"));
}

// The pause window's possession, as a player reads it: even before anyone has had the ball; a
// match started at minute 80 reads close to even after five seconds of play (the minutes it skipped
// count as shared), not 0 and 100; the two shares always make 100.
TEST_F(MatchPause, PossessionReadsEvenWithNoPlayAndALateStartAndMakesAHundred) {
  auto paused = [&](const char* where) {
    engine->input().FeedBack();
    engine.Frames(2);
    GameResultWindow* w = g->uiGameResultWindow.Get();
    EXPECT_TRUE(g->IsPaused() && w && w->IsPause()) << where;
    const std::pair<int, int> shares{std::stoi(w->possession[0]->text()), std::stoi(w->possession[1]->text())};
    EXPECT_EQ(shares.first + shares.second, 100) << where << ": " << w->possession[0]->text() << " " << w->possession[1]->text();
    engine->input().FeedBack();  // resume
    engine.Frames(2);
    return shares;
  };
  struct Case {
    MatchStartOverride start;
    int low, high;  // the home share after five seconds of play
  };
  // Five seconds are nearly four minutes of a length-1 match: minute 80 stays short of full time.
  for (const Case& c : {Case{{}, 0, 100}, Case{{80, true, 1, 1}, 40, 60}}) {
    SCOPED_TRACE(c.start.minute);
    ToKickoff(c.start);
    EXPECT_EQ(paused("at the kick-off").first, 50);
    Tap();
    engine.Frames(300);
    const int home = paused("after five seconds").first;
    EXPECT_GE(home, c.low);
    EXPECT_LE(home, c.high);
  }
}

TEST_F(MatchPause, TapsFromTheFirstFrameNeverLeaveTheLineUpOverThePitch) {
  // A player tapping while the teams are still made: the line-up arrives late and must still go.
  Load();
  for (int i = 0; i < 600 && g->State() != GameState::Match; ++i) {
    Tap();
    engine.Frames(1);
  }
  ASSERT_EQ(g->State(), GameState::Match);
  engine.Frames(30);
  EXPECT_EQ(pw::SceneManager::GetSceneByBuildIndex(Core::SceneMatchDay), nullptr);
}

}  // namespace
