/*
 * Keeps the daily challenges running from one shared state: it loads or creates that state, starts
 * cycles and ladders, records results and writes them back. A result enters through
 * ChallengePlayed, which updates the cycle entry and the player's ladder entry, sorts the ladder,
 * opens the next challenge after a first win, checks the special match and saves. The cycle has to
 * exist before the ladder is filled, because the computer entries score on the cycle's levels.
 */
#include "game/progress/DailyChallengeProgress.h"

#include "game/content/BaseChallengeDefinition.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/ProgressFile.h"

DailyChallengeProgress::SaveRoot DailyChallengeProgress::Create() {
  save = std::make_shared<DailyChallengeProgressSave>();
  return save;
}

bool DailyChallengeProgress::LoadOrCreate() {
  if (LoadProgress(false)) return true;
  Create();
  return SaveProgress();
}

bool DailyChallengeProgress::CycleIsComplete() const {
  if (!save || !save->Cycle() || save->Cycle()->NumItems() == 0) return false;
  for (const auto& item : save->Cycle()->Items())
    if (!item->Open() || !item->Completed()) return false;
  return true;
}

bool DailyChallengeProgress::GetProgressById(int challengeId, std::shared_ptr<DailyChallengeCycleItem>& item) const {
  item = save && save->Cycle() ? save->Cycle()->GetItem(challengeId) : nullptr;
  return item != nullptr;
}

bool DailyChallengeProgress::ContinueProgress(int lastLevelId) {
  if (!save || !save->Cycle()) return false;
  bool opened = false;
  const auto items = save->Cycle()->Items();
  for (size_t i = 0; i < items.size(); ++i) {
    // An entry is eligible when it is the first or its predecessor is open and completed. With the
    // first two completed and the third closed, the third opens and the loop stops, so one call
    // opens at most one.
    const bool eligible = i == 0 || (items[i - 1]->Open() && items[i - 1]->Completed());
    if (eligible && !items[i]->Open()) {
      items[i]->Open(true);
      opened = true;
      break;
    }
  }
  if (lastLevelId > 0 && save->Ladder()) {
    const int i = save->Cycle()->GetIndexByItem(lastLevelId);
    // A win at index 0 was round 1, so the computer now plays round 2 (index 1); the last index,
    // 4, has no round after it.
    if (i >= 0 && i + 1 < MaxRound) {
      PlayRound(i + 2);
      save->Ladder()->Sort();
    }
  }
  return opened;
}

void DailyChallengeProgress::PlayRound(int roundNum) {
  if (!save || !save->Cycle() || !save->Ladder()) return;
  auto entry = save->Cycle()->GetItemByIndex(roundNum - 1);
  if (!entry) return;
  DailyChallengeDatabase* daily = Database::DailyChallenges();
  const DailyChallengeDefinition* level = daily ? daily->GetLevelDataById(entry->LevelId()) : nullptr;
  if (!level) return;
  // The round count is the guard: an entry that already has `roundNum` rounds is skipped, so
  // asking for the same round again does not score it twice.
  for (const auto& e : save->Ladder()->Items())
    if (!e->IsPc() && e->RoundNum() < roundNum) e->PlayRandom(*level, true, true);
}

void DailyChallengeProgress::PlayCycle() {
  for (int round = 1; round <= MaxRound; ++round) PlayRound(round);
}

bool DailyChallengeProgress::UpdateSpecialNode() {
  if (!save || !save->Cycle() || !save->Cycle()->SpecialMode() || save->Cycle()->SpecialMode()->Open()) return false;
  if (!save->Ladder()) return false;
  // Position 0 is the leader only after Sort, so callers sort first; on equal points the player
  // ranks above computer entries.
  auto top = save->Ladder()->GetItem(0);
  if (!top || !top->IsPc()) return false;
  for (const auto& item : save->Cycle()->Items())
    if (!item->Open() || !item->Completed()) return false;
  save->Cycle()->SpecialMode()->Open(true);
  return true;
}

bool DailyChallengeProgress::IsFullPointCycle() const {
  if (!save || !save->Cycle() || save->Cycle()->NumItems() == 0) return false;
  DailyChallengeDatabase* daily = Database::DailyChallenges();
  for (const auto& item : save->Cycle()->Items()) {
    const DailyChallengeDefinition* level = daily ? daily->GetLevelDataById(item->LevelId()) : nullptr;
    if (!level) return false;
    int best = item->MaxScore();
    if (save->DoubleRewards()) best /= 2;
    if (BaseChallengeDefinition::GetRankByScore(*level, best) != 3) return false;
  }
  return true;
}

bool DailyChallengeProgress::SaveProgress(bool saveTimeout) {
  // The deadline is not a field of the save file, so it is written separately, and only once the
  // file was kept and a name exists.
  if (!ProgressFile::Save(Core::DailyChallengeProgressSaveFile(), save)) return false;
  if (saveTimeout && HasName()) SaveTimeout();
  return true;
}

void DailyChallengeProgress::SaveTimeout() {
  if (save && save->CycleTimeout()) SaveTimeout(*save->CycleTimeout());
}

void DailyChallengeProgress::SaveTimeout(int64_t fileTime) {
  GameData::SetString(Core::DailyChallengeCycleTimeoutKey, std::to_string(fileTime));
}

bool DailyChallengeProgress::LoadProgress(bool force) {
  if (_loaded && !force) return true;
  _loaded = false;
  SaveRoot loaded;
  if (!ProgressFile::Load(Core::DailyChallengeProgressSaveFile(), loaded, &Validate)) return false;
  // `save` is replaced only after a successful load; a failed one leaves the old state in memory
  // with _loaded false, so the next call reads the file again.
  save = std::move(loaded);
  if (HasName()) {
    std::string stored;
    // A missing or unreadable deadline is replaced by a new full one, stored at once so that the
    // next load finds it.
    if (!GameData::GetString(Core::DailyChallengeCycleTimeoutKey, stored) || !save->UpdateCycleTimeout(stored)) {
      save->SetCycleTimeout(DailyChallengeProgressSave::NewCycleTimeout());
      SaveTimeout();
    }
  }
  _loaded = true;
  return true;
}

bool DailyChallengeProgress::Validate(const SaveRoot& root, std::string& why) {
  if (!root) {
    why = "no daily-challenge state";
    return false;
  }
  if (const auto& ladder = root->Ladder()) {
    const int d = ladder->CurrentDivision();
    if (d < 0 || d > DailyChallengeProgressLadder::MaxDivision) {
      why = "ladder division " + std::to_string(d) + " outside 0 to " +
            std::to_string(DailyChallengeProgressLadder::MaxDivision);
      return false;
    }
  }
  return true;
}

void DailyChallengeProgress::StartWithName(const std::string& name, const std::vector<int>& challengeIds,
                                           int specialLevelId) {
  if (!save) Create();
  // The name comes first: NewLadder copies it into the player's entry, and SaveProgress writes the
  // deadline only for a named player.
  save->SetName(name);
  NewCycle(challengeIds, specialLevelId, false);
  NewLadder();
  SaveProgress(true);
}

void DailyChallengeProgress::NewCycle(const std::vector<int>& challengeIds, int specialLevelId, bool doubleRewards) {
  if (!save) Create();
  save->CreateCycle(MaxRound, doubleRewards);
  for (int id : challengeIds) {
    // A repeated id takes no second position: 7, 7, 9 fills two of the five. Ids beyond five
    // distinct ones are dropped.
    std::shared_ptr<DailyChallengeCycleItem> item;
    save->Cycle()->AddItem(id, item);
  }
  if (specialLevelId > 0) save->Cycle()->SetSpecialMode(specialLevelId);
}

void DailyChallengeProgress::NewLadder() {
  if (!save) Create();
  save->CreateOrClearLadder(LadderSize);
  save->Ladder()->AddPlayer(save->PlayerName(), true);
  save->Ladder()->AddPlayers(LadderSize - 1, false);
  PlayRound(1);
  save->Ladder()->Sort();
}

bool DailyChallengeProgress::ChallengePlayed(int levelId, int points, bool won) {
  std::shared_ptr<DailyChallengeCycleItem> item;
  if (!GetProgressById(levelId, item) || !item->Open()) return false;
  auto player = save->Ladder() ? save->Ladder()->GetPcPlayer() : nullptr;
  // The old best is read before SetScore overwrites it, because ResetPoints must take exactly that
  // amount out of the ladder total.
  const int previousBest = item->MaxScore();
  if (!item->Completed()) {
    if (won) item->Completed(true);
    item->SetScore(points);
    if (player) {
      if (previousBest < 1) player->AddPoints(points, won);
      else player->ResetPoints(previousBest, points);
    }
    if (save->Ladder()) save->Ladder()->Sort();
    if (won) ContinueProgress(levelId);
  } else if (points > previousBest) {
    item->SetScore(points);
    if (player) player->ResetPoints(previousBest, points);
    if (save->Ladder()) save->Ladder()->Sort();
  }
  UpdateSpecialNode();
  return SaveProgress();
}

bool DailyChallengeProgress::SpecialMatchWon() {
  if (!save || !save->Cycle()) return false;
  const auto& special = save->Cycle()->SpecialMode();
  if (!special || !special->Open() || special->Completed()) return false;
  special->Completed(true);
  return SaveProgress();
}
