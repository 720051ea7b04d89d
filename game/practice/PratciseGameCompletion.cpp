// The completion writes of a finished practice level into the mode's progress holders.
#include "engine/core/GameObject.h"
#include "game/content/AchievementDatabase.h"
#include "game/content/CareerDatabase.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/core/Utils.h"
#include "game/match/Game.h"
#include "game/match/GameInfo.h"
#include "game/practice/PratciseGame.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/AchievementWrapper.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/DailyChallengeCycle.h"
#include "game/progress/DailyChallengeCycleItem.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/progress/DailyChallengeProgressSave.h"
#include "game/progress/VuDProgress.h"
#include "game/content/CopaDefinition.h"
#include "game/content/DailyChallengeDefinition.h"
#include "game/content/VuDDefinition.h"
#include <functional>
#include "game/progress/Leveling.h"
#include "game/players/PlayerNameDisplay.h"

namespace {
// The holder the level already has, or a fresh load kept for the rest of the level; null when
// the file does not load.
template <class T>
T* LoadedHolder(std::unique_ptr<IGameModeProgress>& progress) {
  // The pointer is borrowed: `progress` owns the holder. One of another type fails the cast and is
  // destroyed when the new one takes its place, so pointers to it must not be kept.
  if (auto* held = dynamic_cast<T*>(progress.get())) return held;
  auto loaded = std::make_unique<T>();
  // A failed load leaves `progress` as it was.
  if (!loaded->LoadProgress(false)) return nullptr;
  T* held = loaded.get();
  progress = std::move(loaded);
  return held;
}

// A result is recorded even where the mode's file is missing (a fresh install, a menu that never
// opened the mode): the holder starts in its first-run state, as the menu would create it.
void LoadOrFirstRun(CareerProgress& p) { p.LoadOrSetUpMap(); }
void LoadOrFirstRun(DailyChallengeProgress& p) { p.LoadOrCreate(); }
// Serves the cups; the plain overloads above are preferred for their own types. A cup's first-run
// state depends on whether the career's last trophy is claimed. A career that does not load counts
// as not claimed, since && stops before asking it.
template <class Cup>
void LoadOrFirstRun(Cup& p) {
  CareerProgress career;
  p.LoadOrCreate(career.LoadProgress(false) && career.LastTrophyIsClaimed());
}

// The holder the level already has, else one loaded or started for the result and kept.
template <class T>
T* RecordingHolder(std::unique_ptr<IGameModeProgress>& progress) {
  // Unlike LoadedHolder this does not return null, so callers use the result unchecked. It may
  // start new progress, which is why mere queries go through LoadedHolder.
  if (auto* held = dynamic_cast<T*>(progress.get())) return held;
  auto loaded = std::make_unique<T>();
  LoadOrFirstRun(*loaded);
  T* held = loaded.get();
  progress = std::move(loaded);
  return held;
}

// The 0 for other types ends quietly: GetAchievWrapper turns ids below 1 into null, and
// UpdateAchiev ignores null.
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

// The challenge paths read their points from _xpTo, so it must be set before the call. The career
// path sets _xpFrom and _xpTo itself, from the XP before and after.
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

// `win` is not read: a call marks the node as won, so call it only for a level that counts as
// completed.
bool PratciseGame::CompleteCareer(bool /*win*/) {
  const auto* row = dynamic_cast<const CareerDefinition*>(_careerDef);
  if (!row) return false;
  auto* career = RecordingHolder<CareerProgress>(_progress);
  // When WinNode declines, XP, the type achievement and the map data all stay untouched.
  if (!career->WinNode(row->Id())) return false;

  if (_achievProgress && Database::Career()) {
    bool all = true;
    for (const CareerDefinition& other : Database::Career()->AllPratcisesOfTypeComplete(row->PratciseType())) {
      std::shared_ptr<CareerProgressNode> n;
      // Only a node that is present and not completed blocks the achievement; a row without a
      // progress node does not.
      if (career->GetProgressById(other.Id(), n) && !n->Completed()) all = false;
    }
    if (all) UpdateAchiev(GetAchievWrapper(TypeAchievement(row->PratciseType())).get());
  }
  if (Leveling* l = _leveling.Get()) {
    _xpFrom = l->CurrentXp();
    // Other node types earn no XP, so _xpFrom and _xpTo end up equal.
    if (row->Type() == CareerNodeType::Pratcise) l->AddXp();
    _xpTo = l->CurrentXp();
  }
  if (GameInfo* info = GameInfo::Instance()) {
    info->SetCareerAnim(true);
    info->SetNextNodeId(row->NextNodeId());
  }
  return true;
}

bool PratciseGame::CompleteDaily(bool win) {
  const auto* row = dynamic_cast<const DailyChallengeDefinition*>(_careerDef);
  if (!row) return false;
  auto* daily = RecordingHolder<DailyChallengeProgress>(_progress);
  std::shared_ptr<DailyChallengeCycleItem> entry;
  // A missing or closed entry stops here, before any achievement is counted.
  if (!daily->GetProgressById(row->Id(), entry) || !entry->Open() || !daily->Save()) return false;
  const bool doubled = daily->Save()->DoubleRewards();
  const bool completed = entry->Completed();
  // Stands before the score test, so that a won replay counts even when it does not beat the best
  // score.
  if (win && completed) {
    UpdateAchiev(GetAchievWrapper(Core::AchievementDailyChallengeReplayLevelId).get());
    UpdateAchiev(GetAchievWrapper(Core::AchievementGeneralDailyChallengeReplayId).get());
  }
  const int points = doubled ? _xpTo * 2 : _xpTo;
  const int best = entry->MaxScore();
  // The stored best already includes the doubling, while the row's ranks are in single points. In
  // a double cycle a result of 50 is stored as 100 and halved back to 50 before it is ranked.
  _xpFrom = BaseChallengeDefinition::GetRankByScore(*row, doubled ? best / 2 : best);
  auto fullCycle = [&] {
    if (daily->CycleIsComplete() && daily->IsFullPointCycle())
      UpdateAchiev(GetAchievWrapper(Core::AchievementDailyChallengeFullCycleId).get());
  };
  if (completed) {
    if (points <= best) return false;  // not better: nothing saved
    // A better replay is saved and may complete a full-point cycle, but the answer stays false
    // because the level had been completed before.
    if (daily->ChallengePlayed(row->Id(), points, win)) fullCycle();
    return false;
  }
  _xpFrom = 0;
  if (!daily->ChallengePlayed(row->Id(), points, win)) return false;  // not kept: nothing shown as won
  if (win)
    if (GameInfo* info = GameInfo::Instance()) info->SetCareerAnim(true);
  fullCycle();
  // This achievement counts only for the level at index 0 of the cycle.
  if (const auto& cycle = daily->Save()->Cycle())
    if (auto first = cycle->GetItemByIndex(0); first && first->LevelId() == row->Id())
      UpdateAchiev(GetAchievWrapper(Core::AchievementGeneralDailyChallengeConsecutiveId).get());
  return true;
}

namespace {
// The Zeri and the VuD share their practice path; only the flags and the qualification differ.
template <class Progress>
bool CompleteCupLevel(const BaseChallengeDefinition& row, bool win, int points, bool vud, int& xpFrom,
                      std::unique_ptr<IGameModeProgress>& held, const std::function<void(int)>& achievement) {
  auto* cup = RecordingHolder<Progress>(held);
  typename Progress::Node* node = nullptr;
  if (!cup->GetProgressById(row.Id(), node) || !node || !node->Open()) return false;
  const int stars = BaseChallengeDefinition::GetRankByScore(row, points);
  xpFrom = node->NumStars();
  const bool wasCompleted = node->Completed();
  // A completed level must gain stars: with 2 held, a replay for 2 stops here and one for 3 goes
  // on. An uncompleted level needs a win.
  if (wasCompleted ? node->NumStars() >= stars : !win) return false;
  // Read before RecordPractice, which can itself bring the qualification; afterwards the earlier
  // state would be lost.
  const bool qualifiedBefore = cup->CanQualify() && !cup->OpenButCantQualify();
  const int oldStars = wasCompleted ? node->NumStars() : 0;
  const CupPracticeResult recorded = cup->RecordPractice(row.Id(), win, stars);
  // A result the file could not keep is not shown on the map as kept.
  if (recorded == CupPracticeResult::NotSaved) return false;
  if (GameInfo* info = GameInfo::Instance()) {
    if (vud) info->SetVuDWasQualified(qualifiedBefore);
    else info->SetCopaWasQualified(qualifiedBefore);
    info->SetOldStars(oldStars);
    info->SetNewStars(stars);
    // More stars on a completed node are flagged as a node update, a first completion as a career
    // animation.
    if (wasCompleted) {
      if (vud) info->SetVuDNodeUpdate(true);
      else info->SetCopaNodeUpdate(true);
    } else {
      info->SetCareerAnim(true);
    }
  }
  if (recorded == CupPracticeResult::Qualified)
    achievement(vud ? Core::AchievementChampionsTournamentQualificationId : Core::AchievementCopaTournamentQualificationId);
  // Improved stars are recorded too, yet only a first completion returns true.
  return !wasCompleted;
}
}  // namespace

// The points go in through _xpTo, and _xpFrom and _progress are filled by reference. The lambda
// lets the free function count achievements through this object's members. A row of the wrong kind
// gives false.
bool PratciseGame::CompleteCup(bool win, bool vud) {
  auto count = [this](int id) { UpdateAchiev(GetAchievWrapper(id).get()); };
  if (vud) {
    const auto* row = dynamic_cast<const VuDDefinition*>(_careerDef);
    return row && CompleteCupLevel<VuDProgress>(*row, win, _xpTo, true, _xpFrom, _progress, count);
  }
  const auto* row = dynamic_cast<const CopaDefinition*>(_careerDef);
  return row && CompleteCupLevel<CopaProgress>(*row, win, _xpTo, false, _xpFrom, _progress, count);
}

// Null for an id below 1, missing progress or database, or an unknown achievement; UpdateAchiev
// accepts that, so callers need no check.
std::unique_ptr<AchievementWrapper> PratciseGame::GetAchievWrapper(int achievId) {
  if (achievId <= 0 || !_achievProgress || !Database::Achievements()) return nullptr;
  const AchievementDefinition* def = Database::Achievements()->GetAchievementDefinition(achievId, false);
  std::shared_ptr<AchievementProgressItem> item;
  if (!def || !_achievProgress->GetProgressById(achievId, item) || !item) return nullptr;
  return std::make_unique<AchievementWrapper>(def, item);
}

// Callers pass a temporary wrapper that dies with the call statement, so the pointer must not be
// kept; the popup is given the definition and the item instead.
void PratciseGame::UpdateAchiev(AchievementWrapper* wrapper) {
  if (!wrapper || !wrapper->Update()) return;
  // Marked before saving, so that the same write can include it.
  wrapper->SetAsSeen();
  if (_achievProgress) _achievProgress->SaveProgress();
  if (IMatchAchievementPopup* popup = achievementPopup.Get()) popup->Queue(wrapper->Def(), wrapper->ProgressItem());
}

void PratciseGame::HandleRateDialog() {
  // Outside the career mode each call passes through; within it only row 30 does.
  if (_gameType != ::GameType::Pratcise || (_careerDef && _careerDef->Id() == 30)) Utils::HandleRateDialog();
}

bool PratciseGame::SkipOffered() {
  const auto* row = dynamic_cast<const CareerDefinition*>(_careerDef);
  if (_gameType != ::GameType::Pratcise || !row || row->Type() == CareerNodeType::Special) return false;
  // Without a loadable career file there is no offer, and none is created just for asking.
  auto* career = LoadedHolder<CareerProgress>(_progress);
  if (!career) return false;
  std::shared_ptr<CareerProgressNode> node;
  return career->GetProgressById(row->Id(), node) && node->Open() && !node->Completed();
}

// The label is shown only in a daily challenge whose progress has a name. Without a name its
// active state is left as it was.
void PratciseGame::SetupNameLabel() {
  PlayerNameDisplayDC* label = playerNameDisplayDC.Get();
  if (!label) return;
  if (_gameType != ::GameType::DailyChallenge) {
    label->gameObject()->SetActive(false);
    return;
  }
  auto* daily = LoadedHolder<DailyChallengeProgress>(_progress);
  if (daily && daily->HasName()) {
    label->SetPlayerName(daily->Save()->PlayerName());
    label->gameObject()->SetActive(true);
  }
}

// Not const, because the query may load the daily progress into _progress, where later calls find
// it.
bool PratciseGame::DoubleRewards() {
  if (_gameType != ::GameType::DailyChallenge) return false;
  auto* daily = LoadedHolder<DailyChallengeProgress>(_progress);
  return daily && daily->Save() && daily->Save()->DoubleRewards();
}
