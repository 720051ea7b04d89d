// The achievements a match advances: the handles taken when the progress loads at start, the
// statistics events of both teams, goals and the shoot-out. A step that completes a stage saves
// the whole progress and goes to the pop-up; the rest is saved when the controller goes.
#include "game/content/GameType.h"
#include "game/core/Core.h"
#include "game/match/Game.h"
#include "game/match/GameInfo.h"
#include "game/match/GameTeamStats.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/AchievementWrapper.h"

std::shared_ptr<AchievementWrapper> Game::GetAchievWrapper(int achievId) const {
  // An id of 0 or below, progress that did not load or an id without a wrapper all give null. Both
  // UpdateAchiev overloads take null as nothing to do, so callers need no check.
  if (achievId <= 0 || !_achievProgress) return nullptr;
  std::optional<AchievementWrapper> w = _achievProgress->Wrapper(achievId);
  return w ? std::make_shared<AchievementWrapper>(*w) : nullptr;
}

void Game::UpdateAchiev(const std::shared_ptr<AchievementWrapper>& w) {
  // Only a completed stage goes past this line; a smaller step stays in memory until
  // SaveAchievementsOnDisable.
  if (!w || !w->Update()) return;
  w->SetAsSeen();
  if (_achievProgress) _achievProgress->SaveProgress();
  if (IMatchAchievementPopup* p = achievementPopup.Get()) p->Queue(w->Def(), w->ProgressItem());
}

void Game::UpdateAchiev(const std::shared_ptr<AchievementWrapper>& w, float value) {
  // The same steps for an amount instead of a single count, such as the distance from
  // StatUpdatedF.
  if (!w || !w->UpdateF(value)) return;
  w->SetAsSeen();
  if (_achievProgress) _achievProgress->SaveProgress();
  if (IMatchAchievementPopup* p = achievementPopup.Get()) p->Queue(w->Def(), w->ProgressItem());
}

void Game::LoadAchievements() {
  auto p = std::make_shared<AchievementProgress>();
  // The member is set only after a successful load. On failure the handles stay null, no
  // statistics are subscribed to and SaveAchievementsOnDisable has nothing to write.
  if (!p->LoadProgress(false)) return;
  _achievProgress = p;
  const GameType type = GameInfo::Instance()->GameType();
  _goalsAchiev = GetAchievWrapper(Core::AchievementGeneralGoalsId);
  // Taken in one mode each and null otherwise, so AchievementGoal can update all three goal
  // handles unchecked: a goal in a Zeri match advances the general and the copa one, not the
  // champions one.
  if (type == GameType::Zeri) _goalsCopaAchiev = GetAchievWrapper(Core::AchievementCopaGoalsId);
  if (type == GameType::VuD) _goalsChampionsAchiev = GetAchievWrapper(Core::AchievementChampionsGoalsId);
  _passesAchiev = GetAchievWrapper(Core::AchievementGeneralPassesId);
  _tackleAchiev = GetAchievWrapper(Core::AchievementGeneralTacklesId);
  _slideAchiev = GetAchievWrapper(Core::AchievementGeneralSlidesId);
  _distanceAchiev = GetAchievWrapper(Core::AchievementGeneralDistanceId);
  _trickAchiev = GetAchievWrapper(Core::AchievementGeneralTrickPlayersId);
  _autAchiev = GetAchievWrapper(Core::AchievementGeneralThrowInsId);
  _cornersAchiev = GetAchievWrapper(Core::AchievementGeneralCornerKicksId);
  // The passes counted by the team statistics come here as well.
  _statSub = GameTeamStats::StatUpdated.Subscribe(
      [this](TeamSide side, GameStatType type, bool complete) { StatUpdated(side, type, complete); });
}

// Needs the progress from LoadAchievements; without it the four handles stay null and the
// shoot-out advances nothing.
void Game::LoadShootoutAchievements() {
  _penaltyGoalsAchiev = GetAchievWrapper(Core::AchievementGeneralPenaltyGoalsId);
  _penaltyCatchesAchiev = GetAchievWrapper(Core::AchievementGeneralPenaltyCatchesId);
  _shootoutWinAchiev = GetAchievWrapper(Core::AchievementGeneralPenaltyWinId);
  _shootoutLostAchiev = GetAchievWrapper(Core::AchievementGeneralPenaltyLossId);
}

void Game::SaveAchievementsOnDisable() {
  // Dropped before the save: the handler captures this controller, and a step arriving afterwards
  // would miss the write.
  _statSub.Reset();
  if (_achievProgress) _achievProgress->SaveProgress();
}

void Game::AchievementGoal(TeamBase* scorer, bool ownGoal) {
  if (ownGoal || !scorer || !scorer->IsPlayerControlled()) return;
  UpdateAchiev(_goalsAchiev);
  UpdateAchiev(_goalsCopaAchiev);
  UpdateAchiev(_goalsChampionsAchiev);
}

// Two of the four outcomes count: a kick the user scores and a kick the opponent fails to score.
void Game::AchievementShootoutKick(bool userKicked, bool scored) {
  if (userKicked && scored) UpdateAchiev(_penaltyGoalsAchiev);
  if (!userKicked && !scored) UpdateAchiev(_penaltyCatchesAchiev);
}

void Game::AchievementShootoutEnd(bool userWon) { UpdateAchiev(userWon ? _shootoutWinAchiev : _shootoutLostAchiev); }

void Game::StatUpdated(TeamSide side, GameStatType type, bool complete) {
  if (!complete) return;
  switch (type) {
    case GameStatType::Pass: {
      if (_gameState != GameState::Match) return;
      // The event tells home from away, not whose team it is, so the side is turned into a team
      // first: an away pass counts only when the user controls the away team.
      Team* t = side == TeamSide::Home ? HomeTeam() : AwayTeam();
      if (t && t->IsPlayerControlled()) UpdateAchiev(_passesAchiev);
      return;
    }
    case GameStatType::Tackle: UpdateAchiev(_tackleAchiev); return;
    case GameStatType::SlideTackle: UpdateAchiev(_slideAchiev); return;
    case GameStatType::Trick: UpdateAchiev(_trickAchiev); return;
    case GameStatType::Aut: UpdateAchiev(_autAchiev); return;
    case GameStatType::Corner: UpdateAchiev(_cornersAchiev); return;
    default: return;
  }
}

void Game::StatUpdatedF(GameStatType type, float value) {
  if (type != GameStatType::Distance || GameInfo::Instance()->GameType() == GameType::Pratcise) return;
  const float v = value * Core::MetersToPixels;
  // Tested after the scaling, so a zero or negligible step never reaches the wrapper.
  if (v > 0.0001f) UpdateAchiev(_distanceAchiev, v);
}
