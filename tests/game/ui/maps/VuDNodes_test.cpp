// The VuD map's widgets on their own: round titles, match nodes and tie panels, the practice
// node's star animation, the star meter's count-up and transitions, the level panel.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/match/GameInfo.h"
#include "game/progress/VuDProgress.h"
#include "game/services/Vud.h"
#include "game/ui/maps/LoCUI.h"
#include "game/ui/maps/VuDFinalNode.h"
#include "game/ui/maps/VuDMatchInfo.h"
#include "game/ui/maps/VuDMatchNode.h"
#include "game/ui/maps/VuDNode.h"
#include "support/TestEngine.h"

namespace {
using pw::ui::Image;
using pw::ui::Text;

// Builds VuD map widgets by hand on a bare canvas and checks what they show. Root makes the
// canvas, Img and Txt make the child images and texts, and the rigs Tie and MeterRig wire these
// into the public fields that the widgets read. A TestEngine has to exist before the widgets do. A
// test then hands progress data to Setup and, where something animates, steps frames and notes the
// frame at which a look changes. The meter tests pass part of their input through the GameInfo
// singleton, so it must be filled before Setup runs.
pw::GameObject* Root() { return pw::ui::CreateCanvas("Widgets")->gameObject(); }
Image* Img(pw::GameObject* parent) { return pw::ui::CreateImage("I", parent, nullptr, pw::Color::White(), {80, 60}); }
Text* Txt(pw::GameObject* parent) { return pw::ui::CreateText("T", parent, "", 30, pw::Color::White(), {100, 40}); }

TEST(VuDMatchTitle, RoundsByNumberAndNothingForOtherNodes) {
  pwtest::TestEngine te;
  struct Case {
    VuDNodeType type;
    int n;
    const char* key;
  };
  // Match numbers start at 0 and fall into two-leg rounds, so 0 and 1 share stage0, 3 belongs to
  // stage1 and 5 to stage2, while 6 stands alone as stage3. The values 7 and -1 lie just outside
  // the range at either end. The trophy with 6 shows that a valid number gives no title when the
  // type is not a playoff match.
  for (Case c : {Case{VuDNodeType::PlayoffMatch, 0, "tournament_stage0"}, Case{VuDNodeType::PlayoffMatch, 1, "tournament_stage0"},
                 Case{VuDNodeType::PlayoffMatch, 3, "tournament_stage1"}, Case{VuDNodeType::PlayoffMatch, 5, "tournament_stage2"},
                 Case{VuDNodeType::PlayoffMatch, 6, "tournament_stage3"}, Case{VuDNodeType::PlayoffMatch, 7, nullptr},
                 Case{VuDNodeType::PlayoffMatch, -1, nullptr}, Case{VuDNodeType::NormalMode, 0, nullptr},
                 Case{VuDNodeType::Trophy, 6, nullptr}})
    EXPECT_EQ(LoCUI::VuDMatchTitle(c.type, c.n), c.key ? Vud::Get(c.key, "Not Translated") : std::string()) << c.n;
  // The loop uses the same fallback text on both sides, so a missing key would still compare equal
  // there. This line makes sure the final's key really has a text.
  EXPECT_NE(LoCUI::VuDMatchTitle(VuDNodeType::PlayoffMatch, 6), "Not Translated");
}

// A tie of two legs (or the final alone) with its panel.
struct Tie {
  VuDMatchInfo* panel = nullptr;
  VuDMatchNode* first = nullptr;
  // Stays null when the tie is built as a final.
  VuDMatchNode* second = nullptr;
  VuDMatchNode* Leg(pw::GameObject* root) {
    auto* n = Img(root)->gameObject()->AddComponent<VuDMatchNode>();
    n->homeTeam = pw::Ref<Image>(Img(n->gameObject()));
    n->awayTeam = pw::Ref<Image>(Img(n->gameObject()));
    n->matchResult = pw::Ref<Text>(Txt(n->gameObject()));
    n->matchName = pw::Ref<Text>(Txt(n->gameObject()));
    n->done = pw::Ref<pw::GameObject>(Img(n->gameObject())->gameObject());
    // The tests call Setup on the legs alone, and the panel gets its total through this link.
    // Without it finalScoreText would not follow the scores.
    n->matchParent = pw::Ref<VuDMatchInfo>(panel);
    return n;
  }
  explicit Tie(bool final) {
    pw::GameObject* root = Root();
    // The panel must exist before the first call to Leg, which stores the panel pointer in the
    // node.
    panel = Img(root)->gameObject()->AddComponent<VuDMatchInfo>();
    panel->homeTeamImg = pw::Ref<Image>(Img(panel->gameObject()));
    panel->awayTeamImg = pw::Ref<Image>(Img(panel->gameObject()));
    panel->finalScoreText = pw::Ref<Text>(Txt(panel->gameObject()));
    first = Leg(root);
    panel->homeNode = pw::Ref<VuDMatchNode>(first);
    // A final leaves awayNode empty, so its total comes from homeNode alone.
    if (!final) {
      second = Leg(root);
      panel->awayNode = pw::Ref<VuDMatchNode>(second);
    }
  }
};

// Makes an opened and played playoff leg. The score is given from the user's side, also for an
// away match. Completed is derived from this leg alone, so a draw or a defeat leaves it false, and
// a tie won on aggregate needs Completed(true) set again afterwards.
VuDMatchProgressNode Played(int level, int mine, int theirs, bool shootout = false) {
  VuDMatchProgressNode m(level, VuDMatchStage::PlayOff, 105);
  m.Open(true);
  m.Completed(mine > theirs);
  m.SetScore(mine, theirs, shootout);
  return m;
}

TEST(VuDMatchNode, ATieWonAtHomeAndLostAwayShowsEachLegAndTheAggregate) {
  pwtest::TestEngine te;
  Tie t(false);
  VuDMatchProgressNode home = Played(9, 2, 0), away = Played(10, 0, 1);
  away.Completed(true);  // the tie is won on aggregate
  t.first->Setup(nullptr, &home, false);
  t.second->Setup(nullptr, &away, false);
  EXPECT_EQ(t.first->matchResult->text(), "<color=#83FFF4FF>2</color>-0");
  EXPECT_FALSE(t.first->done->activeSelf()) << "a first leg shows no done mark";
  // Away the home side is the opponent: its 1 is coloured, the user's flag dimmed.
  EXPECT_EQ(t.second->matchResult->text(), "<color=#83FFF4FF>1</color>-0");
  EXPECT_FLOAT_EQ(t.second->awayTeam->color().a, 0.4f);
  EXPECT_FLOAT_EQ(t.second->homeTeam->color().a, 1.0f);
  EXPECT_TRUE(t.second->done->activeSelf());
  // The panel adds the legs up with the user first, wherever each was played: 2 + 0 against 0 + 1
  // gives 2-1. The second node shows the same away leg as 1-0 because it puts the home side first.
  EXPECT_EQ(t.panel->finalScoreText->text(), "<color=#83FFF4FF>2</color>-1");
  EXPECT_TRUE(t.panel->finalScoreText->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(t.panel->homeTeamImg->transform().localPosition().x, -150.0f);
  EXPECT_FLOAT_EQ(t.panel->awayTeamImg->transform().localPosition().x, 150.0f);
  EXPECT_FLOAT_EQ(t.panel->awayTeamImg->color().a, 0.4f) << "the opponent of a finished tie is dimmed";
}

TEST(VuDMatchNode, WideTotalsPushTheLogosOutAndAShootOutMarksOnlyTheNode) {
  pwtest::TestEngine te;
  struct Case {
    int firstMine, firstTheirs, secondMine, secondTheirs;
    float logos;
  };
  // The logos stand 150 from the centre and move out by 15 for each total of two digits. 6+4
  // against 3+2 is 10-5, one wide total, so 165. 6+5 against 6+4 is 11-10, two wide totals, so
  // 180. 1+1 against 0+1 is 2-1 and stays at 150.
  for (Case c : {Case{6, 3, 4, 2, 165.0f}, Case{6, 6, 5, 4, 180.0f}, Case{1, 0, 1, 1, 150.0f}}) {
    Tie t(false);
    VuDMatchProgressNode home = Played(9, c.firstMine, c.firstTheirs), away = Played(10, c.secondMine, c.secondTheirs);
    // The last case draws its second leg 1-1, which Played marks as not completed although the tie
    // is won 2-1.
    away.Completed(true);
    t.first->Setup(nullptr, &home, false);
    t.second->Setup(nullptr, &away, false);
    EXPECT_FLOAT_EQ(t.panel->awayTeamImg->transform().localPosition().x, c.logos) << c.firstMine;
  }
  Tie final(true);
  // The shoot-out flag adds the "p" to the node's own text, while the panel's total for the same
  // match stays a plain 2-1.
  VuDMatchProgressNode f = Played(15, 2, 1, true);
  final.first->Setup(nullptr, &f, false);
  EXPECT_EQ(final.first->matchResult->text(), "<color=#83FFF4FF>2</color>-1p");
  EXPECT_EQ(final.panel->finalScoreText->text(), "<color=#83FFF4FF>2</color>-1");
  EXPECT_TRUE(final.first->done->activeSelf()) << "the final shows its done mark";
  // A level score colours both numbers.
  EXPECT_EQ(VuDMatchNode::ScoreText(1, 1, false), "<color=#83FFF4FF>1</color>-<color=#83FFF4FF>1</color>");
}

TEST(VuDNode, NewStarsFlyInAFifthOfASecondApartThenTheMark) {
  pwtest::TestEngine te;
  pw::GameObject* root = Root();
  auto* n = Img(root)->gameObject()->AddComponent<VuDNode>();
  n->completed = pw::Ref<pw::GameObject>(pw::ui::CreateUiObject("Completed", n->gameObject())->gameObject());
  for (int i = 0; i < 3; ++i) n->stars.emplace_back(Img(n->completed.Get()));
  n->done = pw::Ref<pw::GameObject>(Img(n->gameObject())->gameObject());
  n->repeatable = pw::Ref<pw::GameObject>(Img(n->gameObject())->gameObject());
  // Nothing to animate: the flag stays down.
  n->StarsAnimation();
  EXPECT_FALSE(n->StarsAnimating());
  // Going from one star to three leaves star 0 as already earned and animates indexes 1 and 2,
  // which is why the waits below ask for those two.
  n->SetupStarsAnimation(1, 3);
  EXPECT_FALSE(n->done->activeSelf());
  n->StarsAnimation();
  EXPECT_TRUE(n->StarsAnimating());
  // Each star starts from alpha 0 and shows once its own delay has passed: 0.3 s and 0.6 s.
  auto shownAt = [&](int star) {
    // Counts frames from this call, not from the start of the animation, and gives -1 if the star
    // stays invisible for 119 frames. The small alpha threshold catches the star as soon as its
    // fade begins.
    for (int f = 1; f < 120; ++f) {
      te.Frames(1);
      if (n->stars[static_cast<size_t>(star)]->color().a > 0.05f) return f;
    }
    return -1;
  };
  const int second = shownAt(1);
  EXPECT_NEAR(second, 18, 2);
  const int third = shownAt(2);
  // The second wait began when the first one ended, so the two are added to get the time from the
  // start: 0.6 s at 60 frames a second is 36.
  EXPECT_NEAR(second + third, 36, 3);
  for (int f = 0; f < 30 && !n->done->activeSelf(); ++f) te.Frames(1);
  EXPECT_TRUE(n->done->activeSelf()) << "three stars: the done mark at 0.9 s";
  // No frame ran before StarsAnimation, so the engine's frame count doubles as the time since the
  // start, and 0.9 s is 54 frames.
  EXPECT_NEAR(static_cast<double>(pw::Time::frameCount()), 54 + 1, 6);
  te.Frames(60);
  EXPECT_FALSE(n->StarsAnimating()) << "the flag drops once the last routine ends";
  // The star that was already earned is still fully visible at the end.
  EXPECT_FLOAT_EQ(n->stars[0]->color().a, 1.0f);
}

// A meter on a screen whose progress has 15 stars with the qualification open.
struct MeterRig {
  LoCUI* screen = nullptr;
  VuDFinalNode* meter = nullptr;
  std::shared_ptr<VuDProgress> progress = std::make_shared<VuDProgress>();
  explicit MeterRig(std::initializer_list<int> stars) {
    progress->Create();
    progress->PickTeam(101);
    int level = 2;
    // Practices are recorded as won on consecutive levels from 2 upwards, one for each number
    // given. The last number therefore belongs to the level that the tests treat as just played.
    for (int s : stars) progress->RecordPractice(level++, true, s);
    pw::GameObject* root = Root();
    screen = root->AddComponent<LoCUI>();
    // The screen gets its progress before the meter is set up against it.
    screen->Setup(progress);
    meter = Img(root)->gameObject()->AddComponent<VuDFinalNode>();
    meter->logo = pw::Ref<Image>(Img(meter->gameObject()));
    meter->notqualified = pw::Ref<pw::GameObject>(Img(meter->gameObject())->gameObject());
    meter->notfinished = pw::Ref<pw::GameObject>(Img(meter->gameObject())->gameObject());
    meter->locked = pw::Ref<pw::GameObject>(Img(meter->gameObject())->gameObject());
    meter->done = pw::Ref<pw::GameObject>(Img(meter->gameObject())->gameObject());
    meter->stitokNum = pw::Ref<Text>(Txt(meter->gameObject()));
    meter->notQualifiedText = pw::Ref<pw::ui::RectTransform>(Txt(meter->notqualified.Get())->rectTransform());
  }
};

TEST(VuDFinalNode, ACountUpThroughFourteenUnlocksTheEmblemAndHoldsTheRoutinesUntilItEnds) {
  pwtest::TestEngine te;
  MeterRig r({3, 3, 3, 2, 2, 2});  // 13 before the last level, 15 after
  VuDProgressNode* q = r.progress->QualifyNode();
  ASSERT_TRUE(q && q->Open());
  // As the layout hands it over: the last level went from 0 to 2 stars.
  GameInfo* info = GameInfo::Instance();
  info->SetVuDNodeUpdate(true);
  // These are the stars of the last level alone, not totals. The meter works back from the
  // progress: 15 in total less the gain of 2 gives the 13 it starts from.
  info->SetOldStars(0);
  info->SetNewStars(2);
  info->SetVuDWasQualified(false);
  r.meter->Setup(r.screen, q, true);
  EXPECT_EQ(r.meter->OldStars(), 13);
  EXPECT_EQ(r.meter->AcquiredStars(), 15);
  EXPECT_TRUE(r.meter->locked->activeSelf()) << "starts in the not-qualified look";
  EXPECT_EQ(r.meter->stitokNum->text(), "13");
  r.meter->SliderAnimation();
  EXPECT_FLOAT_EQ(r.meter->Mult(), 2.0f);
  // Both stay at -1 until the event is seen, and only its first frame is kept. The loop still runs
  // all 90 frames, so the looks checked after it are the settled ones.
  int unlockedAt = -1, doneAt = -1;
  for (int f = 1; f <= 90; ++f) {
    te.Frames(1);
    if (unlockedAt < 0 && !r.meter->locked->activeSelf()) unlockedAt = f;
    if (doneAt < 0 && !r.meter->MeterBusy()) doneAt = f;
  }
  EXPECT_NEAR(unlockedAt, 15, 2) << "14 is reached a quarter of a second in";
  EXPECT_GE(doneAt, 45) << "never before 0.75 s";
  EXPECT_GT(doneAt, 0);
  EXPECT_TRUE(r.meter->logo->gameObject()->activeSelf());
  EXPECT_FALSE(r.meter->notqualified->activeSelf());
  EXPECT_EQ(r.meter->stitokNum->text(), "15");
}

TEST(VuDFinalNode, AGainOfMoreThanThreeStarsStillEnds) {
  pwtest::TestEngine te;
  MeterRig r({3, 3, 3, 3, 3});
  GameInfo* info = GameInfo::Instance();
  info->SetVuDNodeUpdate(true);
  info->SetOldStars(0);
  info->SetNewStars(4);  // the total is counted 11 to 15 at once
  r.meter->Setup(r.screen, r.progress->QualifyNode(), true);
  EXPECT_FALSE(info->VuDNodeUpdate()) << "the meter consumes the flag";
  // Written against AcquiredStars because only the gain of 4 matters here: 15 - 4 = 11.
  EXPECT_EQ(r.meter->OldStars(), r.meter->AcquiredStars() - 4);
  r.meter->SliderAnimation();
  // The larger gain runs at half the multiplier of the two-star gain in the test above.
  EXPECT_FLOAT_EQ(r.meter->Mult(), 1.0f);
  te.Frames(100);
  EXPECT_FALSE(r.meter->MeterBusy());
}

// The meter's looks through a count-up that reaches the requirement: with the path not yet
// finished the star requirement swaps to the not-finished look (lock off, done mark on); a user
// already at 14 who had not qualified starts in the not-finished look and unlocks the emblem at
// once when the qualification is open.
TEST(VuDFinalNode, ReachingTheRequirementSwapsOrUnlocksByThePath) {
  struct Case {
    const char* name;
    std::initializer_list<int> stars;  // levels 2, 3, ... in order
    int oldStars, newStars;            // the last level's stars before and after
    bool qualificationOpen;
    bool startsLocked;
    bool emblem, notFinished, done;  // at the end
  };
  const Case cases[] = {
      {"path not finished, 13 to 15", {3, 3, 3, 3, 3}, 1, 3, false, true, false, true, true},
      {"path finished, 13 to 15", {3, 3, 3, 2, 2, 2}, 0, 2, true, true, true, false, false},
      {"path finished, 14 to 16", {3, 3, 3, 3, 2, 2}, 1, 2, true, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own engine and widgets, so the look left by one count-up cannot pass for
    // the start of the next.
    pwtest::TestEngine te;
    MeterRig r(c.stars);
    VuDProgressNode* q = r.progress->QualifyNode();
    ASSERT_TRUE(q);
    // Five practices leave the path unfinished and six open the qualification. Checking this first
    // stops a case whose star list no longer produces the path state it is meant to cover.
    ASSERT_EQ(q->Open(), c.qualificationOpen);
    GameInfo* info = GameInfo::Instance();
    info->SetVuDNodeUpdate(true);
    info->SetOldStars(c.oldStars);
    info->SetNewStars(c.newStars);
    info->SetVuDWasQualified(false);
    r.meter->Setup(r.screen, q, true);
    EXPECT_EQ(r.meter->locked->activeSelf(), c.startsLocked);
    EXPECT_EQ(r.meter->notfinished->activeSelf(), !c.startsLocked) << "14 before: the not-finished look";
    r.meter->SliderAnimation();
    bool lockOffAt14 = false;
    for (int f = 0; f < 120; ++f) {
      te.Frames(1);
      // Sampled after every frame that shows 14, so the last such frame decides and the lock may
      // go slightly after the number changes. If 14 is never shown the value stays false and the
      // check below fails.
      if (r.meter->stitokNum->text() == "14") lockOffAt14 = !r.meter->locked->activeSelf();
    }
    EXPECT_FALSE(r.meter->MeterBusy());
    // A case that starts without the lock has none to lose, so it is left out.
    if (c.startsLocked) EXPECT_TRUE(lockOffAt14) << "the lock goes as the count reaches 14";
    EXPECT_EQ(r.meter->logo->gameObject()->activeSelf(), c.emblem);
    EXPECT_EQ(r.meter->notfinished->activeSelf(), c.notFinished);
    EXPECT_FALSE(r.meter->notqualified->activeSelf());
    EXPECT_FALSE(r.meter->locked->activeSelf());
    EXPECT_EQ(r.meter->done->activeSelf(), c.done);
    // The count must land exactly on the total, neither short of it nor past it.
    EXPECT_EQ(r.meter->stitokNum->text(), std::to_string(r.meter->AcquiredStars()));
  }
}

}  // namespace
