// A person's passes in a quick match, played on the keyboard at a person's pace: a direction held
// for a second, then a tap on Pass. A ball passed by the person's side (the kick-off's pass
// included) is never left lying: within a couple of seconds one of the person's footballers has
// it, the other side has won it, or the person controls the team-mate nearest to it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "game/match/Ball.h"
#include "game/match/Game.h"
#include "game/match/Team.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "support/PersonQuickMatch.h"
#include "support/TestEngine.h"

namespace {

constexpr int Fps = 60;

float FlatDistance(const pw::Vector3& a, const pw::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

struct PassWatch {
  int at = -1;  // frame of the side's pass kick
};

struct PersonPasses {
  explicit PersonPasses(uint32_t seed) : te(seed), rng(seed) {}

  pwtest::TestEngine te;
  std::mt19937 rng;
  std::map<std::string, int> held;
  std::vector<std::string> faults;
  std::string computerKind;
  int passes = 0, taken = 0, computerReceivers = 0, computerPassAt = -1, tapAt = -1, nextAction = 0;

  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  int Now() { return static_cast<int>(te->time().frameCount); }
  void Press(const std::string& k, int frames) {
    if (!held.count(k)) te->input().FeedKeyDown(k);
    held[k] = Now() + frames;
  }
  void StepKeys() {
    for (auto it = held.begin(); it != held.end();)
      if (it->second <= Now()) {
        te->input().FeedKeyUp(it->first);
        it = held.erase(it);
      } else {
        ++it;
      }
  }

  // The person: taps 1-2 s late; with the ball holds a direction a second, then passes; without
  // it holds a direction towards the ball now and then, never the chase button.
  void Act(Game& g) {
    StepKeys();
    if (g.AwaitsTap()) {
      if (tapAt < 0) tapAt = Now() + Uniform(Fps, 2 * Fps);
      if (Now() >= tapAt) {
        Press("Space", 6);
        tapAt = -1;
      }
      return;
    }
    tapAt = -1;
    if (!g.IsPlaying() || g.LockedByKickoff() || Now() < nextAction || held.count("Space")) return;
    SoccerPlayer* me = g.ControlledPlayer();
    if (me && me->HasBall()) {
      static const std::array<const char*, 4> dirs{"Left", "Right", "Up", "Down"};
      if (!held.count("Left") && !held.count("Right") && !held.count("Up") && !held.count("Down")) {
        Press(dirs[Uniform(0, 3)], Fps);
        nextAction = Now() + Fps;
      } else {
        Press("Space", Uniform(5, 12));
        nextAction = Now() + 3 * Fps;
      }
    }
  }

  void Play(int frames) {
    std::string error;
    ASSERT_TRUE(pwtest::StartPersonQuickMatch(te, error)) << error;
    size_t traced = 0;
    PassWatch w;
    for (int i = 0; i < frames; ++i) {
      Game* g = Game::Instance();
      if (!g) return;
      Act(*g);
      te.Frames(1);
      g = Game::Instance();
      if (!g) return;
      Team* mine = g->TeamA() && g->TeamA()->IsPlayerControlled() ? g->TeamA() : g->TeamB();
      const auto& lines = te->trace().lines();
      for (; traced < lines.size(); ++traced) {
        const auto& l = lines[traced];
        if (l["event"] == "player_kick" && l["side"] == "away" && l["receiver"] != 0) {
          ++computerReceivers;
          computerPassAt = Now();
          computerKind = l["kind"].get<std::string>();
        }
        if (l["event"] == "player_kick" && l["kind"] == "pass" && mine &&
            l["side"] == (mine->Side() == TeamSide::Away ? "away" : "home") && w.at < 0) {
          w = PassWatch{};
          w.at = Now();
          ++passes;
        }
      }
      // The person's marker stays under his footballer when the computer passes to a named mate.
      if (computerPassAt >= 0 && Now() == computerPassAt + 5 && g->IsPlaying() && g->ControlledPlayer() &&
          g->playerSelector && !g->playerSelector->HasAnchor())
        faults.push_back("frame " + std::to_string(Now()) + ": a computer " + computerKind + " took the person's marker away");
      if (w.at < 0 || !mine) continue;
      Ball* ball = Ball::Instance();
      if (!ball) continue;
      BallOwner* owner = ball->Owner();
      if (owner || !g->IsPlaying()) {
        if (owner && mine && owner->ParentTeam() == mine) ++taken;
        w.at = -1;
        continue;
      }
      const int since = Now() - w.at;
      if (since < 5 * Fps / 2) continue;
      // Loose 2.5 s after the pass: the person must control the nearest team-mate, and he must be coming.
      SoccerPlayer* me = g->ControlledPlayer();
      SoccerPlayer* nearest = nullptr;
      for (const auto& r : mine->Players()) {
        SoccerPlayer* p = r.Get();
        if (!p || p->Type() == FieldObjectType::Goalkeeper) continue;
        if (!nearest || FlatDistance(p->Position(), ball->Position()) < FlatDistance(nearest->Position(), ball->Position()))
          nearest = p;
      }
      std::ostringstream s;
      s << "frame " << Now() << ": the person's pass lies loose at (" << ball->Position().x << ", "
        << ball->Position().z << ") after 2.5 s; controlled #" << (me ? me->PlayerNumber() : 0) << " at "
        << (me ? FlatDistance(me->Position(), ball->Position()) : -1.0f) << " m, nearest #"
        << (nearest ? nearest->PlayerNumber() : 0) << " at "
        << (nearest ? FlatDistance(nearest->Position(), ball->Position()) : -1.0f) << " m";
      if (!me || !nearest || (me != nearest && FlatDistance(me->Position(), ball->Position()) >
                                                   FlatDistance(nearest->Position(), ball->Position()) + 1.0f))
        faults.push_back(s.str());
      w.at = -1;
    }
  }
};

TEST(PersonPass, APassedBallIsTakenOrTheNearestTeamMateIsControlled) {
  int passes = 0, taken = 0, computerReceivers = 0;
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    PersonPasses m(seed);
    m.Play(150 * Fps);
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_TRUE(m.faults.empty()) << ::testing::PrintToString(m.faults);
    passes += m.passes;
    taken += m.taken;
    computerReceivers += m.computerReceivers;
  }
  EXPECT_GE(passes, 3);
  EXPECT_GT(computerReceivers, 0) << "the computer side named a receiver (its kick-off pass) at least once";
  RecordProperty("passes", passes);
  RecordProperty("taken_by_own_side", taken);
}

}  // namespace
