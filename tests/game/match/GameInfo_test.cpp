/*
 * Checks the object that carries a match's settings from one scene to the next.
 * GameInfo::Instance() creates the holder on first use, the mode setters write the game type with
 * the fields that mode needs, and the getters read them back. Each test starts its own TestEngine
 * before touching Instance(). Inside a test the holder is shared by all the calls, so values left
 * by an earlier setter are part of what a later check proves.
 */
#include "game/match/GameInfo.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/TestEngine.h"

TEST(GameInfo, FirstAccessCreatesThePersistentObjectWithDefaults) {
  pwtest::TestEngine te;
  GameInfo* info = GameInfo::Instance();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->gameObject()->name(), "__GameInfo");
  EXPECT_EQ(info->HomeTeamId(), 2);
  EXPECT_TRUE(info->HomeTeamIsPc());
  EXPECT_EQ(info->HomeTeamKitType(), KitType::Home);
  EXPECT_EQ(info->AwayTeamId(), 32);
  EXPECT_FALSE(info->AwayTeamIsPc());
  EXPECT_EQ(info->AwayTeamKitType(), KitType::Away);
  EXPECT_EQ(info->MatchLength(), 1);
  EXPECT_EQ(info->GameType(), GameType::Unknown);
  EXPECT_EQ(info->GetTeamType(), TeamType::Nation);
  // A second access must hand back the same holder. A fresh one would lose whatever had been set
  // in between.
  EXPECT_EQ(GameInfo::Instance(), info);
}

TEST(GameInfo, ResetGameKeepsOutcomeFlags) {
  pwtest::TestEngine te;
  GameInfo* g = GameInfo::Instance();
  g->SetIsMatchLost(true);
  g->SetCopaNodeUpdate(true);
  g->SetVuDNodeUpdate(true);
  g->SetCopaWasQualified(true);
  g->SetVuDWasQualified(true);
  g->SetNewStars(3);
  g->SetOldStars(1);
  g->SetIsLevelsDebug(true);
  g->SetCareerAnim(true);
  g->SetQuickMatchGame(true);
  g->SetGameParams(4, 2, 5, SpecialMode::BouncyBall);
  g->SetHomeTeamId(7, false, KitType::Away);
  // A reset does not return to the first-access defaults: the length goes to 0 rather than 1, and
  // the team ids to 0 rather than 2 and 32. The outcome flags, the star counts and the
  // levels-debug flag outlive it.
  g->ResetGame();
  EXPECT_EQ(g->MatchLength(), 0);
  EXPECT_EQ(g->HomeTeamId(), 0);
  EXPECT_EQ(g->AwayTeamId(), 0);
  EXPECT_TRUE(g->HomeTeamIsPc());
  EXPECT_EQ(g->HomeTeamKitType(), KitType::Home);
  EXPECT_EQ(g->GetTeamType(), TeamType::Nation);
  EXPECT_EQ(g->GameType(), GameType::Unknown);
  EXPECT_EQ(g->SpecialMode(), SpecialMode::None);
  EXPECT_EQ(g->StadiumID(), 0);
  EXPECT_FALSE(g->CareerAnim());
  EXPECT_TRUE(g->IsMatchLost() && g->CopaNodeUpdate() && g->VuDNodeUpdate() && g->CopaWasQualified() &&
              g->VuDWasQualified() && g->IsLevelsDebug());
  EXPECT_EQ(g->NewStars(), 3);
  EXPECT_EQ(g->OldStars(), 1);
}

TEST(GameInfo, GuardedSettersIgnoreOutOfRangeArguments) {
  pwtest::TestEngine te;
  GameInfo* g = GameInfo::Instance();
  g->SetSeasonGame(3);
  // A season round must be at least 1, so the two calls after this one leave round 3 in place.
  g->SetSeasonGame(0);
  g->SetSeasonGame(-2);
  EXPECT_EQ(g->GameType(), GameType::Season);
  EXPECT_EQ(g->Round(), 3);
  // A negative value in either position rejects the whole call. Had the first call been half
  // applied, the round would read 2 instead of 3.
  g->SetTournamentGame(-1, 2);
  g->SetTournamentGame(1, -1);
  EXPECT_EQ(g->GameType(), GameType::Season);
  EXPECT_EQ(g->Round(), 3);
  EXPECT_EQ(g->Stage(), 0);
  // Zero is valid here, unlike in a season game, and it replaces the old round 3.
  g->SetTournamentGame(0, 0);
  EXPECT_EQ(g->GameType(), GameType::Tournament);
  EXPECT_EQ(g->Round(), 0);
}

TEST(GameInfo, ModeSettersWriteTheirFields) {
  pwtest::TestEngine te;
  GameInfo* g = GameInfo::Instance();
  g->SetCareerAnim(true);
  g->SetPratciseGame(12);
  EXPECT_EQ(g->GameType(), GameType::Pratcise);
  EXPECT_EQ(g->PratciseId(), 12);
  EXPECT_EQ(g->NextNodeId(), 12);
  EXPECT_FALSE(g->CareerAnim());

  g->SetChallengeGame(40, SpecialMode::NoGoalies);
  EXPECT_EQ(g->GameType(), GameType::DailyChallenge);
  EXPECT_EQ(g->SpecialMode(), SpecialMode::NoGoalies);
  EXPECT_EQ(g->NextNodeId(), 12);  // untouched

  g->SetIsMatchLost(true);
  g->SetCopaNodeUpdate(true);
  // Starting a cup match clears the lost flag and the node-update flag left by the match before
  // it.
  g->SetCopaGame(13, 2, 0);
  EXPECT_EQ(g->GameType(), GameType::Zeri);
  EXPECT_EQ(g->Round(), 2);
  EXPECT_FALSE(g->IsMatchLost() || g->CopaNodeUpdate());
  // With the round and stage left out both fall back to 0, so round 2 from the previous call does
  // not linger.
  g->SetCopaGame(14);
  EXPECT_EQ(g->Round(), 0);
  EXPECT_EQ(g->Stage(), 0);

  g->SetTournamentGame(1, 4);
  g->SetVuDNodeUpdate(true);
  g->SetVuDGame(5, 3);
  EXPECT_EQ(g->GameType(), GameType::VuD);
  EXPECT_EQ(g->Stage(), 3);
  EXPECT_EQ(g->Round(), 4);  // the champions league leaves the round alone
  EXPECT_FALSE(g->VuDNodeUpdate());

  // Shares the daily challenge's game type, so the levels-debug flag is what tells the two apart.
  g->SetLevelsDebugGame(77);
  EXPECT_EQ(g->GameType(), GameType::DailyChallenge);
  EXPECT_EQ(g->PratciseId(), 77);
  EXPECT_TRUE(g->IsLevelsDebug());

  g->SetAwayTeamId(9, true, KitType::Home);
  EXPECT_EQ(g->AwayTeamId(), 9);
  EXPECT_TRUE(g->AwayTeamIsPc());
  EXPECT_EQ(g->AwayTeamKitType(), KitType::Home);
}

TEST(GameInfo, SurvivesSceneLoadsAndKeepsTheFirstInstance) {
  pwtest::TestEngine te;
  GameInfo* g = GameInfo::Instance();
  g->SetPratciseGame(5);
  pw::GameObject* other = pw::GameObject::Create("Other");
  GameInfo* second = other->AddComponent<GameInfo>();
  EXPECT_EQ(GameInfo::Instance(), g);
  EXPECT_NE(second, g);
  te->scenes().Register(50, "Elsewhere", [](pw::Scene&) { pw::GameObject::Create("Scenery"); });
  pw::SceneManager::LoadScene(50);
  te.Frames(3);
  ASSERT_NE(pw::GameObject::Find("Scenery"), nullptr);
  EXPECT_NE(pw::GameObject::Find("Other"), nullptr);  // a second holder is kept too, but not used
  ASSERT_EQ(GameInfo::Instance(), g);
  EXPECT_EQ(GameInfo::Instance()->PratciseId(), 5);
}
