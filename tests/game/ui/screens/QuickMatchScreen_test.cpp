// The quick-match screen on the real menu scene, headless: its openings, rosters, grids, random
// draw, customisation page and language change, with the content tables changed in memory where
// a case needs a short squad or a short region.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/Database.h"
#include "game/content/PlayerDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/core/Core.h"
#include "game/match/GameInfo.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/AchievementProgressItem.h"
#include "game/progress/CareerProgress.h"
#include "game/services/NameOrder.h"
#include "game/services/Vud.h"
#include "game/ui/screens/QuickMatchCustomization.h"
#include "game/ui/screens/QuickMatchNew.h"
#include "game/ui/screens/TeamRoster.h"
#include "game/ui/screens/QuickMatchPlayerModel.h"
#include "game/ui/screens/QuickMatchRosterPlayer.h"
#include "game/ui/screens/QuickMatchScrollRect.h"
#include "game/ui/screens/QuickMatchSelectedTeam.h"
#include "game/ui/shell/MenuFixture.h"

namespace {
// Takes the hub's achievement steps in place of the achievements window.
class AchievementsSpy : public MenuWindow, public IAchievementsWindow {
 public:
  void SetupProgress(std::shared_ptr<AchievementProgress>) override {}
  // The sign keeps the save flag beside the id: a saved step for id 7 is stored as 7, an unsaved
  // one as -7. Count(7) therefore finds saved steps only, and a comparison with plain ids fails if
  // a step came without a save.
  void UpdateAchievementProgress(int id, bool save) override { steps.push_back(id * (save ? 1 : -1)); }
  void CompleteAchievementStage(int, bool) override {}
  void ResetAchievementStageProgress(int, bool) override {}
  bool BlockInput() const override { return false; }
  int Count(int id) const { return static_cast<int>(std::count(steps.begin(), steps.end(), id)); }
  std::vector<int> steps;
};

// Fixture for the cases below. It owns the menu environment, while hub and q are borrowed from the
// scene and stay null until Open has run, so a case calls Open before it touches either.
class QuickMatchScreen : public ::testing::Test {
 protected:
  // The language is static state in Vud and outlives the fixture. Without the reset, the case that
  // switches to German would leave its language to whichever case runs next.
  void TearDown() override { Vud::ResetLanguage(); }

  // The menu up, then the quick match opened from its section; `before` runs before the menu.
  QuickMatchNew* Open(std::function<void()> before = nullptr, bool spyAchievements = false) {
    if (before) before();
    // The spy is installed through Boot's callback, so it is already the menu's achievements
    // window when the quick match opens. Without spyAchievements the callback is empty and the
    // menu keeps its own window.
    hub = m.Boot(30, std::nullopt, spyAchievements ? std::function<void(MainMenu*)>([this](MainMenu* menu) {
      spy = pw::Ref<AchievementsSpy>(menu->gameObject()->AddComponent<AchievementsSpy>());
      menu->achievementsWindow = pw::Ref<MenuWindow>(spy.Get());
    })
                                                                        : nullptr);
    hub->QuickMatchModeClicked(false);
    m.te.Frames(40);
    // The screen is looked up only after forty frames, which give the opening time to run. A null
    // result goes back to the caller, whose ASSERT_TRUE(Open()) then ends the case before q is
    // dereferenced.
    q = hub->GetModeByType<QuickMatchNew>(GameModeType::QuickMatch);
    return q;
  }
  std::vector<int> Ids(bool home) const {
    std::vector<int> out;
    const auto& cells = home ? q->TeamsHome() : q->TeamsAway();
    // The loop is bounded by the side's reported length and not by the vector's size, because the
    // vector can also hold spare cells that belong to no team of the current region.
    for (int i = 0; i < (home ? q->TeamsHomeLength() : q->TeamsAwayLength()); ++i) out.push_back(cells[i]->TeamID());
    return out;
  }
  std::vector<std::string> CellNames(bool home) const {
    std::vector<std::string> out;
    const auto& cells = home ? q->TeamsHome() : q->TeamsAway();
    for (int i = 0; i < (home ? q->TeamsHomeLength() : q->TeamsAwayLength()); ++i) out.push_back(cells[i]->gameObject()->name());
    return out;
  }
  // The roster lines of a side as "POS|name|number".
  std::vector<std::string> Roster(bool home) const {
    std::vector<std::string> out;
    // Lines come out in child order, so front() is the goalkeeper's line and back() the eleventh.
    // Each entry also carries the object's name in front, as in "player1:GK|name|1", and children
    // without the roster component are skipped.
    pw::Transform& parent = (home ? q->homeRosterParent : q->awayRosterParent)->transform();
    for (pw::Transform* c : parent.children()) {
      auto* line = c->gameObject()->GetComponent<QuickMatchRosterPlayer>();
      if (!line) continue;
      out.push_back(c->gameObject()->name() + ":" + line->posText->text() + "|" + line->nameText->text() + "|" +
                    line->numText->text());
    }
    return out;
  }
  void Tap(QuickMatchTeam* cell) {
    pw::ui::PointerEventData e;
    // The click goes straight to the cell's handler with a default event, so no pointer position
    // or hit test takes part in the choice.
    cell->OnPointerClick(e);
  }
  int AchievementCount(int id) {
    std::shared_ptr<AchievementProgressItem> item;
    // The order of the three tests matters: the hub must hold progress before it is asked, and
    // item is filled by the lookup before it is read. If no progress is held or the id is unknown,
    // the count is 0.
    return hub->AchievementProgressHeld() && hub->AchievementProgressHeld()->GetProgressById(id, item) && item
               ? item->CurrentProgress()
               : 0;
  }

  menutest::MenuFixture m;
  pw::Ref<AchievementsSpy> spy;
  MainMenu* hub = nullptr;
  QuickMatchNew* q = nullptr;
};
}  // namespace

TEST_F(QuickMatchScreen, FirstOpeningShowsTheDefaultClubsOnTheRosterPage) {
  ASSERT_TRUE(Open());
  EXPECT_FALSE(q->IsHidden());
  EXPECT_EQ(q->HomeTeamId(), QuickMatchNew::DefaultHomeClubId);
  EXPECT_EQ(q->AwayTeamId(), QuickMatchNew::DefaultAwayClubId);
  EXPECT_EQ(q->CurrentTeamType(), TeamType::Club);
  EXPECT_STREQ(q->PageName(), "roster");
  // The chosen id, the team panel and the shirt model each report a team of their own. Checking
  // the panel on one side and the model on the other shows that the choice reached both kinds of
  // widget.
  EXPECT_EQ(q->homeTeam->Team()->ID(), 107);
  EXPECT_EQ(q->awayPlayerModel->Team()->ID(), 104);
  EXPECT_EQ(q->homeTeamText->text(), Vud::Get("quickmatch_yourteam"));
  // Eleven lines a side, named and placed one pitch apart, from the content's squad.
  std::vector<std::string> home = Roster(true);
  ASSERT_EQ(home.size(), 11u);
  // The compared lengths cover the object name, the colon, the position and the bar: "player1:GK|"
  // has 11 characters and "player11:CF|" has 12.
  EXPECT_EQ(home.front().substr(0, 11), "player1:GK|");
  EXPECT_EQ(home.back().substr(0, 12), "player11:CF|");
  PlayerDatabase* players = Database::Players();
  // The first row of a team's squad is its goalkeeper, so the order of rows in the content decides
  // who stands on line one.
  const TeamPlayerDefinition* keeper = &*players->GetPlayersByTeamId(107).begin();
  EXPECT_EQ(home.front(), "player1:GK|" + TeamRoster::RosterName(keeper->FirstName(), keeper->LastName()) + "|1");
  // The shirt wears the eleventh footballer.
  const TeamPlayerDefinition* eleventh = players->GetRandomPlayerByTeamId(107, 11);
  // The shirt text is the surname in capitals, a space and the number. Only the part before the
  // first space is compared, which works as long as the surname is a single word.
  EXPECT_EQ(q->ShirtText(true).substr(0, q->ShirtText(true).find(' ')), pw::ui::Utf8::ToUpper(eleventh->LastName()));
  auto trace = m.Field("quickmatch_open", "mode");
  EXPECT_EQ(trace, (std::vector<std::string>{"quick"}));
}

TEST_F(QuickMatchScreen, ShortAndLongSquadsFillElevenLinesAndTheShirtFallsBackToTheLastRow) {
  ASSERT_TRUE(Open([] {}));
  PlayerDatabase* players = Database::Players();
  // Team 107 loses its eleventh row; team 104 gains a twelfth.
  auto& rows = players->playersToTeams;
  int removedPlayer = 0;
  // The search runs backwards to find the team's last row. A reverse iterator's base() points one
  // element further on, so std::next(it).base() is the very element it refers to. For the last
  // element, that is end() - 1. The erase invalidates it, hence the break right after.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if ((*it)->TeamId() == 107) {
      removedPlayer = (*it)->PlayerId();
      rows.erase(std::next(it).base());
      break;
    }
  // Zero would mean that the loop found no row for 107, and the checks on a short squad would then
  // prove nothing.
  ASSERT_NE(removedPlayer, 0);
  // The twelfth man borrows an existing footballer from team 101, so his name can be looked up
  // like that of any other. His number 99 serves as a marker to search for in the printed lines.
  const int extra = (*std::find_if(rows.begin(), rows.end(), [](auto& r) { return r->TeamId() == 101; }))->PlayerId();
  rows.push_back(std::make_unique<TeamPlayerDefinition>(extra, 104, 99));
  // This still reads the texts printed at the opening, although the tables have already changed.
  // Only ShowRoster prints the lines again, so the comparison below shows that the old eleventh
  // line was really overwritten.
  const std::vector<std::string> before = Roster(true);
  q->ShowRoster(false);
  std::vector<std::string> home = Roster(true), away = Roster(false);
  ASSERT_EQ(home.size(), 11u);
  EXPECT_EQ(home.back(), "player11:CF||") << "blank, never the earlier text";
  EXPECT_NE(before.back(), home.back());
  ASSERT_EQ(away.size(), 11u);
  EXPECT_EQ(away.back().find("|99"), std::string::npos) << "only the first eleven";
  // A team that is picked again prints the last row it has.
  q->SetTeamsByID(107, KitType::Home, 104, KitType::Away, TeamType::Club);
  // The loop runs to its end on purpose and leaves the pointer on the last remaining row, which is
  // the one the shirt must use when there is no eleventh.
  const TeamPlayerDefinition* tenth = nullptr;
  for (const TeamPlayerDefinition& tp : players->GetPlayersByTeamId(107)) tenth = &tp;
  EXPECT_EQ(q->ShirtText(true), pw::ui::Utf8::ToUpper(tenth->LastName()) + " " + std::to_string(tenth->JerseyNumber()));
}

TEST_F(QuickMatchScreen, TeamTypesRegionsAndTapsPickEachSidesTeam) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(q->homeType->text(), Vud::Get("label_europe")) << "labelled from the start";
  EXPECT_EQ(q->awayType->text(), Vud::Get("label_europe"));
  q->SetupType(TeamType::Nation, false, false);
  EXPECT_STREQ(q->PageName(), "teams");
  ASSERT_GE(q->TeamsHomeLength(), 2);
  // The two sides start on different cells of the same region, so a fresh grid does not pair a
  // team with itself. That needs at least two teams, which the assertion above ensures before Ids
  // is indexed.
  EXPECT_EQ(q->HomeTeamId(), Ids(true)[0]) << "the first of the region";
  EXPECT_EQ(q->AwayTeamId(), Ids(false)[1]) << "the second of the region";
  // Region arrows wrap both ways and only touch their side.
  const int away = q->AwayTeamId();
  std::vector<TeamTypeFlag> seen;
  // Starting from Europe, three presses to the right give America, Other and Europe again. One
  // press to the left from Europe must then land on Other.
  for (int i = 0; i < 3; ++i) {
    q->SwitchGroupHome(true);
    seen.push_back(q->FilterHome());
  }
  EXPECT_EQ(seen, (std::vector<TeamTypeFlag>{TeamTypeFlag::America, TeamTypeFlag::Other, TeamTypeFlag::Europe}));
  q->SwitchGroupHome(false);
  EXPECT_EQ(q->FilterHome(), TeamTypeFlag::Other);
  EXPECT_EQ(q->AwayTeamId(), away);
  EXPECT_EQ(q->homeType->text(), Vud::Get("label_others"));
  // Twelve American nations: four rows of cells.
  q->SwitchGroupAway(true);
  EXPECT_EQ(q->TeamsAwayLength(), 12);
  // H is one row's pitch: the cell height plus a gap of 10. The content is half a pitch, four full
  // pitches and 5 more. With a pitch of 100 that would be 50 + 400 + 5 = 455.
  const float H = q->teamCellSize.y + 10;
  EXPECT_FLOAT_EQ(q->awayScrollRect->content->sizeDelta().y, H / 2 + 4 * H + 5);
  // Cells are reused between regions. Those past the current length stay in the vector but must be
  // switched off and renamed, otherwise teams of a longer region would remain visible and
  // tappable.
  for (int i = q->TeamsAwayLength(); i < static_cast<int>(q->TeamsAway().size()); ++i) {
    EXPECT_FALSE(q->TeamsAway()[i]->gameObject()->activeSelf());
    EXPECT_EQ(q->TeamsAway()[i]->gameObject()->name(), "disabled");
  }
  // A tap picks the cell's side; the same team may stand on both sides by tapping.
  QuickMatchTeam* third = q->TeamsAway()[2].Get();
  Tap(third);
  EXPECT_EQ(q->AwayTeamId(), third->TeamID());
  EXPECT_EQ(q->awayTeam->Team()->ID(), third->TeamID());
  // The marker shows the pick by taking the cell's own local position, so it has to move with each
  // tap.
  EXPECT_EQ(q->awaySelector->transform().localPosition(), third->transform().localPosition());
  q->SwitchGroupHome(true);  // Other -> Europe
  q->SwitchGroupHome(true);  // -> America
  // Both grids now show America, so the third cell on either side is the same team. Unlike the
  // random draw, tapping does not keep the sides apart.
  Tap(q->TeamsHome()[2].Get());
  EXPECT_EQ(q->HomeTeamId(), q->AwayTeamId());
  // Cells carry the short name in lower case.
  for (const std::string& n : CellNames(true)) EXPECT_EQ(n, pw::ui::Utf8::Encode([&] {
    // The name is compared with its own lower-case form. It is decoded to code points first,
    // because an accented letter takes several bytes in UTF-8 and can't be lowered byte by byte.
    std::u32string s = pw::ui::Utf8::Decode(n);
    for (auto& c : s) c = pw::ui::Utf8::ToLower(c);
    return s;
  }()));
}

// Escape and the on-screen back step back one page: from the team grid to the roster page it
// was opened from, and only from there home.
TEST_F(QuickMatchScreen, BackFromTheTeamGridReturnsToTheRosterBeforeHome) {
  ASSERT_TRUE(Open());
  auto escape = [&] {
    m.te->input().FeedBack();  // what the window's Escape key feeds
    m.te.Frames(20);
  };
  // The same walk is made twice, once for each way of going back. The first pass ends on the hub,
  // so the second has to open the quick match again, and that also checks that it reopens on the
  // roster page.
  for (bool key : {true, false}) {
    SCOPED_TRACE(key ? "Escape" : "back button");
    if (hub->CurrentContext() != MenuContext::GameMode) {
      hub->QuickMatchModeClicked(false);
      m.te.Frames(40);
    }
    ASSERT_STREQ(q->PageName(), "roster");
    q->nationsButton->Press();
    m.te.Frames(20);
    ASSERT_STREQ(q->PageName(), "teams");
    key ? escape() : hub->BackClicked(true);
    m.te.Frames(20);
    // The first step back may change only the page, so the context is still GameMode. The second,
    // made from the roster, leaves the mode and brings the context to None.
    EXPECT_STREQ(q->PageName(), "roster");
    EXPECT_EQ(hub->CurrentContext(), MenuContext::GameMode);
    key ? escape() : hub->BackClicked(true);
    m.te.Frames(20);
    EXPECT_EQ(hub->CurrentContext(), MenuContext::None);
  }
}

// The two chevrons keep to the strips along the side edges: at rest and at the height of their
// sweep they lie over neither shirt on the roster page nor either team grid, at two window sizes.
TEST_F(QuickMatchScreen, TheChevronsDrawOverNoShirtAndNoTeamGrid) {
  ASSERT_TRUE(Open());
  auto onScreen = [](pw::GameObject* go) {
    const auto& rt = *go->GetComponent<pw::ui::RectTransform>();
    // Corners 0 and 2 lie diagonally opposite. Taking the minimum and maximum of both gives a
    // rectangle of positive size whichever of them has the smaller screen coordinates.
    const auto c = rt.GetWorldCorners();
    const pw::Vector2 a = pw::ui::RectUtil::WorldToScreenPoint(rt, c[0]), b = pw::ui::RectUtil::WorldToScreenPoint(rt, c[2]);
    return pw::ui::Rect::MinMax(glm::min(a, b), glm::max(a, b));
  };
  auto clear = [&](const char* page, std::initializer_list<pw::GameObject*> others) {
    for (pw::Animator* v : {q->leftV.Get(), q->rightV.Get()}) {
      const pw::ui::Rect r = onScreen(v->gameObject());
      // A chevron outside the window would overlap nothing and pass for the wrong reason, so it
      // must first lie within the window's width. The half pixel on the right allows for rounding.
      EXPECT_GE(r.x, 0.0f) << v->gameObject()->name() << " in sight";
      EXPECT_LE(r.xMax(), static_cast<float>(pw::Screen::width()) + 0.5f) << v->gameObject()->name() << " in sight";
      for (pw::GameObject* o : others) {
        const pw::ui::Rect c = onScreen(o);
        EXPECT_FALSE(r.Overlaps(c)) << page << ": " << v->gameObject()->name() << " at " << r.x << "+" << r.width << " over "
                                    << o->name() << " at " << c.x << "+" << c.width;
      }
    }
  };
  for (const pw::Vector2 size : {pw::Vector2{1280, 720}, pw::Vector2{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    pw::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    // The page is shown again after the size change and given thirty frames, so that the
    // rectangles are measured on a settled layout and not on that of the previous size.
    q->ShowRoster(false);
    m.te.Frames(30);
    ASSERT_STREQ(q->PageName(), "roster");
    // The click area stands for the shirt's extent on screen, as it is an interface rectangle that
    // can be compared directly with the chevrons.
    const std::initializer_list<pw::GameObject*> shirts = {q->homePlayerModel->clickArea.Get(), q->awayPlayerModel->clickArea.Get()};
    clear("roster", shirts);
    q->leftV->SetTrigger("left");
    q->rightV->SetTrigger("right");
    m.te.Frames(18);  // the sweep's peak
    clear("roster, sweeping", shirts);
    q->SetupType(TeamType::Club, false, false);
    m.te.Frames(30);
    ASSERT_STREQ(q->PageName(), "teams");
    clear("teams", {q->homeScrollRect->gameObject(), q->awayScrollRect->gameObject()});
  }
  // The window size is static state of the engine, so the case ends by setting 1280 by 720 for
  // those that follow.
  pw::Screen::SetSize(1280, 720);
}

TEST_F(QuickMatchScreen, ATeamOfSeveralRegionsLandsInTheLastAndOneOfNoneStillPlays) {
  ASSERT_TRUE(Open());
  TeamDatabase* teams = Database::Teams();
  // The region field is a set of bits, so one team can belong to all three regions. The grid can
  // show only one of them, and the last in the order Europe, America, Other wins.
  teams->GetTeamById(133)->typeFlag = TeamTypeFlag::Europe | TeamTypeFlag::America | TeamTypeFlag::Other;
  q->SetTeamsByID(133, KitType::Away, 104, KitType::Home, TeamType::Club);
  EXPECT_EQ(q->FilterHome(), TeamTypeFlag::Other);
  EXPECT_EQ(q->HomeTeamId(), 133);
  EXPECT_EQ(q->homePlayerModel->CurrentKitType(), KitType::Away);
  // A mode's team with no region: shown, rostered and played all the same.
  teams->GetTeamById(105)->typeFlag = TeamTypeFlag::VuD;
  // The match's teams go into GameInfo as well as into the preview call, as a mode does before it
  // shows the screen. The team's flag now matches none of the three regions, so no grid cell can
  // supply it.
  GameInfo::Instance()->SetHomeTeamId(105, true, KitType::Home);
  GameInfo::Instance()->SetAwayTeamId(101, false, KitType::Away);
  q->SetupMatchPreview(GameType::Season, 105, 101, "Round 1", 2);
  q->Show();
  EXPECT_EQ(q->HomeTeamId(), 105);
  EXPECT_EQ(q->homeTeam->Team()->ID(), 105);
  EXPECT_NE(Roster(true).front().find("|1"), std::string::npos);
  q->PlayClicked();
  EXPECT_EQ(GameInfo::Instance()->HomeTeamId(), 105);
  // The stadium is the last argument given to SetupMatchPreview. It has to reach GameInfo by the
  // time play is pressed, at which point the screen also hides itself.
  EXPECT_EQ(GameInfo::Instance()->StadiumID(), 2);
  EXPECT_TRUE(q->IsHidden());
}

TEST_F(QuickMatchScreen, PreviewsShowTheModesTeamsAndFixTheRules) {
  ASSERT_TRUE(Open());
  GameInfo* info = GameInfo::Instance();
  struct Case {
    GameType type;
    int home, away;
    TeamType shows;
    int shownHome, shownAway;
  };
  // Season and VuD show the given clubs, Tournament and Zeri the given nations. QuickMatch and
  // Pratcise do not take over 101 and 102 but show nation 2 at home and nation 1 away.
  for (Case c : {Case{GameType::Season, 101, 102, TeamType::Club, 101, 102},
                 Case{GameType::Tournament, 3, 4, TeamType::Nation, 3, 4},
                 Case{GameType::Zeri, 31, 32, TeamType::Nation, 31, 32},
                 Case{GameType::VuD, 105, 106, TeamType::Club, 105, 106},
                 Case{GameType::QuickMatch, 101, 102, TeamType::Nation, 2, 1},
                 Case{GameType::Pratcise, 101, 102, TeamType::Nation, 2, 1}}) {
    // The flag marks the side the user plays. It is false for home and true for away here, so the
    // captions below are swapped compared with an ordinary quick match, where home is "your team".
    info->SetHomeTeamId(c.home, false, KitType::Home);
    info->SetAwayTeamId(c.away, true, KitType::Away);
    q->SetupMatchPreview(c.type, c.home, c.away, "Title", 1);
    q->Show();
    EXPECT_TRUE(q->IsPreview());
    EXPECT_EQ(q->CurrentTeamType(), c.shows) << static_cast<int>(c.type);
    EXPECT_EQ(q->HomeTeamId(), c.shownHome) << static_cast<int>(c.type);
    EXPECT_EQ(q->AwayTeamId(), c.shownAway) << static_cast<int>(c.type);
    EXPECT_EQ(q->homeTeamText->text(), Vud::Get("quickmatch_opponentteam"));
    EXPECT_EQ(q->awayTeamText->text(), Vud::Get("quickmatch_yourteam"));
    EXPECT_FALSE(q->buttonsParent->activeSelf());
    EXPECT_EQ(q->mpTitle->text(), "Title");
    EXPECT_FALSE(q->qmCustomization->gameModeArrowLeft->activeSelf()) << "classic rules, fixed";
    EXPECT_EQ(q->qmCustomization->CurrentGameMode(), SpecialMode::None);
  }
  // A daily challenge's match keeps its special mode and offers both team types; back from the
  // customisation page shows the buttons again.
  info->SetChallengeGame(3, SpecialMode::BouncyBall);
  q->SetupMatchPreview(GameType::DailyChallenge, 110, 111, "Challenge", 1);
  q->Show();
  EXPECT_TRUE(q->IsDailyChallenge());
  EXPECT_EQ(q->qmCustomization->CurrentGameMode(), SpecialMode::BouncyBall);
  EXPECT_TRUE(q->buttonsParent->activeSelf());
  q->ShowCustomization();
  EXPECT_FALSE(q->buttonsParent->activeSelf());
  q->BackClicked();
  EXPECT_TRUE(q->buttonsParent->activeSelf());
  EXPECT_STREQ(q->PageName(), "roster");
  // A quick match afterwards keeps that mode selected, with its arrows back.
  q->Hide();
  // SetupQuickMatch ends the preview state, and Show then brings the arrows back. The selected
  // rule variant is not reset along the way.
  q->SetupQuickMatch();
  q->Show();
  EXPECT_FALSE(q->IsPreview());
  EXPECT_EQ(q->qmCustomization->CurrentGameMode(), SpecialMode::BouncyBall);
  EXPECT_TRUE(q->qmCustomization->gameModeArrowLeft->activeSelf());
}

TEST_F(QuickMatchScreen, RandomKeepsTheSidesApartAndCountsTheAchievement) {
  ASSERT_TRUE(Open());
  // The count is read first because progress may already exist. The check further down is for a
  // difference of exactly one per draw, 25 in all.
  const int before = AchievementCount(Core::AchievementQuickMatchUseRandomId);
  for (int i = 0; i < 25; ++i) {
    q->Randomize();
    EXPECT_NE(q->HomeTeamId(), q->AwayTeamId()) << "draw " << i;
    EXPECT_EQ(q->homeTeam->Team()->ID(), q->HomeTeamId());
    EXPECT_EQ(q->awayPlayerModel->Team()->ID(), q->AwayTeamId());
  }
  EXPECT_STREQ(q->PageName(), "roster") << "random changes no page";
  EXPECT_EQ(AchievementCount(Core::AchievementQuickMatchUseRandomId), before + 25);
  // On the team page the type stays.
  q->SetupType(TeamType::Nation, false, false);
  // Ten draws are made because a single one could keep the type by chance.
  for (int i = 0; i < 10; ++i) {
    q->Randomize();
    EXPECT_EQ(q->CurrentTeamType(), TeamType::Nation);
  }
}

TEST_F(QuickMatchScreen, RandomEndsOnAOneTeamRegionAndAnEmptyGrid) {
  ASSERT_TRUE(Open());
  // Clubs: one left in Europe, none elsewhere.
  for (const TeamDefinition& d : Database::Teams()->AllTeams())
    if (d.Type() == TeamType::Club && d.ID() != 101) const_cast<TeamDefinition&>(d).typeFlag = TeamTypeFlag::VuD;
  q->SetupType(TeamType::Club, false, false);
  // From Europe, left leads to Other, which is now empty, and right wraps back to Europe. The
  // detour makes the grid build itself from the changed flags.
  q->SwitchGroupHome(false);
  q->SwitchGroupHome(true);  // rebuilt: Europe holds 101 alone
  EXPECT_EQ(q->TeamsHomeLength(), 1);
  EXPECT_EQ(q->HomeTeamId(), 101);
  for (int i = 0; i < 20; ++i) {
    q->Randomize();
    // A draw may move the home side to a region without clubs, so an empty grid is accepted as
    // well as team 101. In both outcomes the two ids must still differ, and the draw must come to
    // an end.
    EXPECT_EQ(q->HomeTeamId() == 101 || q->TeamsHomeLength() == 0, true);
    EXPECT_NE(q->HomeTeamId(), q->AwayTeamId());
  }
}

TEST_F(QuickMatchScreen, CustomisationArrowsWrapCountLengthPressesAndLockSpecialModes) {
  ASSERT_TRUE(Open(nullptr, true));
  QuickMatchCustomization* c = q->qmCustomization.Get();
  q->ShowCustomization();
  EXPECT_STREQ(q->PageName(), "customization");
  EXPECT_EQ(q->mpTitle->text(), Vud::Get("match_customization"));
  struct Step {
    int type;
    bool right;
    int location, weather, length, mode;
  };
  c->SetDefault(false);
  // The steps build on each other: each left press wraps from the first value to the last and the
  // following right press wraps back. Locations run from 1 to 2, weather from 0 to 3, length from
  // 0 to 4 and mode from 0 to 5. Row 7 does not exist and must change nothing.
  for (Step s : {Step{0, false, 2, 0, 0, 0}, Step{0, true, 1, 0, 0, 0}, Step{1, false, 1, 3, 0, 0},
                 Step{1, true, 1, 0, 0, 0}, Step{2, false, 1, 0, 4, 0}, Step{2, true, 1, 0, 0, 0},
                 Step{3, false, 1, 0, 0, 5}, Step{3, true, 1, 0, 0, 0}, Step{7, true, 1, 0, 0, 0}}) {
    s.right ? c->RightArrowClick(s.type) : c->LeftArrowClick(s.type);
    EXPECT_EQ(c->LocationID(), s.location) << s.type;
    EXPECT_EQ(c->WeatherID(), s.weather) << s.type;
    EXPECT_EQ(c->MatchLengthID(), s.length) << s.type;
    EXPECT_EQ(c->GameModeID(), s.mode) << s.type;
  }
  // One saved step per length press, none for the other arrows.
  EXPECT_EQ(spy->steps, (std::vector<int>{Core::AchievementGeneralModifyMatchLengthId, Core::AchievementGeneralModifyMatchLengthId}));
  EXPECT_EQ(c->matchLengthText->text(), "2 " + Vud::Get("settings_minutes"));
  EXPECT_EQ(c->locationText->text(), "RIO DE JANEIRO");

  // The rule variant: classic; an open special mode; a closed one; an id without a row.
  auto career = std::make_shared<CareerProgress>();
  // The two nodes differ only in their first flag. It opens the first special mode for play and
  // leaves the second one locked.
  career->SetProgress(1001, std::make_shared<CareerProgressNode>(true, false));
  career->SetProgress(1002, std::make_shared<CareerProgressNode>(false, false));
  c->UseCareerProgress(career);
  Database::DailyChallenges()->specialModes.pop_back();  // no row for id 5
  struct Lock {
    int presses;
    bool play, desc, unlock, lockIcon;
    SpecialMode mode;
  };
  // Presses add up from one row to the next: 0, 1, 1 and 3 presses stop at ids 0, 1, 2 and 5. A
  // locked mode is still reported as the current one, with play disabled and the unlock hint in
  // place of the description. The id without a row shows just the lock and reports None.
  for (Lock l : {Lock{0, true, true, false, false, SpecialMode::None}, Lock{1, true, true, false, false, SpecialMode::MaxPower},
                 Lock{1, false, false, true, true, SpecialMode::BouncyBall},
                 Lock{3, false, false, false, true, SpecialMode::None}}) {
    for (int i = 0; i < l.presses; ++i) c->RightArrowClick(QuickMatchCustomization::GameModeRow);
    EXPECT_EQ(c->playButton->interactable(), l.play) << c->GameModeID();
    EXPECT_EQ(c->gameModeDescText->gameObject()->activeSelf(), l.desc) << c->GameModeID();
    EXPECT_EQ(c->gameModeUnlockObj->activeSelf(), l.unlock) << c->GameModeID();
    EXPECT_EQ(c->gameModeLockImg->gameObject()->activeSelf(), l.lockIcon) << c->GameModeID();
    EXPECT_EQ(c->CurrentGameMode(), l.mode) << c->GameModeID();
  }
  // The selection is still on the locked last id here, and a locked mode's picture is drawn at
  // half opacity.
  EXPECT_FLOAT_EQ(c->gameModeImg->color().a, 0.5f);
  q->BackClicked();
  EXPECT_STREQ(q->PageName(), "roster");
  EXPECT_FALSE(q->CustomizationShown());
}

TEST_F(QuickMatchScreen, SettingsComeBackFromTheLastGameClampedIntoRange) {
  struct Case {
    GameType last;
    int location, weather, length;
    int wantLocation, wantWeather, wantLength;
  };
  // Only a last quick match hands its settings on. A length of 5 or 9 is cut to 4, but a location
  // of 0 goes to 1 and a weather of 7 goes to 0, not to the highest value. After the other game
  // types, the stored values are ignored and 1, 0, 0 apply.
  for (Case c : {Case{GameType::QuickMatch, 2, 3, 5, 2, 3, 4}, Case{GameType::QuickMatch, 0, 7, 9, 1, 0, 4},
                 Case{GameType::Season, 3, -1, 0, 1, 0, 0}, Case{GameType::Unknown, 2, 2, 3, 1, 0, 0},
                 Case{GameType::Pratcise, 2, 2, 3, 1, 0, 0}}) {
    menutest::MenuFixture fresh;
    GameInfo* info = GameInfo::Instance();
    // GameInfo is a singleton, so what the previous row stored must be cleared first. For Unknown
    // no setter runs and the game stays as the reset left it. All of this happens before Boot, so
    // the values are there when the screen opens.
    info->ResetGame();
    if (c.last == GameType::QuickMatch) info->SetQuickMatchGame(true);
    if (c.last == GameType::Season) info->SetSeasonGame(1);
    if (c.last == GameType::Pratcise) info->SetPratciseGame(3);
    info->SetGameParams(c.location, c.weather, c.length, SpecialMode::None);
    MainMenu* menu = fresh.Boot(30);
    menu->QuickMatchModeClicked(false);
    fresh.te.Frames(40);
    auto* screen = menu->GetModeByType<QuickMatchNew>(GameModeType::QuickMatch);
    ASSERT_TRUE(screen);
    QuickMatchCustomization* qc = screen->qmCustomization.Get();
    EXPECT_EQ(qc->LocationID(), c.wantLocation) << static_cast<int>(c.last) << " " << c.location;
    EXPECT_EQ(qc->WeatherID(), c.wantWeather) << static_cast<int>(c.last) << " " << c.weather;
    EXPECT_EQ(qc->MatchLengthID(), c.wantLength) << static_cast<int>(c.last) << " " << c.length;
  }
}

TEST_F(QuickMatchScreen, LanguageChangesLabelsAtOnceCellsAtTheNextShowAndTheNationOrder) {
  ASSERT_TRUE(Open());
  q->SetupType(TeamType::Nation, false, false);
  const std::vector<std::string> english = CellNames(true);
  ASSERT_FALSE(english.empty());
  const std::string englishRegion = q->homeType->text();
  // The cell's text is kept from before the change, to tell labels that follow the language at
  // once from cells that keep their text until Show.
  const std::string cellText = q->TeamsHome()[0]->nameText->text();
  Vud::ChangeLanguage(SystemLanguage::German, false);
  m.te.Frames(1);
  EXPECT_NE(q->homeType->text(), englishRegion);
  EXPECT_EQ(q->homeType->text(), Vud::Get("label_europe"));
  EXPECT_EQ(q->nationsButtonText->text(), Vud::Get("quickmatch_nations"));
  EXPECT_EQ(q->TeamsHome()[0]->nameText->text(), cellText) << "cells wait for the next opening";
  q->Show();
  EXPECT_EQ(q->TeamsHome()[0]->nameText->text(), pw::ui::Utf8::ToUpper(q->TeamsHome()[0]->TeamDef()->ShortName()));
  // A grid built in German follows the German names.
  q->SwitchGroupHome(true);
  q->SwitchGroupHome(false);
  std::vector<std::string> german;
  for (int i = 0; i < q->TeamsHomeLength(); ++i) german.push_back(q->TeamsHome()[i]->TeamDef()->Name());
  std::vector<std::string> sorted = german;
  // A stable sort leaves names that compare equal in the order they had. The grid therefore equals
  // its sorted copy exactly when it was in order already, even with ties.
  std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) { return NameOrder::Less(a, b); });
  EXPECT_EQ(german, sorted);
  EXPECT_NE(CellNames(true), english) << "Austria first in English, not in German";
}
