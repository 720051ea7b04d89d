// Where the match camera keeps the ball while a person plays: in open play the ball stays well
// inside the picture, clear of the screen's edges where the stick and the buttons sit. The
// camera's lean towards the end it is over once put a ball in the attacking third against the
// left or right edge, under the stick or the buttons, and at times out of the picture.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Game.h"
#include "game/players/SoccerPlayer.h"
#include "support/PersonQuickMatch.h"
#include "support/TestEngine.h"

namespace {

constexpr int Fps = 60;

struct Framing {
  int frames = 0;      // live frames followed by the open-play camera
  int nearEdge = 0;    // the ball within a tenth of the picture's width of its left or right edge
  int outside = 0;     // the ball out of the picture at its left or right
  float widest = 0.0f; // the farthest the ball got from the picture's middle, as a share of its half-width
};

// A person's minute and a half: directions held a second or two, a pass or a shot a second or so
// after taking the ball, taps given a second late.
Framing PlayAndWatch(uint32_t seed) {
  pwtest::TestEngine te(seed);
  std::string error;
  EXPECT_TRUE(pwtest::StartPersonQuickMatch(te, error)) << error;
  std::mt19937 rng(seed);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  pwtest::PersonKeys keys(te->input());
  static const std::array<const char*, 4> dirs{"Right", "Up", "Down", "Left"};
  Framing f;
  int tapAt = -1, nextMove = 0, nextAction = 0;
  for (int now = 0; now < 90 * Fps; ++now) {
    keys.Step(now);
    Game* g = Game::Instance();
    if (!g) break;
    if (g->AwaitsTap()) {
      if (tapAt < 0) tapAt = now + Fps;
      if (now >= tapAt) {
        keys.Press("Space", 6, now);
        tapAt = -1;
      }
    } else if (g->State() == GameState::Corner && g->CanShootCorner()) {
      if (tapAt < 0) tapAt = now + Fps;
      if (now >= tapAt) {
        keys.Press("K", 20, now);
        tapAt = -1;
      }
    } else if (g->IsPlaying() && keys.Count() < 2) {
      if (now >= nextMove) {
        keys.Press(dirs[uniform(0, 3)], uniform(Fps, 2 * Fps), now);
        nextMove = now + uniform(Fps, 2 * Fps);
      }
      if (now >= nextAction && g->ControlledPlayer() && g->ControlledPlayer()->HasBall()) {
        keys.Press(uniform(0, 2) ? "Space" : "K", uniform(8, 30), now);
        nextAction = now + uniform(Fps, 2 * Fps);
      }
    }
    te.Frames(1);
    g = Game::Instance();
    Ball* ball = Ball::Instance();
    pw::Camera* cam = pw::Camera::main();
    CameraFollowTarget* follow = g ? g->cameraFollow.Get() : nullptr;
    if (!g || !ball || !cam || !follow || !g->IsPlaying() || g->LockedByKickoff()) continue;
    if (follow->CurrentIndex() != Core::CameraModeDefault) continue;
    const pw::Vector3 v = cam->WorldToViewportPoint(ball->Position());
    ++f.frames;
    const float off = std::fabs(v.x - 0.5f) / 0.5f;
    f.widest = std::max(f.widest, off);
    if (v.x < 0.1f || v.x > 0.9f) ++f.nearEdge;
    if (v.x < 0.0f || v.x > 1.0f || v.z <= 0.0f) ++f.outside;
  }
  return f;
}

TEST(PersonCamera, KeepsTheBallClearOfThePicturesEdgesInOpenPlay) {
  for (uint32_t seed : {2u, 4u}) {
    const Framing f = PlayAndWatch(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    ASSERT_GT(f.frames, 40 * Fps) << "most of the minute and a half is open play";
    EXPECT_EQ(f.outside, 0) << "frames with the ball out of the picture";
    EXPECT_EQ(f.nearEdge, 0) << "frames with the ball at the picture's side edge";
    EXPECT_LT(f.widest, 0.75f) << "the ball strays no more than three quarters of the way to a side edge";
  }
}

}  // namespace
