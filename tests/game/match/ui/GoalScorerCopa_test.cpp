/*
 * Follows the goal banner from the texts it is given to the end of its entry animation. SetScorer
 * and SetAssister write the name line and the line under it, applying team editor changes when a
 * squad row is passed. Show then runs timed stages on scaled time, while switching the canvas on
 * or off is a separate matter. The banner therefore stays visible after its stages are done, until
 * Hide is called.
 */
#include "game/match/ui/GoalScorerCopa.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/PlayerDefinition.h"
#include "game/content/TeamPlayerDefinition.h"
#include "game/match/ui/MatchUi.h"
#include "game/progress/TeamCustomizationProgress.h"
#include "game/services/Vud.h"
#include "support/TestEngine.h"

namespace {

// A roster entry with fixed values that plays the part of a user's edit. Its team is 5, the same
// as that of the rows the fixture makes.
class Line : public IRosterLine {
 public:
  Line(int id, std::string f, std::string s, int n) : id_(id), first_(std::move(f)), last_(std::move(s)), n_(n) {}
  int PlayerId() const override { return id_; }
  std::string FirstName() const override { return first_; }
  std::string Surname() const override { return last_; }
  int JerseyNumber() const override { return n_; }
  int TeamId() const override { return 5; }

 private:
  int id_;
  std::string first_, last_;
  int n_;
};

struct BannerFixture : ::testing::Test {
  pwtest::TestEngine engine;
  GoalScorerCopa* banner = MatchUi::BuildGoalBanner();

  // A squad row linked to its player, as the squad lookups hand them out.
  const TeamPlayerDefinition& Row(int id, const std::string& first, const std::string& last, int jersey) {
    // Players and rows live behind unique_ptr, so the vectors can grow without moving them. That
    // keeps both the player pointer stored in a row and the reference returned here valid for the
    // whole test.
    players.push_back(std::make_unique<PlayerDefinition>(id, std::make_unique<PlayerDefinitionName>(first, last, 1), 0));
    rows.push_back(std::make_unique<TeamPlayerDefinition>(id, 5, jersey));
    rows.back()->SetRefPlayer(players.back().get());
    return *rows.back();
  }
  std::vector<std::unique_ptr<PlayerDefinition>> players;
  std::vector<std::unique_ptr<TeamPlayerDefinition>> rows;
};

}  // namespace

TEST_F(BannerFixture, NameLineGoalsAssisterAndTheLongNameSize) {
  // "10    " is 6 characters: 18 more make 24 (large), 19 more make 25 (small).
  struct Case {
    std::string first, last;
    int size;
  };
  // The first name has 18 characters and the second 19, which puts them on either side of the size
  // change. The Cyrillic one has 19 as well and gets the small size.
  for (const Case& c : {Case{"Anna", "Bergstrom-Lee", 58}, Case{"Anna", "Bergstrom-Leex", 40},
                        Case{"Анна", "Бергстром-Лиии", 40}}) {
    banner->SetScorer(nullptr, Row(100 + c.size, c.first, c.last, 10), 2, false);
    EXPECT_EQ(banner->scorerName->fontSize(), c.size) << banner->scorerName->text();
  }
  // Number, four spaces, then the name in capitals. This one fits the strip, so its scale stays at
  // 1.
  banner->SetScorer(nullptr, Row(7, "Ann", "Lee", 11), 2, false);
  EXPECT_EQ(banner->scorerName->text(), "11    ANN LEE");
  EXPECT_FLOAT_EQ(banner->scorerName->transform().localScale().x, 1.0f);
  // Even the small size is too wide for this name, so the text is squeezed horizontally until its
  // preferred width times the scale equals the strip.
  banner->SetScorer(nullptr, Row(6, "Maximilian-Alexander", "Oberschwarzenberger", 11), 2, false);
  const float narrowed = banner->scorerName->transform().localScale().x;
  EXPECT_LT(narrowed, 1.0f) << "a name wider than the strip is narrowed to it";
  EXPECT_NEAR(banner->scorerName->preferredWidth() * narrowed, banner->scorerName->rectTransform()->rect().width, 1.0f);
  EXPECT_EQ(banner->flavourText->text(), Vud::Get("challenge_result_goals") + "    2");
  // The assister shares the line with the goal count and replaces it.
  banner->SetAssister(nullptr, Row(8, "Bo", "Ek", 4));
  EXPECT_EQ(banner->flavourText->text(), Vud::Get("game_goal_assister") + "    BO EK");
}

TEST_F(BannerFixture, OwnGoalAndThePlaceholderScorer) {
  banner->SetScorer(nullptr, Row(9, "Ann", "Lee", 3), 1, true);
  // An own goal takes the place of the goal count, although a count of 1 was passed.
  EXPECT_EQ(banner->flavourText->text(), Vud::Get("own_goal"));
  // Without this check the comparison above would also pass if the text were missing and both
  // sides got the same placeholder.
  EXPECT_NE(Vud::Get("own_goal"), Vud::NotTranslated);
  // This overload takes a bare number and name instead of a squad row. It has no goal count to
  // show, so it must also clear the own goal text left from the previous call.
  banner->SetScorer(nullptr, 9, "Peltar", false);
  EXPECT_EQ(banner->scorerName->text(), "9    PELTAR");
  EXPECT_EQ(banner->flavourText->text(), "");
  banner->SetScorer(nullptr, 9, "Peltar", true);
  EXPECT_EQ(banner->flavourText->text(), Vud::Get("own_goal"));
}

TEST_F(BannerFixture, TeamEditorNamesAndNumbersShowAsTyped) {
  const TeamPlayerDefinition& row = Row(21, "Ann", "Lee", 3);
  // The edit is stored under the player id, 21, which must match the row's. It replaces both the
  // name and the shirt number, 3 becoming 99.
  TeamCustomizationProgress::Instance().SetPlayer(21, Line(21, "<color=red>Zed", "O'Neil</b>", 99));
  banner->SetScorer(nullptr, row, 1, false);
  EXPECT_EQ(banner->scorerName->text(), "99    <COLOR=RED>ZED O'NEIL</B>");
  EXPECT_FALSE(banner->scorerName->supportRichText()) << "markup in an edited name is shown, not obeyed";
  banner->SetAssister(nullptr, row);
  // The assister line is checked separately because it is a different text object with its own
  // rich text setting.
  EXPECT_FALSE(banner->flavourText->supportRichText());
}

TEST_F(BannerFixture, SixStagesOnScaledTimeThenItStays) {
  // The tap that dismisses the banner may land on it: nothing of it counts as UI under the press.
  for (auto* g : banner->gameObject()->GetComponentsInChildren<pw::ui::Graphic>(true)) EXPECT_FALSE(g->raycastTarget);
  banner->SetScorer(nullptr, 9, "Peltar", false);
  banner->Show();
  EXPECT_TRUE(banner->IsShowing());
  EXPECT_TRUE(banner->mainCanvas->enabled());
  // The background grows from zero width, so nothing of it is visible in the first moment.
  EXPECT_FLOAT_EQ(banner->bgCanvas->transform().localScale().x, 0.0f);
  engine.Frames(20);  // 1/3 s: the background is in
  EXPECT_NEAR(banner->bgCanvas->transform().localScale().x, 1.0f, 1e-4f);
  EXPECT_LT(banner->scorerName->color().a, 0.1f);
  pw::Time::SetTimeScale(0.0f);
  const float held = banner->Timer();
  // Frames still run here, but with a time scale of 0 they add nothing to the timer.
  engine.Frames(120);
  EXPECT_FLOAT_EQ(banner->Timer(), held) << "a paused match holds the banner";
  pw::Time::SetTimeScale(1.0f);
  // Only unpaused frames count: 20 + 60 = 80 frames at 60 per second make 1.33 s.
  engine.Frames(60);  // 1.33 s in: logo coming in, glow not yet
  EXPECT_TRUE(banner->IsShowing());
  EXPECT_NEAR(banner->scorerName->color().a, 0.9f, 1e-4f);
  EXPECT_NEAR(banner->flavourText->color().a, 1.0f, 1e-4f);
  engine.Frames(30);  // 1.83 s: done
  // IsShowing covers the stages only; it turns false while the canvas is still up.
  EXPECT_FALSE(banner->IsShowing());
  EXPECT_NEAR(banner->teamLogo->color().a, 1.0f, 1e-4f);
  // The glow is a passing effect and ends fully transparent, unlike the logo.
  EXPECT_NEAR(banner->glowImg->color().a, 0.0f, 1e-4f);
  EXPECT_TRUE(banner->mainCanvas->enabled()) << "stays up until hidden";
  banner->Hide();
  EXPECT_FALSE(banner->mainCanvas->enabled());
  EXPECT_FALSE(banner->bgCanvas->enabled());
  // Brings the canvas back without starting the stages again.
  banner->ShowCanvas();
  EXPECT_TRUE(banner->mainCanvas->enabled());
  EXPECT_FALSE(banner->IsShowing());
}
