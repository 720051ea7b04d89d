// Death of the wall through the real practice scene: zone entries and ball flags injected through
// the rig on the steering double, the wall and the patrols run by the real frame (the patrols on
// the real footballer controllers), the real controller counting the reports.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/Ball.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/challenge/DeathOfWall.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/MiniGameRig.h"
#include "support/SteeringController.h"

using pw::Vector3;
using pwtest::MiniGameRig;
using pwtest::RigLevel;

namespace {
// The career level of the game without a row, waiting for its first tap.
struct Wall {
  explicit Wall(bool steeringDouble = true, uint64_t seed = 7) : rig(MiniGameRig::Options{seed, {}, "", steeringDouble}) {
    RigLevel l;
    l.type = GameType::Pratcise;
    l.objectives = 3;
    l.attempts = 10;
    l.data = DeathOfWall::Name;
    rig.Start(l);
    rig.RunUntil([this] { return game() != nullptr; }, 300);
  }
  DeathOfWall* game() const { return rig.As<DeathOfWall>(); }
  SoccerPlayer* user() const { return game()->Player(); }
  pw::GameObject* body() const { return user()->gameObject(); }
  pw::GameObject* ball() const { return ::Ball::Instance()->gameObject(); }
  PratciseCheckpoint* goal() const { return game()->checkpoints[0].Get(); }
  PratciseCheckpoint* wall() const { return game()->wall.Get(); }
  float wallX() const { return wall()->transform().localPosition().x; }
  void Play() {
    rig.Tap();
    rig.Frames(2);
  }
  // Leaves the ball loose on the course and parks the footballer beside the pitch, past the
  // wall's end, so nothing ends the attempt.
  void KeepClear() {
    const bool had = user()->HasBall();
    if (had) rig.GiveBall(nullptr);
    user()->SetPosition(Vector3(-8.0f, 0.0f, 40.0f), true);
    if (!had) return;
    ::Ball::Instance()->Stop();  // after him: a ball still at his feet would be carried along
    ::Ball::Instance()->SetPosition(Vector3(-20.0f, 0.0f, 0.0f), true);
  }
  int64_t frame() { return rig.engine().time().frameCount; }
  MiniGameRig rig;
};

std::string Story(const MiniGameRig& rig) {
  std::string out;
  for (const auto& j : rig.Trace()) {
    const std::string e = j.value("event", "");
    if (e == "minigame_zone" || e == "minigame_event" || e == "practice_report") out += j.dump() + "\n";
  }
  return out;
}

bool IsRed(PratciseCheckpoint* z) { return z->Fill()->color.r == PratciseCheckpoint::Red.r && z->Fill()->color.g == PratciseCheckpoint::Red.g; }
bool IsGreen(PratciseCheckpoint* z) { return z->Fill()->color.g == PratciseCheckpoint::Green.g && z->Fill()->color.r == PratciseCheckpoint::Green.r; }
}  // namespace

TEST(DeathOfWall, WhoEntersWhatAndTheBallFlags) {
  struct Case {
    const char* name;
    std::function<void(Wall&)> act;
    int reports;  // 0: play goes on
    bool success;
  };
  const Case cases[] = {
      {"the footballer in the goal zone", [](Wall& w) { MiniGameRig::Enter(w.goal(), w.body()); }, 1, true},
      {"the footballer into the wall", [](Wall& w) { MiniGameRig::Enter(w.wall(), w.body()); }, 1, false},
      {"the footballer into an opponent's zone", [](Wall& w) { MiniGameRig::Enter(w.game()->movingCheckpoints[1].Get(), w.body()); }, 1, false},
      {"the footballer onto a red border", [](Wall& w) { MiniGameRig::Enter(w.game()->checkpoints[1].Get(), w.body()); }, 1, false},
      {"the footballer onto the other border", [](Wall& w) { MiniGameRig::Enter(w.game()->checkpoints.back().Get(), w.body()); }, 1, false},
      {"the ball in the goal zone", [](Wall& w) { MiniGameRig::Enter(w.goal(), w.ball()); }, 0, false},
      {"the ball into the wall", [](Wall& w) { MiniGameRig::Enter(w.wall(), w.ball()); }, 0, false},
      {"an opponent in his own zone and the goal",
       [](Wall& w) {
         pw::GameObject* o = w.game()->Opponent(0)->gameObject();
         MiniGameRig::Enter(w.game()->movingCheckpoints[0].Get(), o);
         MiniGameRig::Enter(w.goal(), o);
       }, 0, false},
      {"leaving the goal zone", [](Wall& w) { MiniGameRig::Exit(w.goal(), w.body()); }, 0, false},
      {"the ball into a goal", [](Wall& w) { w.rig.BallFlags(true, false, false); }, 1, false},
      {"the ball behind a goal", [](Wall& w) { w.rig.BallFlags(false, true, false); }, 1, false},
      {"the ball over the touch line", [](Wall& w) { w.rig.BallFlags(false, false, true); }, 1, false},
      {"the goal, then the wall in the same frame",
       [](Wall& w) {
         MiniGameRig::Enter(w.goal(), w.body());
         MiniGameRig::Enter(w.wall(), w.body());
         w.rig.BallFlags(false, false, true);
       }, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wall w;
    // Nothing counts while the level waits for its first tap.
    MiniGameRig::Enter(w.goal(), w.body());
    w.rig.BallFlags(true, true, true);
    w.rig.Frame();
    ASSERT_TRUE(w.rig.Reports().empty());
    w.Play();
    c.act(w);
    w.rig.Frame();
    ASSERT_EQ(static_cast<int>(w.rig.Reports().size()), c.reports);
    if (!c.reports) {
      EXPECT_FALSE(w.game()->Blocked());
      EXPECT_TRUE(IsGreen(w.goal()));
      continue;
    }
    const pwtest::RigReport& r = w.rig.Reports()[0];
    EXPECT_EQ(r.success, c.success);
    EXPECT_EQ(r.value, 0.0f);
    EXPECT_FALSE(r.checkpoint);
    EXPECT_FALSE(r.force);
    EXPECT_TRUE(w.game()->Blocked());
    EXPECT_FALSE(w.rig.Game()->gameControls->inputEnabled);
    EXPECT_EQ(IsRed(w.goal()), !c.success);
    // The footballer is stopped after 0.15 s with force, the opponents at once.
    auto* s = dynamic_cast<pwtest::SteeringController*>(w.user()->Controller());
    ASSERT_TRUE(s && !s->stops.empty());
    EXPECT_FLOAT_EQ(s->stops.back().time, 0.15f);
    EXPECT_TRUE(s->stops.back().force);
    for (auto& o : w.game()->Opponents()) EXPECT_FALSE(o->Controller()->IsMoving());
    // The report's trace names the wall's place.
    const auto events = w.rig.TraceOf("minigame_event");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().value("what", ""), "report");
    EXPECT_EQ(events.back().value("success", !c.success), c.success);
    EXPECT_NEAR(events.back().value("wallX", 0.0f), w.wallX(), 1e-3f);
    // Blocked: later entries and flags change nothing, and the wall stands.
    const float x = w.wallX();
    MiniGameRig::Enter(w.goal(), w.body());
    w.rig.BallFlags(true, false, false);
    w.rig.Frames(30);
    EXPECT_EQ(w.rig.Reports().size(), 1u);
    EXPECT_FLOAT_EQ(w.wallX(), x);
  }
}

TEST(DeathOfWall, TheWallAdvancesTenUnitsASecondFromItsStartUntilAReport) {
  Wall w;
  EXPECT_FLOAT_EQ(w.wallX(), DeathOfWall::WallStart);
  EXPECT_NEAR(w.wall()->transform().position().x, -50.0f, 1e-3f);  // our goal line
  w.rig.Frames(120);
  EXPECT_FLOAT_EQ(w.wallX(), DeathOfWall::WallStart);  // still while the level waits
  w.rig.Tap();
  ASSERT_TRUE(w.rig.RunUntil([&] { return w.rig.Game()->IsPlaying(); }, 10));
  const float start = w.wallX();
  for (int i = 0; i < 29 * 60; ++i) {
    w.KeepClear();
    w.rig.Frame();
  }
  ASSERT_TRUE(w.rig.Reports().empty()) << Story(w.rig);  // the wall passed the loose ball by
  EXPECT_NEAR(w.wallX() - start, 290.0f, 0.2f);
  EXPECT_NEAR(w.wallX(), 0.0f, 0.5f);
  // Into the wall: it stops where it caught him, and the next start puts it back.
  MiniGameRig::Enter(w.wall(), w.body());
  w.rig.Frames(10);
  ASSERT_EQ(w.rig.Failures(), 1);
  const float caught = w.wallX();
  w.rig.Frames(60);
  EXPECT_FLOAT_EQ(w.wallX(), caught);
  w.rig.RunUntil([&] { return w.rig.Game()->WaitForTap(); }, 600);
  w.rig.Tap();
  w.rig.Frames(2);
  EXPECT_NEAR(w.wallX(), DeathOfWall::WallStart + DeathOfWall::WallSpeed / 60.0f, 0.2f);
}

TEST(DeathOfWall, EachRestartPutsEveryoneBackAndRepaintsTheZones) {
  Wall w;
  DeathOfWall* g = w.game();
  ASSERT_EQ(g->Opponents().size(), 3u);
  // The opponents play for their own team in its kit, so a loose ball they take leaves control
  // with the user.
  for (auto& o : g->Opponents()) EXPECT_EQ(o->ParentTeam(), g->teamB.Get());
  for (size_t i = 0; i < 3; ++i) {
    const Vector3 from = g->fromPos[i]->transform().position(), at = g->Opponent(i)->transform().position();
    EXPECT_NEAR(at.x, from.x, 1e-3f);
    EXPECT_NEAR(at.z, from.z, 1e-3f);
  }
  w.Play();
  w.rig.Frames(90);
  MiniGameRig::Enter(g->movingCheckpoints[2].Get(), w.body());
  w.rig.Frame();
  ASSERT_EQ(w.rig.Failures(), 1);
  w.rig.GiveBall(g->Opponent(0));
  w.rig.Frame();
  EXPECT_EQ(w.rig.Game()->gameControls->CurrentController(), w.user()->Controller());
  w.rig.RunUntil([&] { return w.rig.Game()->WaitForTap(); }, 600);
  w.rig.Tap();
  w.rig.Frames(2);
  EXPECT_FALSE(g->Blocked());
  EXPECT_TRUE(IsGreen(w.goal()));
  for (size_t k = 1; k < g->checkpoints.size(); ++k) EXPECT_TRUE(IsRed(g->checkpoints[k].Get()));
  EXPECT_TRUE(IsRed(w.wall()));
  const Vector3 start = g->startPosition->transform().position(), at = w.user()->transform().position();
  EXPECT_NEAR(pw::Vec3::Distance({at.x, 0, at.z}, {start.x, 0, start.z}), 0.0f, 0.3f);
  EXPECT_TRUE(w.user()->HasBall());
  for (size_t i = 0; i < 3; ++i) {
    const Vector3 from = g->fromPos[i]->transform().position(), o = g->Opponent(i)->transform().position();
    EXPECT_LT(pw::Vec3::Distance({o.x, 0, o.z}, {from.x, 0, from.z}), 0.3f) << i;
    const Vector3 z = g->movingCheckpoints[i]->transform().position();
    EXPECT_LT(pw::Vec3::Distance({z.x, 0, z.z}, {o.x, 0, o.z}), 0.3f) << i;
  }
}

TEST(DeathOfWall, OpponentsWalkToTheFarEndOfTheirPatrolAndTurnThereCarryingTheirZones) {
  Wall w(false);  // the real footballer controllers
  DeathOfWall* g = w.game();
  w.rig.Tap();
  ASSERT_TRUE(w.rig.RunUntil([&] { return w.rig.Game()->IsPlaying(); }, 10));
  const size_t n = g->Opponents().size();
  // Turns as the far points of each leg: a leg ends once he is back a metre from its extreme.
  std::vector<float> extreme(n), heading(n, 0.0f);
  std::vector<std::vector<float>> turns(n);
  for (size_t i = 0; i < n; ++i) extreme[i] = g->Opponent(i)->transform().position().z;
  for (int f = 0; f < 40 * 60; ++f) {
    w.KeepClear();
    w.rig.Frame();
    for (size_t i = 0; i < n; ++i) {
      const Vector3 o = g->Opponent(i)->transform().position();
      const Vector3 z = g->movingCheckpoints[i]->transform().position();
      // Within a frame's walk of him (the zone follows before he takes his step).
      ASSERT_LT(std::fabs(z.x - o.x) + std::fabs(z.z - o.z), 0.2f) << "the zone stays on opponent " << i;
      EXPECT_NEAR(o.x, g->fromPos[i]->transform().position().x, 1.0f) << "opponent " << i << " keeps his line";
      if (heading[i] == 0.0f) {
        if (std::fabs(o.z - extreme[i]) < 1.0f) continue;
        heading[i] = o.z > extreme[i] ? 1.0f : -1.0f;
        // Off from the patrol's start towards its other end.
        const float toward = g->toPos[i]->transform().position().z - g->fromPos[i]->transform().position().z;
        EXPECT_GT(heading[i] * toward, 0.0f) << "opponent " << i;
        extreme[i] = o.z;
      } else if ((o.z - extreme[i]) * heading[i] > 0.0f) {
        extreme[i] = o.z;
      } else if ((extreme[i] - o.z) * heading[i] > 1.0f) {
        turns[i].push_back(extreme[i]);
        heading[i] = -heading[i];
        extreme[i] = o.z;
      }
    }
  }
  ASSERT_TRUE(w.rig.Reports().empty()) << Story(w.rig);
  for (size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    ASSERT_GE(turns[i].size(), 2u);
    // Turns alternate between the two ends: toPos first, then fromPos, and so on.
    for (size_t k = 0; k < turns[i].size(); ++k) {
      const float end = (k % 2 == 0 ? g->toPos[i] : g->fromPos[i])->transform().position().z;
      EXPECT_NEAR(turns[i][k], end, 2.0f) << "turn " << k;
    }
  }
}

TEST(DeathOfWall, TheTemplateCheckNamesWhatABrokenLayoutGetsWrong) {
  struct Case {
    std::function<void(DeathOfWall*)> breakIt;
    const char* problem;  // a text the check must report; none: no problem at all
  };
  const Case cases[] = {
      {nullptr, nullptr},
      {[](DeathOfWall* g) { g->checkpoints[0]->SetIntData(-1); }, "checkpoints[0]"},
      {[](DeathOfWall* g) { g->checkpoints[2]->SetIntData(DeathOfWall::GoalTag); }, "checkpoints[2]"},
      {[](DeathOfWall* g) { g->toPos.pop_back(); }, "fromPos/toPos"},
      {[](DeathOfWall* g) { g->wall = nullptr; }, "wall"},
  };
  MiniGameCatalog::RegisterAll();
  const MiniGameEntry* e = MiniGameCatalog::Find(DeathOfWall::Name);
  ASSERT_TRUE(e);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem ? c.problem : "intact");
    Wall w;
    if (c.breakIt) c.breakIt(w.game());
    const std::vector<std::string> problems = e->check(w.game());
    if (!c.problem) {
      EXPECT_TRUE(problems.empty()) << problems.front();
      continue;
    }
    bool named = false;
    for (const auto& p : problems) named = named || p.rfind(c.problem, 0) == 0;
    EXPECT_TRUE(named) << c.problem;
  }
}
