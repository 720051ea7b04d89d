// The quick-match widgets on their own: the rating that counts to a new value, the grid's glide,
// and the rotating shirt (kit toggle, goalkeeper, special moves, drag, show and hide, skin,
// materials of its own).
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/Database.h"
#include "game/content/FaceDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/players/FootballerTemplate.h"
#include "game/services/Vud.h"
#include "game/ui/screens/QuickMatchPlayerModel.h"
#include "game/ui/screens/QuickMatchScrollRect.h"
#include "game/ui/screens/QuickMatchSelectedTeam.h"
#include "support/TestEngine.h"

using namespace pw;

namespace {
TeamDefinition* Team(int id) { return Database::Teams()->GetTeamById(id); }

TeamDefinition RatedTeam(int attack, int midfield, int defense) {
  // The definition is copied so that the new ratings do not reach the shared content row of team
  // 101. With three equal ratings the overall is that same number, which gives the count a known
  // target.
  TeamDefinition d = *Team(101);
  d.stats.attack = attack;
  d.stats.midfield = midfield;
  d.stats.defense = defense;
  return d;
}
}  // namespace

TEST(QuickMatchSelectedTeam, RatingCountsFromTheShownNumberInWholeStepsForAQuarterSecond) {
  pwtest::TestEngine te;
  ui::Canvas* canvas = ui::CreateCanvas("C");
  auto* panel = canvas->gameObject()->AddComponent<QuickMatchSelectedTeam>();
  panel->overall = Ref<ui::Text>(ui::CreateText("Overall", canvas->gameObject(), "", 20, Color::White(), {60, 30}));
  TeamDefinition eighty = RatedTeam(80, 80, 80), seventyTwo = RatedTeam(72, 72, 72), ninety = RatedTeam(90, 90, 90);
  panel->Setup(&eighty);
  EXPECT_EQ(panel->overall->text(), "0") << "the first count starts from 0";
  te.Frames(16);  // just past a quarter second
  EXPECT_FALSE(panel->Counting());
  EXPECT_EQ(panel->overall->text(), "80");
  panel->Setup(&seventyTwo);
  std::vector<int> shown;
  // At sixty frames a second, a quarter second is fifteen frames. The sixteenth sample shows that
  // the number stays at its target once the count is over.
  for (int i = 0; i < 16; ++i) {
    te.Frames(1);
    shown.push_back(std::stoi(panel->overall->text()));
  }
  EXPECT_EQ(shown.front(), 79) << "80 - 8/15, the fraction dropped";
  // Read from back to front the samples must ascend, which means the number did not rise at any
  // point on the way from 80 down to 72.
  EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
  EXPECT_EQ(shown.back(), 72);
  EXPECT_FALSE(panel->Counting());
  // A new choice mid-count continues from the number on display.
  panel->Setup(&ninety);
  // At an even pace, eight of fifteen frames cover 9.6 of the 18 points from 72 to 90, so about 81
  // is shown. The test only asks for a number strictly between the two.
  te.Frames(8);
  const int mid = panel->ShownOverall();
  EXPECT_GT(mid, 72);
  EXPECT_LT(mid, 90);
  panel->Setup(&seventyTwo);
  // Setup itself must not move the number: the text stays at the value reached in mid-count and
  // does not jump to 90, 72 or 0 before the next frame.
  EXPECT_EQ(panel->overall->text(), std::to_string(mid));
  te.Frames(1);
  EXPECT_LE(panel->ShownOverall(), mid);
}

TEST(QuickMatchScrollRect, GlideStopsAtTheListEndAndWhenADragBegins) {
  pwtest::TestEngine te;
  ui::Canvas* canvas = ui::CreateCanvas("C");
  ui::Image* back = ui::CreateImage("Grid", canvas->gameObject(), nullptr, Color::White(), {300, 200});
  auto* scroll = back->gameObject()->AddComponent<QuickMatchScrollRect>();
  ui::FinishScrollView(scroll, {300, 200}, true);
  scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  // A content of 1000 in a view of 200 leaves 800 units to scroll, so a glide of 5000 overshoots
  // and one of 300 fits.
  scroll->content->SetSizeDelta({0, 1000});
  te.Frames(2);
  const Vector3 start = scroll->content->transform().localPosition();
  // Far past the end of the list: it stops there, long before an eighth of a second is up.
  scroll->LerpScroll(start + Vector3(0, 5000, 0));
  // An eighth of a second is 7.5 frames, so at an even pace the first frame covers about 667 of
  // the 5000 units, still short of the 800 available. The second passes the end, and there the
  // glide has to stop.
  te.Frames(1);
  EXPECT_TRUE(scroll->Scrolling());
  te.Frames(3);
  EXPECT_FALSE(scroll->Scrolling());
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
  // A glide within the list takes an eighth of a second unless a drag begins.
  scroll->LerpScroll(start + Vector3(0, 300, 0));
  // Seven frames are about 0.117 seconds and eight about 0.133, so the glide's end at 0.125 falls
  // between the two checks. It starts from the end of the list, which shows that the target is a
  // position and not an offset.
  te.Frames(7);
  EXPECT_TRUE(scroll->Scrolling());
  te.Frames(1);
  EXPECT_FALSE(scroll->Scrolling());
  EXPECT_NEAR(scroll->content->transform().localPosition().y, start.y + 300, 0.5f);
  scroll->LerpScroll(start + Vector3(0, 100, 0));
  te.Frames(2);
  ui::PointerEventData e;
  // The drag begins without any movement. The glide must give up control at once and leave the
  // content where it was, or it would pull against the user's finger.
  scroll->OnBeginDrag(e);
  EXPECT_FALSE(scroll->Scrolling());
  const float held = scroll->content->transform().localPosition().y;
  te.Frames(3);
  EXPECT_NEAR(scroll->content->transform().localPosition().y, held, 0.5f);
}

namespace {
class Shirt : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = ui::CreateCanvas("C");
    // Both shirts write to this one label, so its text tells about the shirt that was updated
    // last.
    label = ui::CreateText("Kit", canvas->gameObject(), "", 18, Color::White(), {200, 30});
    home = Make("Home", TeamSide::Home);
    away = Make("Away", TeamSide::Away);
    // One frame runs before the test body so that the newly created objects have been updated
    // once.
    te.Frames(1);
  }
  QuickMatchPlayerModel* Make(const std::string& name, TeamSide side) {
    QuickMatchPlayerModel* m = QuickMatchPlayerModel::Create(name, nullptr, 31, side);
    m->kitText = Ref<ui::Text>(label);
    return m;
  }
  // There are two special moves, and either flag counts as one having been started.
  bool SpecialFired(QuickMatchPlayerModel* m) { return m->_animator->GetBool("special1") || m->_animator->GetBool("special2"); }
  std::shared_ptr<Texture> Kit(QuickMatchPlayerModel* m) { return m->kitMat->mainTexture(); }

  pwtest::TestEngine te;
  ui::Canvas* canvas = nullptr;
  ui::Text* label = nullptr;
  QuickMatchPlayerModel *home = nullptr, *away = nullptr;
};
}  // namespace

TEST_F(Shirt, TapsToggleTheKitWithTheLabelAndTotalShowsTheHomeJersey) {
  TeamDefinition* t = Team(101);
  home->TeamChanged(t);
  EXPECT_EQ(Kit(home), KitTexture(t->HomeJersey().Texture()));
  EXPECT_EQ(label->text(), Vud::Get("home_kit"));
  EXPECT_EQ(home->kitMat->GetColor("_TextColor"), t->HomeJersey().NameColor());
  home->CycleKitType();
  EXPECT_EQ(home->CurrentKitType(), KitType::Away);
  EXPECT_EQ(Kit(home), KitTexture(t->AwayJersey().Texture()));
  EXPECT_EQ(label->text(), Vud::Get("away_kit"));
  // Total has no texture of its own here: it shows the home jersey under a separate label, and the
  // next cycle from it leads to Home.
  home->CurrentKitType(KitType::Total);
  home->UpdateTexture();
  EXPECT_EQ(Kit(home), KitTexture(t->HomeJersey().Texture()));
  EXPECT_EQ(label->text(), Vud::Get("alternative_kit"));
  home->CycleKitType();
  EXPECT_EQ(home->CurrentKitType(), KitType::Home);
  // Each shirt has materials of its own.
  away->TeamChanged(Team(102));
  // With a shared material, dressing the away shirt would repaint the home one too. The last check
  // confirms that home still wears the jersey of team 101.
  EXPECT_NE(home->kitMat, away->kitMat);
  EXPECT_NE(Kit(home), Kit(away));
  EXPECT_EQ(Kit(home), KitTexture(t->HomeJersey().Texture()));
}

TEST_F(Shirt, AGoalkeeperIgnoresTapsAndItsKitButtonIsOff) {
  ui::Button* button = ui::CreateButton("Switch", canvas->gameObject(), "", {100, 40});
  home->switchKitButton = Ref<ui::Button>(button);
  home->TeamChanged(Team(101));
  // Passing true turns the figure into a goalkeeper, with a jersey that does not depend on the
  // team. The kit type is kept meanwhile, so going back with false restores the team's home
  // jersey.
  home->ChangeMesh(true);
  EXPECT_TRUE(home->IsGoalkeeper());
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(Kit(home), home->goalkeeperJersey);
  ui::PointerEventData tap;
  home->OnPointerClick(tap);
  EXPECT_EQ(home->CurrentKitType(), KitType::Home);
  EXPECT_EQ(Kit(home), home->goalkeeperJersey);
  home->ChangeMesh(false);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(Kit(home), KitTexture(Team(101)->HomeJersey().Texture()));
}

TEST_F(Shirt, OneSpecialMovePerFiveSeconds) {
  home->TeamChanged(Team(101));
  home->DefaultAnimation();
  home->CycleKitType();
  EXPECT_TRUE(SpecialFired(home));
  te.Frames(60);
  home->CycleKitType();
  EXPECT_FALSE(SpecialFired(home)) << "still cooling down";
  // The third tap comes 60 + 250 = 310 frames after the first, just over five seconds, but only
  // 250 frames after the second. It fires only if the refused tap did not restart the waiting
  // time.
  te.Frames(60 * 4 + 10);
  home->CycleKitType();
  EXPECT_TRUE(SpecialFired(home));
}

TEST_F(Shirt, ReleaseWithoutMovementNeitherCoastsNorTurnsBack) {
  home->TeamChanged(Team(101));
  home->DefaultAnimation();
  const float rest = home->transform().localEulerAngles().y;
  ui::PointerEventData e;
  e.position = {300, 200};
  home->OnBeginDrag(e);
  // The drag ends where it began, so there is no speed to coast on and no angle to turn back from.
  // Seventy frames would be long enough for a wrongly started return to show.
  home->OnEndDrag(e);
  te.Frames(70);
  EXPECT_NEAR(home->transform().localEulerAngles().y, rest, 1e-3f);
  EXPECT_FALSE(home->Returning());
  EXPECT_FLOAT_EQ(home->RotationTimer(), 0.0f);
  // A real drag turns him, he coasts, then turns back to rest within a second more.
  home->OnBeginDrag(e);
  // The pointer was still at 300 when the drag began. Moving it 50 to the left turns the figure by
  // plus 10 degrees, which is 0.2 degrees per unit in the opposite direction.
  e.position = {250, 200};
  home->OnDrag(e);
  EXPECT_NEAR(home->transform().localEulerAngles().y, rest + 10.0f, 1e-3f);
  e.position = {240, 200};
  // The release comes 10 units further on, so the figure is still in motion when it is let go.
  // After 62 frames, a little over a second, the coasting has given way to the return.
  home->OnEndDrag(e);
  te.Frames(62);
  EXPECT_TRUE(home->Returning());
  te.Frames(62);
  EXPECT_NEAR(home->transform().localEulerAngles().y, rest, 1e-3f);
}

TEST_F(Shirt, HidingWithinTwoFramesOfShowKeepsItOff) {
  home->Hide();
  home->Show();
  te.Frames(1);
  // Show turns the renderers on only some frames later. This Hide comes while that is still
  // pending and must cancel it, or the shirt would reappear after being hidden.
  home->Hide();
  te.Frames(3);
  for (auto& r : home->renderers) EXPECT_FALSE(r->enabled());
  home->Show();
  // One frame after Show the renderers are still off, and after three they must be on. Checking
  // both moments pins down the delay.
  te.Frames(1);
  EXPECT_FALSE(home->renderers.front()->enabled());
  te.Frames(2);
  for (auto& r : home->renderers) EXPECT_TRUE(r->enabled());
}

TEST_F(Shirt, ATeamWithoutAFaceShowsTheSidesDefaultSkin) {
  // A local copy is changed, so the content row keeps its face. With both face ids at zero there
  // is no face to look up, and the skin has to come from the shirt's side.
  TeamDefinition faceless = *Team(101);
  faceless.faceId = 0;
  faceless.selectionFaceId = 0;
  home->TeamChanged(&faceless);
  away->TeamChanged(&faceless);
  FaceDatabase* faces = Database::Faces();
  EXPECT_EQ(home->skinMat->mainTexture(), KitTexture(faces->DefaultHomeSkin()));
  EXPECT_EQ(away->skinMat->mainTexture(), KitTexture(faces->DefaultAwaySkin()));
  // A face row without textures falls back the same way.
  faces->levels.front()->faceTextures.clear();
  TeamDefinition emptyFace = *Team(101);
  // Only the selection face points at the emptied row, while the other face id keeps the value
  // from team 101. The default skin is expected even so.
  emptyFace.selectionFaceId = faces->levels.front()->Id();
  home->TeamChanged(&emptyFace);
  EXPECT_EQ(home->skinMat->mainTexture(), KitTexture(faces->DefaultHomeSkin()));
}
