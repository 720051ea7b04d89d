// Journeys through the real practice scene with the real footballer controllers on the
// two-on-two drills: a bot plays by the stick and the buttons as a player would, to a won and a
// lost level of the defending drill and of the attacking drill. Each journey's input is
// committed as a --script file that replays through the game; set PW_RERECORD=1 to write the
// files again after a change of the drills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/match/Ball.h"
#include "game/minigames/career/AttackingPratcise.h"
#include "game/minigames/career/DefendingPratcise.h"
#include "game/players/SoccerPlayer.h"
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
        e == "player_switched")
      out += j.dump() + "\n";
  }
  return out;
}

float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A button held while `want` says so, pressed and released as the wish changes.
struct Held {
  const char* button;
  bool down = false;
  void Want(MiniGameRig& r, bool want) {
    if (want == down) return;
    r.Button(button, want);
    down = want;
  }
};

bool Live(MiniGameRig& r) {
  PratciseGame* g = r.Game();
  return g && g->IsPlaying() && !g->WaitForTap() && !g->IsSuccessOrFail() && r.Player();
}

// Defending: run at the ball and hold Shoot once the carrier is near, so the defender closes him
// down and tackles; or, for the lost level, run off to a corner and leave the attackers be.
struct DefendBot {
  bool chase = true;
  Held shoot{"Shoot"};
  std::optional<Vector3> operator()(MiniGameRig& r) {
    auto* g = r.As<DefendingPratcise>();
    if (!g || g->Blocked() || !Live(r)) {
      shoot.Want(r, false);
      return std::nullopt;
    }
    if (!chase) return Vector3(-45.0f, 0.0f, -28.0f);
    ::Ball* b = ::Ball::Instance();
    const Vector3 at = r.Player()->transform().position();
    const Vector3 ball = b->transform().position();
    const bool attackerHasIt = b->HasOwner() && (b->Owner() == static_cast<BallOwner*>(g->Attacker(0)) ||
                                                 b->Owner() == static_cast<BallOwner*>(g->Attacker(1)));
    shoot.Want(r, attackerHasIt && Flat(at, ball) < 12.0f);
    return ball;
  }
};

// Attacking. The carrier draws the defenders out, backing away from the nearer one (sprinting
// once he is close), until his partner has run to the end of his run beside the zone; then he
// turns to him and passes. With the ball near the zone he carries it in, and inside it he turns
// to the goal and holds Shoot for a full bar. For
// the lost level the carrier runs straight at the nearer defender.
struct AttackBot {
  bool play = true;
  Held pass{"Pass"}, shoot{"Shoot"}, sprint{"Special"};
  int hold = 0;      // frames Shoot or Pass stays down
  int cooldown = 0;  // frames before the next press
  static float Yaw(const Vector3& d) { return std::atan2(d.x, d.z) * pw::Mathf::Rad2Deg; }
  static float Off(SoccerPlayer* p, const Vector3& to) {
    return std::fabs(pw::Mathf::DeltaAngle(p->transform().eulerAngles().y, Yaw(to - p->transform().position())));
  }
  static Vector3 Toward(const Vector3& at, const Vector3& to) {
    return at + pw::Vec3::Normalized(Vector3(to.x - at.x, 0.0f, to.z - at.z)) * 3.0f;
  }
  std::optional<Vector3> operator()(MiniGameRig& r) {
    auto* g = r.As<AttackingPratcise>();
    if (hold > 0 && --hold == 0) {
      pass.Want(r, false);
      shoot.Want(r, false);
      cooldown = 30;
    }
    if (cooldown > 0) --cooldown;
    if (!g || g->Blocked() || !Live(r)) {
      pass.Want(r, false);
      shoot.Want(r, false);
      sprint.Want(r, false);
      hold = 0;
      return std::nullopt;
    }
    SoccerPlayer* p = r.Player();
    ::Ball* b = ::Ball::Instance();
    const Vector3 at = p->transform().position();
    if (!p->HasBall()) {
      sprint.Want(r, false);
      return b->HasOwner() ? std::nullopt : std::optional<Vector3>(b->transform().position());
    }
    if (hold > 0) return std::nullopt;
    const Vector3 d0 = g->Defender(0)->transform().position();
    const Vector3 d1 = g->Defender(1)->transform().position();
    const Vector3 nearest = Flat(at, d0) < Flat(at, d1) ? d0 : d1;
    if (!play) return nearest;
    const bool mine0 = p == g->Attacker(0);
    const bool inside = mine0 ? g->InsideA() : g->InsideB();
    SoccerPlayer* mate = mine0 ? g->Attacker(1) : g->Attacker(0);
    const Vector3 goal(50.0f, 0.0f, 0.0f);
    if (inside) {
      sprint.Want(r, false);
      if (Off(p, goal) < 3.0f && cooldown == 0) {
        shoot.Want(r, true);
        hold = 14;
        return std::nullopt;
      }
      return Toward(at, goal);
    }
    // Near the zone with the ball: into it.
    const Vector3 zone(36.0f, 0.0f, 0.0f);
    if (Flat(at, zone) < 22.0f) {
      sprint.Want(r, false);
      return Vector3(zone.x, 0.0f, std::clamp(at.z, -8.0f, 8.0f));
    }
    // The partner at his run's end by the zone: the pass to him.
    const Vector3 mateEnd = g->EndPoints()[mine0 ? 1 : 0];
    if (Flat(mate->transform().position(), mateEnd) < 4.0f && Flat(at, nearest) > 5.0f) {
      sprint.Want(r, false);
      const Vector3 m = mate->transform().position();
      if (Off(p, m) < 8.0f && cooldown == 0) {
        pass.Want(r, true);
        hold = 12;
        return std::nullopt;
      }
      return Toward(at, m);
    }
    // Back away from the nearer defender, staying within a pass of the zone.
    sprint.Want(r, Flat(at, nearest) < 10.0f);
    Vector3 away = at + pw::Vec3::Normalized(Vector3(at.x - nearest.x, 0.0f, at.z - nearest.z)) * 6.0f;
    away.x = std::clamp(away.x, -12.0f, 20.0f);
    away.z = std::clamp(away.z, -26.0f, 26.0f);
    return away;
  }
};

void Journey(const char* practice, MiniGameRig::Steering bot, bool won, const char* script) {
  {
    MiniGameRig rig(MiniGameRig::Options{4, {}, "", false});
    ASSERT_TRUE(rig.Start(practice));
    rig.Steer(std::move(bot));
    ASSERT_TRUE(pwtest::PlayToEnd(rig, 40000)) << Story(rig);
    EXPECT_EQ(rig.End()->won, won) << Story(rig);
    if (won) EXPECT_EQ(rig.Successes(), 3) << Story(rig);
    else EXPECT_GE(rig.Failures(), 8) << Story(rig);
    pwtest::RecordJourney(rig, script);
  }
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = pwtest::ReplayJourney(script, practice, "", dir.path(), 4);
  EXPECT_EQ(r.won, std::optional<bool>(won)) << "the game changed under the script: re-record with PW_RERECORD=1";
}
}  // namespace

TEST(DefendingJourney, ClosingDownTheCarrierWinsAndTheScriptReplays) {
  Journey("def:13", DefendBot{true}, true, "defending_win.json");
}

TEST(DefendingJourney, LeavingTheAttackersBeLosesAndTheScriptReplays) {
  Journey("def:13", DefendBot{false}, false, "defending_lose.json");
}

TEST(AttackingJourney, APassIntoTheZoneAndAShotFromThereWinAndTheScriptReplays) {
  Journey("def:14", AttackBot{true}, true, "attacking_win.json");
}

TEST(AttackingJourney, RunningIntoTheDefendersLosesAndTheScriptReplays) {
  Journey("def:14", AttackBot{false}, false, "attacking_lose.json");
}
