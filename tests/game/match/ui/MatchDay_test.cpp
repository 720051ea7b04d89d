// The line-up window: its taps, its title, and what it fills from a team with the user's edits.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/Database.h"
#include "game/content/PlayerDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamPlayerDefinition.h"
#include "game/match/GameInfo.h"
#include "game/match/ui/MatchDay.h"
#include "game/progress/TeamCustomizationPlayer.h"
#include "game/progress/TeamCustomizationProgress.h"
#include "game/services/Vud.h"
#include "game/ui/base/Team.h"
#include "support/TestEngine.h"

namespace {
namespace ui = pw::ui;

// A line-up window put together by hand from plain UI parts. Its row factory captures this object,
// so a fixture must stay where it was built and not be copied or moved.
struct Fixture {
  pwtest::TestEngine te;
  MatchDay* w = nullptr;
  std::vector<MatchDayPlayer*> rows;

  // A window with `slots` shirts on each side and rows made on request.
  explicit Fixture(int slots = 11) {
    ui::Canvas* canvas = ui::CreateCanvas("MatchDay", 0);
    w = canvas->gameObject()->AddComponent<MatchDay>();
    w->mainCanvas = canvas;
    for (bool home : {true, false}) {
      // These are references to the window's own lists, so each push_back below fills the home or
      // away side directly.
      auto& dresses = home ? w->homeFormationDresses : w->awayFormationDresses;
      auto& numbers = home ? w->homeFormationNumber : w->awayFormationNumber;
      auto& names = home ? w->homeFormationName : w->awayFormationName;
      for (int i = 0; i < slots; ++i) {
        ui::Image* d = ui::CreateImage("D", canvas->gameObject(), nullptr, pw::Color::Black(), {10, 10});
        dresses.push_back(d);
        // Number and name are children of the shirt image, and the three lists grow together, so
        // one index means the same footballer in all of them.
        numbers.push_back(ui::CreateText("N", d->gameObject(), "", 10, pw::Color::White(), {10, 10}));
        names.push_back(ui::CreateText("L", d->gameObject(), "", 10, pw::Color::White(), {10, 10}));
      }
      (home ? w->homePlayers : w->awayPlayers) = ui::CreateUiObject(home ? "HP" : "AP", canvas->gameObject())->gameObject();
    }
    // The window calls this for each line of its player list. The rows are also noted here in the
    // order they are made, home side first, so tests can find them by index.
    w->playerTemplate = [this](pw::GameObject* parent) {
      pw::GameObject* g = ui::CreateUiObject("Row", parent)->gameObject();
      auto* r = g->AddComponent<MatchDayPlayer>();
      r->num = ui::CreateText("Num", g, "", 10, pw::Color::White(), {10, 10});
      r->playerName = ui::CreateText("Name", g, "", 10, pw::Color::White(), {10, 10});
      rows.push_back(r);
      return r;
    };
  }
};

TEST(MatchDay, TapsCountOnlyOnceArmedAndEndThePreviewAtTheSixth) {
  Fixture f;
  EXPECT_TRUE(f.w->Tap()) << "not shown: a tap ends the preview at once";
  f.w->ShowWindow();
  EXPECT_TRUE(f.w->IsShown());
  EXPECT_FALSE(f.w->Tap()) << "before the animation armed the taps";
  // -1 marks taps that are not armed yet; the early tap was refused without being counted.
  EXPECT_EQ(f.w->TapCount(), -1);
  // Done by hand here in place of the animation. From now on five taps are only counted and the
  // sixth ends the preview.
  f.w->IncStage();
  for (int i = 1; i < 6; ++i) EXPECT_FALSE(f.w->Tap()) << "tap " << i;
  EXPECT_TRUE(f.w->Tap());
  f.w->HideWindow();
  EXPECT_FALSE(f.w->IsShown());
  // Hiding drops the arming as well: a tap on a hidden window ends the preview at once, as before
  // it was first shown.
  EXPECT_TRUE(f.w->Tap());
}

TEST(MatchDay, TitleNamesTheCupRoundOrStage) {
  pwtest::TestEngine te;
  const std::string day = Vud::Get("game_matchday");
  // The second argument is the round and the third the stage. A zero means not set, and with both
  // at zero the title is just the day text.
  EXPECT_EQ(MatchDay::Title(GameType::Zeri, 2, 0), day + " - " + Vud::Get("label_round") + " 2");
  EXPECT_EQ(MatchDay::Title(GameType::Zeri, 0, 4), day + " - " + Vud::Get("tournament_stage2"));
  EXPECT_EQ(MatchDay::Title(GameType::Zeri, 0, 0), day);
  // Outside the cup type both values are ignored, even when they are set.
  EXPECT_EQ(MatchDay::Title(GameType::QuickMatch, 2, 4), day);
  // Makes sure the day text is a real translation; a placeholder would have satisfied the
  // comparisons above as well.
  EXPECT_NE(day, Vud::NotTranslated);
}

TEST(MatchDay, GoalkeepersLightShirtGetsABlackNumber) {
  // The number takes whichever of black and white stands out: black on this yellow-green and on
  // white, white on the dark blue.
  EXPECT_EQ(MatchDay::NumberColorOn(pw::Color::FromBytes(208, 255, 0)), pw::Color::Black());
  EXPECT_EQ(MatchDay::NumberColorOn(pw::Color::White()), pw::Color::Black());
  EXPECT_EQ(MatchDay::NumberColorOn(pw::Color::FromBytes(20, 20, 120)), pw::Color::White());
}

TEST(MatchDay, SquadFillsDiagramAndListWithTheUsersEdits) {
  Fixture f;
  GameInfo::Instance()->SetQuickMatchGame(false);
  // These ids come from the game's own database, so the asserts stop the test early if either team
  // is absent.
  const TeamDefinition* home = Database::Teams()->GetTeamById(2);
  const TeamDefinition* away = Database::Teams()->GetTeamById(32);
  ASSERT_NE(home, nullptr);
  ASSERT_NE(away, nullptr);
  // Kept in database order, which is also the order of the slots: squad[1] ends up in formation
  // slot 1 and in row 1.
  std::vector<const TeamPlayerDefinition*> squad;
  for (const TeamPlayerDefinition& p : Database::Players()->GetPlayersByTeamId(2)) squad.push_back(&p);
  ASSERT_GE(squad.size(), 2u);
  // The user renamed the second footballer and took away his first name.
  struct Line : IRosterLine {
    int id = 0;
    int PlayerId() const override { return id; }
    std::string FirstName() const override { return ""; }
    std::string Surname() const override { return "Moreau"; }
    int JerseyNumber() const override { return 77; }
    int TeamId() const override { return 2; }
  } line;
  // The edit takes over the id of an existing footballer, since that id is what links it to the
  // squad.
  line.id = squad[1]->PlayerId();
  // Stored before SetTeams, which looks up the edits while it fills the window.
  TeamCustomizationProgress::Instance().SetPlayer(line.id, line);
  f.w->SetTeams(home, away);
  EXPECT_EQ(f.w->homeFormationNumber[1]->text(), "77");
  // With an empty first name only the surname is left, with no space in front. The diagram keeps
  // it as typed, while the list below shows it in capitals.
  EXPECT_EQ(f.w->homeFormationName[1]->text(), "Moreau");
  // Slot 0 is the goalkeeper, whose light shirt calls for a black number.
  EXPECT_EQ(f.w->homeFormationNumber[0]->color(), pw::Color::Black());
  EXPECT_EQ(f.w->homeFormationDresses[0]->color(), pw::Color::FromBytes(208, 255, 0));
  // Guards the indexing below, as rows exist only once the window has asked for them.
  ASSERT_GE(f.rows.size(), 2u);
  EXPECT_EQ(f.rows[1]->playerName->text(), "MOREAU");
  EXPECT_EQ(f.rows[1]->num->text(), "77");
  // Rows stack 60 apart.
  EXPECT_FLOAT_EQ(f.rows[1]->GetComponent<ui::RectTransform>()->anchoredPosition().y, -60.0f);
}

TEST(MatchDay, ShortListsFillOnlyTheSlotsTheyHave) {
  // Three slots a side instead of eleven.
  Fixture f(3);
  f.w->SetTeams(Database::Teams()->GetTeamById(2), Database::Teams()->GetTeamById(32));
  // The slots set the limit, not the length of the squad: 3 home rows and 3 away rows make 6.
  EXPECT_EQ(f.rows.size(), 6u);
}
}  // namespace
