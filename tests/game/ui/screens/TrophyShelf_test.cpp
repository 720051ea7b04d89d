// The trophy room in its own scene over seeded careers: the table's cups, won or dark, and the
// trophy mark once the won ones have been seen.
#include "engine/render/Renderer.h"
#include "game/content/Database.h"
#include "game/content/TrophyDatabase.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/CareerProgress.h"
#include "game/ui/screens/LevelUp.h"
#include "game/ui/screens/OverlayArt.h"
#include "game/ui/screens/TrophyShelf.h"
#include "game/ui/shell/MenuFixture.h"

namespace {
using menutest::MenuFixture;

TrophyShelf* OpenRoom(MenuFixture& f, MainMenu* m) {
  m->TrophiesClicked();
  f.te.Frames(10);
  return dynamic_cast<TrophyShelf*>(m->TrophyRoom());
}

TEST(TrophyShelf, EveryTrophyStandsAsItsCupAndOnlyTheWonOnesShine) {
  MenuFixture f;
  DevProfiles::Find("career-levelup")->seed();
  MainMenu* m = f.Boot(30);
  m->LevelUpWindow()->TriggerHide();
  f.te.Frames(40);
  m->ResetWindows(false);
  ASSERT_TRUE(m->TrophyMarkActive());  // the first trophy, won and not yet seen
  TrophyShelf* room = OpenRoom(f, m);
  ASSERT_TRUE(room);
  EXPECT_FALSE(room->IsHidden());
  int i = 0, won = 0;
  for (const TrophyDefinition& row : Database::Trophies()->AllTrophies()) {
    SCOPED_TRACE(row.ID());
    ASSERT_LT(i, static_cast<int>(room->cups.size()));
    const bool expected = TrophyShelf::Won(m->CareerProgressHeld().get(), row.CareerId());
    won += expected ? 1 : 0;
    EXPECT_EQ(room->CupWon(i), expected);
    pw::MeshRenderer* cup = room->cups[static_cast<size_t>(i)].Get();
    EXPECT_EQ(cup->mesh, OverlayArt::TrophyMesh(row.Mesh()));  // the reward screen's own cups
    EXPECT_EQ(cup->sharedMaterial == OverlayArt::TrophyMaterial(row.Material()), expected);
    ++i;
  }
  EXPECT_EQ(i, static_cast<int>(room->cups.size()));
  EXPECT_EQ(won, 1);  // the first Basics trophy of node 4
  EXPECT_EQ(room->WonCount(), won);
  EXPECT_FALSE(m->TrophyMarkActive());
  EXPECT_FALSE(m->CareerProgressHeld()->AnyTrophyUnseen());
}

}  // namespace
