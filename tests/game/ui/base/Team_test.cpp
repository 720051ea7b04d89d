/*
 * Checks the small team widgets: a badge with a capitalised name and one or two logos, and a stats
 * block that writes three attribute numbers into its texts. The fixture supplies the engine, a
 * canvas and a helper that makes texts; each test attaches the widget and assigns the parts it
 * needs before it calls the setters.
 */
#include "game/ui/base/Team.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamAttributes.h"
#include "support/TestEngine.h"

namespace {
struct WidgetFixture : ::testing::Test {
  pwtest::TestEngine engine;
  // Members are initialised in the order they are declared, so the engine is running before the
  // canvas is created.
  pw::ui::Canvas* canvas = pw::ui::CreateCanvas("C");
  pw::ui::Text* Text() { return pw::ui::CreateText("T", canvas->gameObject(), "label", 20, pw::Color::White(), {100, 30}); }
};
}  // namespace

TEST_F(WidgetFixture, BadgeShowsTheNameInUpperCaseAndKeepsItWhenHidden) {
  auto* badge = canvas->gameObject()->AddComponent<teamui::Team>();
  badge->teamName = Text();
  badge->SetName("Real Bäcken fc");
  // Upper-casing has to work on whole UTF-8 characters: a byte-wise ASCII conversion would leave
  // the umlaut and the Cyrillic name below in lower case.
  EXPECT_EQ(badge->teamName->text(), "REAL BÄCKEN FC");
  badge->ShowName(false);
  EXPECT_FALSE(badge->teamName->enabled());
  EXPECT_EQ(badge->teamName->text(), "REAL BÄCKEN FC");
  badge->SetName("Россия");
  EXPECT_EQ(badge->teamName->text(), "РОССИЯ");
}

TEST_F(WidgetFixture, SecondLogoOnlyWhenTheWidgetHasOne) {
  auto* badge = canvas->gameObject()->AddComponent<teamui::Team>();
  badge->logo = pw::ui::CreateImage("L", canvas->gameObject(), nullptr, pw::Color::White(), {10, 10});
  auto flag = DescriptorArt::Sprite("flag/h3/000000/dd0000/ffce00");
  badge->SetLogo2(flag);  // no second logo: nothing happens
  badge->SetLogo(flag);
  EXPECT_EQ(badge->logo->sprite(), flag);
  badge->logo2 = pw::ui::CreateImage("L2", canvas->gameObject(), nullptr, pw::Color::White(), {10, 10});
  badge->SetLogo2(flag);
  EXPECT_EQ(badge->logo2->sprite(), flag);
}

TEST_F(WidgetFixture, StatsShowTheirNumbers) {
  auto* stats = canvas->gameObject()->AddComponent<teamui::TeamStatsUI>();
  teamui::TeamStat* parts[3];
  // The reference to the pointer lets the loop fill the array itself.
  for (auto*& p : parts) {
    p = pw::GameObject::Create("Stat")->AddComponent<teamui::TeamStat>();
    p->statValue = Text();
  }
  stats->attack = parts[0];
  stats->midfield = parts[1];
  stats->defense = parts[2];
  TeamAttributes a;
  a.attack = 91;
  // A zero must appear as "0" and not as an empty text.
  a.midfield = 0;
  a.defense = 83;
  stats->SetStats(a);
  EXPECT_EQ(parts[0]->statValue->text(), "91");
  EXPECT_EQ(parts[1]->statValue->text(), "0");
  EXPECT_EQ(parts[2]->statValue->text(), "83");
}

