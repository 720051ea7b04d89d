// The knock-out tree as sub-scene 19 builds it: the layout read from its asset page by page,
// the ties' looks from a tournament's state, page changes, swipes and, on the real menu, the
// reach achievements and the play button.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Core.h"
#include "game/match/GameInfo.h"
#include "game/practice/PratciseBubble.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/AchievementProgressItem.h"
#include "game/progress/TournamentProgress.h"
#include "game/services/Vud.h"
#include "game/ui/screens/PlayoffTree.h"
#include "game/ui/screens/TournamentMatch.h"
#include "game/ui/screens/TournamentMatchPair.h"
#include "game/ui/screens/TournamentPrefabs.h"
#include "game/ui/screens/TournamentTreeLayout.h"
#include "game/ui/shell/MatchResult.h"
#include "game/ui/shell/MenuFixture.h"

namespace {
namespace L = TournamentTreeLayout;

// The ids come in database order, cut to the 16 places of the first round. With fewer nations
// resize would fill up with zeros, which are no team ids.
std::vector<int> Nations() {
  std::vector<int> out;
  for (const TeamDefinition& d : Database::Teams()->GetTeamsByType(TeamType::Nation)) out.push_back(d.ID());
  out.resize(16);
  return out;
}

// A tournament of the first 16 nations in order; the user's nation first in tie `tie`.
struct Cup {
  std::shared_ptr<TournamentProgress> p = std::make_shared<TournamentProgress>();
  std::vector<int> ids = Nations();
  int me = 0;
  explicit Cup(int tie = 0) {
    // Two neighbouring ids form a tie, so tie 3 takes ids[6] and ids[7] and the user is ids[6].
    me = ids[static_cast<size_t>(2 * tie)];
    p->Create(16, ids, me);
  }
  // Every tie of the stage won by its first team 1:0 twice (the final once), then the next stage drawn.
  void Finish(int stage) {
    // Adds results until the tie reports itself played, so the same loop serves ties of two legs
    // and the final's single match.
    for (TournamentProgressMatch* t : p->MatchesPerStage(stage))
      while (!t->WasPlayed()) t->AddResult(1, 0, 0);
    // Stage 3 is the final, with nothing left to draw. Stages must be finished in order, since
    // each one draws the next.
    if (stage < 3) p->ProgressToStage(stage + 1);
  }
  TournamentProgressMatch* Tie(int stage, int i) { return p->MatchesPerStage(stage)[static_cast<size_t>(i)]; }
};

float Alpha(const pw::ui::Graphic* g) { return g->color().a; }

// Builds the tree on its own, without the real menu. A test fills a Cup, hands it to Setup and
// lets frames run before reading the widgets.
class Tree : public ::testing::Test {
 protected:
  void SetUp() override {
    camera = pw::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<pw::Camera>();
    tree = TournamentPrefabs::BuildTree(30);
    f.te.Frames(2);
  }
  // Slots 0 to 3 hold the first round's pairs, 4 and 5 the quarter-finals, 6 the semi-finals and 7
  // the final. Tie i of the first round sits in slot i / 2, first when i is even: tie 3 is
  // Widget(1, false). An empty slot gives null.
  TournamentMatch* Widget(int slot, bool first) {
    TournamentMatchPair* p = tree->Slot(slot);
    return p ? (first ? p->PrvyZapas() : p->DruhyZapas()) : nullptr;
  }
  // Phase 0 presses, 1 moves and anything else lifts finger 0. A frame runs after each, so the
  // tree sees every step of the gesture separately.
  void Touch(int phase, pw::Vector2 px) {
    pw::InputState& in = pw::Input::State();
    if (phase == 0) in.FeedTouchDown(0, px);
    else if (phase == 1) in.FeedTouchMove(0, px);
    else in.FeedTouchUp(0, px);
    f.te.Frames(1);
  }
  menutest::MenuFixture f;
  pw::GameObject* camera = nullptr;
  PlayoffTree* tree = nullptr;
};

// Checks sampled rectangles against fixed numbers first, then the rule behind them: a tie stands
// level with the middle of the two ties whose winners meet in it.
TEST(TreeLayout, EveryPairSitsWhereItsPageSaysAndEachTieBetweenItsFeeders) {
  pwtest::TestEngine te;
  auto layout = pw::AnimatorController::Load(L::AssetPath);
  ASSERT_TRUE(layout);
  struct Case {
    int stage, index, page;
    float x, y, h;
  };
  // x of the column, y of the top (even index) or bottom (odd) edge, height.
  const Case cases[] = {{0, 0, 0, 235, -20, 340},    {0, 3, 0, 235, -1500, 340},  {1, 0, 0, 1290, -115, 530},
                        {1, 1, 0, 1290, -1405, 530}, {1, 0, 1, 235, -20, 340},    {2, 0, 1, 1290, -115, 530},
                        {2, 0, 2, 235, -210, 340},   {3, 0, 2, 1290, -305, 150},  {0, 0, 1, -1020, -20, 340},
                        {3, 0, 0, 3400, -685, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(L::StateName(c.stage, c.index) + " page " + std::to_string(c.page));
    L::PairRect r;
    // Sample takes a time, not a page; PageTime converts. Pages 0 and 1 lie at 0 and 0.5, which is
    // why 0.25 below is halfway.
    ASSERT_TRUE(L::Sample(*layout, c.stage, c.index, L::PageTime(c.page), r));
    EXPECT_FLOAT_EQ(r.position.x, c.x);
    EXPECT_FLOAT_EQ(r.position.y, c.y);
    EXPECT_FLOAT_EQ(r.size.x, L::TieWidth);
    EXPECT_FLOAT_EQ(r.size.y, c.h);
  }
  // Halfway between pages 0 and 1 a quarter-final pair is halfway across.
  L::PairRect mid;
  ASSERT_TRUE(L::Sample(*layout, 1, 0, 0.25f, mid));
  // (1290 + 235) / 2 = 762.5, so the column moves evenly between the two pages.
  EXPECT_FLOAT_EQ(mid.position.x, (1290.0f + 235.0f) / 2);
  // On every page, each tie of the right column is centred between the two ties feeding it.
  auto tieCentres = [&](int stage, float t) {
    std::vector<float> out;
    // Pairs per stage: four, two, one for the semi-finals and one for the final.
    const int pairs = stage == 0 ? 4 : stage == 1 ? 2 : 1;
    for (int i = 0; i < pairs; ++i) {
      L::PairRect r;
      EXPECT_TRUE(L::Sample(*layout, stage, i, t, r));
      // CentreY needs the index because y is the top edge for an even pair and the bottom edge for
      // an odd one. The two ties lie half above and half below that centre. A pair 340 high with
      // ties of 150 gives 95 each way.
      const float c = L::CentreY(r, i), half = (r.size.y - L::TieHeight) / 2;
      // The final's pair holds one tie, so its centre is the tie's own.
      if (stage == 3) out.push_back(c);
      else out.insert(out.end(), {c + half, c - half});
    }
    return out;
  };
  // Page p shows stage p on the left and stage p + 1 on the right, so two pages cover three stages
  // and the third ends with the final.
  for (int page = 0; page <= 2; ++page) {
    const int right = page + 1;
    const auto feeders = tieCentres(page, L::PageTime(page)), fed = tieCentres(right, L::PageTime(page));
    // Tie k is fed by ties 2k and 2k + 1 of the stage before. On page 0 the first quarter-final
    // pair is centred at -115 - 265 = -380 and its upper tie at -380 + 190 = -190, the middle of
    // the first pair at -20 - 170.
    for (size_t k = 0; k < fed.size(); ++k) EXPECT_FLOAT_EQ(fed[k], (feeders[2 * k] + feeders[2 * k + 1]) / 2) << page << " " << k;
    // Everything on the page fits its tree.
    EXPECT_GT(feeders.back() - L::TieHeight / 2, -L::TreeHeight(page));
  }
  EXPECT_EQ(L::StateName(2, 0), "stage2_index0");
}

// Pure arithmetic, checked without an engine or a built tree.
TEST(TreeLayout, BubbleScrollAndSwipeArithmetic) {
  struct B {
    int pos;
    float offset;
    PratciseBubbleDirection dir;
  };
  // Offsets are added to the pair's y. The upper pairs count down from a top edge and the lower
  // ones up from a bottom edge, hence the signs and the side the bubble points to.
  for (B b : {B{0, -30, PratciseBubbleDirection::TopLeft}, B{1, -182.5f, PratciseBubbleDirection::TopLeft},
              B{6, 242.5f, PratciseBubbleDirection::BottomLeft}, B{7, 90, PratciseBubbleDirection::BottomLeft}}) {
    EXPECT_FLOAT_EQ(L::BubbleOffset(b.pos), b.offset) << b.pos;
    EXPECT_EQ(L::BubbleDirection(b.pos), b.dir) << b.pos;
  }
  // Position 2 adds the same 242.5 as position 6: -740 + 242.5 = -497.5. The first argument moves
  // the bubble sideways only, from 450 for the first leg to 530 for the second.
  EXPECT_EQ(L::BubblePosition(true, 2, -740), pw::Vector2(450, -740 + 242.5f));
  EXPECT_EQ(L::BubblePosition(false, 2, -740), pw::Vector2(530, -740 + 242.5f));
  // The arguments are the centre wanted, the view's height and the content's height. 100 - 390 is
  // negative and becomes 0; 900 - 390 gives 510; 1500 - 390 = 1110 is cut to 1555 - 780 = 775; 400
  // - 390 = 10 is cut to 785 - 780 = 5.
  EXPECT_FLOAT_EQ(L::CenteredScroll(100, 780, 1555), 0);
  EXPECT_FLOAT_EQ(L::CenteredScroll(900, 780, 1555), 510);
  EXPECT_FLOAT_EQ(L::CenteredScroll(1500, 780, 1555), 775);
  EXPECT_FLOAT_EQ(L::CenteredScroll(400, 780, 785), 5);
  // One unit is a tenth of the second argument: 72 pixels at 720, 108 at 1080. A swipe of the same
  // share of the screen thus counts the same on both.
  EXPECT_EQ(L::SwipeUnits({144, 72}, 720), pw::Vector2(2, 1));
  EXPECT_EQ(L::SwipeUnits({144, 72}, 1080), pw::Vector2(144.0f / 108, 72.0f / 108));
}

// The user stands in tie 3, the second tie of slot 1, so a mix-up of slot and tie number would
// show.
TEST_F(Tree, BeforeTheFirstLegTheUsersTieGlowsOnPageZeroWithTheFirstLegTip) {
  Cup cup(3);
  tree->Setup(cup.p, cup.me);
  f.te.Frames(2);
  EXPECT_EQ(tree->StageProgress(), 0);
  EXPECT_FLOAT_EQ(tree->TreeHeight(), 1555);
  EXPECT_TRUE(tree->topGradient->enabled());
  ASSERT_TRUE(tree->NextMatch());
  EXPECT_EQ(tree->NextMatch()->HomeTeamId(), cup.me);
  EXPECT_EQ(tree->NextMatch()->Round(), 0);
  TournamentMatch* mine = Widget(1, false);
  ASSERT_TRUE(mine);
  EXPECT_TRUE(mine->IsNextMatch());
  EXPECT_TRUE(mine->glow->enabled());
  EXPECT_FLOAT_EQ(mine->firstTeamCanvas->alpha, 1);
  EXPECT_EQ(mine->firstTeamName->color(), TournamentMatch::MineColor);
  EXPECT_FALSE(Widget(0, true)->IsNextMatch());
  // A tie that is not the user's next match is dimmed to half, even with both teams known.
  EXPECT_FLOAT_EQ(Widget(0, true)->firstTeamCanvas->alpha, 0.5f);
  // Quarter-finals not drawn yet: default look, no teams.
  EXPECT_EQ(Widget(4, true)->FirstTeamID(), 0);
  EXPECT_FLOAT_EQ(Widget(4, true)->firstTeamCanvas->alpha, 0.5f);
  EXPECT_EQ(tree->BubbleInfoId(), 1);
  EXPECT_FALSE(tree->bubble->IsHidden());
  // Tie 3 hangs from pair 1, whose bottom edge is at -740, so the tip sits at y -650. The x of 450
  // marks the first leg.
  EXPECT_EQ(tree->bubble->AnchoredPos(), pw::Vector2(450, -740 + 90));
  EXPECT_EQ(tree->bubble->GetCurrentText().substr(0, 5), pw::ui::Utf8::ToUpper(Vud::Get("tournament_info_1")).substr(0, 5));
  EXPECT_EQ(tree->FocusPair(), tree->Slot(1));
  // Headings of page 0; the play button stays hidden while the final is not played.
  EXPECT_EQ(tree->lavyStlpec->text(), Vud::Get("tournament_stage0"));
  EXPECT_EQ(tree->pravyStlpec->text(), Vud::Get("tournament_stage1"));
  EXPECT_FALSE(tree->startNewButton->activeSelf());
}

TEST_F(Tree, AfterTheFirstLegTheSecondIsPlayedAtTheOtherGroundAndNoWinnerShows) {
  Cup cup(0);
  cup.Tie(0, 0)->AddResult(2, 1, 0);
  tree->Setup(cup.p, cup.me);
  f.te.Frames(2);
  ASSERT_TRUE(tree->NextMatch());
  // The grounds swap for the second leg: the opponent ids[1] is now at home and the user away.
  EXPECT_EQ(tree->NextMatch()->HomeTeamId(), cup.ids[1]);
  EXPECT_EQ(tree->NextMatch()->AwayTeamId(), cup.me);
  TournamentMatch* mine = Widget(0, true);
  EXPECT_EQ(mine->prvyVysledok->domaci->text(), "2");
  EXPECT_EQ(mine->prvyVysledok->hostia->text(), "1");
  // A leg not yet played shows an empty text, not a zero.
  EXPECT_EQ(mine->druhyVysledok->domaci->text(), "");
  // The side behind after one leg is not faded, and no side has the winner's gradient, because the
  // tie is still open.
  EXPECT_FLOAT_EQ(Alpha(mine->secondTeamFlag.Get()), 1);
  EXPECT_FALSE(mine->firstTeamGradient->enabled());
  EXPECT_EQ(tree->BubbleInfoId(), 2);
  // The second leg's tip stands at x 530, next to the second result, at the top edge -20 less 30.
  EXPECT_EQ(tree->bubble->AnchoredPos(), pw::Vector2(530, -20 - 30));
}

// Uses a tie without the user, so the winner's look is tested apart from the highlight of the next
// match.
TEST_F(Tree, ASecondLegShootOutMarksTheWinnerAndFadesTheLoser) {
  Cup cup(0);
  // Another tie: 1:0, then 0:1 with the shoot-out's goal to the second team (2:0 on the day before it).
  TournamentProgressMatch* tie = cup.Tie(0, 3);
  tie->AddResult(1, 0, 0);
  // The third argument names the side that won the shoot-out: with 2, the second team's penalty
  // mark is on and the first team's off.
  tie->AddResult(0, 2, 2);
  tree->Setup(cup.p, cup.me);
  f.te.Frames(1);
  TournamentMatch* w = Widget(1, false);
  EXPECT_EQ(w->druhyVysledok->hostia->text(), "2");
  EXPECT_TRUE(w->druhyVysledok->penaltyHostia->enabled());
  EXPECT_FALSE(w->druhyVysledok->penaltyDomaci->enabled());
  // The loser's flag, name and background all drop to 0.3, below the 0.5 of a tie still waiting to
  // be played.
  EXPECT_FLOAT_EQ(Alpha(w->firstTeamFlag.Get()), 0.3f);
  EXPECT_FLOAT_EQ(Alpha(w->firstTeamName.Get()), 0.3f);
  EXPECT_FLOAT_EQ(Alpha(w->firstTeamBg.Get()), 0.3f);
  EXPECT_TRUE(w->secondTeamGradient->enabled());
  EXPECT_FALSE(w->IsNextMatch());
}

TEST_F(Tree, AFinalWonByTheSecondNationDrawsItsRowOnTopAndOffersAStartNew) {
  Cup cup(0);
  // The final exists only once stages 0 to 2 are finished, since Finish draws each following
  // stage.
  for (int s = 0; s < 3; ++s) cup.Finish(s);
  TournamentProgressMatch* final = cup.p->MatchPerStage(3);
  ASSERT_TRUE(final);
  // One result settles the final, and with it the tournament: no next match is left.
  final->AddResult(0, 2, 0);
  tree->Setup(cup.p, cup.me);
  f.te.Frames(2);
  EXPECT_FALSE(tree->NextMatch());
  // The last page is 2, which shows the semi-finals and the final together, so a finished cup
  // opens there and not at 3.
  EXPECT_EQ(tree->StageProgress(), 2);
  EXPECT_FLOAT_EQ(tree->TreeHeight(), 785);
  EXPECT_EQ(tree->FocusPair(), tree->Slot(7));
  EXPECT_TRUE(tree->startNewButton->activeSelf());
  EXPECT_EQ(tree->BubbleInfoId(), 0);
  EXPECT_TRUE(tree->bubble->IsHidden());
  TournamentMatch* w = Widget(7, true);
  // Later siblings are drawn over earlier ones, so the winner's row has to come last for its glow
  // to lie over the other row.
  EXPECT_EQ(w->secondTeam->transform().GetSiblingIndex(), 5);
  EXPECT_EQ(w->firstTeam->transform().GetSiblingIndex(), 4);
  EXPECT_TRUE(w->secondTeamFinalGlow->activeSelf());
  EXPECT_FALSE(w->firstTeamFinalGlow->activeSelf());
  EXPECT_TRUE(w->secondTeamName->text().size() > 0);
  EXPECT_EQ(tree->lavyStlpec->text(), Vud::Get("tournament_stage2"));
  EXPECT_EQ(tree->pravyStlpec->text(), Vud::Get("tournament_stage3"));
}

TEST_F(Tree, ANationTheTableLacksLeavesItsSideEmptyAndClearRemovesEveryPair) {
  Cup cup(0);
  // An id that the team table does not hold. The result is still recorded for the tie.
  cup.Tie(0, 2)->SetSecondTeam(987654);
  cup.Tie(0, 2)->AddResult(3, 1, 0);
  tree->Setup(cup.p, cup.me);
  f.te.Frames(1);
  TournamentMatch* w = Widget(1, true);
  // One unknown team leaves both ids at 0 and the name empty, while the score is still filled in.
  EXPECT_EQ(w->FirstTeamID(), 0);
  EXPECT_EQ(w->SecondTeamID(), 0);
  EXPECT_EQ(w->firstTeamName->text(), "");
  EXPECT_EQ(w->prvyVysledok->domaci->text(), "3");
  // The user's own tie is intact, so the unknown nation elsewhere must not stop the search for the
  // next match.
  ASSERT_TRUE(tree->NextMatch());
  tree->Clear();
  // The children are counted after a frame, which gives the removed pairs time to go.
  f.te.Frames(1);
  EXPECT_FALSE(tree->NextMatch());
  for (int slot = 0; slot < PlayoffTree::NumSlots; ++slot) EXPECT_FALSE(tree->Slot(slot)) << slot;
  EXPECT_EQ(tree->matchParent->transform().childCount(), 1) << "only the tip bubble stays";
  // An empty tree falls back to the lower height, not to that of page 0.
  EXPECT_FLOAT_EQ(tree->TreeHeight(), 785);
  EXPECT_TRUE(tree->bubble->IsHidden());
}

// Half a second is about 30 frames: after 15 the height is still between the two values, after 35
// the change is over.
TEST_F(Tree, PageZeroToOneShrinksTheTreeOverHalfASecondAndOneToTwoKeepsItsHeight) {
  Cup cup(0);
  tree->Setup(cup.p, cup.me);
  tree->Show();
  f.te.Frames(2);
  tree->RightClicked(false);
  EXPECT_TRUE(tree->IsChanging());
  // The headings switch at the start of the change; the height follows over the frames.
  EXPECT_EQ(tree->lavyStlpec->text(), Vud::Get("tournament_stage1"));
  tree->RightClicked(false);  // ignored while changing
  f.te.Frames(15);
  EXPECT_GT(tree->TreeHeight(), 785);
  EXPECT_LT(tree->TreeHeight(), 1555);
  f.te.Frames(20);
  EXPECT_FALSE(tree->IsChanging());
  EXPECT_EQ(tree->StageProgress(), 1);
  EXPECT_FLOAT_EQ(tree->TreeHeight(), 785);
  EXPECT_FALSE(tree->topGradient->enabled());
  // The quarter-final column has moved from the right-hand place at 1290 to the left-hand one at
  // 235.
  EXPECT_FLOAT_EQ(tree->Slot(4)->GetComponent<pw::ui::RectTransform>()->anchoredPosition().x, 235);
  tree->RightClicked(false);
  // Checked after every frame, since a height that dips and comes back would pass a check made
  // only at the end.
  for (int i = 0; i < 35; ++i) {
    f.te.Frames(1);
    EXPECT_FLOAT_EQ(tree->TreeHeight(), 785) << i;
  }
  EXPECT_EQ(tree->StageProgress(), 2);
  tree->RightClicked(false);  // already the last page
  EXPECT_FALSE(tree->IsChanging());
  // Two changes are logged, no more: the click during the change and the one on the last page
  // leave no entry.
  EXPECT_EQ(f.Field("tournament_page", "page"), (std::vector<std::string>{"1", "2"}));
}

TEST_F(Tree, APageKeepsItsLayoutWhileTheTreeIsScrolled) {
  // Tie 7 is the last of the first round, at the bottom of the tallest page, where the focus has
  // to scroll.
  Cup cup(7);
  tree->Setup(cup.p, cup.me);
  tree->Show();
  f.te.Frames(2);
  auto layout = pw::AnimatorController::Load(L::AssetPath);
  // Scrolled by the view and then by hand, frame after frame: every pair stays on its page's place.
  tree->matchParentScroll->SetVerticalNormalizedPosition(0.3f);
  for (int frame = 0; frame < 20; ++frame) {
    // Moves the content by up to 760 while the pairs are compared each frame. Scrolling must shift
    // the parent and leave the pairs' own positions alone.
    tree->matchParent->SetAnchoredPosition({0, 40.0f * frame});
    f.te.Frames(1);
    for (int slot = 0; slot < PlayoffTree::NumSlots; ++slot) {
      TournamentMatchPair* p = tree->Slot(slot);
      L::PairRect r;
      ASSERT_TRUE(L::Sample(*layout, p->Stage(), p->Index(), 0, r));
      EXPECT_EQ(p->GetComponent<pw::ui::RectTransform>()->anchoredPosition(), r.position) << slot;
      EXPECT_EQ(p->GetComponent<pw::ui::RectTransform>()->sizeDelta(), r.size) << slot;
    }
  }
  // The focus puts the user's last pair in the middle of the view, within the tree.
  tree->FocusMyTeam();
  // The last pair's bottom edge lies 1500 down and it is 340 high, so its centre is at 1500 - 170
  // = 1330.
  EXPECT_FLOAT_EQ(tree->ScrollOffset(), L::CenteredScroll(1500 - 170, tree->viewHeight, 1555));
}

TEST_F(Tree, ASideSwipeChangesThePageAndAVerticalDragScrollsInstead) {
  Cup cup(0);
  tree->Setup(cup.p, cup.me);
  tree->Show();
  f.te.Frames(2);
  // Moves to page 1 first, because from page 0 a swipe to the right has no page to go back to.
  tree->ChangeStageProgress(1);
  f.te.Frames(40);
  ASSERT_EQ(tree->StageProgress(), 1);
  // 2.5 units right (180 px), no vertical movement: the previous page.
  Touch(0, {500, 400});
  Touch(1, {590, 400});
  Touch(1, {680, 400});
  // The change starts during the move, before the finger is lifted.
  EXPECT_TRUE(tree->IsChanging());
  Touch(2, {680, 400});
  f.te.Frames(40);
  EXPECT_EQ(tree->StageProgress(), 0);
  // Down 1.5 units first: a scroll, so the sideways part pages nothing.
  Touch(0, {500, 300});
  // 110 pixels are about 1.5 units, which settles the gesture as a scroll. The 200 pixels sideways
  // that follow would be far enough to turn a page, but the choice holds until the finger is
  // lifted.
  Touch(1, {500, 410});
  Touch(1, {300, 410});
  Touch(2, {300, 410});
  f.te.Frames(40);
  EXPECT_EQ(tree->StageProgress(), 0);
  // Vertical scrolling must be on once the gesture is over, or the tree could no longer be
  // dragged.
  EXPECT_TRUE(tree->matchParentScroll->vertical);
}

TEST_F(Tree, ALanguageChangeShowsFullNamesAndTranslatesHeadingsAndTheTip) {
  Cup cup(0);
  tree->Setup(cup.p, cup.me);
  f.te.Frames(2);
  TournamentMatch* w = Widget(0, true);
  const TeamDefinition* first = Database::Teams()->GetTeamById(cup.ids[0]);
  EXPECT_EQ(w->firstTeamName->text(), pw::ui::Utf8::ToUpper(first->ShortName()));
  Vud::ChangeLanguage(SystemLanguage::German, false);
  f.te.Frames(1);
  // The name switches from the short form to the full one on the change; the frame before lets the
  // widgets take the new texts.
  EXPECT_EQ(w->firstTeamName->text(), pw::ui::Utf8::ToUpper(first->Name()));
  EXPECT_EQ(tree->lavyStlpec->text(), Vud::Get("tournament_stage0"));
  EXPECT_EQ(tree->bubble->GetCurrentText().substr(0, 4), pw::ui::Utf8::ToUpper(Vud::Get("tournament_info_1")).substr(0, 4));
  // The tip keeps its place: the pair's edge at -20 less 30, with x still at the first leg's 450.
  EXPECT_EQ(tree->bubble->AnchoredPos(), pw::Vector2(450, -50));
  // The language is set through a static call, so it is put back at the end.
  Vud::ChangeLanguage(SystemLanguage::English, false);
}

// Runs on the booted menu, since credits and the match preview need the hub that the Tree fixture
// does without.
TEST(TreeMenu, TheUsersTreeOpensFromTheMenuCountsEachReachOnceAndPlaysTheNextLeg) {
  menutest::MenuFixture f;
  MainMenu* hub = f.Boot(30);
  hub->StartRoutine(hub->CheckGameModeLoad(GameModeType::QuickMatch, false));
  f.te.Frames(10);
  hub->StartRoutine(hub->CheckGameModeLoad(GameModeType::Tournament, false));
  f.te.Frames(10);
  auto* tree = hub->GetModeByType<PlayoffTree>(GameModeType::Tournament);
  ASSERT_TRUE(tree);
  hub->TournamentClicked(false, true);
  hub->SelectTeamByID(Nations().front(), TeamType::Nation);
  f.te.Frames(3);
  EXPECT_FALSE(tree->IsHidden());
  ASSERT_TRUE(tree->NextMatch());
  ASSERT_FALSE(f.Field("tournament_tree", "bubble").empty());
  EXPECT_EQ(f.Field("tournament_tree", "bubble").back(), "1");

  // A press held half a second opens nothing; a short one opens the leg's preview.
  TournamentMatch* mine = nullptr;
  // The draw decides where the user's tie lies, so all four first-round slots are searched.
  for (int s = 0; s < 4 && !mine; ++s)
    for (TournamentMatch* m : {tree->Slot(s)->PrvyZapas(), tree->Slot(s)->DruhyZapas()})
      if (m->IsNextMatch()) mine = m;
  ASSERT_TRUE(mine);
  pw::ui::PointerEventData e;
  mine->OnPointerDown(e);
  // 31 frames are just over half a second, so the press counts as held and the click that follows
  // is dropped.
  f.te.Frames(31);
  mine->OnClicked();
  f.te.Frames(1);
  EXPECT_TRUE(f.Field("menu_preview", "type").empty());
  mine->OnPointerDown(e);
  f.te.Frames(3);
  mine->OnClicked();
  f.te.Frames(2);
  EXPECT_EQ(f.Field("menu_preview", "type"), std::vector<std::string>{"3"});
  EXPECT_EQ(GameInfo::Instance()->GameType(), GameType::Tournament);

  // Quarter-finals reached: credited at the first build of the tree, not at the next.
  auto cup = hub->GetTournamentProgress();
  ASSERT_TRUE(cup);
  const int me = hub->SelectedTournamentTeamID();
  // Each pass adds one leg to every tie not yet played, so two passes finish the round.
  for (int leg = 0; leg < 2; ++leg)
    for (TournamentProgressMatch* t : cup->MatchesPerStage(0))
      if (!t->WasPlayed()) t->AddResult(t->AwayTeamId() == me ? 0 : 3, t->AwayTeamId() == me ? 3 : 0, 0);
  cup->ProgressToStage(1);
  auto reach = [&] {
    std::shared_ptr<AchievementProgressItem> item;
    // -1 tells a missing item from one with no steps yet; the check below turns it into 0 before
    // adding one.
    return hub->AchievementProgressHeld() && hub->AchievementProgressHeld()->GetProgressById(46, item) && item
               ? item->CurrentProgress()
               : -1;
  };
  const int before = reach();
  // Clear and Setup run twice on the same cup: the second build must find the stage already
  // credited.
  for (int build = 0; build < 2; ++build) {
    tree->Clear();
    tree->Setup(cup, hub->SelectedTournamentTeamID());
    f.te.Frames(1);
    EXPECT_EQ(tree->StageProgress(), 1);
    EXPECT_EQ(tree->BubbleInfoId(), 0);
  }
  EXPECT_EQ(reach(), std::max(before, 0) + 1);
  // Stored as one bit per stage. Reaching stage 1 gives 1 << 1 = 2, and that bit is what stops the
  // second credit.
  EXPECT_EQ(pw::Prefs::Current().GetInt(TournamentProgress::ReachCreditedKey, 0), 1 << 1);
}

}  // namespace
