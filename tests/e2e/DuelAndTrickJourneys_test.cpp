// Journeys through the real practice scene with the real footballer controllers on the trick
// and one-on-one games: a bot plays by the stick and the buttons as a player would. Each
// journey's input is committed as a --script file that replays through the game; set
// PW_RERECORD=1 to write the files again after a change of the games.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/match/Ball.h"
#include "game/minigames/challenge/OneOnOneCareer.h"
#include "game/minigames/challenge/TrickCareers.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/Bots.h"
#include "support/Journeys.h"
#include "support/MiniGameRig.h"
#include "support/TestEngine.h"

using pw::Vector3;
using pwtest::MiniGameRig;

namespace {
bool HintUp(MiniGameRig& r) {
  PratciseGame* g = r.Game();
  return g && g->hintBubble && !g->hintBubble->IsHidden();
}

// A button tapped: down this frame, up after `hold` frames.
struct Tapper {
  const char* button;
  int held = -1;
  void Press(MiniGameRig& r) {
    r.Button(button, true);
    held = 0;
  }
  // Releases a pressed button in time; true while it is still down.
  bool Step(MiniGameRig& r, int hold = 2) {
    if (held < 0) return false;
    if (++held >= hold) {
      r.Button(button, false);
      held = -1;
      return false;
    }
    return true;
  }
};

// The first trick game: to the trick zone, a trick there, then on to the last zone.
struct TrickBot {
  Tapper special{"Special"};
  int cooldown = 0;
  std::optional<Vector3> operator()(MiniGameRig& r) {
    special.Step(r);
    if (cooldown > 0) --cooldown;
    auto* g = r.As<TrickCareer1>();
    if (!g || g->Blocked() || !r.Game()->IsPlaying() || !g->Player() || HintUp(r)) return std::nullopt;
    if (g->Counter() == 0) {
      AbstractController* c = g->Player()->Controller();
      if (g->InCheckpoint() && g->ActualCheckpoint() == g->checkpoints[0].Get() && c && !c->IsSpecialMove() &&
          cooldown == 0 && g->Player()->HasBall()) {
        special.Press(r);
        cooldown = 45;
      }
      return g->checkpoints[0]->transform().position();
    }
    return g->checkpoints.back()->transform().position();
  }
};

// One on one: to the free ball, then a sprint with it wide of the computer footballer and in to
// the target zone.
struct DuelBot {
  Tapper shoot{"Shoot"};
  int carried = 0;
  std::optional<Vector3> operator()(MiniGameRig& r) {
    shoot.Step(r, 8);
    auto* g = r.As<OneOnOneCareer>();
    if (!g || g->Blocked() || !r.Game()->IsPlaying() || !g->Player()) {
      carried = 0;
      return std::nullopt;
    }
    SoccerPlayer* p = g->Player();
    ::Ball* b = ::Ball::Instance();
    if (!p->HasBall()) {
      carried = 0;
      return b->transform().position();
    }
    ++carried;
    const Vector3 at = p->transform().position();
    const Vector3 o = g->Opponent()->transform().position();
    // Round him on the side away from him, then cut in behind.
    const float side = o.z > at.z ? -1.0f : 1.0f;
    if (at.x < o.x + 2.0f && std::fabs(o.z - at.z) < 9.0f) return Vector3(at.x + 6.0f, 0.0f, at.z + side * 6.0f);
    return Vector3(42.0f, 0.0f, 0.0f);
  }
};
}  // namespace

TEST(TrickJourney, ThreeTricksAndRunsWinTheFirstTrickGameAndTheScriptReplays) {
  {
    MiniGameRig rig(MiniGameRig::Options{4, {}, "", false});
    ASSERT_TRUE(rig.Start("def:20"));
    rig.Steer(TrickBot{});
    ASSERT_TRUE(pwtest::PlayToEnd(rig, 20000)) << pwtest::JourneyStory(rig);
    EXPECT_TRUE(rig.End()->won) << pwtest::JourneyStory(rig);
    EXPECT_EQ(rig.Successes(), 3) << pwtest::JourneyStory(rig);
    pwtest::RecordJourney(rig, "trick1_win.json");
  }
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = pwtest::ReplayJourney("trick1_win.json", "def:20", "", dir.path(), 4);
  EXPECT_EQ(r.won, std::optional<bool>(true)) << "the game changed under the script: re-record with PW_RERECORD=1";
}

TEST(DuelJourney, TheDailyOneOnOneIsPlayedToARankAndTheScriptReplays) {
  {
    MiniGameRig rig(MiniGameRig::Options{4, {}, "daily-midcycle", false});
    ASSERT_TRUE(rig.Start("daily:9"));
    rig.Steer(DuelBot{});
    ASSERT_TRUE(pwtest::PlayToEnd(rig, 40000)) << pwtest::JourneyStory(rig);
    EXPECT_GE(rig.End()->rank, 1) << pwtest::JourneyStory(rig);
    EXPECT_EQ(rig.Successes() + rig.Failures(), 10) << pwtest::JourneyStory(rig);
    pwtest::RecordJourney(rig, "oneonone.json");
  }
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = pwtest::ReplayJourney("oneonone.json", "daily:9", "daily-midcycle", dir.path(), 4);
  EXPECT_TRUE(r.won.has_value()) << "the game changed under the script: re-record with PW_RERECORD=1";
  EXPECT_GE(r.rank, 1);
}
