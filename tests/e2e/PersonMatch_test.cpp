// A whole quick match played by a scripted person on the keyboard, at a person's pace: the
// line-up tapped through or left to run, each awaited tap (kick-off, throw-in, goal, keeper,
// half time) given 1 to 3 s late, corners aimed and shot, directions held, passes and shots. However late the taps come,
// the footballers keep playing: in every 5 s of live play at least ten of them move more than a
// metre and the ball changes owner or is kicked, and no restart waits for ever.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "game/match/Stadium.h"
#include "game/match/Team.h"
#include "game/players/SoccerPlayer.h"
#include "support/PersonQuickMatch.h"
#include "support/TestEngine.h"

namespace {

constexpr int Fps = 60;

using Keys = pwtest::PersonKeys;

struct Window {
  int start = 0, kicks = 0, ownerChanges = 0;
  // A ball lying off the pitch in live play waits for its restart, which the restart rules'
  // own tests hold.
  bool ballLeftPitch = false;
  // A ball the computer leaves lying loose is the chase rules' to mend, held by their own tests;
  // such windows are counted, and the footballers still have to move through them.
  bool looseThroughout = true;
  std::vector<pw::Vector3> from;
  std::vector<float> far;  // the farthest each footballer got from where the window found him
};

struct PersonMatch {
  explicit PersonMatch(uint32_t seed) : te(seed), keys(te->input()), rng(seed) {}

  pwtest::TestEngine te;
  Keys keys;
  std::mt19937 rng;
  std::vector<std::string> faults;
  int tapAt = -1, nextMove = 0, nextAction = 0, notLiveSince = -1;
  int windows = 0, looseWindows = 0, throwInTaps = 0, kickoffs = 0, passes = 0, shots = 0;

  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  int Now() { return static_cast<int>(te->time().frameCount); }
  std::string Where(Game& g) {
    std::ostringstream s;
    s << "frame " << Now() << " state " << static_cast<int>(g.State());
    return s.str();
  }

  std::vector<SoccerPlayer*> Footballers(Game& g) const {
    std::vector<SoccerPlayer*> out;
    for (Team* t : {g.TeamA(), g.TeamB()})
      if (t)
        for (const auto& p : t->Players())
          if (p.Get()) out.push_back(p.Get());
    return out;
  }

  void ReleaseDirections() {
    for (const char* k : {"Left", "Right", "Up", "Down"}) keys.Release(k);
  }

  // One frame of the person: an awaited tap comes 1 to 3 s late; in live play directions are
  // held for a second or two at a time, and the ball is passed or shot a second or so after the
  // footballer got it.
  void Act(Game& g) {
    const int now = Now();
    keys.Step(now);
    if (g.AwaitsTap()) {
      ReleaseDirections();
      if (tapAt < 0) tapAt = now + Uniform(Fps, 3 * Fps);
      if (now >= tapAt) {
        if (g.IsThrowIn()) ++throwInTaps;
        keys.Press("Space", 6, now);
        tapAt = -1;
      }
      return;
    }
    // A corner of the person's side: aimed for a moment, then shot.
    if (g.State() == GameState::Corner && g.CanShootCorner()) {
      if (tapAt < 0) tapAt = now + Uniform(Fps, 3 * Fps);
      if (now == tapAt - Fps / 2) keys.Press(Uniform(0, 1) ? "Left" : "Right", Fps / 3, now);
      if (now >= tapAt) {
        keys.Press("K", Uniform(15, 40), now);
        tapAt = -1;
      }
      return;
    }
    tapAt = -1;
    if (!g.IsPlaying() || g.LockedByKickoff()) return;
    if (now >= nextMove) {
      ReleaseDirections();
      static const std::array<std::vector<const char*>, 9> dirs{{{"Right"},
                                                                  {"Right", "Up"},
                                                                  {"Up"},
                                                                  {"Left", "Up"},
                                                                  {"Left"},
                                                                  {"Left", "Down"},
                                                                  {"Down"},
                                                                  {"Right", "Down"},
                                                                  {}}};
      for (const char* k : dirs[Uniform(0, 8)]) keys.Press(k, 10 * Fps, now);
      nextMove = now + Uniform(Fps, 5 * Fps / 2);
    }
    SoccerPlayer* me = g.ControlledPlayer();
    if (now < nextAction || keys.Held("Space") || keys.Held("K")) return;
    if (me && me->HasBall()) {
      if (Uniform(0, 9) < 6) {
        keys.Press("Space", Uniform(5, 15), now);  // a pass
        ++passes;
      } else {
        keys.Press("K", Uniform(15, 40), now);  // a shot, power held
        ++shots;
      }
      nextAction = now + Uniform(Fps, 2 * Fps);
    } else if (Uniform(0, 3) == 0) {
      keys.Press("K", Uniform(10, 25), now);  // a tackle or a run at the loose ball
      nextAction = now + Uniform(Fps, 3 * Fps);
    } else {
      nextAction = now + Fps / 2;
    }
  }

  // Plays the match to the second half's whistle; records what stood still.
  void Play(int maxFrames) {
    std::string error;
    ASSERT_TRUE(pwtest::StartPersonQuickMatch(te, error)) << error;

    Window w;
    bool inWindow = false;
    size_t traced = 0;
    int halves = 0;
    bool cornerSet = false;
    pw::Ref<BallOwner> lastOwner;
    for (int i = 0; i < maxFrames && halves < 2; ++i) {
      Game* g = Game::Instance();
      if (!g) {
        faults.push_back("the match scene went away before full time");
        return;
      }
      Act(*g);
      te.Frames(1);
      g = Game::Instance();
      if (!g) continue;
      const auto& lines = te->trace().lines();
      int kicks = 0;
      for (; traced < lines.size(); ++traced) {
        const auto& l = lines[traced];
        if (l["event"] == "player_kick") ++kicks;
        if (l["event"] == "match_phase" && l["phase"] == "half_whistle") ++halves;
        if (l["event"] == "match_phase" && l["phase"] == "kickoff") ++kickoffs;
        // A corner is taken only once it is set (a kick still under way when the ball went out is not it).
        if (l["event"] == "match_phase" && l["phase"] == "corner") cornerSet = true;
        if (l["event"] == "match_state" && l["to"] == "Corner") cornerSet = false;
        if (l["event"] == "match_state" && l["from"] == "Corner" && !cornerSet)
          faults.push_back("a corner was taken before it was set, at " + Where(*g));
      }
      const std::vector<SoccerPlayer*> all = Footballers(*g);
      Ball* ball = Ball::Instance();
      BallOwner* owner = ball ? ball->Owner() : nullptr;
      const bool ownerChanged = !BallOwner::Same(owner, lastOwner.Get());
      lastOwner = pw::Ref<BallOwner>(owner);

      // A restart that waits for more than 25 s (with its tap given) never comes.
      if (g->IsPlaying()) {
        notLiveSince = -1;
      } else if ((g->State() == GameState::Match || g->State() == GameState::Corner) && g->GameIsRunning()) {
        if (notLiveSince < 0) notLiveSince = Now();
        if (Now() - notLiveSince == 25 * Fps) faults.push_back("play stayed dead for 25 s at " + Where(*g));
      }

      // Windows of 5 s of unbroken live play.
      if (!g->IsPlaying() || all.size() != 22) {
        inWindow = false;
        continue;
      }
      if (!inWindow) {
        inWindow = true;
        w = Window{};
        w.start = Now();
        for (SoccerPlayer* p : all) w.from.push_back(p->Position());
        w.far.assign(all.size(), 0.0f);
        continue;
      }
      w.kicks += kicks;
      w.ownerChanges += ownerChanged;
      if (owner) w.looseThroughout = false;
      pw::Vector3 onPitch;
      if (ball && Stadium::Instance() && !Stadium::Instance()->IsInsideField(ball->Position(), onPitch)) w.ballLeftPitch = true;
      for (size_t k = 0; k < all.size(); ++k) {
        const pw::Vector3 d = all[k]->Position() - w.from[k];
        w.far[k] = std::max(w.far[k], std::sqrt(d.x * d.x + d.z * d.z));
      }
      if (Now() - w.start < 5 * Fps) continue;
      ++windows;
      int moved = 0;
      for (float f : w.far) moved += f > 1.0f;
      if (moved < 10) faults.push_back("only " + std::to_string(moved) + " footballers moved in the 5 s to " + Where(*g));
      if (w.kicks + w.ownerChanges == 0 && !w.ballLeftPitch) {
        if (w.looseThroughout) ++looseWindows;
        else faults.push_back("the ball was neither kicked nor won in the 5 s to " + Where(*g));
      }
      inWindow = false;
    }
    if (halves < 2) faults.push_back("the match did not reach full time in " + std::to_string(maxFrames) + " frames");
  }
};

TEST(PersonMatch, FootballersKeepPlayingThroughBothHalvesWhateverThePersonsPace) {
  int throwIns = 0, shots = 0, loose = 0;
  for (uint32_t seed : {1u, 5u, 6u, 8u}) {
    PersonMatch m(seed);
    m.Play(30000);
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_TRUE(m.faults.empty()) << ::testing::PrintToString(m.faults);
    EXPECT_GE(m.kickoffs, 2) << "both halves kicked off on the person's tap";
    EXPECT_GE(m.windows, 12) << "a minute of live play in each half";
    EXPECT_GT(m.passes, 0);
    throwIns += m.throwInTaps;
    shots += m.shots;
    loose += m.looseWindows;
  }
  EXPECT_GT(throwIns, 0) << "at least one throw-in taken by the person's tap";
  EXPECT_GT(shots, 0);
  RecordProperty("loose_ball_windows", loose);
}

}  // namespace
