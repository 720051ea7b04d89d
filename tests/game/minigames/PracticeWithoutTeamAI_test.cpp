// The mini-games steer their computer footballers themselves: in the practice scene no team
// brain exists and no footballer's own brain ever takes a turn, however long the drill plays.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/match/MatchContracts.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/ai/AIController.h"
#include "game/players/ai/TeamAI.h"
#include "game/practice/PratciseData.h"
#include "game/practice/PratciseGame.h"
#include "support/Bots.h"
#include "support/MiniGameRig.h"

using pwtest::MiniGameRig;

namespace {
struct Brains {
  int teamBrains = 0;       // TeamAI components anywhere in the scene
  int footballers = 0;      // computer and user footballers seen
  int turnsTaken = 0;       // brains that ever thought (a turn stamps its frame)
  int boundToATeam = 0;     // brains that found a team brain to give them turns
};

Brains Look(pw::Engine& e) {
  Brains b;
  for (const auto& go : e.objects()) {
    if (!go) continue;
    b.teamBrains += static_cast<int>(go->GetComponents<TeamAI>().size());
    for (SoccerPlayer* p : go->GetComponents<SoccerPlayer>()) {
      ++b.footballers;
      if (AIController* ai = p->AI()) {
        if (ai->LastUpdate() != -1 || ai->BestRegion() != nullptr) ++b.turnsTaken;
        if (ai->GetTeamAI() != nullptr) ++b.boundToATeam;
      }
    }
  }
  return b;
}
}  // namespace

// Drills with computer footballers: the tackle drill, the one-on-one challenge (the computer
// dribbles at goal and shoots), the one-on-one defence, the two-on-two defending and attacking drills,
// protect the middle (four posts, one runner at a time).
class PracticeWithoutTeamAI : public ::testing::TestWithParam<const char*> {};

TEST_P(PracticeWithoutTeamAI, NoBrainThinksWhileTheDrillPlaysItsAttempts) {
  MiniGameRig rig(MiniGameRig::Options{7, {}, "", false});
  ASSERT_TRUE(rig.Start(GetParam()));
  ASSERT_TRUE(rig.RunUntil([&] { return rig.MiniGame() != nullptr; }, 300));
  EXPECT_EQ(IMatchController::Current(), nullptr) << "a practice level runs without a match controller";
  // Taps through attempts for about 40 s of play: the computer footballers move, chase and carry
  // the ball all this while, by the drill's own orders.
  pwtest::PlayToEnd(rig, 2400);
  const Brains b = Look(rig.engine());
  EXPECT_GT(b.footballers, 1) << GetParam();
  EXPECT_EQ(b.teamBrains, 0) << GetParam();
  EXPECT_EQ(b.boundToATeam, 0) << GetParam();
  EXPECT_EQ(b.turnsTaken, 0) << GetParam();
  EXPECT_FALSE(rig.Reports().empty()) << GetParam() << ": the drill never got to play";
}

INSTANTIATE_TEST_SUITE_P(Drills, PracticeWithoutTeamAI,
                         ::testing::Values("def:12", "def:32", "def:42", "def:13", "def:14", "def:91", "def:33"),
                         [](const auto& info) { return "row" + std::string(info.param).substr(4); });
