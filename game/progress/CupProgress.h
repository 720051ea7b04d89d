#pragma once
// What the Zeri and the VuD holders share: the qualifying path with its stars, the level chain
// that opens nodes as results arrive, the stage queries and the save file. Each mode gives its
// types, level table, thresholds and file through its traits.
#include <memory>
#include <string>
#include <vector>

#include "game/progress/IGameModeProgress.h"
#include "game/progress/ProgressFile.h"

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

  void SaveProgress() override { ProgressFile::Save(Traits::SavePath(), save); }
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

  // Level ids whose row names `current` as its previous node, in table order.
  std::vector<int> NextNodeIds(int current) const {
    std::vector<int> out;
    if (current < 1) return out;
    if (const auto* table = Traits::Table())
      for (const Definition& row : table->AllLevels())
        if (row.PreviousNode() == current && row.Id() != current) out.push_back(row.Id());
    return out;
  }
  std::vector<Node*> NextNodes(int current) const {
    std::vector<Node*> out;
    if (save)
      for (int id : NextNodeIds(current))
        if (Node* n = save->GetItem(id)) out.push_back(n);
    return out;
  }
  // Opens every closed node that follows `current` and answers their ids. Saves nothing.
  std::vector<int> ContinueProgress(int current) {
    std::vector<int> opened;
    for (Node* n : NextNodes(current))
      if (!n->Open()) {
        n->Open(true);
        opened.push_back(n->LevelId());
      }
    return opened;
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

  static bool Validate(const SaveRoot& root, std::string& why) {
    if (!root) {
      why = "no saved state";
      return false;
    }
    return root->ValidateLayout(Traits::NumPathSlots, Traits::NumMatchSlots, why);
  }

 protected:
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
