/*
 * Takes the first career movement drill from its welcome through play, failure, restart and a lost
 * level. MovementLevel starts the career row and stops before the first tap, storing the first-run
 * flag beforehand unless the test wants the welcome. That flag decides whether one tap or two are
 * needed before the game is playing. Tests then inject zone entries or call Fail directly, step
 * the rig, and read the reports, the zone marks and the input state.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "game/match/Ball.h"
#include "game/minigames/career/MovementPratcise.h"
#include "game/players/ControlButton.h"
#include "game/players/JoystickEventHandler.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/MiniGameRig.h"
#include "support/SteeringController.h"

using pwtest::MiniGameRig;

namespace {
// Career row 1 on a first career visit, set up and waiting for its first tap.
struct MovementLevel {
  explicit MovementLevel(bool firstRun = false, bool steering = true)
      : rig(MiniGameRig::Options{7, {}, "career-start", steering}) {
    // The flag has to be stored before Start, because the game chooses between the welcome and the
    // plain start while the level is being set up.
    if (!firstRun) pw::Prefs::Current().SetInt(MovementPratcise::FirstRunKey, 1);
    rig.Start("career:1");
    rig.RunUntil([this] { return game() != nullptr; }, 300);
  }
  MovementPratcise* game() const { return rig.As<MovementPratcise>(); }
  // Tags run from 1 to 5 while the list starts at 0, so tag 5, the finish, is checkpoints[4].
  PratciseCheckpoint* zone(int tag) const { return game()->checkpoints[tag - 1].Get(); }
  pw::GameObject* body() const { return game()->Player()->gameObject(); }
  void StartPlay() {
    rig.Tap();
    rig.Frames(2);
  }
  MiniGameRig rig;
};
}  // namespace

TEST(MovementPratcise, FirstRunNeedsTwoTapsAndStoresThePlainFlagAtTheFirst) {
  MovementLevel level(true);
  ASSERT_NE(level.game(), nullptr);
  EXPECT_EQ(level.game()->OnboardingCounter(), 0);
  // The first tap only closes the welcome: the flag is stored, yet the game is not playing and
  // zones stay blocked. The second tap starts the attempt.
  level.StartPlay();
  EXPECT_EQ(pw::Prefs::Current().GetInt(MovementPratcise::FirstRunKey, 0), 1);
  EXPECT_FALSE(pw::Prefs::Current().HasKey(std::string(MovementPratcise::FirstRunKey) + "_integrity"));
  EXPECT_FALSE(level.rig.Game()->IsPlaying());
  EXPECT_TRUE(level.game()->Blocked());
  level.StartPlay();
  EXPECT_TRUE(level.rig.Game()->IsPlaying());
  EXPECT_FALSE(level.game()->Blocked());
}

TEST(MovementPratcise, AnyStoredFlagSkipsTheWelcome) {
  // The values 2 and -1 show that the game neither compares the flag with 1 nor asks for a
  // positive number.
  for (int stored : {1, 2, -1}) {
    SCOPED_TRACE(stored);
    // The rig is built by hand because MovementLevel can store only the value 1.
    MiniGameRig rig(MiniGameRig::Options{7, {}, "career-start", true});
    pw::Prefs::Current().SetInt(MovementPratcise::FirstRunKey, stored);
    rig.Start("career:1");
    ASSERT_TRUE(rig.RunUntil([&] { return rig.As<MovementPratcise>() != nullptr; }, 300));
    // The counter starts at 1 instead of 0, as if the welcome had already been tapped away, so a
    // single tap begins play.
    EXPECT_EQ(rig.As<MovementPratcise>()->OnboardingCounter(), 1);
    rig.Tap();
    rig.Frames(2);
    EXPECT_TRUE(rig.Game()->IsPlaying());
  }
}

TEST(MovementPratcise, GuardsIgnoreZonesBeforePlayAndAfterAReport) {
  MovementLevel level;
  MiniGameRig::Enter(level.zone(2), level.body());  // before the first tap
  EXPECT_FALSE(level.zone(2)->IsMarked());
  EXPECT_TRUE(level.rig.Reports().empty());
  level.StartPlay();
  MiniGameRig::Enter(level.zone(3), level.body());  // 1 expected: a failure, zone 3 red
  level.game()->Success();                          // the same frame: the first report wins
  level.rig.Frame();
  ASSERT_EQ(level.rig.Reports().size(), 1u);
  EXPECT_FALSE(level.rig.Reports()[0].success);
  EXPECT_EQ(level.zone(3)->Fill()->color.r, PratciseCheckpoint::Red.r);
  MiniGameRig::Enter(level.zone(1), level.body());  // after the report
  EXPECT_FALSE(level.zone(1)->IsMarked());
  // S1: the footballer's stop after 0.5 s, not forced.
  auto* c = dynamic_cast<pwtest::SteeringController*>(level.game()->Player()->Controller());
  ASSERT_NE(c, nullptr);
  ASSERT_FALSE(c->stops.empty());
  EXPECT_FLOAT_EQ(c->stops.back().time, 0.5f);
  EXPECT_FALSE(c->stops.back().force);
  EXPECT_FALSE(level.rig.Game()->gameControls->inputEnabled);
}

TEST(MovementPratcise, ZonesInOrderSucceedAndPassedZonesStaySilent) {
  MovementLevel level;
  level.StartPlay();
  for (int tag = 1; tag <= 4; ++tag) {
    // Zone 2 is entered by the ball and the others by the footballer, which shows that either one
    // advances the count. The expected tag starts at 1 and reads 2 after the first entry.
    MiniGameRig::Enter(level.zone(tag), tag == 2 ? ::Ball::Instance()->gameObject() : level.body());
    EXPECT_EQ(level.game()->ExpectedCheckpoint(), tag + 1);
  }
  MiniGameRig::Enter(level.zone(2), level.body());  // passed: marked, reports nothing
  EXPECT_EQ(level.game()->ExpectedCheckpoint(), 5);
  EXPECT_TRUE(level.rig.Reports().empty());
  MiniGameRig::Enter(level.zone(5), level.body());
  level.rig.Frame();
  ASSERT_EQ(level.rig.Reports().size(), 1u);
  EXPECT_TRUE(level.rig.Reports()[0].success);
  EXPECT_EQ(level.rig.Reports()[0].value, 0.0f);
}

TEST(MovementPratcise, HiddenButtonsStayHiddenAfterPlayStarts) {
  MovementLevel level;
  level.StartPlay();
  PlayerInputManager* c = level.rig.Game()->gameControls.Get();
  // A button the controls do not have is skipped; those that exist must stay inactive even though
  // input as a whole is on.
  for (auto* b : {c->passButton.Get(), c->shootButton.Get(), c->specialButton.Get()})
    if (b) EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_TRUE(c->inputEnabled);
}

TEST(MovementPratcise, RestartsDrawFiveLanesWithNeighboursApartAndTheFinishFixed) {
  MovementLevel level;
  MovementPratcise* g = level.game();
  const auto defaults = g->DefaultPositions();
  std::set<float> seen;
  for (int i = 0; i < 300; ++i) {
    g->Restart(true);
    // Unlike a lane offset, 99 is none of the five allowed values, so the first zone always passes
    // the comparison with its neighbour.
    float previous = 99.0f;
    for (int k = 0; k < 4; ++k) {
      const float dz = g->checkpoints[k]->transform().position().z - defaults[k].z;
      // The comparison is exact, so the default z plus the offset must survive the subtraction
      // without rounding. The offsets are whole multiples of 7.5, from -2 to 2.
      EXPECT_TRUE(dz == -15.0f || dz == -7.5f || dz == 0.0f || dz == 7.5f || dz == 15.0f) << dz;
      EXPECT_NE(dz, previous);
      previous = dz;
      seen.insert(dz);
    }
    EXPECT_EQ(g->checkpoints[4]->transform().position(), defaults[4]);
  }
  EXPECT_EQ(seen.size(), 5u);
}

TEST(MovementPratcise, TheBallCameBackAfterAnAttemptThatLostIt) {
  MovementLevel level;
  level.StartPlay();
  // The ball is taken from everyone before the failure, so only the restart can have given it back
  // to the footballer.
  level.rig.GiveBall(nullptr);
  level.game()->Fail();
  level.rig.Tap();
  level.rig.Frames(2);
  EXPECT_TRUE(level.game()->Player()->HasBall());
  EXPECT_FALSE(level.game()->Blocked());  // the next attempt starts without a second tap
}

TEST(MovementPratcise, ARetryWaitsWithTheBubbleShownAndInputOff) {
  MovementLevel level;
  level.StartPlay();
  // Seven failures leave 3 attempts for 3 objectives, which can still be won. The eighth leaves 2,
  // so the level ends there, before the attempts run out.
  for (int i = 0; i < 8; ++i) {  // 3 objectives in 10 attempts: lost at the eighth failure
    level.game()->Fail();
    level.rig.Tap();
    level.rig.Frames(2);
  }
  ASSERT_TRUE(level.rig.End().has_value());
  EXPECT_FALSE(level.rig.End()->won);
  level.rig.Frames(90);
  // Retrying a finished level goes back to waiting for a tap, unlike the tap after a single failed
  // attempt, which leads straight into the next one.
  level.rig.Game()->RestartClicked();
  level.rig.Frames(2);
  EXPECT_FALSE(level.rig.Game()->bubble->IsHidden());
  EXPECT_FALSE(level.rig.Game()->gameControls->inputEnabled);
  // The joystick has its own input flag besides the one on the controls, and both have to be off
  // while the level waits.
  EXPECT_FALSE(level.rig.Game()->gameControls->Joystick()->inputEnabled);
  EXPECT_TRUE(level.game()->Blocked());
}
