// The competition profiles leave each mode where its name says, on a finished career, with the
// menu's one-time codes cleared.
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/VuDProgress.h"
#include "support/TestEngine.h"

namespace {

// Returns -1 both for an absent key and for one that fails its integrity check, so the profiles
// must write these values through GameData with their companions.
int StoredInt(const char* key) {
  int v = -1;
  return GameData::GetInt(key, v) ? v : -1;
}

// Seeds the profile, restarts so that everything is read back from the folder, and then checks
// what the competition profiles have in common. An ASSERT that fails in here leaves only this
// helper; the calling test carries on with its own checks.
void Seeded(pwtest::TestEngine& te, const char* name) {
  std::string error;
  ASSERT_TRUE(DevProfiles::Seed(name, te.dataDir().string(), error)) << error;
  te.Restart();
  CareerProgress career;
  ASSERT_TRUE(career.LoadProgress(false));
  EXPECT_TRUE(career.LastTrophyIsClaimed()) << name;
  EXPECT_FALSE(pw::Prefs::Current().HasKey(Core::FinishedKey)) << name;
  EXPECT_FALSE(pw::Prefs::Current().HasKey(Core::RewardKey)) << name;
}

// Which slots are open and which completed, in slot order ("o", "c" or "-").
template <class P>
std::string Slots(const P& p) {
  std::string out;
  // Completed is asked first, so a slot that is both open and completed shows as c.
  for (auto* m : p.Save()->Matches()) out += m->Completed() ? 'c' : (m->Open() ? 'o' : '-');
  return out;
}

}  // namespace

TEST(CompetitionProfiles, Season) {
  for (auto [name, next] : {std::pair{"season-start", 1}, std::pair{"season-last-round", 9}}) {
    pwtest::TestEngine te;
    Seeded(te, name);
    EXPECT_EQ(StoredInt(Core::SelectedSeasonTeamIDKey), 101);
    EXPECT_EQ(StoredInt(Core::SeasonVersionKey), 2);
    SeasonSchedule s;
    ASSERT_TRUE(s.LoadAll());
    int played = 0;
    for (const SeasonScheduleGame* g : s.AllGames()) played += g->WasPlayed();
    // next is the round about to be played, so the rounds before it must count as played: none for
    // the start profile and 9 - 1 = 8 for the last round.
    EXPECT_EQ(played, next - 1) << name;
    EXPECT_FALSE(s.SeasonEnded());
  }
}

TEST(CompetitionProfiles, Tournament) {
  // Stages count from 0, so the start profile is at stage 0 and the final is stage 3.
  for (auto [name, stage] : {std::pair{"tournament-start", 0}, std::pair{"tournament-final", 3}}) {
    pwtest::TestEngine te;
    Seeded(te, name);
    EXPECT_EQ(StoredInt(Core::SelectedTournamentTeamIDKey), 1);
    TournamentProgress t;
    ASSERT_TRUE(t.LoadProgress());
    EXPECT_EQ(t.GetStage(1, true), stage) << name;
    EXPECT_EQ(t.GetRound(1), 1);
    EXPECT_FALSE(t.PlayerLostMatch(1));
  }
}

TEST(CompetitionProfiles, Cups) {
  {
    // Each cup profile has its own block, so its engine is gone before the next begins. A shared
    // folder wouldn't work, because Seed refuses one that already holds saves.
    pwtest::TestEngine te;
    Seeded(te, "zeri-qualified");
    CopaProgress zeri;
    ASSERT_TRUE(zeri.LoadProgress());
    EXPECT_TRUE(zeri.IsQualified());
    EXPECT_EQ(zeri.TotalStars(), 24);
    EXPECT_EQ(StoredInt(Core::SelectedCopaTeamIDKey), 32);
    EXPECT_EQ(Slots(zeri), "o------");
    EXPECT_EQ(zeri.Save()->FirstMatch()->EnemyTeamId(), 29);
  }
  {
    pwtest::TestEngine te;
    Seeded(te, "zeri-knockout");
    CopaProgress zeri;
    ASSERT_TRUE(zeri.LoadProgress());
    // Three matches completed and the fourth open is the point where IsInPlayoff already holds.
    EXPECT_EQ(Slots(zeri), "ccco---");
    EXPECT_TRUE(zeri.IsInPlayoff());
    EXPECT_NE(zeri.Save()->GetMatch(3)->EnemyTeamId(), 0);
  }
  {
    pwtest::TestEngine te;
    Seeded(te, "vud-qualified");
    VuDProgress vud;
    ASSERT_TRUE(vud.LoadProgress());
    EXPECT_TRUE(vud.IsQualified());
    EXPECT_EQ(StoredInt(Core::SelectedVuDTeamIDKey), 101);
    EXPECT_EQ(Slots(vud), "o-------");
    // Only the presence of an opponent is checked here, whereas the first cup's opponent is pinned
    // to one id.
    EXPECT_NE(vud.Save()->FirstMatch()->EnemyTeamId(), 0);
  }
}
