// The completion writes of a finished practice level into the mode's progress holders.
#include "engine/core/GameObject.h"
#include "game/content/AchievementDatabase.h"
#include "game/content/CareerDatabase.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/core/Utils.h"
#include "game/match/GameInfo.h"
#include "game/practice/PratciseGame.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/AchievementWrapper.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/Leveling.h"

namespace {
int TypeAchievement(BasicsPracticeType t) {
  switch (t) {
    case BasicsPracticeType::Movement: return Core::AchievementBasicsAllMovementId;
    case BasicsPracticeType::Pass: return Core::AchievementBasicsAllPassId;
    case BasicsPracticeType::Shoot: return Core::AchievementBasicsAllShootId;
    case BasicsPracticeType::Kick: return Core::AchievementBasicsAllKickId;
    case BasicsPracticeType::Defend: return Core::AchievementBasicsAllDefendId;
    case BasicsPracticeType::Trick: return Core::AchievementBasicsAllTrickId;
    case BasicsPracticeType::Special: return Core::AchievementBasicsAllSpecialId;
    default: return 0;
  }
}
}  // namespace

bool PratciseGame::CompleteProgress(bool win) {
  if (!_careerDef) return false;
  switch (_gameType) {
    case ::GameType::Pratcise: return CompleteCareer(win);
    case ::GameType::DailyChallenge: return CompleteDaily(win);
    case ::GameType::Zeri: return CompleteCup(win, false);
    case ::GameType::VuD: return CompleteCup(win, true);
    default: return false;
  }
}

bool PratciseGame::CompleteCareer(bool /*win*/) {
  const auto* row = dynamic_cast<const CareerDefinition*>(_careerDef);
  if (!row) return false;
  auto* career = dynamic_cast<CareerProgress*>(_progress.get());
  if (!career) {
    auto loaded = std::make_unique<CareerProgress>();
    if (!loaded->LoadProgress(false)) return false;
    career = loaded.get();
    _progress = std::move(loaded);
  }
  std::shared_ptr<CareerProgressNode> node;
  if (!career->GetProgressById(row->Id(), node) || !node->Open() || node->Completed()) return false;
  node->Completed(true);
  for (int opened : career->ContinueProgress(row->Id())) (void)opened;
  career->SaveProgress();

  if (_achievProgress && Database::Career()) {
    bool all = true;
    for (const CareerDefinition& other : Database::Career()->AllPratcisesOfTypeComplete(row->PratciseType())) {
      std::shared_ptr<CareerProgressNode> n;
      if (career->GetProgressById(other.Id(), n) && !n->Completed()) all = false;
    }
    if (all) UpdateAchiev(GetAchievWrapper(TypeAchievement(row->PratciseType())).get());
  }
  if (Leveling* l = _leveling.Get()) {
    _xpFrom = l->CurrentXp();
    if (row->Type() == CareerNodeType::Pratcise) l->AddXp();
    _xpTo = l->CurrentXp();
  }
  if (GameInfo* info = GameInfo::Instance()) {
    info->SetCareerAnim(true);
    info->SetNextNodeId(row->NextNodeId());
  }
  return true;
}

// The challenge modes' writes come with their ranking.
bool PratciseGame::CompleteDaily(bool /*win*/) { return false; }
bool PratciseGame::CompleteCup(bool /*win*/, bool /*vud*/) { return false; }

std::unique_ptr<AchievementWrapper> PratciseGame::GetAchievWrapper(int achievId) {
  if (achievId <= 0 || !_achievProgress || !Database::Achievements()) return nullptr;
  const AchievementDefinition* def = Database::Achievements()->GetAchievementDefinition(achievId, false);
  std::shared_ptr<AchievementProgressItem> item;
  if (!def || !_achievProgress->GetProgressById(achievId, item) || !item) return nullptr;
  return std::make_unique<AchievementWrapper>(def, item);
}

void PratciseGame::UpdateAchiev(AchievementWrapper* wrapper) {
  if (!wrapper || !wrapper->Update()) return;
  wrapper->SetAsSeen();
  if (_achievProgress) _achievProgress->SaveProgress();
}

void PratciseGame::HandleRateDialog() {
  if (_gameType != ::GameType::Pratcise || (_careerDef && _careerDef->Id() == 30)) Utils::HandleRateDialog();
}
