// The trophy room in its own scene, opened from the real menu over seeded careers: the three
// shelves and their widths, separators, which tab opens, the slide-in, claims and their marks,
// what lands on disk, and a refresh after a claim.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/Database.h"
#include "game/content/TrophyDatabase.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CareerProgressNode.h"
#include "game/ui/screens/LevelUp.h"
#include "game/ui/screens/Trophies3.h"
#include "game/ui/screens/Trophy.h"
#include "game/ui/screens/TrophySeparator.h"
#include "game/ui/shell/MenuFixture.h"

namespace {
using menutest::MenuFixture;

// The home screen after a profile's level-up is closed.
MainMenu* Home(MenuFixture& f, const char* profile) {
  // Seeding has to come before Boot, because the menu starts over whatever career is stored by
  // then. A null profile seeds nothing and boots what storage already holds.
  if (profile) DevProfiles::Find(profile)->seed();
  MainMenu* m = f.Boot(30);
  // Not each career brings up a level-up window, so it is hidden only when it exists and is
  // showing. The 40 frames give the hide time to run before the windows are reset.
  if (LevelUp* l = m->LevelUpWindow(); l && !l->IsHidden()) {
    l->TriggerHide();
    f.te.Frames(40);
  }
  m->ResetWindows(false);
  f.te.Frames(2);
  return m;
}

// Returns null when the menu's trophy room is not a Trophies3, so callers assert before using it.
// Ten frames are about 0.17 s at 60 a second: with trophies starting 0.1 s apart, the first is
// moving by then and the third is not, which the opening test depends on.
Trophies3* OpenRoom(MenuFixture& f, MainMenu* m) {
  m->TrophiesClicked();
  f.te.Frames(10);
  return dynamic_cast<Trophies3*>(m->TrophyRoom());
}

// Looks up by the trophy's table id, which differs from its career id: the claim test finds trophy
// 1 here but asks Seen about career node 4.
Trophy* Find(Trophies3* room, int id) {
  for (int tab = 0; tab < 3; ++tab)
    for (Trophy* t : room->TrophiesOf(tab))
      if (t->Id() == id) return t;
  return nullptr;
}

// A missing node also gives false, so a false result means either "not seen" or "no such node".
bool Seen(MainMenu* m, int careerId) {
  std::shared_ptr<CareerProgressNode> node;
  return m->CareerProgressHeld()->GetProgressById(careerId, node) && node && node->Seen();
}

TEST(TrophyRoomShelves, EveryRowStandsOnItsTabsShelfInTableOrderAtTheLaidOutWidths) {
  MenuFixture f;
  MainMenu* m = Home(f, nullptr);
  Trophies3* room = OpenRoom(f, m);
  ASSERT_TRUE(room);
  std::vector<int> expected[3];
  // The expected ids are taken from the table in its own order, so the test follows the data when
  // rows are added. Hidden rows and rows without a template get no place on a shelf.
  for (const TrophyDefinition& row : Database::Trophies()->AllTrophies())
    if (!row.Hidden() && !row.Template().empty()) expected[Trophies3::TabOf(row.Type())].push_back(row.ID());
  for (int tab = 0; tab < 3; ++tab) {
    SCOPED_TRACE(tab);
    std::vector<int> ids;
    for (Trophy* t : room->TrophiesOf(tab)) ids.push_back(t->Id());
    EXPECT_EQ(ids, expected[tab]);
    const int n = static_cast<int>(ids.size()), s = static_cast<int>(room->SeparatorsOf(tab).size());
    // A short shelf still gets the minimum width: two trophies without a separator need 500 + 1000
    // = 1500 and are raised to 1820, while three need 2000 and keep it.
    EXPECT_FLOAT_EQ(room->ListWidth(tab), std::max(1820.0f, 500.0f + 500.0f * n + 200.0f * s));
    if (tab < 2) EXPECT_EQ(s, 0);  // basics and challenges shelves never show separators
  }
  // Events: season, tournament, Zeri and VuD each get one label, the first trophy 200 further in.
  ASSERT_EQ(room->SeparatorsOf(2).size(), 4u);
  // The slide must be over before positions are read, or x would lie somewhere between the closed
  // and the open place.
  room->TabButton(2)->Press();
  f.te.Frames(120);
  EXPECT_FLOAT_EQ(room->TrophiesOf(2)[0]->Transform()->anchoredPosition().x, 700.0f);
  EXPECT_FLOAT_EQ(room->SeparatorsOf(2)[0]->gameObject()->GetComponent<pw::ui::RectTransform>()->anchoredPosition().x, 350.0f);
  for (int tab = 0; tab < 3; ++tab) EXPECT_FALSE(room->MarkActive(tab));
}

TEST(TrophyRoomShelves, ARunOfOneTypeAfterAnotherTypeGetsASecondSeparator) {
  MenuFixture f;
  // The row is changed before the menu boots and the room opens, so the shelf is laid out from the
  // changed types.
  TrophyDatabase* db = Database::Trophies();
  // Season, tournament, season again: three labels on the events shelf.
  for (auto& row : db->trophies)
    if (row && row->ID() == 16) row->type = GameType::Season;
  MainMenu* m = Home(f, nullptr);
  Trophies3* room = OpenRoom(f, m);
  ASSERT_TRUE(room);
  std::vector<GameType> labels;
  for (TrophySeparator* s : room->SeparatorsOf(2)) labels.push_back(s->gameType);
  // A label starts a run of equal types, not a type: Season is listed twice because Zeri stands
  // between its two runs. One label for each type would give three.
  EXPECT_EQ(labels, (std::vector<GameType>{GameType::Tournament, GameType::Season, GameType::Zeri, GameType::Season}));
}

TEST(TrophyRoomOpening, TheFirstShelfSlidesInOnEveryOpeningAndAnotherTabOnlyOnItsFirstVisit) {
  MenuFixture f;
  MainMenu* m = Home(f, nullptr);
  Trophies3* room = OpenRoom(f, m);
  ASSERT_TRUE(room);
  EXPECT_EQ(room->CurrentTab(), 0);
  // This reference is used again after the room has been left and reopened, so the test relies on
  // the room keeping the same trophies between openings.
  const std::vector<Trophy*>& basics = room->TrophiesOf(0);
  ASSERT_GE(basics.size(), 3u);
  EXPECT_TRUE(basics[0]->IsAnimating());
  EXPECT_FALSE(basics[2]->IsAnimating());  // 0.1 s apart: not started after 10 frames
  f.te.Frames(120);
  for (Trophy* t : basics) EXPECT_TRUE(t->IsOpen());
  room->TabButton(2)->Press();
  f.te.Frames(1);
  EXPECT_EQ(room->CurrentTab(), 2);
  EXPECT_TRUE(room->TrophiesOf(2)[0]->IsAnimating());
  EXPECT_FALSE(room->Shelf(0)->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(room->ScrollPos(), 0.0f);
  f.te.Frames(120);
  room->TabButton(0)->Press();  // seen in this opening: at once
  f.te.Frames(1);
  for (Trophy* t : basics) EXPECT_TRUE(t->IsOpen());
  room->TabButton(0)->Press();  // the tab shown: nothing
  // The opening itself counts as the first entry, then come the presses of tab 2 and tab 0. The
  // last press, on the tab already shown, must add no fourth entry.
  EXPECT_EQ(f.Field("trophy_room", "tab"), (std::vector<std::string>{"0", "2", "0"}));
  EXPECT_EQ(f.Field("trophy_room", "slid"), (std::vector<std::string>{"true", "true", "false"}));
  m->BackClicked(false);
  f.te.Frames(5);
  // Leaving closes the trophies. Without that the next opening could not slide, since Open does
  // nothing on a trophy that is already open.
  for (Trophy* t : basics) EXPECT_FALSE(t->IsOpen());
  room = OpenRoom(f, m);
  EXPECT_TRUE(basics[0]->IsAnimating());  // a new opening slides again
}

TEST(TrophyRoomClaim, AWonUnseenTrophyWaitsDarkWithItsClaimAndOnlyTheClaimMarksItSeenOnDisk) {
  MenuFixture f;
  MainMenu* m = Home(f, "career-levelup");
  ASSERT_TRUE(m->TrophyMarkActive());
  Trophies3* room = OpenRoom(f, m);
  ASSERT_TRUE(room);
  Trophy* first = Find(room, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(room->CurrentTab(), 0);
  EXPECT_FALSE(room->CanAnimate(0));  // a claim waits: the shelf stands open at once
  EXPECT_TRUE(first->IsOpen());
  // IsCompleted tells how the cup is shown, not what the career holds: node 4 is already won, yet
  // the cup stays dark until its claim has run.
  EXPECT_FALSE(first->IsCompleted());
  ASSERT_TRUE(first->ClaimButton());
  EXPECT_NEAR(first->nazov->color().a, 0.235f, 1e-4);
  EXPECT_TRUE(room->MarkActive(0));
  EXPECT_EQ(room->NotSeen(0), 1);
  EXPECT_FALSE(Seen(m, 4));  // opening alone writes nothing
  EXPECT_TRUE(m->TrophyMarkActive());
  // Taken before the claim, to show afterwards that lighting trophy 1 did not recolour another
  // cup.
  const pw::Color untouched = Find(room, 2)->material->propertyBlock().GetColor("_Color");

  first->ClaimButton()->Press();
  // Lighting up takes 0.44 s, about 27 frames, so 40 frames outlast it. Checked much sooner, the
  // cup would still be between dark and lit.
  f.te.Frames(40);
  EXPECT_TRUE(first->IsCompleted());
  EXPECT_FALSE(first->ClaimButton());
  EXPECT_FALSE(room->MarkActive(0));
  EXPECT_FALSE(m->TrophyMarkActive());
  EXPECT_EQ(f.Field("trophy_claim", "trophy"), std::vector<std::string>{"1"});
  EXPECT_EQ(f.Field("trophy_claim", "saved"), std::vector<std::string>{"true"});
  EXPECT_EQ(Find(room, 2)->material->propertyBlock().GetColor("_Color"), untouched);
  // On disk: a new run reads the node seen.
  f.Restart();
  // No profile is seeded on this run, so a seen node 4 can only come from what the claim saved.
  MainMenu* again = Home(f, nullptr);
  EXPECT_TRUE(Seen(again, 4));
  EXPECT_FALSE(again->TrophyMarkActive());
}

TEST(TrophyRoomClaim, ReopeningAfterAClaimShowsTheCupWonAndSpinningWithNoClaim) {
  MenuFixture f;
  MainMenu* m = Home(f, "career-levelup");
  Trophies3* room = OpenRoom(f, m);
  ASSERT_TRUE(room);
  Trophy* first = Find(room, 1);
  first->ClaimButton()->Press();
  f.te.Frames(40);
  m->BackClicked(false);
  f.te.Frames(5);
  room = OpenRoom(f, m);
  // With no claim waiting the shelf slides in again, and a cup spins only once it is open. The
  // angle is therefore sampled after the slide, then compared 30 frames later, about 5 degrees on.
  f.te.Frames(120);
  EXPECT_TRUE(first->IsCompleted());
  EXPECT_FALSE(first->ClaimButton());
  EXPECT_TRUE(first->IsOpen());
  const float spin = first->SpinAngle();
  f.te.Frames(30);
  EXPECT_NE(first->SpinAngle(), spin);
}

TEST(TrophyRoomClaim, AnEventsTrophyWaitingOpensTheEventsTabCentredOnIt) {
  MenuFixture f;
  MainMenu* m = Home(f, nullptr);
  // The Zeri cup won and not seen, nothing else.
  m->CareerProgressHeld()->SetProgress(1217, std::make_shared<CareerProgressNode>(true, true));
  Trophies3* room = OpenRoom(f, m);
  ASSERT_TRUE(room);
  EXPECT_EQ(room->CurrentTab(), 2);
  Trophy* zeri = Find(room, 15);
  ASSERT_TRUE(zeri);
  ASSERT_TRUE(zeri->ClaimButton()) << room->NotSeen(2) << " " << zeri->CareerID();
  for (Trophy* t : room->TrophiesOf(2)) EXPECT_TRUE(t->IsOpen());
  pw::ui::ScrollRect* s = room->scrollRect.Get();
  const float view = s->viewRect()->rect().width;
  // ScrollPos is a fraction of the hidden width, so this gives the left edge of the view. With a
  // list of 4000, a view of 1820 and a position of 0.5, left is 1090 and the centre is 1090 + 910
  // = 2000. A trophy closer than half a view to either end could not be centred this way.
  const float left = (room->ListWidth(2) - view) * room->ScrollPos();
  EXPECT_NEAR(zeri->Transform()->anchoredPosition().x - left, view * 0.5f, 1.0f);
}

TEST(TrophyRoomClaim, AWonTournamentIsRecordedUnderItsOwnCareerIdForTheRoom) {
  MenuFixture f;
  DevProfiles::Find("tournament-won")->seed();
  MainMenu* m = f.Boot(60);
  std::shared_ptr<CareerProgressNode> node;
  ASSERT_TRUE(m->CareerProgressHeld()->GetProgressById(TrophyDatabase::TournamentTrophyCareerId, node));
  EXPECT_TRUE(node->Completed());
  EXPECT_FALSE(node->Seen());
  EXPECT_TRUE(m->CareerProgressHeld()->AnyTrophyUnseen());  // the home's trophy mark
}

TEST(TrophyRoomClaim, AClaimWithoutItsNodeSavesNothingButStillClearsTheMark) {
  MenuFixture f;
  MainMenu* m = Home(f, "career-levelup");
  Trophies3* room = OpenRoom(f, m);
  ASSERT_TRUE(room);
  Trophy* first = Find(room, 1);
  // The id changes only after the room has opened, because a claim button is offered only for a
  // won, unseen node. The failed save below shows that the tap goes by the row's present id.
  Database::Trophies()->GetTrophyById(1)->careerId = 9999;  // its node gone before the tap
  first->ClaimButton()->Press();
  f.te.Frames(40);
  EXPECT_EQ(f.Field("trophy_claim", "saved"), std::vector<std::string>{"false"});
  EXPECT_FALSE(first->ClaimButton());
  EXPECT_FALSE(room->MarkActive(0));
}

}  // namespace
