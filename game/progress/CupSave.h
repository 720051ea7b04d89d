#pragma once
// The stored state the Zeri and the VuD share: the qualifying path's node slots and the match
// slots, both fixed arrays whose positions carry meaning (empty slots are null).
#include <memory>
#include <optional>
#include <string>
#include <vector>

template <class Node, class Match, class Stage>
class CupSave {
 public:
  using Nodes = std::optional<std::vector<std::shared_ptr<Node>>>;
  using MatchNodes = std::optional<std::vector<std::shared_ptr<Match>>>;

  CupSave() = default;
  explicit CupSave(int numNodes) {
    if (numNodes > 0) nodes.emplace(static_cast<size_t>(numNodes));
  }

  // A new closed node in the first empty slot (slot 0's node starts open); false when none is free.
  bool AddItem(int levelId) {
    if (!nodes) return false;
    for (size_t i = 0; i < nodes->size(); ++i)
      if (!(*nodes)[i]) {
        auto n = std::make_shared<Node>(levelId);
        if (i == 0) n->Open(true);
        (*nodes)[i] = std::move(n);
        return true;
      }
    return false;
  }
  // The first path node with the level id, else the first match slot with it.
  Node* GetItem(int id) const {
    for (Node* n : Items())
      if (n->LevelId() == id) return n;
    for (Match* m : Matches())
      if (m->LevelId() == id) return m;
    return nullptr;
  }
  std::vector<Node*> Items() const {
    std::vector<Node*> out;
    if (nodes)
      for (const auto& n : *nodes)
        if (n) out.push_back(n.get());
    return out;
  }
  int NumItems() const { return nodes ? static_cast<int>(nodes->size()) : 0; }

  // The match array gets numMatches + 1 slots (the last for the trophy), all empty.
  void CreateOrClearMatches(int numMatches) {
    const size_t len = static_cast<size_t>(std::max(0, numMatches + 1));
    if (!matchNodes || (len >= 1 && matchNodes->size() != len)) matchNodes.emplace(len);
    else
      for (auto& m : *matchNodes) m.reset();
  }
  // Places a closed slot in the first empty one unless `maxMatches` slots of the stage come first.
  bool AddTournamentMatch(int levelId, int enemyTeam, Stage stage, int maxMatches) {
    if (!matchNodes) return false;
    int count = 0;
    for (auto& m : *matchNodes) {
      if (!m) {
        m = std::make_shared<Match>(levelId, stage, enemyTeam);
        return true;
      }
      if (m->GetStage() == stage && ++count >= maxMatches) return false;
    }
    return false;
  }
  Match* GetMatch(int idx) const {
    if (!matchNodes || idx < 0 || idx >= static_cast<int>(matchNodes->size())) return nullptr;
    return (*matchNodes)[static_cast<size_t>(idx)].get();
  }
  Match* FirstMatch() const { return GetMatch(0); }
  std::vector<Match*> Matches() const {
    std::vector<Match*> out;
    if (matchNodes)
      for (const auto& m : *matchNodes)
        if (m) out.push_back(m.get());
    return out;
  }
  int NumMatches() const { return matchNodes ? static_cast<int>(matchNodes->size()) : 0; }

  // A loaded save must have the mode's fixed layout, with its stages in range.
  bool ValidateLayout(int numNodes, int numMatchSlots, std::string& why) const {
    if (!nodes || static_cast<int>(nodes->size()) != numNodes) {
      why = "the path does not have " + std::to_string(numNodes) + " slots";
      return false;
    }
    if (!matchNodes || static_cast<int>(matchNodes->size()) != numMatchSlots) {
      why = "the match slots are not " + std::to_string(numMatchSlots);
      return false;
    }
    for (const Match* m : Matches()) {
      const int s = static_cast<int>(m->GetStage());
      if (s < static_cast<int>(Stage::Unknown) || s > static_cast<int>(Stage::Trophy)) {
        why = "match slot of level " + std::to_string(m->LevelId()) + " has the unknown stage " + std::to_string(s);
        return false;
      }
    }
    return true;
  }

 protected:
  Nodes nodes;
  MatchNodes matchNodes;
};
