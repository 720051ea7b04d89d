#pragma once
// What the Zeri and the VuD holders share: the qualifying path with its stars, the level chain
// that opens nodes as results arrive, the stage queries and the save file. Each mode gives its
// types, level table, thresholds and file through its traits.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Prefs.h"
#include "game/content/Database.h"
#include "game/content/TrophyDatabase.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CupResults.h"
#include "game/progress/IGameModeProgress.h"
#include "game/progress/LazySequence.h"
#include "game/progress/ProgressFile.h"
#include "game/services/NotificationSources.h"

template <class Traits>
class CupProgress : public IGameModeProgress {
 public:
  using SaveType = typename Traits::Save;
  using Node = typename Traits::Node;
  using Match = typename Traits::Match;
  using Stage = typename Traits::Stage;
  using Definition = typename Traits::Definition;
  using NodeType = typename Traits::NodeType;
  using SaveRoot = std::shared_ptr<SaveType>;

  const SaveRoot& Save() const { return save; }

  // A new record: the path with its first node open and the empty match slots. Saves nothing.
  virtual void Create() = 0;
  // The menu hub's and the map screen's set-up: load, else a fresh saved record; `markUnlock`
  // flags the mode card's unlock animation (the career's last trophy is claimed). False when the
  // fresh record could not be saved.
  bool LoadOrCreate(bool markUnlock) {
    if (LoadProgress(false)) return true;
    if (markUnlock) pw::Prefs::Current().SetInt(Traits::UnlockKey, 1);
    Create();
    return SaveProgress();
  }

  bool SaveProgress() override { return ProgressFile::Save(Traits::SavePath(), save); }
  // `force` has no effect: the file is read on every call.
  bool LoadProgress(bool /*force*/ = false) override {
    SaveRoot loaded;
    if (!ProgressFile::Load(Traits::SavePath(), loaded, &Validate)) return false;
    save = std::move(loaded);
    return true;
  }

  bool GetProgressById(int challengeId, Node*& node) const {
    node = save ? save->GetItem(challengeId) : nullptr;
    return node != nullptr;
  }

  // Level ids whose row names `current` as its previous node, in table order, read while pulled.
  LazySequence<int> NextNodeIds(int current) const {
    size_t index = 0;
    return LazySequence<int>([current, index]() mutable -> std::optional<int> {
      const auto* table = Traits::Table();
      if (current < 1 || !table) return std::nullopt;
      while (index < table->levels.size()) {
        const Definition* row = table->levels[index++].get();
        if (row && row->PreviousNode() == current && row->Id() != current) return row->Id();
      }
      return std::nullopt;
    });
  }
  // The nodes of those ids that the save holds.
  LazySequence<Node*> NextNodes(int current) const {
    auto ids = std::make_shared<LazySequence<int>>(NextNodeIds(current));
    auto it = std::make_shared<LazySequence<int>::iterator>(ids->begin());
    return LazySequence<Node*>([this, ids, it]() -> std::optional<Node*> {
      while (*it != std::default_sentinel) {
        const int id = **it;
        ++*it;
        if (Node* n = save ? save->GetItem(id) : nullptr) return n;
      }
      return std::nullopt;
    });
  }
  // Opens, while pulled, every closed node that follows `current`, yielding its id. Saves nothing.
  LazySequence<int> ContinueProgress(int current) {
    auto next = std::make_shared<LazySequence<Node*>>(NextNodes(current));
    auto it = std::make_shared<typename LazySequence<Node*>::iterator>(next->begin());
    return LazySequence<int>([next, it]() -> std::optional<int> {
      while (*it != std::default_sentinel) {
        Node* n = **it;
        ++*it;
        if (n->Open()) continue;
        n->Open(true);
        return n->LevelId();
      }
      return std::nullopt;
    });
  }

  // Opens match slot 0 once qualified.
  bool PromoteToTournament(bool seen = false) {
    Match* first = IsQualified() ? save->FirstMatch() : nullptr;
    if (!first) return false;
    first->Open(true);
    first->Seen(seen);
    return true;
  }

  int MaxStars() const {
    int stars = 0;
    for (const Node* n : PathNodes())
      if (const Definition* row = Row(n->LevelId()); row && Traits::Type(*row) == NodeType::NormalMode) stars += 3;
    return stars;
  }
  int TotalStars() const {
    int stars = 0;
    for (const Node* n : PathNodes())
      if (n->Open() && n->Completed()) stars += n->NumStars();
    return stars;
  }
  // The total before the last counted node's stars, where the map's animation starts.
  int TotalStarsOld() const {
    int last = 0;
    for (const Node* n : PathNodes())
      if (n->Open() && n->Completed()) last = n->NumStars();
    return TotalStars() - last;
  }
  bool HasEnoughStars() const {
    const int t = std::clamp(TotalStars(), 0, MaxStars());
    return t >= 1 && t >= Traits::RequiredStars;
  }
  Node* QualifyNode() const {
    for (Node* n : PathNodes())
      if (const Definition* row = Row(n->LevelId()); row && Traits::Type(*row) == NodeType::QualifyFinal) return n;
    return nullptr;
  }
  bool IsQualified() const {
    const Node* q = QualifyNode();
    return q && q->Open() && q->Completed();
  }
  bool CanQualify() const {
    const Node* q = QualifyNode();
    return q && q->Open() && HasEnoughStars();
  }
  bool OpenButCantQualify() const {
    const Node* q = QualifyNode();
    return q && q->Open() && !q->Completed();
  }
  bool PlayoffStageIsDone() const { return save && StageIsDone(NodeType::PlayoffMatch); }
  bool IsInPlayoff() const {
    if (save)
      for (const Match* m : save->Matches())
        if (m->GetStage() == Stage::PlayOff && m->Open()) return true;
    return false;
  }
  bool TrophyIsOpenNotClaimed() const {
    const Node* t = TrophyNode();
    return t && t->Open() && !t->Completed();
  }
  bool TrophyIsClaimed() const {
    const Node* t = TrophyNode();
    return t && t->Open() && t->Completed();
  }

  // Practice completion of a path level, won or not, with 0 to 3 stars: the first win completes
  // the node and opens the next, a replay may raise the stars; the qualification follows once
  // the star total allows it. Saves whenever it changed something (NotSaved when that failed).
  CupPracticeResult RecordPractice(int levelId, bool won, int stars) {
    Node* node = nullptr;
    if (!GetProgressById(levelId, node) || !node->Open()) return CupPracticeResult::Ignored;
    if (!node->Completed()) {
      if (!won) return CupPracticeResult::Unchanged;
      node->Completed(true);
      node->SetStars(stars);
      ContinueProgress(levelId).Drain();
    } else if (stars > node->NumStars()) {
      node->SetStars(stars);
    } else {
      return CupPracticeResult::Unchanged;
    }
    CupPracticeResult result = CupPracticeResult::Recorded;
    if (!IsQualified() && CanQualify()) {
      QualifyNode()->Completed(true);
      pw::Prefs::Current().SetInt(Core::FinishedKey, Traits::QualifyCode);
      Qualified();
      result = CupPracticeResult::Qualified;
    }
    return SaveProgress() ? result : CupPracticeResult::NotSaved;
  }

  // Map screen: the open trophy slot is claimed (completed with 0-0) and the trophy's career
  // node completed. False, changing nothing, unless the trophy is open and not yet claimed;
  // false too when the cup's or the career's file could not be saved.
  bool ClaimTrophy(CareerProgress& career) {
    Match* slot = save ? dynamic_cast<Match*>(save->GetItem(Traits::TrophyId)) : nullptr;
    if (!slot || slot->GetStage() != Stage::Trophy || !TrophyIsOpenNotClaimed()) return false;
    slot->SetScore(0, 0, false);
    slot->Completed(true);
    if (!SaveProgress()) return false;
    const TrophyDatabase* trophies = Database::Trophies();
    if (const TrophyDefinition* t = trophies ? trophies->GetTrophyByCareerId(Traits::TrophyId, Traits::Mode) : nullptr) {
      // A career node already completed (or closed) is no failure; a save that did not happen is.
      std::shared_ptr<CareerProgressNode> node;
      const bool changes = !career.GetProgressById(t->CareerId(), node) || (node->Open() && !node->Completed());
      if (!career.AddAndCompleteNode(t->CareerId()) && changes) return false;
    }
    return true;
  }

  static bool Validate(const SaveRoot& root, std::string& why) {
    if (!root) {
      why = "no saved state";
      return false;
    }
    return root->ValidateLayout(Traits::NumPathSlots, Traits::NumMatchSlots, why);
  }

 protected:
  // What reaching the qualification opens in the mode.
  virtual void Qualified() = 0;
  // The map's team pick: the pick node completes when open and the chain after it opens.
  void CompleteTeamPick() {
    for (Node* n : PathNodes()) {
      const Definition* row = Row(n->LevelId());
      if (!row || Traits::Type(*row) != NodeType::Interactive) continue;
      if (n->Open() && !n->Completed()) {
        n->Completed(true);
        ContinueProgress(n->LevelId()).Drain();
      }
      return;
    }
  }
  static const Definition* Row(int id) {
    const auto* table = Traits::Table();
    return table ? table->GetLevelDataById(id) : nullptr;
  }
  std::vector<Node*> PathNodes() const { return save ? save->Items() : std::vector<Node*>{}; }
  // Every node of a row of this type is open and completed (rows without a node are skipped).
  bool StageIsDone(NodeType type) const {
    if (const auto* table = Traits::Table())
      for (const Definition& row : table->AllLevels()) {
        if (Traits::Type(row) != type) continue;
        const Node* n = save ? save->GetItem(row.Id()) : nullptr;
        if (n && !(n->Open() && n->Completed())) return false;
      }
    return true;
  }
  const Node* TrophyNode() const {
    return save && Row(Traits::TrophyId) ? save->GetItem(Traits::TrophyId) : nullptr;
  }

  SaveRoot save;
};

// The inactivity reminder's view of a cup.
template <class P>
class CupReminderSource : public ICupReminderSource {
 public:
  explicit CupReminderSource(std::shared_ptr<P> progress) : progress_(std::move(progress)) {}
  bool FirstNodeCompleted() const override {
    const auto* first = progress_ && progress_->Save() ? progress_->Save()->GetItem(1) : nullptr;
    return first && first->Completed();
  }
  bool TrophyIsClaimed() const override { return progress_ && progress_->TrophyIsClaimed(); }

 private:
  std::shared_ptr<P> progress_;
};
