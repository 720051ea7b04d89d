/*
 * Holds the career's nodes, opens new ones as their predecessors are completed, and answers
 * questions about trophies, special modes and totals. A win goes through WinNode, which completes
 * the node, drains ContinueProgress to open what follows, and saves. Nodes are shared pointers, so
 * a change made through a found node is a change of the dictionary. Some methods only change
 * memory and leave the save to their caller, so a caller of ContinueProgress or
 * AddSpecialModeNodes has to save afterwards.
 */
#include "game/progress/CareerProgress.h"

#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/progress/ProgressFile.h"

std::shared_ptr<CareerProgressNode> CareerProgress::Find(int id) const {
  if (!progress) return nullptr;
  auto it = progress->find(id);
  return it == progress->end() ? nullptr : it->second;
}

bool CareerProgress::GetProgressById(int careerId, std::shared_ptr<CareerProgressNode>& node) const {
  node = Find(careerId);
  return node != nullptr;
}

void CareerProgress::SetProgress(int careerId, std::shared_ptr<CareerProgressNode> node) {
  if (!node) return;
  if (!progress) progress.emplace();
  auto& slot = (*progress)[careerId];
  // For a stored node only the completed flag is copied, and a false flag is copied too, so
  // passing an uncompleted node clears an earlier completion.
  if (slot) slot->Completed(node->Completed());
  else slot = std::move(node);
}

bool CareerProgress::IsNodeOfTypeOpen(CareerNodeType type, int skipID, bool /*specialSeenOnly*/) {
  CareerDatabase* career = Database::Career();
  if (!career) return false;
  for (const CareerDefinition& row : career->AllLevels()) {
    if (row.Id() == skipID || !row.IsUsed()) continue;
    auto node = Find(row.Id());
    if (!node) {
      node = std::make_shared<CareerProgressNode>(row.Id() == 1, false);
      SetProgress(row.Id(), node);
    }
    if (node->Open() && !node->Completed() && row.Type() == type) return true;
  }
  return false;
}

LazySequence<int> CareerProgress::ContinueProgress(int current) {
  size_t index = 0;
  // The lambda captures this, so the sequence must not outlive the holder. It keeps its own index,
  // so each pull resumes after the row that was last yielded.
  return LazySequence<int>([this, current, index]() mutable -> std::optional<int> {
    CareerDatabase* career = Database::Career();
    if (!career) return std::nullopt;
    while (index < career->levels.size()) {
      const CareerDefinition* row = career->levels[index++].get();
      if (!row || row->Id() == current) continue;
      int present = 0, done = 0;
      for (int prev : row->PreviousNodes()) {
        auto p = Find(prev);
        // A previous id without a node does not block the row. With three previous ids of which
        // one has no node, the other two being open and completed give present 2 and done 2, and
        // the row opens.
        if (!p) continue;
        ++present;
        if (p->Open() && p->Completed()) ++done;
      }
      // A row with no present previous node stays closed here, or every row without predecessors
      // would open.
      if (present == 0 || done != present) continue;
      auto node = Find(row->Id());
      if (!node || node->Open()) continue;
      // The node is opened before its id is yielded, so stopping early leaves the later rows
      // closed.
      node->Open(true);
      return row->Id();
    }
    return std::nullopt;
  });
}

bool CareerProgress::AddAndCompleteNode(int id) {
  if (auto node = Find(id)) {
    if (!node->Open() || node->Completed()) return false;
    node->Completed(true);
    // The completion is new, so the node counts as unseen until SetSeen marks it.
    node->Seen(false);
  } else {
    SetProgress(id, std::make_shared<CareerProgressNode>(true, true));
  }
  return SaveProgress();
}

bool CareerProgress::GetStats(int& total, int& completed) const {
  total = 0;
  completed = 0;
  if (CareerDatabase* career = Database::Career()) {
    for (const CareerDefinition& row : career->AllLevels()) {
      if (row.Id() < 1 || row.Type() != CareerNodeType::Pratcise) continue;
      ++total;
      auto node = Find(row.Id());
      if (node && node->Open() && node->Completed()) ++completed;
    }
  }
  // Without the lower bound, an absent or empty career table would count as fully completed, 0 of
  // 0.
  return total >= 1 && completed == total;
}

bool CareerProgress::LastTrophyIsClaimed() const {
  TrophyDatabase* trophies = Database::Trophies();
  const TrophyDefinition* trophy = trophies ? trophies->GetTrophyById(Core::LastBasicsTrophyId) : nullptr;
  // Trophies with a career id of 0 or less have no node to look up.
  if (!trophy || trophy->CareerId() <= 0) return false;
  auto node = Find(trophy->CareerId());
  return node && node->Completed();
}

bool CareerProgress::IsSpecialModeOpen(SpecialMode mode) const {
  DailyChallengeDatabase* daily = Database::DailyChallenges();
  const DailyChallengeSpecialDefinition* special = daily ? daily->GetSpecialModeByType(mode) : nullptr;
  if (!special || special->ModeType() == SpecialMode::None) return false;
  auto node = Find(special->UniqueID());
  return node && node->Open();
}

bool CareerProgress::AnyTrophyUnseen() const {
  TrophyDatabase* trophies = Database::Trophies();
  if (!trophies) return false;
  for (const TrophyDefinition& t : trophies->AllTrophies()) {
    if (t.CareerId() <= 0) continue;
    auto node = Find(t.CareerId());
    if (node && node->Completed() && !node->Seen()) return true;
  }
  return false;
}

void CareerProgress::Clear() {
  if (progress) progress->clear();
}

bool CareerProgress::SaveProgress() { return ProgressFile::Save(Core::CareerProgressSaveFile(), progress); }

bool CareerProgress::LoadProgress(bool force) {
  if (_loaded && !force) return true;
  _loaded = false;
  SaveRoot loaded;
  // The present nodes survive a failed load because the file is read into a local first.
  if (!ProgressFile::Load(Core::CareerProgressSaveFile(), loaded, &Validate)) return false;
  progress = std::move(loaded);
  _loaded = true;
  return true;
}

bool CareerProgress::Validate(const SaveRoot& root, std::string& why) {
  if (!root) {
    why = "no career dictionary";
    return false;
  }
  return ProgressFile::NoNullValues(*root, why);
}

bool CareerProgress::WinNode(int id, std::vector<int>* opened) {
  auto node = Find(id);
  if (!node || !node->Open() || node->Completed()) return false;
  node->Completed(true);
  // The sequence does its work only while pulled, so without the drain no following node would
  // open. It runs after the node is completed, because the rows check that flag on their
  // predecessors.
  std::vector<int> ids = ContinueProgress(id).Drain();
  if (!SaveProgress()) return false;
  // The caller's list is replaced only after a successful save; otherwise it keeps its old
  // content.
  if (opened) *opened = std::move(ids);
  return true;
}

bool CareerProgress::SetUpMap() {
  // If node 1 is already stored, it keeps its open and seen flags and loses its completed flag.
  SetProgress(1, std::make_shared<CareerProgressNode>(true, false));
  if (CareerDatabase* career = Database::Career())
    for (const CareerDefinition& row : career->AllLevels())
      if (row.IsUsed() && !Find(row.Id())) SetProgress(row.Id(), std::make_shared<CareerProgressNode>());
  return SaveProgress();
}

// The set-up runs only when the load fails; progress that was loaded before returns true at once.
bool CareerProgress::LoadOrSetUpMap() { return LoadProgress(false) || SetUpMap(); }

bool CareerProgress::OpenNode(int id) {
  auto node = Find(id);
  if (node && node->Open()) return false;
  if (node) node->Open(true);
  else SetProgress(id, std::make_shared<CareerProgressNode>(true, false));
  return SaveProgress();
}

bool CareerProgress::AddSpecialModeNodes() {
  DailyChallengeDatabase* daily = Database::DailyChallenges();
  if (!daily) return false;
  bool added = false;
  for (const DailyChallengeSpecialDefinition& special : daily->AllSpecialModes())
    if (!Find(special.UniqueID())) {
      SetProgress(special.UniqueID(), std::make_shared<CareerProgressNode>());
      added = true;
    }
  return added;
}

bool CareerProgress::SetSeen(int id) {
  auto node = Find(id);
  // Only a completed node can be marked, and one already seen is not saved again.
  if (!node || !node->Completed() || node->Seen()) return false;
  node->Seen(true);
  return SaveProgress();
}
