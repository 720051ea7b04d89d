#pragma once
// The daily-challenge ladder of one division: the player's entry and the computer's, position 0
// on top after sorting. Positions may be empty.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/DailyChallengeProgressLadderItem.h"

class DailyChallengeProgressLadder {
 public:
  using Item = std::shared_ptr<DailyChallengeProgressLadderItem>;
  static constexpr int MaxDivision = 4;
  // Draws of a fresh name for each computer entry, beyond the first, before a taken one is used.
  static constexpr int NameRedraws = 1001;

  DailyChallengeProgressLadder() = default;
  explicit DailyChallengeProgressLadder(int numItems);

  std::vector<Item> Items() const;
  Item GetItem(int index) const;
  int NumItems() const { return items ? static_cast<int>(items->size()) : 0; }
  int CurrentDivision() const { return currentDivision; }
  // One division up, at most the top one.
  int NextDivision();
  // The player's entry, or null.
  Item GetPcPlayer() const;
  bool HasPlayer(const std::string& name) const;
  void AddPlayer(const std::string& name, bool isPc);
  // `num` computer (or player) entries named from the ladder-name table; nobody when the table
  // holds fewer names than asked for.
  void AddPlayers(int num, bool isPc);
  void Clear();
  void ResetRounds();
  // Takes the top entry out, moving the others up; the last position becomes empty.
  Item PromoteFirst();
  // Stable: entries that rank equal keep their order.
  void Sort();

  static void DescribeSave(pw::nrbf::ClassDesc<DailyChallengeProgressLadder>& d) {
    d.Name("DailyChallengeProgressLadder")
        .Field("items", &DailyChallengeProgressLadder::items)
        .Field("currentDivision", &DailyChallengeProgressLadder::currentDivision);
  }

 private:
  std::optional<std::vector<Item>> items;
  int currentDivision = 0;
};
