// The older competition card on the real hub: the record counted from the tournament's legs,
// and a stored team that fails its check or names no team reading as no competition.
#include "LegacyFixture.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/TournamentProgressMatch.h"
#include "game/services/Vud.h"
#include "game/ui/base/Team.h"
#include "game/ui/screens/legacy/UserProfile.h"

namespace {
using legacytest::LegacyFixture;

// Plays `me`'s legs of a stage (own goals first) and lets every other tie play itself.
void Stage(TournamentProgress& t, int stage, int me, std::vector<std::pair<int, int>> legs) {
  if (stage > 0) t.ProgressToStage(stage);
  for (TournamentProgressMatch* tie : t.MatchesPerStage(stage)) {
    if (!tie->Holds(me)) {
      while (!tie->WasPlayed()) t.AutoPlayGame(*tie);
      continue;
    }
    const bool first = tie->HomeTeamId() == me;
    for (auto [mine, theirs] : legs) tie->AddResult(first ? mine : theirs, first ? theirs : mine, 0);
    tie->SetWinner(me);
  }
}

TEST(ProfileCard, LegsWonDrawnAndLostCountOnceEachAndTheFinalIsNotCounted) {
  pwtest::TestEngine te;
  std::vector<int> nations;
  for (int i = 1; i <= 16; ++i) nations.push_back(i);
  TournamentProgress t;
  t.Create(16, nations, 5);
  Stage(t, 0, 5, {{2, 1}, {1, 1}});
  Stage(t, 1, 5, {{0, 2}});
  UserProfile::Record r = UserProfile::TournamentRecord(t, 5);
  EXPECT_EQ(r.wins, 1);
  EXPECT_EQ(r.draws, 1);
  EXPECT_EQ(r.losses, 1);
  // On to the final: its legs are left out.
  Stage(t, 1, 5, {{3, 0}});  // the quarter-final's second leg
  Stage(t, 2, 5, {{1, 0}, {1, 0}});
  Stage(t, 3, 5, {{4, 0}});
  r = UserProfile::TournamentRecord(t, 5);
  EXPECT_EQ(r.wins, 4);
  EXPECT_EQ(r.draws, 1);
  EXPECT_EQ(r.losses, 1);
}

TEST(ProfileCard, ARunningSeasonShowsItsClubAndRecordAndContinues) {
  LegacyFixture f("season-last-round", "profile-season");
  f.Boot();
  UserProfile* card = f.Find<UserProfile>();
  ASSERT_TRUE(card);
  ASSERT_TRUE(card->TeamB());
  EXPECT_EQ(card->tournamentButton->text(), Vud::Get("label_continue"));
  EXPECT_TRUE(card->tournamentObjects[0]->activeSelf());
  EXPECT_FALSE(card->noTournamentObjects[0]->activeSelf());
  EXPECT_EQ(card->tournamentStats[0]->statValue->text(), "8");  // eight rounds won so far
}

TEST(ProfileCard, AStoredTeamFailingItsCheckOrNamingNoTeamIsNoCompetition) {
  struct Case {
    const char* name;
    std::function<void()> store;
  };
  const Case cases[] = {
      {"integrity", [] { pw::Prefs::Current().SetInt(Core::SelectedSeasonTeamIDKey, 104); }},  // no companion
      {"no row", [] { GameData::SetInt(Core::SelectedSeasonTeamIDKey, 999); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LegacyFixture f(nullptr, "profile-season");
    c.store();
    f.Boot();
    UserProfile* card = f.Find<UserProfile>();
    EXPECT_FALSE(card->TeamB());
    EXPECT_EQ(card->tournamentButton->text(), Vud::Get("label_startnew"));
    EXPECT_TRUE(card->noTournamentObjects[0]->activeSelf());
    EXPECT_FALSE(card->tournamentObjects[0]->activeSelf());
  }
}

}  // namespace
