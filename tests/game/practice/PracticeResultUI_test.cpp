// The practice result and pause screen, filled as the controller fills it.
#include "game/practice/PracticeResultUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/DailyChallengeDefinition.h"
#include "game/content/VuDDatabase.h"
#include "game/practice/ChallengeBar.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/PratciseResultRequirements.h"
#include "game/progress/Leveling.h"
#include "game/services/SoundSetting.h"
#include "game/services/Vud.h"
#include "game/ui/base/XpBar.h"
#include "support/TestEngine.h"

namespace {

// Calls SetValues as a controller would and reads the result back from the widgets. One screen
// serves a whole test, so later calls also show that nothing is left over from earlier ones.
// Expected words come from the same text lookup as the screen's, so the tests do not depend on the
// wording.
class ResultScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pw::GameObject::Create("Leveling")->AddComponent<Leveling>();
    screen = PracticeResultUI::Create(nullptr);
    screen->Show();
  }
  // The rows in use as "label=value".
  std::vector<std::string> Rows() const {
    // Stops at the rows in use, so text left in an unused row by an earlier call is not reported.
    std::vector<std::string> out;
    for (int i = 0; i < screen->UsedResultTexts(); ++i)
      out.push_back(screen->resultTexts[i].label->text() + "=" + screen->resultTexts[i].value->text());
    return out;
  }
  static std::string T(const char* key) { return Vud::Get(key); }
  static pw::Vector2 At(const pw::Ref<pw::ui::Button>& b) {
    return b->GetComponent<pw::ui::RectTransform>()->anchoredPosition();
  }
  static const BaseCareerDefinition* Daily(int id) { return Database::DailyChallenges()->GetLevelDataById(id); }
  static const BaseCareerDefinition* Career(int id) { return PratciseGame::FindRow(::GameType::Pratcise, id); }
  // The totals are fixed at 3 objectives and 10 attempts, which is where the "/3" and "/10" in the
  // expected rows come from. Time is what remains on the clock, not the time used.
  ResultUIData Data(float time = 0, int score = 0, int objectives = 0, int attempts = 1) const {
    ResultUIData d;
    d.time = time;
    d.score = score;
    d.objectives = objectives;
    d.attempts = attempts;
    d.allObjectives = 3;
    d.allAttempts = 10;
    return d;
  }

  pwtest::TestEngine te;
  PracticeResultUI* screen = nullptr;
};

TEST_F(ResultScreenTest, ButtonsByOutcome) {
  struct Case {
    const char* name;
    ::GameType type;
    int row;
    bool win, paused;
    std::string left, right;  // empty left: no left button
    float leftX, rightX;
  };
  // A pair of buttons sits close together after a win or in a pause and far apart after a loss. A
  // won challenge has only the right button, centred at 0.
  const float c = PracticeResultUI::buttonClosePos;
  const Case cases[] = {
      {"won career level", ::GameType::Pratcise, 1, true, false, "pratcise_retry", "label_continue", -c, c},
      {"lost career level", ::GameType::Pratcise, 1, false, false, "pratcise_quit", "pratcise_retry",
       PracticeResultUI::buttonFarLeftPos, PracticeResultUI::buttonFarRightPos},
      {"won challenge", ::GameType::DailyChallenge, 1, true, false, "", "label_continue", 0, 0},
      {"lost challenge", ::GameType::DailyChallenge, 1, false, false, "pratcise_quit", "pratcise_retry",
       PracticeResultUI::buttonFarLeftPos, PracticeResultUI::buttonFarRightPos},
      {"pause", ::GameType::DailyChallenge, 1, false, true, "pratcise_quit", "button_resume", -c, c},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const BaseCareerDefinition* row = k.type == ::GameType::Pratcise ? Career(k.row) : Daily(k.row);
    // Switched on before each case, so a hidden left button was hidden by this SetValues call and
    // not by the case before.
    screen->leftButton->gameObject()->SetActive(true);
    screen->SetValues(k.type, row, Data(), k.win, k.paused);
    EXPECT_EQ(screen->LeftKey(), k.left);
    EXPECT_EQ(screen->RightKey(), k.right);
    EXPECT_EQ(screen->leftButton->gameObject()->activeSelf(), !k.left.empty());
    if (!k.left.empty()) {
      EXPECT_FLOAT_EQ(At(screen->leftButton).x, k.leftX);
      EXPECT_EQ(screen->leftButtonText->text(), T(k.left.c_str()));
    }
    EXPECT_FLOAT_EQ(At(screen->rightButton).x, k.rightX);
    EXPECT_FLOAT_EQ(At(screen->rightButton).y, PracticeResultUI::buttonYPos);
    EXPECT_FALSE(screen->SkipShown());  // no controller: nothing to skip
    // The two canvases exclude each other: sounds in a pause, results otherwise.
    EXPECT_EQ(screen->soundsCanvas->activeSelf(), k.paused);
    EXPECT_EQ(screen->resultCanvas->activeSelf(), !k.paused);
  }
}

TEST_F(ResultScreenTest, RowsAndHeaderByTypeAndTheTimeOfATimeChallenge) {
  // Daily 1 is a Time challenge with a 60 s limit; 48 s are left on the clock.
  screen->SetValues(::GameType::DailyChallenge, Daily(1), Data(48.0f), true, false);
  EXPECT_EQ(screen->header->text(), T("challenge_results"));
  // A won run shows the time used: 60 - 48 = 12 seconds.
  EXPECT_EQ(Rows(), std::vector<std::string>{T("challenge_result_time") + "=12s"});
  screen->SetValues(::GameType::DailyChallenge, Daily(1), Data(48.0f), false, true);
  EXPECT_EQ(screen->header->text(), T("pause_title"));
  // The same data in a pause shows the clock itself, the 48 seconds still left, and in another
  // format.
  EXPECT_EQ(Rows(), std::vector<std::string>{T("challenge_result_time") + "=00:48"});
  screen->SetValues(::GameType::DailyChallenge, Daily(1), Data(48.0f), false, false);
  EXPECT_TRUE(Rows().empty());  // a lost Time challenge shows no time

  // Daily 4: Score with attempts.
  screen->SetValues(::GameType::DailyChallenge, Daily(4), Data(0, 7, 0, 4), true, false);
  // Row order matters here: attempts come before the score, while in the goals challenge below
  // they come last.
  EXPECT_EQ(Rows(), (std::vector<std::string>{T("pratcise_attempts") + "=4/10", T("challenge_type_score") + "=7"}));
  // Daily 8: goals counted in attempts.
  screen->SetValues(::GameType::DailyChallenge, Daily(8), Data(0, 0, 5, 9), true, false);
  EXPECT_EQ(Rows(), (std::vector<std::string>{T("challenge_result_goals") + "=5", T("pratcise_attempts") + "=9/10"}));
  screen->SetValues(::GameType::Pratcise, Career(1), Data(0, 0, 2, 6), false, false);
  EXPECT_EQ(screen->header->text(), T("pratcise_results"));
  EXPECT_EQ(Rows(), (std::vector<std::string>{T("pratcise_objectives") + "=2/3", T("pratcise_attempts") + "=6/10"}));
  // A missing row is allowed. The totals then read 0, even though the data passed in says 3 and
  // 10.
  screen->SetValues(::GameType::Pratcise, nullptr, Data(), false, false);
  EXPECT_EQ(Rows(), (std::vector<std::string>{T("pratcise_objectives") + "=0/0", T("pratcise_attempts") + "=0/0"}));
  const auto& vud = Database::VuD()->levels;
  ASSERT_FALSE(vud.empty());
  screen->SetValues(::GameType::VuD, vud.front().get(), Data(), true, false);
  EXPECT_EQ(screen->header->text(), T("copa_results"));
}

// A Time row without rank 0 has no limit: no time row and no rank bar (rather than reading a
// rank that is not there).
TEST_F(ResultScreenTest, ATimeChallengeWithoutRanksShowsNoTimeAndNoBar) {
  // Built on the spot instead of looked up, so its rank list stays empty. It borrows only the
  // practice id of daily 1.
  DailyChallengeDefinition row;
  row.id = 99;
  row.pratciseId = Daily(1)->PratciseId();
  row.type = LevelChallengeType::Time;
  row.typeFlag = LevelChallengeTypeFlag::Time;
  screen->SetValues(::GameType::DailyChallenge, &row, Data(48.0f), true, false);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(screen->challengeBar->IsHidden());
  // The same screen with a ranked row must show the bar again, so hiding it is not final.
  screen->SetValues(::GameType::DailyChallenge, Daily(1), Data(48.0f), true, false);
  EXPECT_FALSE(screen->challengeBar->IsHidden());
  // The bar's value is the time used as well: 60 - 48 = 12.
  EXPECT_EQ(PracticeResultUI::ChallengeBarValue(*dynamic_cast<const BaseChallengeDefinition*>(Daily(1)), Data(48.0f)),
            12);
}

TEST_F(ResultScreenTest, PauseOfADoubleRewardChallengeFillsTheRankRowsOnce) {
  ResultUIData d = Data(50.0f);
  d.doubleRewards = true;
  screen->SetValues(::GameType::DailyChallenge, Daily(1), d, false, true);
  ASSERT_TRUE(screen->ranksObj->activeSelf());
  // Reads the labels afresh on each call, so the same check can be repeated after later SetValues
  // calls.
  auto rewards = [&] {
    std::vector<std::string> out;
    for (auto& r : screen->resultReq->ranks) out.push_back(r.reward->text());
    return out;
  };
  EXPECT_EQ(rewards(), (std::vector<std::string>{"160", "320", "480"}));
  EXPECT_NE(screen->resultReq->ranks[0].label->text().find("60"), std::string::npos);
  // Turning the flag off must change nothing: the rows were filled by the first pause, so the flag
  // given then counts for as long as the screen lives.
  d.doubleRewards = false;
  screen->SetValues(::GameType::DailyChallenge, Daily(1), d, false, true);
  EXPECT_EQ(rewards(), (std::vector<std::string>{"160", "320", "480"}));  // filled once a scene
  screen->SetValues(::GameType::DailyChallenge, Daily(1), d, true, false);
  EXPECT_FALSE(screen->ranksObj->activeSelf());  // a result shows the bar instead
  // A career level has no rank rows, not even in a pause.
  screen->SetValues(::GameType::Pratcise, Career(1), d, false, true);
  EXPECT_FALSE(screen->ranksObj->activeSelf());
}

TEST_F(ResultScreenTest, TheSoundToggleFlipsTheSettingAndItsLabel) {
  screen->SetValues(::GameType::Pratcise, Career(1), Data(), false, true);
  // The toggle flips whatever is set, so the labels below are right only if sounds start switched
  // on.
  ASSERT_TRUE(SoundSetting::Sounds());
  EXPECT_EQ(screen->soundsValue->text(), T("label_on"));
  screen->ToggleSounds();
  EXPECT_FALSE(SoundSetting::Sounds());
  EXPECT_EQ(screen->soundsValue->text(), T("label_off"));
  // Besides testing the way back, this leaves the setting on, as it was found; it is read through
  // static calls and does not belong to the screen.
  screen->ToggleSounds();
  EXPECT_TRUE(SoundSetting::Sounds());
  screen->Hide();
  EXPECT_FALSE(screen->soundsCanvas->activeSelf());
}

TEST_F(ResultScreenTest, TheExperienceBarFillsWhenTheShowClipSaysSo) {
  // This longer form also takes the progress before and after the level. From 0 to 1 the bar
  // starts empty and ends full, reading 1/1.
  screen->SetValues(::GameType::Pratcise, Career(1), Data(), true, 0, 1, false);
  XpBar* xp = screen->xpBar.Get();
  ASSERT_TRUE(xp->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(xp->Fill(), 0.0f);
  screen->SetTrigger("show", "hide");
  // Sixty frames are one second. The fill takes half of it, which leaves the other half for the
  // clip to reach its event.
  te.Frames(60);  // the clip's event, then the half-second fill
  EXPECT_FLOAT_EQ(xp->Fill(), 1.0f);
  EXPECT_EQ(xp->text->text(), "1<color=grey>/1</color>");

  // Nothing gained: no fill runs.
  screen->SetValues(::GameType::Pratcise, Career(1), Data(), true, 1, 1, false);
  // Calls the event's handler directly, without playing the clip. With progress 1 before and
  // after, there is nothing to fill.
  screen->XpBarAnimEvent();
  EXPECT_FALSE(xp->IsLerping());
  screen->SetValues(::GameType::DailyChallenge, Daily(1), Data(48.0f), true, 0, 2, false);
  EXPECT_FALSE(xp->gameObject()->activeSelf());
  // For a challenge the same event starts the challenge bar instead, as the experience bar is
  // hidden.
  screen->XpBarAnimEvent();
  EXPECT_TRUE(screen->challengeBar->Filling());
}

}  // namespace
