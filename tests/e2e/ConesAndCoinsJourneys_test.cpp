// Journeys through the cones run and collect coins on their content rows, with the real
// footballer controllers and physics: a bot steers footballer 0 by the stick as a player would.
// Each row is won at its top rank and at its lowest and lost once; the top runs are committed as
// --script files (recorded at seed 7 on the daily-midcycle profile) that replay through RunGame.
// PW_RERECORD=1 writes them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/content/Database.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/minigames/challenge/CollectCoinsCareer.h"
#include "game/minigames/challenge/ConesRunCareer.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseGame.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/progress/DailyChallengeCycleItem.h"
#include "support/Bots.h"
#include "support/Journeys.h"
#include "support/MiniGameRig.h"
#include "support/TestEngine.h"

using pw::Vector3;
using pwtest::MiniGameRig;

namespace {
constexpr uint64_t Seed = 7;
const char* const Profile = "daily-midcycle";

enum class Skill { Top, Lowest, Lose };

std::string Story(const MiniGameRig& rig) {
  std::string out;
  for (const auto& j : rig.Trace()) {
    const std::string e = j.value("event", "");
    if (e == "minigame_event" || e == "practice_report" || e == "practice_complete") out += j.dump() + "\n";
  }
  return out;
}

// Through the middle of the gate from the side the footballer is on; the slow bot waits in
// front of each gate first, the losing one runs out of the area after its first gate.
struct ConesBot {
  Skill skill;
  int waitFrames = 0;
  int waited = 0;
  int gates = -1;
  std::optional<Vector3> operator()(MiniGameRig& r) {
    auto* g = r.As<ConesRunCareer>();
    if (!g || g->Blocked() || !r.Game()->IsPlaying() || !g->Player() || !g->gateTr) return std::nullopt;
    if (g->SpawnedGates() != gates) gates = g->SpawnedGates(), waited = 0;
    const Vector3 at = g->Player()->Position();
    if (skill == Skill::Lose && g->_objectives >= 1) return Vector3(60.0f, 0.0f, at.z);
    const pw::Transform& t = g->gateTr->transform();
    const Vector3 gate = t.position(), fwd = t.forward(), right = t.right();
    const Vector3 d = at - gate;
    const float along = glm::dot(d, fwd), lateral = glm::dot(d, right);
    const float side = along >= 0.0f ? 1.0f : -1.0f;
    // Inside a narrow cone in front of the line: straight through; else round to its mouth.
    if (std::fabs(lateral) < std::max(1.2f, 0.35f * std::fabs(along)) && std::fabs(along) < 14.0f) {
      if (waited < waitFrames) {
        ++waited;
        return std::nullopt;
      }
      return gate - fwd * (side * 6.0f);
    }
    return gate + fwd * (side * 4.0f);
  }
};

// To the nearest gold coin whose way does not pass the red one; the slow bot stops a while after
// each coin, the losing one stands still after its first and lets the opponent take ten.
struct CoinsBot {
  Skill skill;
  int waitFrames = 0;
  int waited = 0;
  int coins = 0;
  std::optional<Vector3> operator()(MiniGameRig& r) {
    auto* g = r.As<CollectCoinsCareer>();
    if (!g || g->Blocked() || !r.Game()->IsPlaying() || !g->Player()) return std::nullopt;
    if (g->UserCoins() != coins) coins = g->UserCoins(), waited = 0;
    if (skill == Skill::Lose && coins >= 1) return std::nullopt;
    if (coins >= 1 && waited < waitFrames) {
      ++waited;
      return std::nullopt;
    }
    const Vector3 at = g->Player()->Position();
    std::optional<Vector3> best;
    float bestD = 1e9f;
    for (const auto& c : g->coinsTr) {
      if (!c) continue;
      const Vector3 p = c->transform().position();
      bool blocked = false;
      for (const auto& bad : g->badCoins) {
        const Vector3 q = bad->transform().position();
        const Vector3 seg = p - at;
        const float k = std::clamp(glm::dot(q - at, seg) / std::max(1e-3f, glm::dot(seg, seg)), 0.0f, 1.0f);
        blocked = blocked || pw::Vec3::Distance(at + seg * k, q) < 2.5f;
      }
      const float dist = pw::Vec3::Distance(at, p) + (blocked ? 100.0f : 0.0f);
      if (dist < bestD) bestD = dist, best = Vector3(p.x, 0.0f, p.z);
    }
    return best;
  }
};

struct Row {
  const char* name;
  const char* practice;
  const char* script;  // the top run, committed
  int dailyId;         // the stored best checked on the profile (0: not in its cycle)
  bool coins;
  int slowWait;  // frames the slow bot waits for the lowest rank
};

const Row Rows[] = {
    {"Daily1", "daily:1", "cones_run.json", 1, false, 250},
    {"Zeri7", "zeri:7", "cones_run_zeri.json", 0, false, 330},
    {"Daily6", "daily:6", "collect_coins.json", 0, true, 110},
};

struct Outcome {
  bool won = false;
  int rank = 0;
  std::string story;
  int best = -1;  // the stored best of the row's daily entry afterwards
  int passes = 0;  // gates passed or coins taken, as traced
  int middleScore = -1, topScore = -1;  // the row's points at rank 1 and rank 2
};

int RankScore(int dailyId, int rank) {
  const DailyChallengeDefinition* level = Database::DailyChallenges()->GetLevelDataById(dailyId);
  return level ? BaseChallengeDefinition::GetRankScore(*level, rank) : -1;
}
std::optional<Outcome> PlayRow(const Row& row, Skill s, bool record) {
  MiniGameRig rig(MiniGameRig::Options{Seed, {}, Profile, false});
  if (!rig.Start(row.practice)) return std::nullopt;
  if (row.coins) rig.Steer(CoinsBot{s, s == Skill::Lowest ? row.slowWait : 0});
  else rig.Steer(ConesBot{s, s == Skill::Lowest ? row.slowWait : 0});
  const bool ended = pwtest::PlayToEnd(rig, 30000);
  EXPECT_TRUE(ended) << Story(rig);
  if (!ended) return std::nullopt;
  if (record) pwtest::RecordJourney(rig, row.script);
  Outcome o{rig.End()->won, rig.End()->rank, Story(rig)};
  for (const auto& e : rig.TraceOf("minigame_event")) {
    const std::string what = e.value("what", "");
    if (what == "gate_passed" || (what == "coin" && e.value("by", "") == "user")) ++o.passes;
  }
  if (row.dailyId) {
    DailyChallengeProgress daily;
    std::shared_ptr<DailyChallengeCycleItem> item;
    if (daily.LoadProgress(true) && daily.GetProgressById(row.dailyId, item)) o.best = item->MaxScore();
    o.middleScore = RankScore(row.dailyId, 1);
    o.topScore = RankScore(row.dailyId, 2);
  }
  return o;
}

}  // namespace

class ConesAndCoinsJourney : public testing::TestWithParam<int> {};

TEST_P(ConesAndCoinsJourney, WonAtTheTopRankAndAtTheLowestAndLostOnce) {
  const Row& row = Rows[GetParam()];
  const auto top = PlayRow(row, Skill::Top, true);
  ASSERT_TRUE(top.has_value());
  EXPECT_TRUE(top->won) << top->story;
  EXPECT_EQ(top->rank, 3) << top->story;
  const auto lowest = PlayRow(row, Skill::Lowest, false);
  ASSERT_TRUE(lowest.has_value());
  EXPECT_TRUE(lowest->won) << lowest->story;
  EXPECT_EQ(lowest->rank, 1) << lowest->story;
  EXPECT_EQ(lowest->passes, top->passes) << "both win by the same count of gates or coins";
  const auto lost = PlayRow(row, Skill::Lose, false);
  ASSERT_TRUE(lost.has_value());
  EXPECT_FALSE(lost->won) << lost->story;
  if (row.dailyId) {
    // The profile won it at the middle rank: the top run raises the best, the others keep it.
    EXPECT_EQ(top->best, top->topScore);
    EXPECT_EQ(lowest->best, top->middleScore);
    EXPECT_EQ(lost->best, top->middleScore);
  }
}

TEST_P(ConesAndCoinsJourney, TheCommittedScriptWinsThroughTheGame) {
  const Row& row = Rows[GetParam()];
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = pwtest::ReplayJourney(row.script, row.practice, Profile, dir.path(), Seed);
  EXPECT_EQ(r.won, std::optional<bool>(true)) << row.script << ": re-record with PW_RERECORD=1";
  EXPECT_EQ(r.rank, 3) << row.script;
}

INSTANTIATE_TEST_SUITE_P(Rows, ConesAndCoinsJourney, testing::Range(0, 3),
                         [](const testing::TestParamInfo<int>& i) { return std::string(Rows[i.param].name); });
