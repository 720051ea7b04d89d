// The person's own keeper with the ball in open play, in the real match with the person's keys:
// a ball he takes in his hands is played on by itself after the user's hold time when the person
// presses nothing, and at once on a press. A catch used to leave him holding it for as long as the
// person waited (the computer's side hid it: its keeper always lets go after a second).
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "game/match/Ball.h"
#include "game/match/Game.h"
#include "game/match/Team.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "support/PersonQuickMatch.h"
#include "support/TestEngine.h"

namespace {

constexpr int Fps = 60;

struct Generations {
  const char* players;
  const char* keepers;
};

class PersonKeeper : public ::testing::TestWithParam<Generations> {
 protected:
  // Taps the kick-off a second and a half after it is asked for and lets two seconds of play run.
  void KickOff() {
    std::string error;
    ASSERT_TRUE(pwtest::StartPersonQuickMatch(te, error, GetParam().players, GetParam().keepers)) << error;
    ASSERT_TRUE(pwtest::TapKickOff(te, Fps + Fps / 2)) << "the kick-off is taken";
    te.Frames(2 * Fps);
    ASSERT_TRUE(Game::Instance()->IsPlaying());
  }

  // The person's keeper takes the ball in his hands as his catch zone hands it to him.
  SoccerPlayer* Catch() {
    Game* g = Game::Instance();
    SoccerPlayer* keeper = g->TeamA()->Brankar();
    Ball* ball = Ball::Instance();
    if (!keeper || !ball) return nullptr;
    if (BallOwner* o = ball->Owner()) o->GiveBall(nullptr);
    ball->UpdateOwnership(nullptr, true);
    ball->SetPosition(keeper->Position() + pw::Vector3(0.0f, 1.0f, 0.0f), false);
    keeper->GiveBall(ball, true, true, true);
    return keeper;
  }

  // Frames until the keeper no longer holds the ball, at most `limit`.
  int FramesHeld(SoccerPlayer* keeper, int limit) {
    for (int f = 0; f < limit; ++f) {
      Ball* ball = Ball::Instance();
      if (!ball || ball->Owner() != keeper) return f;
      te.Frames(1);
    }
    return limit;
  }

  pwtest::TestEngine te{3};
};

TEST_P(PersonKeeper, PlaysTheBallOnAfterTheHoldTimeWhenThePersonPressesNothing) {
  KickOff();
  SoccerPlayer* keeper = Catch();
  ASSERT_NE(keeper, nullptr);
  ASSERT_EQ(Ball::Instance()->Owner(), keeper);
  EXPECT_TRUE(Game::Instance()->GoalkeeperHasBall()) << "the hold is on";
  const int held = FramesHeld(keeper, 12 * Fps);
  // Four seconds counted while he stands ready, two more at most while he settles.
  EXPECT_GE(held, 4 * Fps - 2) << "the person's keeper holds for the user's hold time, not the computer's";
  EXPECT_LE(held, 6 * Fps + 2) << "the person's keeper never plays the ball on";
  EXPECT_FALSE(Game::Instance()->GoalkeeperHasBall());
}

TEST_P(PersonKeeper, PlaysTheBallOnAtOnceOnAPress) {
  KickOff();
  SoccerPlayer* keeper = Catch();
  ASSERT_NE(keeper, nullptr);
  te.Frames(Fps + Fps / 2);
  ASSERT_EQ(Ball::Instance()->Owner(), keeper);
  ASSERT_TRUE(Game::Instance()->GoalkeeperHasBall());
  te->input().FeedKeyDown("Space");
  te.Frames(1);
  EXPECT_FALSE(Game::Instance()->GoalkeeperHasBall()) << "a press ends the hold";
  te.Frames(5);
  te->input().FeedKeyUp("Space");
  // The keeper's kick leaves his hands once its wind-up is over.
  EXPECT_LE(FramesHeld(keeper, 2 * Fps), Fps);
  te.Frames(Fps);
  EXPECT_TRUE(Game::Instance()->IsPlaying());
  EXPECT_FALSE(Game::Instance()->AwaitsTap());
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, PersonKeeper,
                         ::testing::Values(Generations{"second", "second"}, Generations{"first", "first"}),
                         [](const auto& info) { return std::string(info.param.players) + "Generation"; });

}  // namespace
