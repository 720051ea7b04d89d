// The team AI's turns over frames: order, timing, skips, contested cells, pause and restarts.
#include <algorithm>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/players/ai/AIDoubles.h"

using doubles::AIPitch;

namespace {

constexpr int kFar = 24 * 43 + 0;

// A team of n field players in a row, each with his own small move area, plus turns recorded
// by footballer as the brains finish them.
struct Scheduler : ::testing::Test {
  AIPitch pitch;
  std::vector<SoccerPlayer*> players;
  std::vector<std::pair<SoccerPlayer*, int64_t>> turns;
  pw::Subscription sub;

  void Team(int n, bool lastWithoutBrain = false) {
    for (int i = 0; i < n; ++i) {
      const int x = 4 + 3 * i, y = 12;
      players.push_back(pitch.Player(pitch.left, x, y, pitch.Cell(x, y), pitch.Cell(x, y), pitch.Cell(x - 1, y - 1),
                                     pitch.Cell(x + 1, y + 1), PlayerRolePosition::Midfielder,
                                     !(lastWithoutBrain && i == n - 1)));
    }
    pitch.Player(pitch.right, 41, 0, kFar, kFar, kFar, kFar);
    sub = SoccerPlayer::RegionsChanged().Subscribe([this](SoccerPlayer* p) {
      if (p->ParentTeam() == pitch.left) turns.emplace_back(p, pw::Time::frameCount());
    });
    pitch.ai->updateFrameTimeout = 30;
    pitch.settings->useMovementBoundaryRegions = true;
    TeamAI* t = AIPitch::TA(pitch.left);
    t->SetAI(pitch.ai);
    t->SetupPlayers();
    pitch.LooseBall(21, 12);
  }
  TeamAI* T() { return AIPitch::TA(pitch.left); }
  void Start() {
    T()->InitAI();
    pitch.engine.Frames(1);
    T()->StartPlaying();
  }
  std::vector<int64_t> FramesOf(SoccerPlayer* p) const {
    std::vector<int64_t> f;
    for (auto& [who, frame] : turns)
      if (who == p) f.push_back(frame);
    return f;
  }
};

TEST_F(Scheduler, ElevenBrainsAtThirtyFramesATurnComeRoundEvery330Frames) {
  Team(11);
  Start();
  pitch.engine.Frames(1000);
  ASSERT_GE(turns.size(), 30u);
  EXPECT_EQ(turns[0].first, players[0]) << "slot 0 first";
  for (size_t i = 1; i < turns.size(); ++i) EXPECT_EQ(turns[i].second - turns[i - 1].second, 30);
  for (SoccerPlayer* p : players) {
    auto f = FramesOf(p);
    ASSERT_GE(f.size(), 2u);
    for (size_t i = 1; i < f.size(); ++i) EXPECT_EQ(f[i] - f[i - 1], 330);
  }
}

TEST_F(Scheduler, AFarFootballerIsSkippedUntilHisPlanIsOverdue) {
  Team(11);
  pitch.ai->useSkipUpdateBall = true;
  pitch.ai->skipUpdateBallDistance = 5;
  // Slot 0 stands at column 4, 17 cells from the ball; slot 5 (column 19) is near.
  Start();
  pitch.engine.Frames(1400);
  auto far = FramesOf(players[0]);
  auto near = FramesOf(players[5]);
  ASSERT_GE(far.size(), 2u);
  for (size_t i = 1; i < near.size(); ++i) EXPECT_EQ(near[i] - near[i - 1], 330);
  // His first plan is overdue at once (never planned); then he waits past 330 frames: the
  // next time his slot comes round after that, 660 frames on.
  for (size_t i = 1; i < far.size(); ++i) EXPECT_EQ(far[i] - far[i - 1], 660);
}

TEST_F(Scheduler, OneFrameATurnConsidersOneFootballerAFrame) {
  Team(4);
  pitch.ai->updateFrameTimeout = 1;
  Start();
  pitch.engine.Frames(40);
  ASSERT_GE(turns.size(), 30u);
  for (size_t i = 1; i < turns.size(); ++i) {
    EXPECT_EQ(turns[i].second - turns[i - 1].second, 1);
    EXPECT_EQ(turns[i].first, players[(i + (turns[0].first == players[0] ? 0 : 1)) % 4]);
  }
}

TEST_F(Scheduler, AnEmptySlotIsASkippedTurnThatKeepsTheRing) {
  Team(3, true);
  ASSERT_EQ(T()->Players().size(), 3u);
  EXPECT_EQ(T()->Players()[2], nullptr);
  Start();
  pitch.engine.Frames(200);
  auto f0 = FramesOf(players[0]);
  ASSERT_GE(f0.size(), 2u);
  EXPECT_EQ(f0[1] - f0[0], 90) << "three slots of 30 frames, one of them empty";
  EXPECT_TRUE(FramesOf(players[2]).empty());
}

TEST_F(Scheduler, AfterAnEndTurnsContinueWithTheNextSlotAndARestartWaitsAFrame) {
  Team(4);
  Start();
  pitch.engine.Frames(45);  // slot 0 at the start, slot 1 thirty frames on
  ASSERT_EQ(turns.size(), 2u);
  pitch.match->playing = false;
  pitch.engine.Frames(40);
  EXPECT_EQ(T()->State(), AIState::AIEnd);
  const size_t before = turns.size();
  pitch.match->playing = true;
  T()->StartPlaying();
  const int64_t restart = pw::Time::frameCount();
  pitch.engine.Frames(5);
  ASSERT_GT(turns.size(), before);
  EXPECT_EQ(turns[before].first, players[before % 4]) << "the ring keeps its place";
  EXPECT_GE(turns[before].second, restart + 1);
  // A restart in the middle of a turn lets the turn run out, then one frame in AIStart, which
  // takes the place of the turn's closing wait: the next turn comes on time, in slot order.
  const size_t mid = turns.size();
  const int64_t turnStart = turns.back().second;
  pitch.engine.Frames(10);
  T()->StartPlaying();
  pitch.engine.Frames(40);
  ASSERT_GT(turns.size(), mid);
  EXPECT_EQ(turns[mid].second - turnStart, 30);
  EXPECT_EQ(turns[mid].first, players[(std::find(players.begin(), players.end(), turns[mid - 1].first) - players.begin() + 1) % 4]);
}

TEST_F(Scheduler, APausedMatchActsOnThePlanOnlyAfterThePause) {
  Team(2);
  pitch.ai->updateFrameTimeout = 5;
  pitch.match->paused = true;
  Start();
  pitch.engine.Frames(10);
  ASSERT_EQ(turns.size(), 1u) << "one plan made, then waiting";
  EXPECT_FALSE(players[0]->NextRegion() && players[0]->NextRegion() == players[0]->AI()->BestRegion());
  pitch.match->paused = false;
  pitch.engine.Frames(2);
  ASSERT_NE(players[0]->AI()->BestRegion(), nullptr);
  EXPECT_EQ(players[0]->NextRegion(), players[0]->AI()->BestRegion());
}

TEST(TeamAIMarks, TheLaterOfTwoTeamMatesOnOneCellPlansAroundIt) {
  AIPitch pitch;
  pitch.settings->useMovementBoundaryRegions = true;
  pitch.ai->updateFrameTimeout = 1;
  // Both share one area round a loose ball, whose cell outweighs everything else in it.
  SoccerPlayer* a = pitch.Player(pitch.left, 19, 12, kFar, kFar, pitch.Cell(18, 10), pitch.Cell(24, 14));
  SoccerPlayer* b = pitch.Player(pitch.left, 23, 12, kFar, kFar, pitch.Cell(18, 10), pitch.Cell(24, 14));
  pitch.Player(pitch.right, 41, 0, kFar, kFar, kFar, kFar);
  pitch.LooseBall(21, 12);
  TeamAI* t = AIPitch::TA(pitch.left);
  t->SetAI(pitch.ai);
  t->SetupPlayers();
  t->InitAI();
  pitch.engine.Frames(1);
  t->StartPlaying();
  pitch.engine.Frames(2);
  ASSERT_NE(a->AI()->BestRegion(), nullptr);
  EXPECT_EQ(a->AI()->BestRegion()->Index, pitch.Cell(21, 12)) << "the first keeps the ball's cell";
  pitch.engine.Frames(1);
  ASSERT_NE(b->AI()->BestRegion(), nullptr);
  EXPECT_NE(b->AI()->BestRegion()->Index, pitch.Cell(21, 12)) << "the later one re-planned";
  EXPECT_EQ(b->Regions()->Item(21, 12)->Weight, 25) << "the locked cell kept only its lock-free terms";
  EXPECT_EQ(t->GetRegionLockee(*a->AI()->BestRegion()), nullptr) << "marks live only within a turn";
  // Alone, the same turn would have taken the ball's cell.
  b->AI()->DoWeights();
  EXPECT_EQ(b->AI()->BestRegion()->Index, pitch.Cell(21, 12));
}

TEST(TeamAIGoals, GoalPositionsComeFromTheMatchGridWithOneFootballer) {
  AIPitch pitch;
  pitch.Player(pitch.left, 10, 12, kFar, kFar, kFar, kFar);
  TeamAI* t = AIPitch::TA(pitch.left);
  t->SetupPlayers();
  EXPECT_EQ(t->HomeGoalPos(), pitch.At(0, 12));
  EXPECT_EQ(t->AwayGoalPos(), pitch.At(42, 12));
}

}  // namespace
