// Protect the middle played through the real practice scene with the real controllers: a bot
// watches where the ball stops, meets the runner inside its zone and slides in with Special, as
// a player would. Its input is committed as a --script file that replays through the game; set
// PW_RERECORD=1 to write it again after a change of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/match/Ball.h"
#include "game/minigames/challenge/ProtectTheMidCareer.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/Bots.h"
#include "support/Journeys.h"
#include "support/MiniGameRig.h"
#include "support/TestEngine.h"

using pw::Vector3;
using pwtest::MiniGameRig;

namespace {
float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Meets the runner on his line in, a few metres out, and slides in once the ball is close.
struct MiddleBot {
  static constexpr float Meet = 7.0f;       // from the middle, on the runner's line
  static constexpr float SlideReach = 3.2f; // to the ball, when Special is tapped
  int held = -1;
  int cooldown = 0;
  std::optional<Vector3> operator()(MiniGameRig& r) {
    if (held >= 0 && ++held >= 2) {
      r.Button("Special", false);
      held = -1;
    }
    if (cooldown > 0) --cooldown;
    auto* g = r.As<ProtectTheMidCareer>();
    if (!g || g->Blocked() || g->Hopping() || !g->Player() || !g->Runner()) return std::nullopt;
    const Vector3 mid = g->midCheckpoint->transform().position();
    const Vector3 me = g->Player()->transform().position();
    const Vector3 ball = ::Ball::Instance()->transform().position();
    const Vector3 runner = g->Runner()->transform().position();
    Vector3 in = runner - mid;
    in.y = 0.0f;
    const float len = std::max(0.01f, std::hypot(in.x, in.z));
    in = in / len;
    if (g->Runner()->HasBall() && Flat(me, ball) < SlideReach && cooldown == 0 && held < 0) {
      r.Button("Special", true);
      held = 0;
      cooldown = 60;
    }
    // Wait on his line; once he is close, go for the ball.
    const Vector3 spot = Flat(ball, mid) < Meet + 2.0f ? ball : mid + in * Meet;
    const float half = 9.5f;  // well inside the zone
    return Vector3(std::clamp(spot.x, mid.x - half, mid.x + half), 0.0f, std::clamp(spot.z, mid.z - half, mid.z + half));
  }
};
}  // namespace

TEST(ProtectMidJourney, TheDailyLevelIsPlayedToARankAndTheScriptReplays) {
  constexpr uint64_t seed = 3;
  {
    MiniGameRig rig(MiniGameRig::Options{seed, {}, "", false});
    ASSERT_TRUE(rig.Start("daily:10"));
    rig.Steer(MiddleBot{});
    ASSERT_TRUE(pwtest::PlayToEnd(rig, 40000)) << pwtest::JourneyStory(rig);
    EXPECT_EQ(rig.Successes() + rig.Failures(), 10) << pwtest::JourneyStory(rig);
    EXPECT_GE(rig.End()->rank, 1) << pwtest::JourneyStory(rig);
    EXPECT_GE(rig.Successes(), 3) << pwtest::JourneyStory(rig);
    pwtest::RecordJourney(rig, "protect_mid.json");
  }
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = pwtest::ReplayJourney("protect_mid.json", "daily:10", "", dir.path(), seed);
  ASSERT_TRUE(r.won.has_value()) << "the game changed under the script: re-record with PW_RERECORD=1";
  EXPECT_GE(r.rank, 1);
}
