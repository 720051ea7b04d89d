// The Zeri map's nodes and star meter as the sub-scene builds them: match titles, the looks of
// each node state, the star animation's timeline, the meter's marks, count-up, unlocks and taps.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/services/Vud.h"
#include "game/ui/maps/CopaFinalNode2.h"
#include "game/ui/maps/CopaMatchNode.h"
#include "game/ui/maps/CopaNode.h"
#include "game/ui/maps/CopaSliderMark.h"
#include "game/ui/maps/CopaTrophyNode.h"
#include "game/ui/maps/ZeriFixture.h"

namespace {
using zeritest::Path;
using zeritest::ZeriScene;

// Builds the Zeri map through ZeriScene over a recorded path of stars, then reads what the nodes
// and the meter show. Some tests only look at the scene as built; others change an item or a
// GameInfo field, call the node's own setup and step frames to watch the result. Order matters in
// those: SetupStarsAnimation comes before StarsAnimation, and the meter's Setup, which reads the
// star counts from GameInfo, comes before SliderAnimation. Loops that wait for an animation have a
// frame limit, so a stuck one fails instead of hanging.
TEST(CopaMatchTitle, KnockOutStagesByIndexRoundsForGroupsNothingElse) {
  pwtest::TestEngine te;
  const std::string round = Vud::Get("label_round", "Not Translated");
  struct Case {
    CopaNodeType type;
    int n;
    std::string want;
  };
  // The index counts from 0 and the group title from 1, so index 0 gives "1" after the round
  // label. Playoff indexes carry on after the three groups: 3, 4 and 5 are stages 1, 2 and 3.
  // Playoff 2 and 6 lie just outside that range and must give an empty title.
  for (const Case& c : {Case{CopaNodeType::GroupMatch, 0, round + " 1"}, Case{CopaNodeType::GroupMatch, 1, round + " 2"},
                        Case{CopaNodeType::GroupMatch, 2, round + " 3"},
                        Case{CopaNodeType::PlayoffMatch, 3, Vud::Get("tournament_stage1", "Not Translated")},
                        Case{CopaNodeType::PlayoffMatch, 4, Vud::Get("tournament_stage2", "Not Translated")},
                        Case{CopaNodeType::PlayoffMatch, 5, Vud::Get("tournament_stage3", "Not Translated")},
                        Case{CopaNodeType::PlayoffMatch, 2, ""}, Case{CopaNodeType::PlayoffMatch, 6, ""},
                        Case{CopaNodeType::NormalMode, 0, ""}, Case{CopaNodeType::Trophy, 6, ""}})
    EXPECT_EQ(CopaUI::CopaMatchTitle(c.type, c.n), c.want) << static_cast<int>(c.type) << " " << c.n;
  // The comparisons above would also pass if both sides fell back to the same default text, so
  // this one shows that the stage 3 key really has a translation.
  EXPECT_NE(CopaUI::CopaMatchTitle(CopaNodeType::PlayoffMatch, 5), "Not Translated");
}

TEST(CopaNodes, EachStateHasItsLook) {
  ZeriScene z;
  // The callback records the path before the scene shows it, so the nodes are checked as first
  // built, with no later update.
  z.SetUp([](CopaProgress& p) {
    Path(p, {3, 2});  // 7 at 3 stars, 19 at 2, 20 open, 9 locked
  });
  struct Case {
    int level;
    bool icon, completed, done, repeatable;
    float iconSize, iconAlpha;
  };
  // Three stars show the badge, one or two stars show the repeat sign instead, and an unplayed
  // level shows its icon: 280 wide and opaque when open, 200 and half faded when locked.
  for (const Case& c : {Case{7, false, true, true, false, 0, 0}, Case{19, false, true, false, true, 0, 0},
                        Case{20, true, false, false, false, 280, 1}, Case{9, true, false, false, false, 200, 0.5f}}) {
    auto* n = z.Node<CopaNode>(c.level);
    ASSERT_TRUE(n) << c.level;
    EXPECT_EQ(n->icon->gameObject()->activeSelf(), c.icon) << c.level;
    EXPECT_EQ(n->completed->activeSelf(), c.completed) << c.level;
    EXPECT_EQ(n->done->activeSelf(), c.done) << c.level;
    EXPECT_EQ(n->repeatable->activeSelf(), c.repeatable) << c.level;
    // Cases with a hidden icon carry zeros for size and alpha; those are fillers and are not
    // compared.
    if (c.icon) {
      EXPECT_FLOAT_EQ(n->icon->rectTransform()->sizeDelta().x, c.iconSize) << c.level;
      EXPECT_FLOAT_EQ(n->icon->color().a, c.iconAlpha) << c.level;
    }
  }
  // Stars by their sprites: 19 has two on, one off.
  auto* two = z.Node<CopaNode>(19);
  // Stars are indexed from 0, so two stars fill indexes 0 and 1. Checking 1 and 2 tests both sides
  // of the border.
  EXPECT_EQ(two->stars[1]->sprite(), two->starSpriteOn);
  EXPECT_EQ(two->stars[2]->sprite(), two->starSpriteOff);
  EXPECT_TRUE(z.Node<CopaNode>(20)->canRotate) << "an open practice turns its icon now and then";
}

TEST(CopaNodes, MatchesShowTheirStateScoreAndGreyTheBeatenFlag) {
  ZeriScene z;
  z.SetUp([](CopaProgress& p) {
    Path(p, {3, 3, 3, 3, 3, 3, 3, 3});  // qualified: group match 11 open
    p.RecordMatch(11, 3, 1, false);       // won: 12 opens
  });
  auto* won = z.Node<CopaMatchNode>(11);
  auto* open = z.Node<CopaMatchNode>(12);
  auto* locked = z.Node<CopaMatchNode>(13);
  ASSERT_TRUE(won && open && locked);
  EXPECT_EQ(won->NodeType(), CopaNodeType::GroupMatch);
  EXPECT_EQ(z.Node<CopaMatchNode>(14)->NodeType(), CopaNodeType::PlayoffMatch);
  EXPECT_EQ(won->matchResult->text(), "3-1");
  EXPECT_TRUE(won->done->activeSelf());
  // A won match and a locked one share the 0.7 scale and only the open one stands at 0.85, so
  // scale alone does not tell won from locked. The flag does: grey and faded when won, hidden when
  // locked.
  EXPECT_FLOAT_EQ(won->transform().localScale().x, 0.7f);
  EXPECT_FLOAT_EQ(won->awayTeam->color().a, 0.4f);
  EXPECT_EQ(won->awayTeam->material(), won->greyscaleMat) << "the beaten opponent's flag is grey";
  EXPECT_FLOAT_EQ(open->transform().localScale().x, 0.85f);
  EXPECT_FALSE(open->matchResult->gameObject()->activeSelf());
  EXPECT_TRUE(open->awayTeam->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(open->awayTeam->color().a, 1.0f);
  // The open match must hold no material at all; a greyscale one left on the flag would make an
  // unplayed opponent look beaten.
  EXPECT_EQ(open->awayTeam->material(), nullptr);
  EXPECT_FLOAT_EQ(open->icon->transform().localScale().x, 1.6f);
  EXPECT_FLOAT_EQ(locked->transform().localScale().x, 0.7f);
  EXPECT_FALSE(locked->awayTeam->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(locked->matchName->color().a, 0.5f);
  // Levels 11, 12 and 13 are group matches 0, 1 and 2, so the locked one carries the third round's
  // title.
  EXPECT_EQ(locked->matchName->text(), CopaUI::CopaMatchTitle(CopaNodeType::GroupMatch, 2));
  EXPECT_EQ(CopaMatchNode::ResultText(2, 2, true), "2-2p");
}

TEST(CopaNodes, TheTrophyIsBlackToClaimAndWhiteWithATurningGlowOnceClaimed) {
  ZeriScene z;
  z.SetUp();
  auto* t = z.Node<CopaTrophyNode>(Core::CopaTrophyId);
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->nodeName->text().empty()) << "the cup's level stores no title: the trophy row's";
  CopaProgressNode* item = z.map->ItemOf(Core::CopaTrophyId);
  // The item is changed by hand and then passed to UpdateProgress, so both looks are tested on the
  // same node without playing through the cup.
  item->Open(true);
  t->UpdateProgress(item, false);
  EXPECT_EQ(t->icon->color(), pw::Color(0, 0, 0, 1));
  EXPECT_TRUE(t->exclamationPoint->activeSelf());
  EXPECT_FALSE(t->Glowing());
  item->Completed(true);
  t->UpdateProgress(item, false);
  EXPECT_EQ(t->icon->color(), pw::Color::White());
  EXPECT_FALSE(t->exclamationPoint->activeSelf());
  EXPECT_TRUE(t->glow->enabled());
  // Frames run at 60 a second, so the 60 frames below are one second and the angle should grow by
  // 10 degrees.
  const float before = t->glowRect->transform().localEulerAngles().z;
  z.te.Frames(60);
  EXPECT_NEAR(t->glowRect->transform().localEulerAngles().z - before, 10.0f, 0.5f) << "10 degrees a second";
}

TEST(CopaNodes, NewStarsPopAtThreeTenthsOfASecondApartThenTheBadge) {
  ZeriScene z;
  z.SetUp([](CopaProgress& p) { Path(p, {3}); });
  auto* n = z.Node<CopaNode>(7);
  ASSERT_TRUE(n);
  n->SetupStarsAnimation(0, 0);
  n->StarsAnimation();
  EXPECT_FALSE(n->StarsAnimating()) << "no stars: nothing plays";
  // One star was held before and three are held now, so stars[1] and stars[2] are new. The counter
  // of 3 matches those two pops plus the badge.
  n->SetupStarsAnimation(1, 3);
  EXPECT_EQ(n->AnimCounter(), 3);
  // The path already holds three stars, so the node was built with its badge and all stars on.
  // Setup has to take them away again before they can pop in.
  EXPECT_FALSE(n->done->activeSelf());
  EXPECT_EQ(n->stars[1]->sprite(), n->starSpriteOff);
  n->StarsAnimation();
  EXPECT_EQ(n->stars[0]->sprite(), n->starSpriteOn) << "the star held before shows at once";
  // Taken right after the animation starts, because every time below is counted from this frame.
  const int start = static_cast<int>(pw::Time::frameCount());
  // Each new star appears (its alpha rises) once its delay has passed, the badge after them.
  auto shownAt = [&](const std::function<bool()>& shown) {
    // The condition is tested before each step, for at most 150 frames or 2.5 seconds. Since
    // frames only move forward, the calls must follow the order of the timeline; a later event
    // asked for first would make an earlier one look late.
    for (int f = 0; f < 150; ++f) {
      if (shown()) return static_cast<int>(pw::Time::frameCount()) - start;
      z.te.Frames(1);
    }
    // A value no expected frame can match, so an event that never comes fails the EXPECT_NEAR
    // checks.
    return -1;
  };
  const int b = shownAt([&] { return n->stars[1]->color().a > 0.05f; });
  const int c = shownAt([&] { return n->stars[2]->color().a > 0.05f; });
  const int badge = shownAt([&] { return n->done->activeSelf(); });
  // At 60 frames a second 0.3 s is 18 frames, so the events fall at 18, 36 and 54. The tolerance
  // of 2 leaves room for the alpha to climb past 0.05.
  EXPECT_NEAR(b, 18, 2) << "0.3 s";
  EXPECT_NEAR(c, 36, 2) << "0.6 s";
  EXPECT_NEAR(badge, 54, 2) << "the badge at 0.9 s";
  EXPECT_EQ(n->stars[2]->sprite(), n->starSpriteOn);
  // The badge only starts to appear at frame 54; another 1.5 seconds let its own animation finish
  // before the node is asked whether it is idle.
  z.te.Frames(90);
  EXPECT_FALSE(n->StarsAnimating());
  EXPECT_EQ(n->AnimCounter(), 0);
}

// The meter of the real scene set up over a path whose stars the case chooses.
struct Meter {
  ZeriScene z;
  CopaFinalNode2* m = nullptr;
  explicit Meter(std::initializer_list<int> stars) {
    z.SetUp([&](CopaProgress& p) { Path(p, stars); });
    // The meter is expected to be the last node of the map. ASSERT_TRUE cannot be used in a
    // constructor, so a node of another type is reported here without ending the test.
    m = dynamic_cast<CopaFinalNode2*>(z.map->_allNodes.back().Get());
    EXPECT_TRUE(m);
  }
  // One character per mark in the order 8, 16, 24, with 'x' for reached: "xx-" stands for any
  // total from 16 to 23.
  std::string Marks() const {
    std::string s;
    for (CopaSliderMark* k : {m->mark8.Get(), m->mark16.Get(), m->mark24.Get()}) s += k->Active() ? 'x' : '-';
    return s;
  }
  // A burst is recognised by the particle systems found under the marks, so at rest the sum is 0.
  int Bursts() const {
    int n = 0;
    for (CopaSliderMark* k : {m->mark8.Get(), m->mark16.Get(), m->mark24.Get()})
      n += static_cast<int>(k->gameObject()->GetComponentsInChildren<pw::ParticleSystem>(true).size());
    return n;
  }
};

TEST(CopaFinalNode2, MarksShowReachedFromEightSixteenAndTwentyFour) {
  Meter r({3});
  struct Case {
    int stars;
    const char* marks;
  };
  // Each threshold is tried one below and exactly on it. The 0 after 24 checks that marks also go
  // off again when the value falls.
  for (Case c : {Case{7, "---"}, Case{8, "x--"}, Case{15, "x--"}, Case{16, "xx-"}, Case{23, "xx-"}, Case{24, "xxx"}, Case{0, "---"}}) {
    r.m->SetValue(c.stars);
    EXPECT_EQ(r.Marks(), c.marks) << c.stars;
    EXPECT_EQ(r.m->stitokNum->text(), std::to_string(c.stars));
    EXPECT_FLOAT_EQ(r.m->slider->value(), static_cast<float>(c.stars));
  }
  EXPECT_EQ(r.Bursts(), 0) << "a value shown at once bursts nothing";
  r.m->SetValue(16);
  EXPECT_EQ(r.m->mark16->left->color(), CopaSliderMark::ReachedColor);
  EXPECT_EQ(r.m->mark24->left->color(), CopaSliderMark::BelowColor);
  EXPECT_FLOAT_EQ(r.m->mark24->starNum->color().a, 0.5f);
}

// One count-up as the map starts it after a practice: the old and new totals, and whether the
// meter is open (the path finished) and was qualified before.
struct CountCase {
  std::initializer_list<int> stars;  // the path after the result
  int gain;                          // the stars the last level added
  bool wasQualified;
  // The rate drops by 2 for each further star gained: 6 for one star, 4 for two, 2 for three.
  float mult;
  const char* display;  // at the end: "logo", "notfinished", "notqualified"
  bool unlock;          // a transition ran during the count
};

TEST(CopaFinalNode2, CountUpsRunAtTheirRateAndUnlockOnReachingSixteen) {
  // The totals come from adding up each path: seven twos and a three make 17, less the gain of 3
  // gives a start of 14. The last case adds up to 20 and counts from 19, so it never crosses 16.
  const CountCase cases[] = {
      // 14 to 17 with the meter open (all eight practices done), not qualified before: the logo
      // unlocks from the not-enough panel at 16.
      {{2, 2, 2, 2, 2, 2, 2, 3}, 3, false, 2.0f, "logo", true},
      // 14 to 17 with a practice still to play (the meter not open): the panels swap.
      {{3, 3, 2, 2, 2, 2, 3}, 3, false, 2.0f, "notfinished", true},
      // 15 to 16, two practices still to play: rate 6, the panels swap.
      {{3, 3, 3, 3, 3, 1}, 1, false, 6.0f, "notfinished", true},
      // 13 to 15: rate 4, nothing reached.
      {{3, 3, 3, 2, 2, 2}, 2, false, 4.0f, "notqualified", false},
      // Already 16 and qualified before: the logo from the start, nothing unlocks.
      {{3, 3, 3, 3, 3, 3, 1, 1}, 1, true, 6.0f, "logo", false},
  };
  for (const CountCase& c : cases) {
    Meter r(c.stars);
    GameInfo& info = r.z.Info();
    // These fields must be set before Setup, which reads them and clears the update flag. With old
    // stars at 0, the new stars are the whole gain.
    info.SetCopaNodeUpdate(true);
    info.SetOldStars(0);
    info.SetNewStars(c.gain);
    info.SetCopaWasQualified(c.wasQualified);
    CopaProgressNode* q = r.z.map->ItemOf(10);
    r.m->Setup(r.z.map, q, true);
    EXPECT_FALSE(info.CopaNodeUpdate()) << "the meter takes the flag";
    const int total = r.m->AcquiredStars();
    EXPECT_EQ(r.m->OldStars(), total - c.gain);
    EXPECT_EQ(r.m->stitokNum->text(), std::to_string(total - c.gain)) << "the count starts from the old total";
    const bool logoFirst = r.m->logo->gameObject()->activeSelf();
    // The logo may show before the count only if the player was qualified already and the old
    // total was at least 16, which holds just for the last case.
    EXPECT_EQ(logoFirst, c.wasQualified && total - c.gain >= 16);
    r.m->SliderAnimation();
    EXPECT_FLOAT_EQ(r.m->Mult(), c.mult) << total;
    bool transition = false;
    int frames = 0;
    for (; frames < 200 && r.m->MeterBusy(); ++frames) {
      // Sampled before every frame and remembered, because a transition can be over by the time
      // the count ends.
      transition = transition || r.m->BlockUpdate();
      r.z.te.Frames(1);
    }
    EXPECT_LT(frames, 200) << "the count ends";
    EXPECT_EQ(transition, c.unlock) << total;
    EXPECT_EQ(r.m->stitokNum->text(), std::to_string(total));
    // The logo is looked at first, then the two panels; "none" matches no case, so a blank meter
    // fails.
    const std::string shown = r.m->logo->gameObject()->activeSelf() ? "logo"
                              : r.m->notfinished->activeSelf()      ? "notfinished"
                              : r.m->notqualified->activeSelf()     ? "notqualified"
                                                                    : "none";
    EXPECT_EQ(shown, c.display) << total;
    EXPECT_EQ(r.m->mark16->Active(), total >= 16);
  }
}

TEST(CopaFinalNode2, AGainOfFourOrMoreStillEndsAndMarksReachedInACountBurst) {
  Meter r({3, 3, 3, 3, 3, 3});  // 18: counted from 10 at once
  GameInfo& info = r.z.Info();
  info.SetCopaNodeUpdate(true);
  info.SetOldStars(0);
  info.SetNewStars(8);
  r.m->Setup(r.z.map, r.z.map->ItemOf(10), true);
  EXPECT_EQ(r.m->OldStars(), 10);
  r.m->SliderAnimation();
  // Falling by 2 per star, the rate would reach 0 at a gain of four and turn negative at eight,
  // and the count would never arrive. The floor of 2 keeps it moving.
  EXPECT_FLOAT_EQ(r.m->Mult(), 2.0f) << "the slowest rate, never zero or less";
  EXPECT_EQ(r.Marks(), "x--") << "8 is reached before the count";
  int frames = 0, bursts = 0;
  for (; frames < 200 && r.m->MeterBusy(); ++frames) {
    r.z.te.Frames(1);
    // The highest number seen is kept, since a burst may be gone before the loop ends. From 10 to
    // 18 only the mark at 16 is crossed, so both systems belong to it.
    bursts = std::max(bursts, r.Bursts());
  }
  EXPECT_LT(frames, 200);
  EXPECT_EQ(r.Marks(), "xx-");
  EXPECT_EQ(bursts, 2) << "16 reached in the count bursts at the mark and at its star";
}

TEST(CopaFinalNode2, ATapPlaysAHintUnlessTheLogoShows) {
  struct Case {
    std::initializer_list<int> stars;
    const char* state;  // the hint state after the tap, or none
  };
  // Six stars are short of 16, so the hint points at stars. The second path adds up to 16 with
  // practices still to play, so it points at the phase. Eight full practices show the logo, which
  // has no hint.
  for (const Case& c : {Case{{3, 3}, "TapStars"}, Case{{3, 3, 3, 3, 3, 1}, "TapPhase"}, Case{{3, 3, 3, 3, 3, 3, 3, 3}, nullptr}}) {
    Meter r(c.stars);
    pw::Animator* a = r.m->HintAnimator();
    ASSERT_TRUE(a);
    pw::ui::PointerEventData e;
    r.m->OnPointerClick(e);
    // Gives the animator time to enter the new state before its name is read.
    r.z.te.Frames(2);
    if (c.state) EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName(c.state)) << c.state;
    else EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the logo: nothing";
    EXPECT_EQ(r.z.map->SelectedNode(), 0) << "the meter never selects itself";
  }
}

}  // namespace
