#pragma once
// Pots for drawing groups, and a fixed draw. No screen or loader of the game uses it.
#include <memory>
#include <vector>

#include "game/content/ContentReader.h"
#include "game/content/RowSequence.h"

class TeamDrawBasketGroup {
 public:
  int Size() const { return static_cast<int>(teams.size()); }
  // Copies the pot's ids into the start of `t` (as many as fit).
  void Teams(std::vector<int>& t) const {
    for (size_t i = 0; i < teams.size() && i < t.size(); ++i) t[i] = teams[i];
  }
  void Read(ContentReader& r, const nlohmann::json& o) { teams = r.IntArray(o, "teams"); }

  std::vector<int> teams;
};

class TeamDrawBasket {
 public:
  std::vector<int> DefaultDraw() const {
    std::vector<int> out;
    for (int id : defaultDraw)
      if (id > 0) out.push_back(id);
    return out;
  }
  // numGroups x numTeams ids: for each pot k, for each group g, the team of group g from pot k,
  // avoiding two teams of one nationality in a group where the pot allows.
  std::vector<int> DrawTeams(int numGroups, int numTeams) const;

  void Read(ContentReader& r, const nlohmann::json& root) {
    groups = r.Rows<TeamDrawBasketGroup>(root, "groups");
    defaultDraw = r.IntArray(root, "defaultDraw");
  }

  std::vector<std::unique_ptr<TeamDrawBasketGroup>> groups;
  std::vector<int> defaultDraw;
};
