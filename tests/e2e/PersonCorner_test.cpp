// Corners in the real match, at all four flags: the person's corners at the goal he attacks,
// aimed and kicked on the keys, and the computer's at his own goal. The taker stands behind the
// ball facing it and kicks it from beside it. Every taker's spot once faced the same way, along
// the goal line towards the top touch line: at the top flags he stood with his back to the pitch
// and kicked from three metres off the ball.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "game/match/Ball.h"
#include "game/match/Game.h"
#include "game/match/Team.h"
#include "game/players/SoccerPlayer.h"
#include "support/PersonQuickMatch.h"
#include "support/TestEngine.h"

namespace {

constexpr int Fps = 60;

struct Flag {
  bool persons;  // the person's side takes it (at the goal it attacks), else the computer's
  float z;       // which flag: the top (z > 0) or the bottom
};

class PersonCorner : public ::testing::TestWithParam<Flag> {
 protected:
  void KickOff() {
    std::string error;
    ASSERT_TRUE(pwtest::StartPersonQuickMatch(te, error)) << error;
    ASSERT_TRUE(pwtest::TapKickOff(te, Fps)) << "the kick-off is taken";
    te.Frames(Fps);
    ASSERT_TRUE(Game::Instance()->IsPlaying());
  }

  pwtest::TestEngine te{5};
};

TEST_P(PersonCorner, TheTakerFacesTheBallAndKicksItFromBesideIt) {
  KickOff();
  Game* g = Game::Instance();
  Team* person = g->TeamA();
  Team* computer = g->TeamB();
  Team* defending = GetParam().persons ? computer : person;
  // The ball goes out over the defenders' goal line off one of them, wide of the goal.
  SoccerPlayer* lastTouch = defending->GetClosestPlayer(pw::Vector3(0.0f, 0.0f, 0.0f), nullptr, false);
  ASSERT_NE(lastTouch, nullptr);
  Ball* ball = Ball::Instance();
  if (BallOwner* o = ball->Owner()) o->GiveBall(nullptr);
  const float end = defending->FieldSide() == FieldSide::Left ? -1.0f : 1.0f;
  ball->UpdateOwnership(lastTouch, true);
  ball->UpdateOwnership(nullptr, true);
  ball->SetPosition(pw::Vector3(end * 47.0f, 0.2f, GetParam().z * 20.0f), false);
  ball->PassTo(pw::Vector3(end * 58.0f, 0.0f, GetParam().z * 20.0f), 0.6f, false, true, true);

  // The corner is set once its wipe is over.
  for (int i = 0; i < 8 * Fps && !(g->State() == GameState::Corner && g->CanShootCorner()); ++i) te.Frames(1);
  ASSERT_EQ(g->State(), GameState::Corner);
  ASSERT_TRUE(g->CanShootCorner());
  const pw::Vector3 spot = ball->Position();
  ASSERT_GT(spot.z * GetParam().z, 25.0f) << "the ball stands at the flag on its side";
  SoccerPlayer* taker = dynamic_cast<SoccerPlayer*>(ball->Owner());
  ASSERT_NE(taker, nullptr);
  pw::Vector3 toBall = spot - taker->Position();
  toBall.y = 0.0f;
  pw::Vector3 facing = taker->transform().forward();
  facing.y = 0.0f;
  const float cosine = (toBall.x * facing.x + toBall.z * facing.z) /
                       (std::sqrt(toBall.x * toBall.x + toBall.z * toBall.z) * std::sqrt(facing.x * facing.x + facing.z * facing.z));
  EXPECT_GT(cosine, 0.9f) << "the taker faces the ball";

  const size_t traced = te->trace().lines().size();
  if (GetParam().persons) {
    te.Frames(Fps);
    pwtest::PressFor(te, GetParam().z > 0 ? "Left" : "Right", 20);  // the arrow turned a little
    te.Frames(Fps / 2);
    pwtest::PressFor(te, "K", 25);
  }
  bool kicked = false;
  for (int i = 0; i < 6 * Fps && !kicked; ++i) {
    te.Frames(1);
    const auto& lines = te->trace().lines();
    for (size_t k = traced; k < lines.size() && !kicked; ++k)
      if (lines[k]["event"] == "player_kick" && lines[k]["kind"] == "corner") {
        kicked = true;
        const float dx = lines[k]["px"].get<float>() - spot.x, dz = lines[k]["pz"].get<float>() - spot.z;
        EXPECT_LT(std::sqrt(dx * dx + dz * dz), 1.5f) << "the taker kicks from beside the ball";
        EXPECT_EQ(lines[k]["side"], GetParam().persons ? "home" : "away");
      }
  }
  EXPECT_TRUE(kicked);
}

INSTANTIATE_TEST_SUITE_P(AllFourFlags, PersonCorner,
                         ::testing::Values(Flag{true, 1.0f}, Flag{true, -1.0f}, Flag{false, 1.0f}, Flag{false, -1.0f}),
                         [](const auto& info) {
                           return std::string(info.param.persons ? "Persons" : "Computers") +
                                  (info.param.z > 0 ? "Top" : "Bottom");
                         });

}  // namespace
