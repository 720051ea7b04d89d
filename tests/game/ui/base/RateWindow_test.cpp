/*
 * Drives the rating window and the cross-promotion window on a running engine and checks what they
 * leave behind: stored values, analytics and opened store pages in the trace, and the notice to
 * their owner. Both are created with Instantiate and opened with Setup, then closed by a rating, a
 * tap or Cancel. A window stops being up before its hide animation is over, and the owner is told
 * only after it, so the tests run more frames before they look at the callback count.
 */
#include "game/ui/base/RateWindow.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/services/Vud.h"
#include "game/ui/base/CrossPromo.h"
#include "support/TestEngine.h"

namespace {

// Counts the calls instead of setting a flag, so that a second callback for the same closing would
// show.
struct Client : IRateWindowClient {
  int hidden = 0;
  void DialogRatePopupHideCallback() override { ++hidden; }
};

// A missing key fails the expectation and returns -1, a value that no test here expects.
int Stored(const char* key) {
  int v = -1;
  EXPECT_TRUE(GameData::GetInt(key, v)) << key;
  return v;
}

class PromptTest : public ::testing::Test {
 protected:
  // The trace keeps growing during a test, so the result holds every matching line so far, oldest
  // first.
  std::vector<nlohmann::json> Lines(const std::string& event) {
    std::vector<nlohmann::json> out;
    for (auto& l : te->trace().lines())
      if (l["event"] == event) out.push_back(l);
    return out;
  }
  std::vector<std::string> AnalyticsNames() {
    std::vector<std::string> out;
    for (auto& l : Lines("analytics")) out.push_back(l["name"]);
    return out;
  }
  pwtest::TestEngine te;
};

TEST_F(PromptTest, RatingLightsStarsStoresTheAnswerAndOpensTheStore) {
  RateWindow* w = RateWindow::Instantiate();
  Client client;
  w->Setup(&client, w);  // the stack client outlives the window
  te.Frames(1);
  ASSERT_TRUE(w->IsUp());
  EXPECT_FALSE(w->IsHidden());
  // Both values start away from 0 so that the reset by the rating can be seen.
  GameData::SetInt(Core::SessionsStartedSinceRate, 6);
  GameData::SetInt(Core::ShowRateDialogKey, 1);
  // The third star's button.
  w->stars[2]->gameObject()->GetComponent<pw::ui::Button>()->Press();
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(w->stars[i]->color(), i < 3 ? Core::CareerColor : RateWindow::greyColor) << i;
  EXPECT_EQ(Stored(Core::ShowRateDialogKey), 0);
  EXPECT_EQ(Stored(Core::RateDialogSubmittedKey), 3);
  EXPECT_EQ(Stored(Core::SessionsStartedSinceRate), 0);
  auto opened = Lines("url_opened");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["url"], "https://play.google.com/store/apps/details?id=com.corvane.pitchwise");
  // The first name comes from Setup, the second from the rating.
  EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"rate_dialog_show", "rate_dialog"}));
  EXPECT_EQ(Lines("analytics").back()["params"]["numstars"], 3);
  EXPECT_FALSE(w->rateWindow->activeSelf());
  EXPECT_TRUE(w->thanksWindow->activeSelf());
  // At 60 frames a second 110 frames are about 1.83 s, just short of the 2 s; the 15 after them
  // make 125 frames, about 2.08 s.
  te.Frames(110);
  EXPECT_TRUE(w->IsUp());  // the thank-you panel stays 2 s
  te.Frames(15);
  EXPECT_FALSE(w->IsUp());
  EXPECT_EQ(w->lastTrigger(), "hide");
  te.Frames(20);
  EXPECT_EQ(client.hidden, 1);
  w->RateStar(5);  // no longer up: nothing
  EXPECT_EQ(Stored(Core::RateDialogSubmittedKey), 3);
}

TEST_F(PromptTest, EveryRatingOpensTheStoreAndASecondTapRatesAgain) {
  RateWindow* w = RateWindow::Instantiate();
  w->Setup(nullptr, nullptr);
  w->RateStar(1);
  // Half a second is well inside the 2 s of the thank-you panel, so the window is still up and
  // takes the second rating, which replaces the stored 1 with 4.
  te.Frames(30);
  w->RateStar(4);
  EXPECT_EQ(Lines("url_opened").size(), 2u);
  EXPECT_EQ(Stored(Core::RateDialogSubmittedKey), 4);
  EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"rate_dialog_show", "rate_dialog", "rate_dialog"}));
  // Over 3 s, long enough even if the second rating started the 2 s wait again.
  te.Frames(200);
  EXPECT_FALSE(w->IsUp());
}

TEST_F(PromptTest, CancelClearsTheAnswerWhetherUpOrNot) {
  RateWindow* w = RateWindow::Instantiate();
  Client client;
  w->Setup(&client, w);  // the stack client outlives the window
  // No frame has run since Setup, yet the cancel takes effect at once; only the callback waits for
  // the frames below.
  w->Cancel();
  EXPECT_FALSE(w->IsUp());
  EXPECT_EQ(Stored(Core::RateDialogSubmittedKey), 0);
  EXPECT_EQ(Stored(Core::SessionsStartedSinceRate), 0);
  EXPECT_TRUE(Lines("url_opened").empty());
  EXPECT_EQ(AnalyticsNames().back(), "rate_dialog_cancel");
  te.Frames(20);
  EXPECT_EQ(client.hidden, 1);
}

TEST_F(PromptTest, CancelFadesOutWithoutWaitingForTheOpeningToEnd) {
  // Frames the window has been opening before the close button is pressed.
  for (int openFrames : {0, 5, 40}) {
    SCOPED_TRACE(openFrames);
    // The three cases close the window before its first frame, in the middle of the fade-in and
    // when it is fully open.
    RateWindow* w = RateWindow::Instantiate();
    auto* group = w->body()->GetComponent<pw::ui::CanvasGroup>();
    ASSERT_TRUE(group);
    Client client;
    w->Setup(&client, w);
    te.Frames(openFrames);
    if (openFrames == 40) EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    w->Cancel();
    // A third of a second must be enough for the whole fade-out; if closing queued behind the
    // opening, the early cases would still be visible here.
    te.Frames(20);
    EXPECT_EQ(client.hidden, 1);
    EXPECT_LT(group->alpha, 0.05f);
    w->Show();
    // The second opening has no client, so the count checked at the end must stay at 1.
    w->Setup(nullptr, nullptr);  // opens again after a close
    te.Frames(40);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(client.hidden, 1);
  }
}

// Taps at window points (1280x720, origin top left: one unit a pixel), a few frames apart.
void TapAt(pwtest::TestEngine& te, pw::Vector2 p) {
  te->input().FeedTouchDown(0, p);
  // Press and release are fed in different frames, so that the input handles them as two steps of
  // one tap.
  te.Frames(1);
  te->input().FeedTouchUp(0, p);
  te.Frames(3);
}

TEST_F(PromptTest, CrossPromotionOpensTheStoreOnlyFromItsButton) {
  CrossPromo* w = CrossPromo::Instantiate();
  int released = 0;
  auto sub = w->released.Subscribe([&] { ++released; });
  w->Setup();
  // Setup picks the type itself, so the checks on pictures, text and analytics follow whichever
  // one came up.
  ASSERT_TRUE(w->promoType() == 1 || w->promoType() == 2);
  EXPECT_EQ(w->firstPicture->activeSelf(), w->promoType() == 1);
  EXPECT_EQ(w->secondPicture->activeSelf(), w->promoType() == 2);
  EXPECT_EQ(w->line->text(), Vud::Get(w->promoType() == 1 ? "crosspromo_line_1" : "crosspromo_line_2"));
  EXPECT_EQ(w->lastTrigger(), "");  // "show" waits for the end of the frame
  te.Frames(30);
  EXPECT_EQ(w->lastTrigger(), "show");
  auto shown = Lines("analytics");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["name"], "cross_promo_show");
  EXPECT_EQ(shown[0]["params"]["type"], w->promoType());
  // The picture and the title are no button.
  TapAt(te, {640, 360 - 95});
  TapAt(te, {640, 360 + 40});
  EXPECT_TRUE(w->IsUp());
  EXPECT_TRUE(Lines("url_opened").empty());
  TapAt(te, {640, 360 + 184});  // the button
  EXPECT_FALSE(w->IsUp());
  EXPECT_EQ(Lines("url_opened").at(0)["url"],
            "https://play.google.com/store/apps/details?id=" + CrossPromo::promotedAppId);
  EXPECT_EQ(Stored(CrossPromo::CounterKey), 2);
  // The window is no longer up, so neither call may open a second page or add an analytics line.
  w->ButtonClicked();  // tapped again while hiding: nothing
  w->Cancel();
  EXPECT_EQ(Lines("url_opened").size(), 1u);
  EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"cross_promo_show", "cross_promo_clicked"}));
  te.Frames(20);
  // One notice for the whole closing, although the button and Cancel were used again meanwhile.
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(w->IsHidden());
}

TEST_F(PromptTest, ATapBesideTheCrossPromotionClosesItWithoutAStorePage) {
  CrossPromo* w = CrossPromo::Instantiate();
  w->Setup();
  te.Frames(30);
  TapAt(te, {1000, 540});  // where the home's Settings tile lies under the dim
  EXPECT_FALSE(w->IsUp());
  EXPECT_TRUE(Lines("url_opened").empty());
  EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"cross_promo_show", "cross_promo_cancel"}));
}

TEST_F(PromptTest, BothPromotionPicturesAreDrawn) {
  std::set<int> types;
  // The type varies from one Setup to the next. If both are equally likely, 20 draws all give the
  // same one with a chance of 2 / 2^20, about one in 524,000.
  for (int i = 0; i < 20; ++i) {
    CrossPromo* w = CrossPromo::Instantiate();
    w->Setup();
    types.insert(w->promoType());
    w->Cancel();
  }
  EXPECT_EQ(types, (std::set<int>{1, 2}));
  EXPECT_EQ(AnalyticsNames().back(), "cross_promo_cancel");
}

}  // namespace

namespace {

TEST_F(PromptTest, TappingTheFourthStarOnScreenRatesFour) {
  RateWindow* w = RateWindow::Instantiate();
  w->Setup(nullptr, nullptr);
  te.Frames(2);
  // Stars sit 110 units apart around the centre, 10 units above it (1280x720: one unit a pixel).
  te->input().FeedTouchDown(0, {640 + 110, 360 - 10});
  te.Frames(1);
  te->input().FeedTouchUp(0, {640 + 110, 360 - 10});
  te.Frames(1);
  // The third star is at the centre, x 640, so one step of 110 to the right, x 750, is the fourth.
  EXPECT_EQ(Stored(Core::RateDialogSubmittedKey), 4);
}

}  // namespace
