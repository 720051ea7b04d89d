// Journeys through the corner drill's own row with the real footballers, the real kick and the
// ball's physics: a bot lowers the arrow with the stick, taps Shoot for a soft cross into the
// box and shoots as soon as a team-mate has brought the ball down. Each journey's input is
// committed as a --script file that replays through the game; PW_RERECORD=1 writes them again.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/match/Ball.h"
#include "game/minigames/career/CornerPratcise.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseGame.h"
#include "support/Bots.h"
#include "support/Journeys.h"
#include "support/MiniGameRig.h"
#include "support/TestEngine.h"

using pwtest::MiniGameRig;

namespace {
constexpr uint64_t Seed = 2;

std::string Story(const MiniGameRig& rig) {
  std::string out;
  for (const auto& j : rig.Trace()) {
    const std::string e = j.value("event", "");
    if (e == "minigame_layout" || e == "minigame_event" || e == "practice_report" || e == "practice_complete")
      out += j.dump() + "\n";
  }
  return out;
}

// Plays one corner an attempt. A scorer lowers the arrow to a flat cross and taps Shoot; a
// loser lifts it and drives the ball out of the ground.
struct CornerBot {
  bool scores = true;
  enum class Phase { Look, Aim, Kick, Wait, Shoot } phase = Phase::Look;
  int frames = 0;
  float ySign = 1.0f;  // how the stick's vertical axis turns the arrow, found by trying
  float lastGap = -1.0f;
  int turned = 0;

  void operator()(MiniGameRig& r) {
    auto* g = r.As<CornerPratcise>();
    PratciseGame* game = r.Game();
    // The hint that opens after two misses holds the game until a tap closes it: wait for it.
    const bool hint = game && game->hintBubble && game->hintBubble->gameObject()->activeInHierarchy() &&
                      !game->hintBubble->IsHidden();
    if (!g || !game || !game->IsPlaying() || g->Blocked() || game->WaitForTap() || hint) {
      r.Stick(0.0f, 0.0f);
      phase = Phase::Look;
      frames = 0;
      return;
    }
    ++frames;
    const float wantY = scores ? 5.0f : 40.0f;
    switch (phase) {
      case Phase::Look:
        if (game->Mode() == PratciseGameMode::Corner && frames > 20) {
          phase = Phase::Aim;
          frames = 0;
        }
        break;
      case Phase::Aim: {
        const float gap = std::abs(game->ShootingArrowY() - wantY);
        if (lastGap >= 0.0f && gap > lastGap + 0.01f) ySign = -ySign;
        lastGap = gap;
        r.Stick(0.0f, ySign * (wantY < game->ShootingArrowY() ? -1.0f : 1.0f));
        if (gap < 0.5f) {
          lastGap = -1.0f;
          r.Stick(0.0f, 0.0f);
          r.Button("Shoot", true);
          phase = Phase::Kick;
          frames = 0;
        }
        break;
      }
      case Phase::Kick:
        if (frames >= (scores ? 2 : 60)) {
          r.Button("Shoot", false);
          phase = Phase::Wait;
          frames = 0;
        }
        break;
      case Phase::Wait: {
        // A team-mate brought the ball down: turn him to the goal, then shoot.
        SoccerPlayer* p = game->ControlledPlayer();
        if (scores && game->Mode() == PratciseGameMode::Normal && p && p->HasBall() && p != g->Attackers()[0].Get()) {
          const pw::Vector3 to = g->DistancePoint() - p->Position();
          const pw::Vector2 s = MiniGameRig::StickFor({to.x, 0.0f, to.z});
          r.Stick(s.x, s.y);
          const pw::Vector3 look = p->Controller()->LookDirection();
          const pw::Vector3 want = pw::Vec3::Normalized(pw::Vector3(to.x, 0.0f, to.z));
          if (++turned > 60 || (turned > 4 && look.x * want.x + look.z * want.z > 0.995f)) {
            r.Stick(0.0f, 0.0f);
            r.Button("Shoot", true);
            phase = Phase::Shoot;
            frames = 0;
            turned = 0;
          }
        } else {
          r.Stick(0.0f, 0.0f);
          turned = 0;
        }
        break;
      }
      case Phase::Shoot:
        if (frames >= 12) {
          r.Button("Shoot", false);
          phase = Phase::Wait;
          frames = 0;
        }
        break;
    }
  }
};

std::vector<std::string> Corners(const MiniGameRig& rig) {
  std::vector<std::string> out;
  for (const auto& j : rig.TraceOf("minigame_layout")) out.push_back(j.value("corner", ""));
  return out;
}
}  // namespace

TEST(CornerJourney, CrossesBroughtDownAndShotInWinTheLevelAndTheScriptReplays) {
  {
    MiniGameRig rig(MiniGameRig::Options{Seed, {}, "", false});
    ASSERT_TRUE(rig.Start("def:11"));
    CornerBot bot;
    ASSERT_TRUE(pwtest::PlayToEnd(rig, 20000, [&](MiniGameRig& r) { bot(r); })) << Story(rig);
    EXPECT_TRUE(rig.End()->won) << Story(rig);
    EXPECT_EQ(rig.Successes(), 3) << Story(rig);
    const std::vector<std::string> corners = Corners(rig);
    ASSERT_GE(corners.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(corners.begin(), corners.begin() + 3),
              (std::vector<std::string>{"RB", "RT", "LB"}));
    pwtest::RecordJourney(rig, "corner_win.json");
  }
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = pwtest::ReplayJourney("corner_win.json", "def:11", "", dir.path(), Seed);
  EXPECT_EQ(r.won, std::optional<bool>(true)) << "the game changed under the script: re-record with PW_RERECORD=1";
  EXPECT_EQ(r.successes, 3);
}

TEST(CornerJourney, CornersDrivenOutOfTheGroundLoseTheLevelAndTheScriptReplays) {
  {
    MiniGameRig rig(MiniGameRig::Options{Seed, {}, "", false});
    ASSERT_TRUE(rig.Start("def:11"));
    CornerBot bot;
    bot.scores = false;
    ASSERT_TRUE(pwtest::PlayToEnd(rig, 20000, [&](MiniGameRig& r) { bot(r); })) << Story(rig);
    EXPECT_FALSE(rig.End()->won) << Story(rig);
    EXPECT_EQ(rig.Successes(), 0) << Story(rig);
    // Three goals are out of reach after eight misses of ten: the level ends there.
    EXPECT_EQ(rig.Failures(), 8) << Story(rig);
    pwtest::RecordJourney(rig, "corner_lose.json");
  }
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = pwtest::ReplayJourney("corner_lose.json", "def:11", "", dir.path(), Seed);
  EXPECT_EQ(r.won, std::optional<bool>(false)) << "the game changed under the script: re-record with PW_RERECORD=1";
  EXPECT_EQ(r.failures, 8);
}
