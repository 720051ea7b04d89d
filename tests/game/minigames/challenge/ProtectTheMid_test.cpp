// Protect the middle on the real practice scene with the real footballers and physics: the
// hop schedule under scripted draws, who runs and when input comes back, and what ends an
// attempt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/Ball.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/challenge/ProtectTheMidCareer.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/Bots.h"
#include "support/MiniGameRig.h"
#include "support/TestEngine.h"

using pwtest::MiniGameRig;
using pwtest::RigLevel;
using LT = LevelChallengeType;
using LF = LevelChallengeTypeFlag;

namespace {
// Ten attempts ranked by a count, so the three rank limits rise: 3, 5 and 7. The Level struct
// below starts this row unless it is given another.
RigLevel AttemptsRow() {
  RigLevel l;
  l.challenge = LT::Attempts;
  l.flags = LF::Attempts | LF::Goals;
  l.attempts = 10;
  l.ranks = {3, 5, 7};
  l.data = ProtectTheMidCareer::Name;
  return l;
}

// A Time level is ranked by seconds, so its limits fall: 60 is the easiest to meet and 30 the
// hardest. Three attempts leave room for the two ends the clock test needs in one level.
RigLevel TimeRow() {
  RigLevel l;
  l.challenge = LT::Time;
  l.flags = LF::Time;
  l.attempts = 3;
  l.ranks = {60, 40, 30};
  l.data = ProtectTheMidCareer::Name;
  return l;
}

// A started level whose game has been made. The constructor waits up to 300 frames for it and
// drops the answer, because gtest's fatal assertions can't be used in a constructor. If the wait
// runs out, game() is null, so a test can check that first.
struct Level {
  explicit Level(RigLevel l = AttemptsRow(), uint64_t seed = 5) : rig(MiniGameRig::Options{seed, {}, "", false}) {
    rig.Start(l);
    rig.RunUntil([this] { return game() != nullptr; }, 300);
  }
  ProtectTheMidCareer* game() const { return rig.As<ProtectTheMidCareer>(); }
  bool inputOn() const { return PlayerInputManager::instance() && PlayerInputManager::instance()->inputEnabled; }
  // Taps until the ball starts hopping (a tap may first close the hint).
  void Play() {
    // The two frames let the game act on a tap before it is asked again. When the loop ends the
    // ball may therefore have been hopping for up to two frames, which callers that measure time
    // must allow for.
    for (int i = 0; i < 10 && !game()->Hopping(); ++i) {
      rig.Tap();
      rig.Frames(2);
    }
    // A fatal assertion leaves this helper only. The calling test still goes on with its next
    // line.
    ASSERT_TRUE(game()->Hopping());
  }
  // The hopping to its end, the runner on his way.
  void HopToTheEnd() {
    ASSERT_TRUE(rig.RunUntil([this] { return !game()->Hopping(); }, 60 * 20));
  }
  // The tap that starts the next attempt.
  void Next() {
    // Each tap gets half a second at 60 frames a second. Nothing is asserted here, so a test that
    // depends on the new attempt has to check Hopping() itself.
    for (int i = 0; i < 20 && !game()->Hopping(); ++i) {
      rig.Tap();
      rig.Frames(30);
    }
  }
  size_t reports() const { return rig.Reports().size(); }
  MiniGameRig rig;
};

// Only the red and green channels are compared, so a zone may differ in blue or alpha and still
// match.
bool IsRed(PratciseCheckpoint* z) { return z->Fill()->color.r == PratciseCheckpoint::Red.r && z->Fill()->color.g == PratciseCheckpoint::Red.g; }
bool IsGreen(PratciseCheckpoint* z) { return z->Fill()->color.g == PratciseCheckpoint::Green.g && z->Fill()->color.r == PratciseCheckpoint::Green.r; }
// Height is left out: the ball, the footballers and the markers need not have the same y to stand
// on the same spot.
float Flat(const pw::Vector3& a, const pw::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
}  // namespace

TEST(ProtectTheMid, TheHopScheduleFollowsTheDrawsAndInputWaitsForItsEnd) {
  // One pair of scripted draws and the hops it must give. The total also decides the runner, since
  // the ball goes round four posts: 3 + 8 + 5 = 16 hops end on post 16 % 4 = 0, while 2 + 8 + 3 =
  // 13 end on post 1.
  struct Case {
    float r;
    int floorHops;
    int hops;  // before the floor, at it (the first that reaches it counts), then up past 1
  };
  for (const Case& c : {Case{0.2f, 8, 3 + 8 + 5}, Case{0.2f, 16, 3 + 16 + 5}, Case{0.3f, 8, 2 + 8 + 3},
                        Case{0.3f, 16, 2 + 16 + 3}}) {
    SCOPED_TRACE("r " + std::to_string(c.r) + ", floor hops " + std::to_string(c.floorHops));
    Level d;
    ProtectTheMidCareer* g = d.game();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->enemyPositions.size(), 4u);
    // Both draws are replaced before the first tap, so the attempt which that tap starts already
    // uses them. The lambdas hold c by reference, and c outlives d, which is built anew for each
    // case.
    g->drawHopStep = [&] { return c.r; };
    g->drawFloorHops = [&] { return c.floorHops; };
    EXPECT_FALSE(d.inputOn());
    d.Play();
    EXPECT_EQ(g->FloorHopsWanted(), c.floorHops);
    EXPECT_EQ(g->BallPlaceIndex(), 0);

    // Play() has already let some hopping time pass, so the count starts from the game's own
    // HopTime() and not from 0.
    float units = g->HopTime();
    int index = 0, hops = 0, atFloor = 0;
    std::vector<int> order;
    float sinceHop = 0.0f, lastInterval = 0.0f;
    // The limit of 100 only stops a schedule that never ends. The longest case needs 3 + 16 + 5 =
    // 24 hops.
    while (g->Hopping() && hops < 100) {
      ASSERT_TRUE(g->Blocked());
      ASSERT_FALSE(d.inputOn());
      d.rig.Frame();
      const float dt = pw::Time::deltaTime();
      units += dt * ProtectTheMidCareer::HopUnitsPerSecond;
      sinceHop += dt;
      if (g->BallPlaceIndex() == index) {
        // units is never set back in this loop, so it can be held against the 1 unit limit only
        // until the first hop. From then on hops > 0 lets the frame through.
        ASSERT_TRUE(hops > 0 || units <= 1.0f) << "the first hop comes on the first frame above 1 unit";
        continue;
      }
      if (hops == 0) EXPECT_GT(units, 1.0f);
      ++hops;
      index = g->BallPlaceIndex();
      order.push_back(index);
      lastInterval = sinceHop;
      sinceHop = 0.0f;
      // The comparison is exact: the interval must sit on HopFloor itself, not just close to it.
      // Asking Hopping() first keeps the hop that ends the run out of the count.
      if (g->Hopping() && g->HopInterval() == ProtectTheMidCareer::HopFloor) ++atFloor;
      // The ball lies 5 in front of its post, towards the middle.
      const pw::Vector3 post = g->enemyPositions[static_cast<size_t>(index)]->transform().position();
      EXPECT_NEAR(Flat(::Ball::Instance()->transform().position(), post), ProtectTheMidCareer::BallAhead, 1e-3f);
    }
    EXPECT_EQ(hops, c.hops);
    EXPECT_EQ(atFloor, c.floorHops);
    EXPECT_EQ(g->FloorHops(), c.floorHops);
    // The ball starts at post 0, so the first hop goes to post 1 and the order runs 1, 2, 3, 0, 1
    // and so on.
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>((i + 1) % 4)) << "hop " << i;
    // A hop can land only on a frame, so the last one may come up to one frame later than its
    // quarter of a second.
    EXPECT_LE(lastInterval, 0.25f + pw::Time::deltaTime() + 1e-4f);

    // The end: input and the rules on, the footballer the ball lies before runs for the middle.
    EXPECT_FALSE(g->Blocked());
    EXPECT_TRUE(d.inputOn());
    SoccerPlayer* runner = g->Runner();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner, g->Enemy(c.hops % 4));
    EXPECT_TRUE(runner->Controller()->IsMoving());
    for (int i = 0; i < 4; ++i)
      if (g->Enemy(i) != runner) EXPECT_FALSE(g->Enemy(i)->Controller()->IsMoving());
    // The newest layout record must tell the same story as the getters: the drawn floor hops and
    // the index of the runner.
    const auto layout = d.rig.TraceOf("minigame_layout");
    ASSERT_FALSE(layout.empty());
    EXPECT_EQ(layout.back()["floorHops"], c.floorHops);
    EXPECT_EQ(layout.back()["runner"], c.hops % 4);
  }
}

TEST(ProtectTheMid, TheRunnerTakesTheBallOnHisWayAndATackleAwaySucceeds) {
  Level d;
  ProtectTheMidCareer* g = d.game();
  d.Play();
  d.HopToTheEnd();
  SoccerPlayer* runner = g->Runner();
  ::Ball* b = ::Ball::Instance();
  const pw::Vector3 mid = g->midCheckpoint->transform().position();
  // He reaches the ball lying 5 in front of his post and carries it on.
  ASSERT_TRUE(d.rig.RunUntil([&] { return runner->HasBall(); }, 60 * 5));
  EXPECT_LT(Flat(runner->transform().position(), mid), Flat(b->transform().position(), mid) + 1.0f);
  // He is still more than 10 from the middle when he takes the ball, so there is time to tackle
  // him before his arrival would end the attempt.
  EXPECT_GT(Flat(runner->transform().position(), mid), 10.0f);
  d.rig.Frames(10);
  EXPECT_TRUE(runner->HasBall());
  // After the last hop the ball lies without an owner too, and that reports nothing. The loose
  // ball below comes after the game has seen somebody hold it.
  EXPECT_TRUE(g->BallHadOwner());
  EXPECT_EQ(d.reports(), 0u);
  // Knocked off him: the loose ball wins at once.
  runner->GiveBall(nullptr);
  // The pass carries the ball away from his feet, so that he doesn't simply have it again when the
  // next frame looks for an owner.
  b->PassTo(b->transform().position() + pw::Vector3(8.0f, 0.0f, 8.0f), 0.4f);
  d.rig.Frame();
  ASSERT_EQ(d.reports(), 1u);
  EXPECT_TRUE(d.rig.Reports()[0].success);
  EXPECT_FLOAT_EQ(d.rig.Reports()[0].value, 1.0f);  // one finished attempt
  EXPECT_FALSE(d.rig.Reports()[0].checkpoint);
  EXPECT_TRUE(g->Blocked());
  EXPECT_FALSE(d.inputOn());
  EXPECT_TRUE(IsGreen(g->midCheckpoint.Get()));
}

TEST(ProtectTheMid, TheRunnerIntoTheMiddleFailsButTheUserOrTheBallThereDoNot) {
  Level d;
  ProtectTheMidCareer* g = d.game();
  d.Play();
  d.HopToTheEnd();
  // The user and the ball crossing the middle end nothing.
  MiniGameRig::Enter(g->midCheckpoint.Get(), g->Player()->gameObject());
  MiniGameRig::Enter(g->midCheckpoint.Get(), ::Ball::Instance()->gameObject());
  // Zone entries are handed in between frames, and the outcome is read after the next one. Without
  // this frame an entry that wrongly counted could go unseen.
  d.rig.Frame();
  EXPECT_EQ(d.reports(), 0u);
  // Left alone, the runner carries the ball into the middle through the real trigger.
  ASSERT_TRUE(d.rig.RunUntil([&] { return d.reports() > 0; }, 60 * 15));
  ASSERT_EQ(d.reports(), 1u);
  EXPECT_FALSE(d.rig.Reports()[0].success);
  EXPECT_FLOAT_EQ(d.rig.Reports()[0].value, 1.0f);
  EXPECT_TRUE(IsRed(g->midCheckpoint.Get()));
  EXPECT_FALSE(IsRed(g->zoneCheckpoint.Get()));
  const auto zones = d.rig.TraceOf("minigame_zone");
  ASSERT_FALSE(zones.empty());
  EXPECT_EQ(zones.back()["effect"], "runner_in");
  EXPECT_LT(Flat(g->Runner()->transform().position(), g->midCheckpoint->transform().position()), 5.0f);
}

TEST(ProtectTheMid, LeavingTheUserZoneFailsAndPaintsItRedAndAttemptsCountEveryEnd) {
  Level d;
  ProtectTheMidCareer* g = d.game();
  d.Play();
  // While the ball hops nothing counts.
  MiniGameRig::Exit(g->zoneCheckpoint.Get(), g->Player()->gameObject());
  d.rig.Frame();
  EXPECT_EQ(d.reports(), 0u);
  d.HopToTheEnd();
  // The runner leaving the user's zone means nothing; the user leaving it fails.
  MiniGameRig::Exit(g->zoneCheckpoint.Get(), g->Runner()->gameObject());
  d.rig.Frame();
  EXPECT_EQ(d.reports(), 0u);
  MiniGameRig::Exit(g->zoneCheckpoint.Get(), g->Player()->gameObject());
  d.rig.Frame();
  ASSERT_EQ(d.reports(), 1u);
  EXPECT_FALSE(d.rig.Reports()[0].success);
  EXPECT_TRUE(IsRed(g->zoneCheckpoint.Get()));
  // The next attempt puts everybody back, the zone green again, and counts on.
  d.Next();
  ASSERT_TRUE(g->Hopping());
  EXPECT_TRUE(IsGreen(g->zoneCheckpoint.Get()));
  // He left the zone only by an injected exit, but the restart must still put him on its exact
  // centre, as it does the four footballers on their posts.
  EXPECT_NEAR(Flat(g->Player()->transform().position(), g->zoneCheckpoint->transform().position()), 0.0f, 1e-3f);
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(Flat(g->Enemy(i)->transform().position(), g->enemyPositions[static_cast<size_t>(i)]->transform().position()),
                0.0f, 1e-3f);
  d.HopToTheEnd();
  d.rig.BallFlags(false, false, true);  // the ball over a line
  d.rig.Frame();
  ASSERT_EQ(d.reports(), 2u);
  // Both ends were failures, yet the value went from 1 to 2: it counts finished attempts, not
  // successes.
  EXPECT_FLOAT_EQ(d.rig.Reports()[1].value, 2.0f);
}

TEST(ProtectTheMid, TheClockOfATimeLevelRunsOnAcrossAttemptsAndStandsWhileTheBallHops) {
  Level d(TimeRow());
  ProtectTheMidCareer* g = d.game();
  d.Play();
  d.HopToTheEnd();
  EXPECT_LE(g->_timer, pw::Time::deltaTime() + 1e-6f);  // the hopping costs no time, its last frame aside
  d.rig.Frames(60);
  MiniGameRig::Exit(g->zoneCheckpoint.Get(), g->Player()->gameObject());
  d.rig.Frame();
  ASSERT_EQ(d.reports(), 1u);
  const float first = d.rig.Reports()[0].value;
  // Sixty frames make one second. The margin of 0.05 is three frames, enough for the frame of the
  // report and the last one of the hopping.
  EXPECT_NEAR(first, 1.0f, 0.05f);
  d.Next();
  // Next() has already run frames of the new hopping, so an equal timer shows two things: the
  // restart kept the time and the hopping added none.
  EXPECT_FLOAT_EQ(g->_timer, first);
  d.HopToTheEnd();
  d.rig.Frames(30);
  MiniGameRig::Exit(g->zoneCheckpoint.Get(), g->Player()->gameObject());
  d.rig.Frame();
  ASSERT_EQ(d.reports(), 2u);
  // Thirty more frames add half a second to the first value, giving about 1.5. A clock that began
  // again for each attempt would give about 0.5.
  EXPECT_NEAR(d.rig.Reports()[1].value, first + 0.5f, 0.05f);
}

TEST(ProtectTheMid, TheTemplateCheckNamesAMissingZoneOrPostAndTheGameNeverReachesPastItsPosts) {
  pwtest::TestEngine te;
  MiniGameCatalog::RegisterAll();
  const MiniGameEntry* e = MiniGameCatalog::Find(ProtectTheMidCareer::Name);
  ASSERT_NE(e, nullptr);
  // Each call builds a new template on its own object, because a case changes what it is given and
  // must not affect the next one.
  auto build = [&] { return dynamic_cast<ProtectTheMidCareer*>(e->build(pw::GameObject::Create("MiniGame"))); };
  EXPECT_TRUE(e->check(build()).empty());
  struct Case {
    const char* what;
    void (*breakIt)(ProtectTheMidCareer*);
    const char* field;
  };
  const Case cases[] = {
      {"no middle", [](ProtectTheMidCareer* g) { g->midCheckpoint = nullptr; }, "midCheckpoint"},
      {"no user zone", [](ProtectTheMidCareer* g) { g->zoneCheckpoint = nullptr; }, "zoneCheckpoint"},
      {"a middle that does not fail", [](ProtectTheMidCareer* g) { g->midCheckpoint->SetIntData(1); }, "midCheckpoint"},
      {"a post gone", [](ProtectTheMidCareer* g) { g->enemyPositions[2] = nullptr; }, "enemyPositions[2]"},
      {"no posts", [](ProtectTheMidCareer* g) { g->enemyPositions.clear(); }, "enemyPositions"},
      {"a post facing away", [](ProtectTheMidCareer* g) { g->enemyPositions[1]->transform().Rotate({0.0f, 180.0f, 0.0f}); },
       "enemyPositions[1]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProtectTheMidCareer* g = build();
    c.breakIt(g);
    const auto problems = e->check(g);
    // Exactly one problem is expected, so the check has to name the broken field without adding
    // others that only follow from it.
    ASSERT_EQ(problems.size(), 1u);
    // rfind with position 0 can match only at the start of the text, so the message must begin
    // with the field's name.
    EXPECT_EQ(problems[0].rfind(c.field, 0), 0u) << problems[0];
  }
}

TEST(ProtectTheMid, ALevelWhoseTemplateLostAPostDoesNotPlayAndEachTapFailsAnAttempt) {
  MiniGameRig rig(MiniGameRig::Options{5, {}, "", false});
  rig.UseTemplate([](pw::GameObject* go) -> PratciseData* {
    MiniGameCatalog::RegisterAll();
    auto* g = dynamic_cast<ProtectTheMidCareer*>(MiniGameCatalog::Find(ProtectTheMidCareer::Name)->build(go));
    // The post is taken away after the build but before the level gets the template, so the game
    // is already incomplete when it starts.
    g->enemyPositions[1] = nullptr;
    return g;
  });
  RigLevel l = AttemptsRow();
  l.attempts = 2;
  rig.Start(l);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.As<ProtectTheMidCareer>() != nullptr; }, 300));
  ProtectTheMidCareer* g = rig.As<ProtectTheMidCareer>();
  EXPECT_TRUE(g->Broken());
  EXPECT_TRUE(g->_enemyPlayer.empty());
  ASSERT_TRUE(pwtest::PlayToEnd(rig, 60 * 30));
  EXPECT_EQ(rig.Successes(), 0);
  // Two attempts are allowed and both end as failures, so the level finishes by itself and does
  // not hang on a game that can't be played.
  EXPECT_EQ(rig.Failures(), 2);
  EXPECT_FALSE(rig.End()->won);
  EXPECT_FALSE(g->Hopping());
}
