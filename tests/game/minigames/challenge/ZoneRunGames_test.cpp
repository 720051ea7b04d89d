// The race, the tile rows, floor is lava and invaders through the real practice scene on the
// steering double: zone entries, ball flags and owners injected through the rig, the real
// controller counting and ranking what the games report.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Renderer.h"
#include "game/match/Ball.h"
#include "game/match/Effects.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/challenge/EnemyRaceCareer.h"
#include "game/minigames/challenge/FloorIsLava.h"
#include "game/minigames/challenge/Invaders.h"
#include "game/minigames/challenge/PianoTilesCareer.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/Obstacle.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/MiniGameRig.h"
#include "support/SteeringController.h"
#include "support/TestEngine.h"

using pw::Vector3;
using pwtest::MiniGameRig;
using pwtest::RigLevel;
using T = LevelChallengeType;

namespace {
// A level of game G made in the test, waiting for its first tap.
template <class G>
struct Level {
  // The game's name is filled in here from G, so the rows made by Career() and Challenge() can
  // leave it out. As the wait for the game is not asserted, game() is null if 300 frames were not
  // enough.
  explicit Level(RigLevel l, uint64_t seed = 7) : rig(MiniGameRig::Options{seed, {}, "", true}) {
    l.data = G::Name;
    rig.Start(l);
    rig.RunUntil([this] { return game() != nullptr; }, 300);
  }
  static RigLevel Career() {
    RigLevel l;
    l.type = GameType::Pratcise;
    l.objectives = 3;
    l.attempts = 10;
    return l;
  }
  // Only Time and Score levels can be made here: a type other than Time gets the Score flag. The
  // ranks must fall for Time and rise for Score.
  static RigLevel Challenge(T type, std::vector<int> ranks, int attempts = 0) {
    RigLevel l;
    l.type = GameType::DailyChallenge;
    l.challenge = type;
    l.flags = type == T::Time ? LevelChallengeTypeFlag::Time : LevelChallengeTypeFlag::Score;
    l.attempts = attempts;
    l.ranks = std::move(ranks);
    return l;
  }
  G* game() const { return rig.As<G>(); }
  // The body of the user's footballer, which is what the tests send into zones when the dribbler
  // himself is meant.
  pw::GameObject* body() const { return game()->Player()->gameObject(); }
  void Play() {
    rig.Tap();
    rig.Frames(2);
  }
  MiniGameRig rig;
};

bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }
// Turns a tile's z into its lane from 0 to 5. The lanes are 7.5 apart and the first is at -18.75,
// so z -3.75 gives 15 / 7.5 = 2. Rounding takes care of small float errors.
int LaneOf(const PratciseCheckpoint* t) { return static_cast<int>(std::lround((t->transform().localPosition().z + 18.75f) / 7.5f)); }
bool IsRed(PratciseCheckpoint* z) { return z->Fill()->color.r == PratciseCheckpoint::Red.r && z->Fill()->color.g == PratciseCheckpoint::Red.g; }
}  // namespace

// ---- the tile rows ----

TEST(PianoTilesCareer, RowsKeepTheirLanesApartAndTheNextRowOffBothOver300Rows) {
  Level<PianoTilesCareer> l(Level<PianoTilesCareer>::Challenge(T::Score, {800, 900, 950}));
  PianoTilesCareer* g = l.game();
  // A row is two tiles, added one after the other, so the tiles of row i / 2 are at i and i + 1.
  // The code below relies on that order.
  ASSERT_EQ(g->Tiles().size(), 8u);  // the restart's four rows
  for (size_t i = 0; i < 8; i += 2) EXPECT_FLOAT_EQ(g->Tiles()[i]->transform().localPosition().x, PianoTilesCareer::FirstRows[i / 2]);
  std::set<int> lanes;
  for (int r = 0; r < 300; ++r) {
    // The pending lanes must be read before the row is made, because SpawnCheckpoint uses them up
    // and draws those of the row after it.
    const int nextA = g->NextIndexA(), nextB = g->NextIndexB();
    // The markers stand on the lanes of the row made next, at the far end.
    EXPECT_TRUE(Near(g->tileSpawnA->transform().localPosition().z, PianoTilesCareer::LaneZ(nextA)));
    EXPECT_TRUE(Near(g->tileSpawnB->transform().localPosition().z, PianoTilesCareer::LaneZ(nextB)));
    EXPECT_TRUE(Near(g->tileSpawnA->transform().localPosition().x, PianoTilesCareer::MarkerX));
    g->SpawnCheckpoint(false, 0.0f);
    const size_t n = g->Tiles().size();
    const int a = LaneOf(g->Tiles()[n - 2].Get()), b = LaneOf(g->Tiles()[n - 1].Get());
    EXPECT_EQ(a, nextA);
    EXPECT_EQ(b, nextB);
    // A difference of at least 2 leaves a free lane between the tiles of a row: lanes 1 and 3 may
    // go together, lanes 1 and 2 may not.
    EXPECT_GE(std::abs(a - b), 2);
    EXPECT_TRUE(Near(g->Tiles()[n - 1]->transform().localPosition().x, PianoTilesCareer::NewRowX));
    // Neither tile of the next row may lie in a lane this row has just used, so all four pairs are
    // compared.
    EXPECT_NE(g->NextIndexA(), a);
    EXPECT_NE(g->NextIndexA(), b);
    EXPECT_NE(g->NextIndexB(), a);
    EXPECT_NE(g->NextIndexB(), b);
    lanes.insert(a);
    lanes.insert(b);
  }
  // Over 300 rows each of the six lanes must turn up, so the rules above may not shut one out for
  // good.
  EXPECT_EQ(lanes.size(), 6u);
  // A restart clears the pending lanes and lays the first four rows again.
  g->Restart(false);
  EXPECT_EQ(g->Tiles().size(), 8u);
}

TEST(PianoTilesCareer, RowsScrollOnlyInPlayARowFollowsAtTheFarEndAndOldOnesLeave) {
  Level<PianoTilesCareer> l(Level<PianoTilesCareer>::Challenge(T::Score, {800, 900, 950}));
  PianoTilesCareer* g = l.game();
  const float x0 = g->Tiles()[0]->transform().localPosition().x;
  l.rig.Frames(60);
  EXPECT_FLOAT_EQ(g->Tiles()[0]->transform().localPosition().x, x0);  // frozen before play
  l.Play();
  // 2.5 m/s: the newest row (at 22.5) passes 22.5 at once, so a row follows 10 m behind.
  l.rig.Frames(2);
  // The four starting rows make 8 tiles and the new row makes 10. It has scrolled for a few frames
  // at most, about 0.04 m each, hence the margin of 0.2.
  ASSERT_EQ(g->Tiles().size(), 10u);
  EXPECT_NEAR(g->Tiles()[8]->transform().localPosition().x, PianoTilesCareer::NewRowX, 0.2f);
  // 12 s later the first row (from -7.5) has passed -32.5 and is gone: none lies beyond the ends.
  l.rig.Frames(12 * 60);
  // In 12 seconds at 2.5 m/s the rows move 30 m. The first goes from -7.5 to -37.5, which is past
  // the end at -32.5, so it must have been taken out.
  for (auto& t : g->Tiles()) {
    EXPECT_GE(t->transform().localPosition().x, PianoTilesCareer::RemoveX);
    EXPECT_LE(t->transform().localPosition().x, PianoTilesCareer::NewRowX);
  }
  // The oldest row left must still be well down the pitch. This catches rows that are removed long
  // before they reach the end.
  EXPECT_LT(g->Tiles().front()->transform().localPosition().x, -22.0f);
  const auto spawns = l.rig.TraceOf("minigame_event");
  EXPECT_GE(spawns.size(), 2u * 7);  // four rows at the restart, then one every 4 s
}

TEST(PianoTilesCareer, ATileCountsOnceAndTheBudgetFailsAtItsTwentiethTile) {
  Level<PianoTilesCareer> l(Level<PianoTilesCareer>::Challenge(T::Score, {800, 900, 950}));
  PianoTilesCareer* g = l.game();
  l.Play();
  PratciseCheckpoint* tile = g->Tiles()[0].Get();
  MiniGameRig::Enter(tile, l.body());
  // The tag changes to 0 when a tile has counted, and that is what makes the second entry do
  // nothing. The first one took 50 off the 1000 points.
  EXPECT_EQ(tile->IntData(), 0);
  EXPECT_EQ(g->_score, 950);
  MiniGameRig::Enter(tile, l.body());
  EXPECT_EQ(g->_score, 950);  // consumed
  MiniGameRig::Enter(g->Tiles()[1].Get(), ::Ball::Instance()->gameObject());
  EXPECT_EQ(g->_score, 950);  // the ball is not the dribbler
  // Eighteen more entries bring the count to 19 tiles. They cost 19 x 50 = 950, so 50 points are
  // left and the run is still on.
  for (int k = 2; k <= 19; ++k) {
    tile->SetIntData(-1);  // the same tile armed again stands for the next one
    MiniGameRig::Enter(tile, l.body());
  }
  l.rig.Frame();
  EXPECT_EQ(g->_score, 50);
  EXPECT_TRUE(l.rig.Reports().empty());
  tile->SetIntData(-1);
  // The twentieth tile takes the last 50 points. At 0 the run fails at once and the report is
  // forced.
  MiniGameRig::Enter(tile, l.body());
  l.rig.Frame();
  ASSERT_EQ(l.rig.Reports().size(), 1u);
  EXPECT_FALSE(l.rig.Reports()[0].success);
  EXPECT_TRUE(l.rig.Reports()[0].force);
  EXPECT_FLOAT_EQ(l.rig.Reports()[0].value, 0.0f);
  EXPECT_FALSE(l.rig.End().has_value() && l.rig.End()->won);  // a failed run earns no rank
}

TEST(PianoTilesCareer, ThreeTilesThenTheFinishRanks850AsOneStar) {
  Level<PianoTilesCareer> l(Level<PianoTilesCareer>::Challenge(T::Score, {800, 900, 950}));
  PianoTilesCareer* g = l.game();
  l.Play();
  // Three tiles cost 150 and leave 850. That reaches 800 but not 900, so the finish earns the
  // first rank only.
  for (int i = 0; i < 3; ++i) MiniGameRig::Enter(g->Tiles()[static_cast<size_t>(i)].Get(), l.body());
  MiniGameRig::Enter(g->endCheckpoint.Get(), l.body());
  l.rig.Frame();
  ASSERT_EQ(l.rig.Reports().size(), 1u);
  EXPECT_TRUE(l.rig.Reports()[0].success);
  EXPECT_FLOAT_EQ(l.rig.Reports()[0].value, 850.0f);
  ASSERT_TRUE(l.rig.End().has_value());
  EXPECT_TRUE(l.rig.End()->won);
  EXPECT_EQ(l.rig.End()->rank, 1);
}

TEST(PianoTilesCareer, TimeLevelsAddFiveSecondsAndEveryRunEndsOnALooseBall) {
  Level<PianoTilesCareer> l(Level<PianoTilesCareer>::Challenge(T::Time, {60, 45, 30}, 5));
  PianoTilesCareer* g = l.game();
  l.Play();
  const float before = g->_timer;
  MiniGameRig::Enter(g->Tiles()[0].Get(), l.body());
  // No frame runs between the two readings, so the difference is the penalty alone. In a Time
  // level a tile costs seconds, and the score stays at 1000.
  EXPECT_NEAR(g->_timer - before, 5.0f, 1e-3f);
  EXPECT_EQ(g->_score, 1000);
  // The rig takes the ball from its owner. Here a ball without an owner is enough to fail the run.
  l.rig.GiveBall(nullptr);
  l.rig.Frame();
  ASSERT_EQ(l.rig.Reports().size(), 1u);
  EXPECT_FALSE(l.rig.Reports()[0].success);
}

// ---- floor is lava ----

namespace {
struct Lava : Level<FloorIsLava> {
  explicit Lava(uint64_t seed = 7) : Level(Career(), seed) {}
  PratciseCheckpoint* path(size_t k) const { return game()->Path()[k].Get(); }
};
}  // namespace

TEST(FloorIsLava, TheLavaTakesPathTileKAtFivePlus1Point1KSecondsAndTheMarkerLeadsIt) {
  Lava l;
  FloorIsLava* g = l.game();
  const size_t n = g->Path().size();
  ASSERT_GE(n, 12u);
  l.rig.Frames(90);
  EXPECT_FLOAT_EQ(g->Timer(), FloorIsLava::FirstCountdown);  // frozen while waiting
  l.rig.Tap();
  l.rig.Frame();
  const int64_t start = l.rig.engine().time().frameCount;
  // Stay ahead: step on every tile but the last at once.
  for (size_t k = 1; k + 1 < n; ++k) MiniGameRig::Enter(l.path(k), l.body());
  EXPECT_EQ(g->ExpectedCheckpoint(), static_cast<int>(n) - 1);
  std::map<size_t, int64_t> burnt;
  // The condition also does the recording: after each frame it notes the tiles that have just
  // turned to lava. count(k) keeps the first frame of each, and the wait ends with the report.
  l.rig.RunUntil([&] {
    for (size_t k = 0; k < n; ++k)
      if (!burnt.count(k) && l.path(k)->IntData() == FloorIsLava::Lava) burnt[k] = l.rig.engine().time().frameCount;
    return !l.rig.Reports().empty();
  }, 60 * 30);
  // 5 s after play the start tile burns, then each next one 1.1 s after the last: the countdown
  // starts again at exactly 1.1 once the last reached 0, so every step takes whole frames.
  ASSERT_TRUE(burnt.count(0));
  EXPECT_NEAR((burnt[0] - start) / 60.0, 5.0, 0.04);
  // The loop stops before tile n - 2, where the user stands. Its lava ends the attempt, and that
  // is checked separately below. With 12 tiles the loop covers 1 to 9.
  for (size_t k = 1; k + 2 < n; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(burnt.count(k));
    // At 60 frames a second 1.1 seconds are 66 frames, and the margin of 0.04 allows about two
    // more or fewer.
    EXPECT_NEAR((burnt[k] - burnt[k - 1]) / 60.0, 1.1, 0.04);
  }
  // The lava reached the tile last entered: that failed, and froze the countdown.
  ASSERT_EQ(l.rig.Reports().size(), 1u);
  EXPECT_FALSE(l.rig.Reports()[0].success);
  EXPECT_FALSE(g->MarkerShown());
  // The whole path turns red on the failure, including the last tile, which the lava never reached
  // by itself.
  for (size_t k = 0; k < n; ++k) EXPECT_TRUE(IsRed(l.path(k))) << k;
}

TEST(FloorIsLava, EntriesByOrderLavaAndWhoever) {
  struct Case {
    const char* name;
    std::function<void(Lava&)> run;
    // Read only when play goes on. In the rows that end the attempt the number is a filler and is
    // not compared.
    int expected;       // the tile expected next afterwards
    int reports;        // 0: play goes on
    bool success;
  };
  const Case cases[] = {
      {"in order, the ball as well", [](Lava& l) { MiniGameRig::Enter(l.path(1), ::Ball::Instance()->gameObject()); MiniGameRig::Enter(l.path(2), l.body()); }, 3, 0, false},
      {"the current tile again", [](Lava& l) { MiniGameRig::Enter(l.path(1), l.body()); MiniGameRig::Enter(l.path(1), l.body()); }, 2, 0, false},
      {"a later tile out of order", [](Lava& l) { MiniGameRig::Enter(l.path(4), l.body()); }, 1, 0, false},
      {"the last tile out of order", [](Lava& l) { MiniGameRig::Enter(l.path(l.game()->Path().size() - 1), l.body()); }, 1, 0, false},
      {"a lava tile off the path", [](Lava& l) {
         // At the start of play the path has not burnt yet, so the first lava tile found here lies
         // off it. Only one entry is made, hence the break.
         for (auto& t : l.game()->allCheckpoints)
           if (t->IntData() == FloorIsLava::Lava) { MiniGameRig::Enter(t.Get(), l.body()); break; }
       }, 1, 1, false},
      {"the whole path in order", [](Lava& l) {
         for (size_t k = 1; k < l.game()->Path().size(); ++k) MiniGameRig::Enter(l.path(k), l.body());
       }, static_cast<int>(0), 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a level of its own, since entries move the expected tile on and can end the
    // attempt.
    Lava l;
    l.Play();
    c.run(l);
    l.rig.Frame();
    ASSERT_EQ(static_cast<int>(l.rig.Reports().size()), c.reports);
    if (c.reports) EXPECT_EQ(l.rig.Reports()[0].success, c.success);
    else EXPECT_EQ(l.game()->ExpectedCheckpoint(), c.expected);
  }
}

TEST(FloorIsLava, TheNextTilesShowTheWayAndThePathStaysForTheLevel) {
  Lava l;
  FloorIsLava* g = l.game();
  const int pattern = g->Pattern();
  ASSERT_GE(pattern, 1);
  ASSERT_LE(pattern, 3);
  // The arrow stands on the path's first step, pointing on.
  const Vector3 arrow = g->arrow->transform().parent()->position();
  EXPECT_LT(pw::Vec3::Distance(arrow, g->Path()[1]->transform().position()), 0.2f);
  EXPECT_EQ(g->ActualCheckpoint(), l.path(0));
  EXPECT_EQ(l.path(2)->Fill()->color.g, 0.75f);
  l.Play();
  for (int r = 0; r < 5; ++r) {
    // Fail() ends the attempt directly, and the tap starts the next one. Each restart must arm the
    // first step again while the pattern, drawn once for the level, stays the same.
    g->Fail();
    l.rig.Tap();
    l.rig.Frames(2);
    EXPECT_EQ(g->Pattern(), pattern);
    EXPECT_EQ(g->ExpectedCheckpoint(), 1);
    EXPECT_EQ(l.path(1)->IntData(), 1);
    EXPECT_TRUE(g->MarkerShown());
  }
  // Standing still on the start tile fails when its lava comes, about 5 s after play.
  const int64_t from = l.rig.engine().time().frameCount;
  // The loop above made five reports, so the sixth is the one caused by standing still.
  l.rig.RunUntil([&] { return l.rig.Reports().size() > 5; }, 600);
  ASSERT_EQ(l.rig.Reports().size(), 6u);
  EXPECT_NEAR((l.rig.Reports().back().frame - from) / 60.0, 5.0, 0.1);
}

// ---- invaders ----

namespace {
struct Inv : Level<Invaders> {
  explicit Inv(uint64_t seed = 7) : Level(Career(), seed) {}
  std::vector<nlohmann::json> Spawns() const {
    std::vector<nlohmann::json> out;
    // Trace records need not have the same fields. value() gives an empty text for a missing one,
    // so those records are passed over without an exception.
    for (const auto& j : rig.TraceOf("minigame_event"))
      if (j.value("what", "") == "spawn" && j.value("game", "") == Invaders::Name) out.push_back(j);
    return out;
  }
};
}  // namespace

TEST(Invaders, LaneTimersSpawnWalkAndRunOnAcrossRestarts) {
  Inv l;
  Invaders* g = l.game();
  ASSERT_EQ(g->Timers().size(), 4u);
  for (float t : g->Timers()) {
    EXPECT_GE(t, 0.0f);
    EXPECT_LE(t, 1.0f);
  }
  // Timers() hands out the game's own list, so a test can set it. The 50 seconds keep the other
  // three lanes quiet for the whole test, and only lane 0 can spawn.
  g->Timers() = {0.0f, 50.0f, 50.0f, 50.0f};
  l.rig.Frames(30);
  EXPECT_TRUE(g->InvaderList().empty());  // nothing before play
  l.rig.Tap();
  l.rig.Frame();
  ASSERT_EQ(g->InvaderList().size(), 1u);  // a timer at 0 spawns on the first frame of play
  // After a spawn the lane gets a new wait of 2 to 3 seconds. The small slack below 2 is for float
  // error.
  EXPECT_GE(g->Timers()[0], 2.0f - 1e-3f);
  EXPECT_LE(g->Timers()[0], 3.0f);
  SoccerPlayer* inv = g->InvaderList().front().Get();
  EXPECT_EQ(inv->ParentTeam(), g->teamB.Get());  // the invaders' own team and kit
  PratciseCheckpoint* zone = inv->gameObject()->GetComponentInChildren<PratciseCheckpoint>();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->IntData(), Invaders::InvaderTag);
  EXPECT_TRUE(IsRed(zone));
  // The place is taken from the trace because it was written at the spawn, whereas the footballer
  // himself walks off. Only x is spread around the point, and z must match it.
  const nlohmann::json spawn = l.Spawns().at(0);
  const Vector3 sp = g->spawnPointPos[0]->transform().position();
  EXPECT_LE(std::fabs(spawn["x"].get<float>() - sp.x), Invaders::Spread);
  EXPECT_FLOAT_EQ(spawn["z"].get<float>(), sp.z);
  l.rig.Frames(3);
  EXPECT_TRUE(inv->Controller()->IsMoving());
  // Only the dribbler counts: the ball in an invader's zone is nothing, he himself fails.
  MiniGameRig::Enter(zone, ::Ball::Instance()->gameObject());
  l.rig.Frame();
  EXPECT_TRUE(l.rig.Reports().empty());
  MiniGameRig::Enter(zone, l.body());
  l.rig.Frame();
  // The ball's entry brought no report, so this one belongs to the dribbler.
  ASSERT_EQ(l.rig.Reports().size(), 1u);
  EXPECT_FALSE(l.rig.Reports()[0].success);
  EXPECT_FALSE(inv->Controller()->IsMoving());  // stopped where he stands
  const float kept = g->Timers()[0];
  l.rig.Frames(20);
  EXPECT_FLOAT_EQ(g->Timers()[0], kept);  // frozen after the report
  l.rig.Tap();
  l.rig.Frame();
  // The two bounds tell running on from a new draw: one frame may take only a little off the kept
  // time, and the waits in the lanes must survive the restart.
  EXPECT_LT(g->Timers()[0], kept);  // runs on from where it stood, not drawn again
  EXPECT_GT(g->Timers()[0], kept - 0.1f);
  EXPECT_TRUE(g->InvaderList().empty());  // the restart removed him
}

TEST(Invaders, TheMirrorIsDrawnOnceAndASpawnNearADirectionPointGoesAtOnce) {
  std::set<bool> mirrors;
  // Six fixed seeds must give both sides at least once. A set holding two values at the end proves
  // it.
  for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    Inv l(seed);
    Invaders* g = l.game();
    const float z = g->spawnPointPos[0]->transform().position().z;
    mirrors.insert(g->Mirrored());
    EXPECT_FLOAT_EQ(z, g->Mirrored() ? -28.0f : 28.0f);
    // The direction points lie on the side opposite the spawn points, so mirroring has to move
    // both groups together.
    EXPECT_FLOAT_EQ(g->directionPos[0]->transform().position().z, -z);
    l.Play();
    g->Fail();
    l.rig.Tap();
    l.rig.Frames(2);
    EXPECT_FLOAT_EQ(g->spawnPointPos[0]->transform().position().z, z);  // restarts keep it
  }
  EXPECT_EQ(mirrors.size(), 2u);
  Inv l;
  Invaders* g = l.game();
  // The spawn point is put 2 m from a direction point, so an invader made there has already
  // arrived. Only lane 1 is due, so he is the only one.
  g->spawnPointPos[1]->transform().SetPosition(g->directionPos[2]->transform().position() + Vector3(0, 0, 2));
  g->Timers() = {50.0f, 0.0f, 50.0f, 50.0f};
  l.rig.Tap();
  l.rig.Frame();
  ASSERT_EQ(g->InvaderList().size(), 1u);
  // A pw::Ref and not a plain pointer, because it becomes empty when the footballer is destroyed.
  // He leaves the list on the next frame and the reference is empty one frame after that.
  pw::Ref<SoccerPlayer> inv = g->InvaderList().front();
  l.rig.Frame();
  EXPECT_TRUE(g->InvaderList().empty());  // removed before he walks
  l.rig.Frame();
  EXPECT_FALSE(inv);
}

TEST(Invaders, TheFinishWinsWithOrWithoutTheBallAndALooseBallLeavesControlAlone) {
  Inv l;
  Invaders* g = l.game();
  g->Timers() = {0.0f, 50.0f, 50.0f, 50.0f};
  l.Play();
  ASSERT_EQ(g->InvaderList().size(), 1u);
  SoccerPlayer* inv = g->InvaderList().front().Get();
  l.rig.GiveBall(inv);  // an invader takes the ball
  l.rig.Frame();
  // An invader with the ball ends nothing, and control stays with the user's own footballer. He
  // can therefore still run to the finish without the ball and win.
  EXPECT_EQ(l.rig.Game()->gameControls->CurrentController(), g->Player()->Controller());
  EXPECT_TRUE(l.rig.Reports().empty());
  MiniGameRig::Enter(g->finishCheckpoint.Get(), l.body());
  l.rig.Frame();
  ASSERT_EQ(l.rig.Reports().size(), 1u);
  EXPECT_TRUE(l.rig.Reports()[0].success);
  EXPECT_EQ(g->finishCheckpoint->Fill()->color.g, PratciseCheckpoint::Green.g);
  // A ball flag fails the next attempt.
  l.rig.Tap();
  // The tap starts a new attempt and the frames let it get going, so the flag below counts against
  // this attempt and not the one already won.
  l.rig.Frames(2);
  l.rig.BallFlags(false, false, true);
  l.rig.Frame();
  ASSERT_EQ(l.rig.Reports().size(), 2u);
  EXPECT_FALSE(l.rig.Reports()[1].success);
}

TEST(Invaders, OneSpawnedTheFrameBeforeAnOutcomeNeverWalks) {
  Inv l;
  Invaders* g = l.game();
  g->Timers() = {50.0f, 50.0f, 0.0f, 50.0f};
  l.rig.Tap();
  l.rig.Frame();
  ASSERT_EQ(g->InvaderList().size(), 1u);
  SoccerPlayer* inv = g->InvaderList().front().Get();
  // The failure comes after the spawn but before the frame in which he would begin to walk. An
  // invader who is already in the list must not set off once the attempt is over.
  g->Fail();
  l.rig.Frames(5);
  EXPECT_FALSE(inv->Controller()->IsMoving());
}

// ---- the race ----

namespace {
struct Race : Level<EnemyRaceCareer> {
  explicit Race(T type = T::Time, std::vector<int> ranks = {40, 32, 26}) : Level(Challenge(type, std::move(ranks))) {}
  // Every dummy of the runner's lane far off but `k`.
  pw::GameObject* OnlyDummy(size_t k) {
    // The others go to z 200, far outside the 8 m that matter, so the answer depends on dummy k
    // alone.
    for (size_t i = 0; i < game()->enemyPanaks.size(); ++i)
      if (i != k) game()->enemyPanaks[i]->transform().SetPosition({0, 2.85f, 200});
    return game()->enemyPanaks[k].Get();
  }
  std::vector<PratciseCheckpoint*> Hazards() const {
    std::vector<PratciseCheckpoint*> out;
    // These are the hazards of the user's lane. The runner has his own set in enemyObstacles.
    for (auto& o : game()->obstacles)
      for (auto& z : o->BadCheckpoints()) out.push_back(z.Get());
    return out;
  }
};
}  // namespace

TEST(EnemyRaceCareer, TheRunnerWaitsForALiveDummyWithin80DegreesAndCloserThan8) {
  Race r;
  EnemyRaceCareer* g = r.game();
  ASSERT_GE(g->enemyPanaks.size(), 1u);
  SoccerPlayer* runner = g->Runner();
  runner->SetPosition({0, 0, -40}, true);
  runner->SetAngle(90.0f);  // heading +x
  pw::GameObject* dummy = r.OnlyDummy(0);
  struct Case {
    const char* name;
    // The limits are tried from both sides: 7.9 and 8.1 m, 75 and 85 degrees. At distance 0 there
    // is no direction to measure, and the runner must still wait.
    float angle, distance;  // of the dummy from the runner's heading, degrees and metres
    bool live;
    bool waits;
  };
  const Case cases[] = {
      {"ahead, near", 0, 5, true, true},      {"ahead at 7.9", 0, 7.9f, true, true},
      {"ahead at 8.1", 0, 8.1f, true, false}, {"75 degrees off", 75, 5, true, true},
      {"85 degrees off", 85, 5, true, false}, {"behind", 180, 3, true, false},
      {"consumed", 0, 5, false, false},       {"on the runner", 0, 0, true, true},
  };
  PratciseCheckpoint* zone = dummy->GetComponentInChildren<PratciseCheckpoint>(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float a = c.angle * pw::Mathf::Deg2Rad;
    // The runner heads along +x, so the cosine goes to x and the sine to z. At 75 degrees and 5 m
    // the dummy is 1.3 ahead of him and 4.8 to the side.
    dummy->transform().SetPosition(Vector3(0, 2.85f, -40) + Vector3(std::cos(a), 0, std::sin(a)) * c.distance);
    // The tag -1 is a live dummy and 0 a consumed one. HazardAhead() is asked directly, with no
    // frame in between, so nobody moves while the cases run.
    zone->SetIntData(c.live ? -1 : 0);
    EXPECT_EQ(g->HazardAhead(), c.waits);
  }
}

TEST(EnemyRaceCareer, TheRunnersPathIsEveryWaypointInOrderThenItsFinish) {
  Race r;
  EnemyRaceCareer* g = r.game();
  std::vector<pw::GameObject*> want;
  for (auto& o : g->enemyObstacles)
    for (auto& w : o->Waypoints()) want.push_back(w.Get());
  want.push_back(g->enemyEndCheckpoint->gameObject());
  // No waypoint is set until the first request, and a restart goes back to that state. The first
  // call then gives the first waypoint again.
  EXPECT_EQ(g->CurrentEnemyWaypoint(), nullptr);
  for (pw::GameObject* w : want) {
    g->GetNextEnemyWaypoint();
    EXPECT_EQ(g->CurrentEnemyWaypoint(), w);
  }
  g->GetNextEnemyWaypoint();
  EXPECT_EQ(g->CurrentEnemyWaypoint(), want.back());  // the finish stays
  g->Restart(false);
  EXPECT_EQ(g->CurrentEnemyWaypoint(), nullptr);
}

TEST(EnemyRaceCareer, HazardsCostFiveSecondsOrFiftyPointsAndScoreRunsFailBelowRankZero) {
  struct Case {
    T type;
    std::vector<int> ranks;
    int hazards;
    bool fails;
    // What the hazards add to the clock in Time levels, and below it the score that is left. Two
    // hazards cost 2 x 5 = 10 seconds in one kind of level and 2 x 50 points in the other.
    float timerAdded;
    int score;
  };
  const Case cases[] = {
      {T::Score, {900, 950, 1000}, 2, false, 0, 900},
      {T::Score, {900, 950, 1000}, 3, true, 0, 850},
      {T::Time, {40, 32, 26}, 2, false, 10, 1000},
      {T::Time, {9, 8, 7}, 2, true, 10, 1000},  // the second one uses up the limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.hazards);
    Race r(c.type, c.ranks);
    r.Play();
    const auto hazards = r.Hazards();
    ASSERT_GE(hazards.size(), 3u);
    const float before = r.game()->_timer;
    // Different hazards are used because one that has been hit is consumed. No frame runs in the
    // loop, so the clock shows just the penalties.
    for (int i = 0; i < c.hazards; ++i) MiniGameRig::Enter(hazards[static_cast<size_t>(i)], r.body());
    EXPECT_NEAR(r.game()->_timer - before, c.timerAdded, 0.05f);
    EXPECT_EQ(r.game()->_score, c.score);
    EXPECT_EQ(hazards[0]->IntData(), 0);  // consumed
    r.rig.Frame();
    EXPECT_EQ(!r.rig.Reports().empty(), c.fails);
    if (c.fails) {
      EXPECT_FALSE(r.rig.Reports()[0].success);
      EXPECT_TRUE(r.rig.Reports()[0].force);
    }
  }
}

TEST(EnemyRaceCareer, WhoReachesWhat) {
  struct Case {
    const char* name;
    bool runner;  // else the user
    // The tag given to the zone for the case. The finish has 2, and the negative tags are the ways
    // of going wrong that a dummy's zone can stand for.
    int tag;
    int reports;
    bool success;
  };
  const Case cases[] = {
      {"the user at his finish", false, 2, 1, true}, {"the runner at his finish", true, 2, 1, false},
      {"the runner off his side", true, -3, 1, true}, {"the user off his lane", false, -2, 1, false},
      {"the runner on a hazard", true, -1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Race r;
    EnemyRaceCareer* g = r.game();
    EXPECT_FALSE(::Ball::Instance() && ::Ball::Instance()->gameObject()->activeSelf());  // a race on foot
    EXPECT_EQ(g->Runner()->ParentTeam(), g->teamB.Get());
    r.Play();
    // For the finish the real zone of the user or the runner is taken. The other tags are put on
    // the zone of the runner's first dummy, as the outcome depends on the tag and on who enters,
    // not on the place.
    PratciseCheckpoint* zone = c.tag == 2 ? (c.runner ? g->enemyEndCheckpoint.Get() : g->endCheckpoint.Get())
                                          : g->enemyPanaks[0]->GetComponentInChildren<PratciseCheckpoint>(true);
    const int kept = zone->IntData();
    zone->SetIntData(c.tag);
    MiniGameRig::Enter(zone, c.runner ? g->Runner()->gameObject() : r.body());
    r.rig.Frame();
    ASSERT_EQ(static_cast<int>(r.rig.Reports().size()), c.reports);
    if (c.reports) {
      EXPECT_EQ(r.rig.Reports()[0].success, c.success);
    } else {
      EXPECT_EQ(zone->IntData(), 0);  // consumed at no cost
      EXPECT_LT(g->_timer, 1.0f);  // no time lost
      auto* body = g->enemyPanaks[0]->GetComponent<pw::MeshRenderer>();
      // The dummy he hit must show the red mesh, though the hit cost him nothing.
      EXPECT_EQ(body->mesh, g->enemyObstacles[1]->redPanakMesh);
    }
    zone->SetIntData(kept);
  }
}

TEST(EnemyRaceCareer, TheCameraPointFollowsTheUserAndShiftsAcrossHisLane) {
  Race r;
  EnemyRaceCareer* g = r.game();
  // The pairs follow z - 5 held between -5 and 5: 5 gives 0, 10 gives 5, and 14 would give 9 but
  // stays at 5. At the other end 0 gives -5, and so does -3.
  for (auto [z, want] : {std::pair{-3.0f, -5.0f}, {0.0f, -5.0f}, {5.0f, 0.0f}, {10.0f, 5.0f}, {14.0f, 5.0f}}) {
    g->Player()->SetPosition({12.0f, 0.0f, z}, true);
    r.rig.Frame();  // also while the level waits
    const Vector3 t = g->cameraTarget->transform().position();
    // Along the lane the point keeps to the user's own x with some room for movement during the
    // frame. Across it the value must match closely.
    EXPECT_NEAR(t.x, 12.0f, 0.3f);
    EXPECT_NEAR(t.z, want, 1e-3f) << z;
  }
}

// ---- the templates' checks ----

TEST(ZoneRunTemplates, EachCheckNamesTheFieldABrokenTemplateGetsWrong) {
  pwtest::TestEngine te;
  MiniGameCatalog::RegisterAll();
  struct Case {
    const char* game;
    std::function<void(PratciseData*)> breakIt;
    // The text the one message must contain. Each game also has a row without a change, so that a
    // check which always complains can't pass.
    const char* field;  // nullptr: the built template passes
  };
  const Case cases[] = {
      {FloorIsLava::Name, nullptr, nullptr},
      {FloorIsLava::Name, [](PratciseData* d) { static_cast<FloorIsLava*>(d)->pattern2.resize(2); }, "pattern2: a path needs 3"},
      {FloorIsLava::Name, [](PratciseData* d) {
         auto* g = static_cast<FloorIsLava*>(d);
         // Only the list of all tiles loses the entry. The path still points to a tile that
         // exists, so the check must compare the two lists and not just look for null.
         std::erase_if(g->allCheckpoints, [&](auto& t) { return t.Get() == g->pattern3[4].Get(); });
       }, "pattern3[4]: not in allCheckpoints"},
      {Invaders::Name, nullptr, nullptr},
      {Invaders::Name, [](PratciseData* d) { static_cast<Invaders*>(d)->directionPos.pop_back(); }, "directionPos: 3 points for 4"},
      {Invaders::Name, [](PratciseData* d) {
         auto* g = static_cast<Invaders*>(d);
         // The point is put 9 m from a direction point, just inside the 10 m that the check does
         // not allow.
         g->spawnPointPos[0]->transform().SetPosition(g->directionPos[1]->transform().position() + Vector3(0, 0, 9));
       }, "spawnPointPos[0]: within 10 of directionPos[1]"},
      {EnemyRaceCareer::Name, nullptr, nullptr},
      {EnemyRaceCareer::Name, [](PratciseData* d) {
         auto* g = static_cast<EnemyRaceCareer*>(d);
         g->enemyObstacles[1]->waypoints[0]->transform().SetPosition({-45, 0, -7});
       }, "enemyObstacles[1]: waypoint"},
      {EnemyRaceCareer::Name, [](PratciseData* d) { static_cast<EnemyRaceCareer*>(d)->enemyEndCheckpoint->SetIntData(1); }, "enemyEndCheckpoint"},
      {PianoTilesCareer::Name, nullptr, nullptr},
      {PianoTilesCareer::Name, [](PratciseData* d) { static_cast<PianoTilesCareer*>(d)->checkpointPrefab = nullptr; }, "checkpointPrefab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " " + (c.field ? c.field : "as built"));
    const MiniGameEntry* e = MiniGameCatalog::Find(c.game);
    ASSERT_NE(e, nullptr);
    // A new object for each case, so the damage done by one row can't reach another.
    PratciseData* d = e->build(pw::GameObject::Create("MiniGame"));
    if (c.breakIt) c.breakIt(d);
    const auto problems = e->check(d);
    if (!c.field) {
      EXPECT_TRUE(problems.empty()) << problems.front();
      continue;
    }
    // One fault must give one message, so a broken field may not set off complaints about others.
    ASSERT_EQ(problems.size(), 1u) << problems.front();
    EXPECT_NE(problems[0].find(c.field), std::string::npos) << problems[0];
  }
}
