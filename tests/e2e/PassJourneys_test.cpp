// Journeys through the real practice scene with the real footballer controllers on the passing
// games: a bot turns the carrier with the stick and holds Pass or Shoot to a bar fill, as a
// player would. Each journey's input is committed as a --script file that replays through
// RunGame; set PW_RERECORD=1 to write the files again after a change of the games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/match/Ball.h"
#include "game/minigames/career/PassCareer1.h"
#include "game/minigames/career/PassCareer2.h"
#include "game/minigames/challenge/BagoCareer.h"
#include "game/minigames/challenge/SaveTheBall.h"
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
std::string Story(const MiniGameRig& rig) {
  std::string out;
  for (const auto& j : rig.Trace()) {
    const std::string e = j.value("event", "");
    if (e == "minigame_zone" || e == "minigame_event" || e == "practice_report" || e == "practice_complete" ||
        e == "player_kick" || e == "ball_owner")
      out += j.dump() + "\n";
  }
  return out;
}

// Holds a button for a number of frames once `ready` says the kick may go.
struct Kicker {
  const char* button;
  int hold;
  int left = 0;
  int cooldown = 0;
  // Returns true while a kick is being made.
  bool Step(MiniGameRig& rig, bool ready) {
    if (left > 0) {
      if (--left == 0) {
        rig.Button(button, false);
        cooldown = 90;
      }
      return true;
    }
    if (cooldown > 0) {
      --cooldown;
      return false;
    }
    if (!ready) return false;
    rig.Button(button, true);
    left = hold;
    return true;
  }
};

bool Live(MiniGameRig& rig) {
  PratciseGame* g = rig.Game();
  Ball* b = Ball::Instance();
  return g && g->IsPlaying() && !g->WaitForTap() && !g->IsSuccessOrFail() && b && b->HasOwner() && !b->IsMoving();
}

// The gate's local z `frames` ahead, by its own ping-pong rule.
float GateAhead(const PassCareer1& g, int frames) {
  float z = g.gateCp->transform().localPosition().z;
  bool up = g.GateDirUp();
  if (!g.GateMoving()) return z;
  for (int i = 0; i < frames; ++i) {
    z += (up ? 1.0f : -1.0f) * g.GateSpeed() / 60.0f;
    if (z > PassCareer1::GateTurn) up = false;
    else if (z < -PassCareer1::GateTurn) up = true;
  }
  return z;
}
}  // namespace

// Three passes through the gate standing, then sliding at 5 and 10 per second: won; the script
// is the one the game's own command line replays.
TEST(PassJourney, ThreePassesThroughTheGateWinAndTheScriptReplays) {
  {
    MiniGameRig rig(MiniGameRig::Options{3, {}, "", false});
    ASSERT_TRUE(rig.Start("def:5"));
    Kicker pass{"Pass", 28};
    // From the press the ball crosses the halfway line about 83 frames later.
    ASSERT_TRUE(pwtest::PlayToEnd(rig, 20000, [&](MiniGameRig& r) {
      auto* g = r.As<PassCareer1>();
      pass.Step(r, g && !g->Blocked() && Live(r) && std::fabs(GateAhead(*g, 83)) < 2.5f);
    })) << Story(rig);
    EXPECT_TRUE(rig.End()->won) << Story(rig);
    EXPECT_EQ(rig.Successes(), 3);
    std::vector<float> speeds;
    for (const auto& j : rig.TraceOf("minigame_layout")) speeds.push_back(j.value("speed", -1.0f));
    EXPECT_EQ(speeds, (std::vector<float>{0.0f, 5.0f, 10.0f})) << Story(rig);
    pwtest::RecordJourney(rig, "pass_gate.json");
  }
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = pwtest::ReplayJourney("pass_gate.json", "def:5", "", dir.path());
  EXPECT_EQ(r.won, std::optional<bool>(true)) << "the game changed under the script: re-record with PW_RERECORD=1";
}

namespace {
float Yaw(const Vector3& d) { return std::atan2(d.x, d.z) * pw::Mathf::Rad2Deg; }

// Turns the carrier to face a point, then holds the button once he does and `clear` allows.
struct TurnAndKick {
  Kicker kick;
  float tolerance = 2.0f;  // degrees off the target that still kick
  // The stick point for this frame (none: released).
  std::optional<Vector3> Step(MiniGameRig& rig, SoccerPlayer* carrier, std::optional<Vector3> target, bool clear) {
    if (kick.left > 0 || !carrier || !target) {
      kick.Step(rig, false);
      return std::nullopt;
    }
    const Vector3 at = carrier->transform().position();
    const Vector3 d = *target - at;
    const float off = std::fabs(pw::Mathf::DeltaAngle(carrier->transform().eulerAngles().y, Yaw(d)));
    if (off > tolerance) {
      kick.Step(rig, false);
      return at + pw::Vec3::Normalized(Vector3(d.x, 0.0f, d.z)) * 3.0f;
    }
    kick.Step(rig, clear);
    return std::nullopt;
  }
};

// Save the ball: each carrier faces the next footballer and passes once the sliding wall on
// the way will be clear of the pass when the ball gets there.
struct ChainBot {
  TurnAndKick turn{{"Pass", 28}, 10.0f};  // the pass finds the team-mate in front
  std::optional<Vector3> operator()(MiniGameRig& r) {
    auto* g = r.As<SaveTheBall>();
    Ball* b = Ball::Instance();
    if (!g || g->Blocked() || !b) return turn.Step(r, nullptr, std::nullopt, false);
    // The carrier, or while the ball travels the receiver, who already has the stick.
    SoccerPlayer* me = b->Owner() ? dynamic_cast<SoccerPlayer*>(b->Owner()) : r.Player();
    int i = -1;
    for (size_t k = 0; k < g->positions.size(); ++k)
      if (g->Footballer(k) == me) i = static_cast<int>(k);
    if (i < 0 || i + 1 >= static_cast<int>(g->positions.size())) return turn.Step(r, nullptr, std::nullopt, false);
    const Vector3 a = me->transform().position(), t = g->Footballer(static_cast<size_t>(i) + 1)->transform().position();
    const bool mine = Live(r) && b->Owner() == static_cast<BallOwner*>(me);
    return turn.Step(r, me, t, mine && Clear(*g, static_cast<size_t>(i), a, t));
  }
  // Every dummy of the wall between the two, moved on to when the ball reaches it, keeps 2 m
  // off the pass line.
  static bool Clear(const SaveTheBall& g, size_t i, const Vector3& a, const Vector3& t) {
    if (i >= g.train.size() || !g.train[i]) return true;
    const PratciseCheckpoint* w = g.train[i].Get();
    const Vector3 slide = w->transform().parent() ? w->transform().parent()->TransformDirection({1, 0, 0})
                                                   : Vector3(1, 0, 0);
    const Vector3 ab = t - a;
    const float len = pw::Vec3::Magnitude(ab);
    const float seconds = (28.0f + 19.0f) / 60.0f + 1.0f;
    for (const auto& dummy : w->Panaci()) {
      if (!dummy || !dummy->activeSelf()) continue;
      const Vector3 p = dummy->transform().position() + slide * (SaveTheBall::AdvanceSpeed * seconds);
      const Vector3 ap = p - a;
      const float u = std::clamp((ap.x * ab.x + ap.z * ab.z) / (len * len), 0.0f, 1.0f);
      const Vector3 q = a + ab * u;
      if (std::hypot(p.x - q.x, p.z - q.z) < 2.5f) return false;
    }
    return true;
  }
};
}  // namespace

TEST(PassJourney, TheChainIsSavedThreeTimesAndTheScriptReplays) {
  {
    MiniGameRig rig(MiniGameRig::Options{3, {}, "", false});
    ASSERT_TRUE(rig.Start("def:19"));
    ChainBot bot;
    rig.Steer([&](MiniGameRig& r) { return bot(r); });
    ASSERT_TRUE(pwtest::PlayToEnd(rig, 30000)) << Story(rig);
    EXPECT_TRUE(rig.End()->won) << Story(rig);
    EXPECT_EQ(rig.Successes(), 3);
    pwtest::RecordJourney(rig, "save_the_ball.json");
  }
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = pwtest::ReplayJourney("save_the_ball.json", "def:19", "", dir.path());
  EXPECT_EQ(r.won, std::optional<bool>(true)) << "the game changed under the script: re-record with PW_RERECORD=1";
}

namespace {
// Gate passing: from the gate's front the carrier shoots through it to the footballer opposite;
// from behind the same shot meets the blocker, a miss. The bot plays `passes` passes and
// `misses` misses, moving the ball on to a neighbour when the carrier's side does not suit.
struct GateBot {
  int passes, misses;
  int hold = 14;
  TurnAndKick turn{{"Shoot", 14}, 2.0f};  // the shot goes where he faces
  int donePasses = 0, doneMisses = 0;
  int lastGates = 0;
  std::optional<Vector3> operator()(MiniGameRig& r) {
    auto* g = r.As<BagoCareer>();
    Ball* b = Ball::Instance();
    turn.kick.hold = hold;
    if (!g || g->Blocked() || !Live(r) || g->BallOwnerIndex() < 0) return turn.Step(r, nullptr, std::nullopt, false);
    const size_t n = g->positions.size(), c = static_cast<size_t>(g->BallOwnerIndex());
    SoccerPlayer* carrier = g->Footballer(c);
    const Vector3 at = g->positions[c]->transform().position();
    const bool front = BagoCareer::AngleFromFacing(g->gateTr->transform().position(), g->gateTr->transform().forward(),
                                                   at) < g->fov - 5.0f;
    const bool behind = BagoCareer::AngleFromFacing(g->gateTr->transform().position(), g->gateTr->transform().forward(),
                                                    at) > g->fov + 5.0f;
    size_t to;
    if ((front && donePasses < passes) || (behind && doneMisses < misses)) to = (c + n / 2) % n;
    else to = (c + 1) % n;  // on to the next spot, away from the gate
    (void)b;
    return turn.Step(r, carrier, g->positions[to]->transform().position(), true);
  }
};
}  // namespace

// Score over ten gates: seven passes and three misses report 700, two stars.
TEST(PassJourney, GatePassingScoresSevenHundredForTwoStars) {
  {
    MiniGameRig rig(MiniGameRig::Options{3, {}, "", false});
    ASSERT_TRUE(rig.Start("daily:16"));
    GateBot bot{7, 3};
    rig.Steer([&](MiniGameRig& r) {
      if (auto* g = r.As<BagoCareer>()) {
        bot.donePasses = g->_score / 100;
        bot.doneMisses = g->SpawnedGates() - bot.donePasses;
      }
      return bot(r);
    });
    ASSERT_TRUE(pwtest::PlayToEnd(rig, 40000)) << Story(rig);
    ASSERT_FALSE(rig.Reports().empty());
    EXPECT_EQ(rig.Reports().back().value, 700.0f) << Story(rig);
    EXPECT_FALSE(rig.Reports().back().checkpoint);
    EXPECT_EQ(rig.End()->rank, 2) << Story(rig);
    pwtest::RecordJourney(rig, "bago_score.json");
  }
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = pwtest::ReplayJourney("bago_score.json", "daily:16", "", dir.path());
  EXPECT_EQ(r.rank, 2) << "the game changed under the script: re-record with PW_RERECORD=1";
}

// A soft shot into the open that stops with nobody ends the run forced, with no star.
TEST(PassJourney, GatePassingBallLeftToStopIsForcedWithNoStar) {
  MiniGameRig rig(MiniGameRig::Options{3, {}, "", false});
  ASSERT_TRUE(rig.Start("daily:16"));
  // Footballer 0 turns along the circle, away from the gate and everybody, and taps Shoot.
  TurnAndKick soft{{"Shoot", 2}, 3.0f};
  rig.Steer([&](MiniGameRig& r) {
    auto* g = r.As<BagoCareer>();
    SoccerPlayer* p = g ? g->Footballer(0) : nullptr;
    return soft.Step(r, p, Vector3(12.0f, 0.0f, 12.0f), g && !g->Blocked() && Live(r));
  });
  ASSERT_TRUE(pwtest::PlayToEnd(rig, 4000)) << Story(rig);
  ASSERT_FALSE(rig.Reports().empty());
  EXPECT_FALSE(rig.Reports().back().success);
  EXPECT_TRUE(rig.Reports().back().force);
  EXPECT_FALSE(rig.End()->won);
  EXPECT_EQ(rig.End()->rank, 0);
}

// Content: alone on the pitch the bar sets how far the pass goes, so a bar fill rests a pass
// in each target of the target passes, one objective after another.
TEST(PassContent, ABarFillRestsAPassInEachTarget) {
  MiniGameRig rig(MiniGameRig::Options{3, {}, "", false});
  pwtest::RigLevel level;
  level.type = GameType::Pratcise;
  level.data = PassCareer2::Name;
  level.objectives = 4;
  level.attempts = 4;
  ASSERT_TRUE(rig.Start(level));
  const int holds[] = {12, 16, 22, 26};  // frames of Pass held for targets 12, 18, 24 and 28 m out
  Kicker pass{"Pass", holds[0]};
  ASSERT_TRUE(pwtest::PlayToEnd(rig, 6000, [&](MiniGameRig& r) {
    auto* g = r.As<PassCareer2>();
    const int k = r.Game() ? std::min(r.Game()->ActualObjectives(), 3) : 0;
    pass.hold = holds[k];
    pass.Step(r, g && !g->Blocked() && Live(r));
  })) << Story(rig);
  EXPECT_EQ(rig.Successes(), 4) << Story(rig);
  EXPECT_EQ(rig.Failures(), 0) << Story(rig);
}

// Content: from every spot a shot through the armed gate, at a bar within the 0.75 cap,
// reaches the footballer opposite.
TEST(PassContent, FromEverySpotAShotThroughTheGateReachesTheFootballerOpposite) {
  MiniGameRig rig(MiniGameRig::Options{3, {}, "", false});
  ASSERT_TRUE(rig.Start("daily:16"));
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Game() && rig.Game()->WaitForTap(); }, 600));
  rig.Tap();
  rig.Frames(5);
  auto* g = rig.As<BagoCareer>();
  ASSERT_NE(g, nullptr);
  const size_t n = g->positions.size();
  for (size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    SoccerPlayer* from = g->Footballer(i);
    SoccerPlayer* to = g->Footballer((i + n / 2) % n);
    if (!from->HasBall()) from->GiveBall(Ball::Instance());
    rig.Frames(2);
    // The gate faces the shooter; he faces the gate from his spot.
    const Vector3 s = g->positions[i]->transform().position();
    g->gateTr->transform().SetRotation(pw::Quat::Euler(0.0f, Yaw(s), 0.0f));
    from->SetAngle(g->positions[i]->transform().eulerAngles().y);
    rig.Frames(2);
    const int before = g->SpawnedGates();
    Kicker shot{"Shoot", 14};
    for (int f = 0; f < 40; ++f) {
      shot.Step(rig, true);
      rig.Frame();
      if (shot.left == 0) break;
    }
    ASSERT_TRUE(rig.RunUntil([&] { return to->HasBall() || rig.End().has_value(); }, 400)) << Story(rig);
    EXPECT_TRUE(to->HasBall()) << Story(rig);
    EXPECT_EQ(g->SpawnedGates(), before + 1);
    EXPECT_EQ(g->_score, 100 * static_cast<int>(i + 1)) << Story(rig);
    rig.Frames(10);
  }
}
