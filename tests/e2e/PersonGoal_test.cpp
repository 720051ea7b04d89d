// A person's shot that comes off the keeper into the net, in the real match: it is his goal, not
// an own goal, and the banner names him. In the goal-less variant a stand-in keeper stands in each
// goal without diving or catching, so shots glance off him; every such goal (and, with real
// keepers, every shot turned in off a keeper's body) used to go down as an own goal by the keeper,
// shown at once with no celebration: a touch of a keeper's body took the goal's credit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "game/match/Ball.h"
#include "game/match/Branka.h"
#include "game/match/Game.h"
#include "game/match/Stadium.h"
#include "game/match/Team.h"
#include "game/players/SoccerPlayer.h"
#include "support/PersonQuickMatch.h"
#include "support/TestEngine.h"

namespace {

constexpr int Fps = 60;

struct Shot {
  bool offTheKeeper = false;  // the stand-in touched the ball on its way
  bool goal = false;
  bool ownGoal = false;
  int scorerId = 0;
  int shooterId = 0;
};

// A fresh match: after the kick-off tap the person's footballer gets the ball 12 m out, `side` m
// off the middle, facing the goal his side attacks, with the defenders sent upfield, and shoots on
// the keys (Shoot held a third of a second). The stand-in is held 1 m before the line on the
// shot's way to its target, `offset` m beside it (the ball, 0.11 m, meets the edge of his body,
// 0.3 m), so the ball glances off him.
Shot ShootPastTheStandIn(uint32_t seed, float side, float offset) {
  Shot out;
  pwtest::TestEngine te{seed};
  std::string error;
  if (!pwtest::StartPersonQuickMatch(te, error, "second", "second", "NoGoalies")) {
    ADD_FAILURE() << error;
    return out;
  }
  if (!pwtest::TapKickOff(te, Fps)) {
    ADD_FAILURE() << "the kick-off is taken";
    return out;
  }
  te.Frames(Fps);
  Game* g = Game::Instance();
  Team* them = g->TeamB();
  Ball* ball = Ball::Instance();
  Branka* goal = Stadium::Instance()->Branka(them->FieldSide());
  SoccerPlayer* standIn = them->Brankar();
  SoccerPlayer* shooter = g->ControlledPlayer();
  if (!g->IsPlaying() || !ball || !goal || !standIn || !shooter) {
    ADD_FAILURE() << "play is live, the person steers a footballer and a stand-in keeps goal";
    return out;
  }
  out.shooterId = shooter->ID();
  const pw::Vector3 spot = goal->BrankarSpot();
  const float toward = spot.x > 0 ? 1.0f : -1.0f;
  if (BallOwner* o = ball->Owner()) o->GiveBall(nullptr);
  ball->UpdateOwnership(nullptr, true);
  for (const auto& p : them->Players())
    if (p.Get() && p.Get() != standIn) p->SetPosition(pw::Vector3(0.0f, 0.0f, p->Position().z), true);
  shooter->SetPosition(pw::Vector3(spot.x - toward * 12.0f, 0.0f, side), true);
  shooter->SetAngle(toward > 0 ? 90.0f : -90.0f);
  ball->SetPosition(shooter->Position() + pw::Vector3(toward * 0.5f, 0.1f, 0.0f), false);
  shooter->GiveBall(ball);
  g->SwitchControlledPlayer(shooter, true, true);
  te.Frames(10);
  const size_t seen = te->trace().lines().size();

  te->input().FeedKeyDown("K");
  te.Frames(Fps / 3);
  te->input().FeedKeyUp("K");
  for (int f = 0; f < Fps && (ball->HasOwner() || !ball->IsMoving()); ++f) te.Frames(1);
  if (ball->HasOwner() || !ball->IsMoving()) {
    ADD_FAILURE() << "the shot leaves his foot";
    return out;
  }
  const pw::Vector3 from = ball->Position(), to = ball->Target();
  const float dx = to.x - from.x, dz = to.z - from.z, len = std::sqrt(dx * dx + dz * dz);
  if (len < 1.0f || dx * toward <= 0.0f) {
    ADD_FAILURE() << "the shot heads for the goal";
    return out;
  }
  const float t = (spot.x - toward * 1.0f - from.x) / dx;
  const pw::Vector3 at(from.x + dx * t - dz / len * offset, 0.0f, from.z + dz * t + dx / len * offset);

  for (int f = 0; f < 3 * Fps && !out.goal; ++f) {
    if (!out.offTheKeeper) standIn->SetPosition(at, true);
    te.Frames(1);
    if (BallOwner::Same(ball->PreviousOwner(), standIn)) out.offTheKeeper = true;
    const auto& lines = te->trace().lines();
    for (size_t i = seen; i < lines.size(); ++i)
      if (lines[i]["event"] == "match_goal") {
        out.goal = true;
        out.ownGoal = lines[i]["ownGoal"].get<bool>();
        out.scorerId = lines[i]["scorerId"].get<int>();
      }
  }
  return out;
}

TEST(PersonGoal, AShotThatComesOffTheKeeperIntoTheNetIsTheShootersGoal) {
  Shot shot;
  // A few tries from either side of the middle, the body met more or less fully: the first that
  // glances in is the one judged (one that he turns away counts for nothing).
  struct Try {
    float side, offset;
  };
  for (Try t : {Try{2, 0.4f}, Try{-2, 0.4f}, Try{2, 0.38f}, Try{-2, 0.38f}, Try{2, 0.42f}, Try{-2, 0.42f}}) {
    shot = ShootPastTheStandIn(7, t.side, t.offset);
    if (shot.goal && shot.offTheKeeper) break;
  }
  ASSERT_TRUE(shot.goal && shot.offTheKeeper) << "a shot glances off the stand-in into the net";
  EXPECT_FALSE(shot.ownGoal) << "the shooter's goal is given as an own goal";
  EXPECT_EQ(shot.scorerId, shot.shooterId) << "the banner names the shooter";
}

}  // namespace
