#pragma once
// The challenges of one daily cycle in round order (positions may be empty) and its special-mode
// match.
#include <memory>
#include <optional>
#include <vector>

#include "game/progress/DailyChallengeCycleItem.h"

class DailyChallengeCycle {
 public:
  using Item = std::shared_ptr<DailyChallengeCycleItem>;

  DailyChallengeCycle() = default;
  explicit DailyChallengeCycle(int numItems) { Clear(numItems); }

  // Drops the special entry and makes `numItems` empty positions (0: as many as before; nothing
  // when there were none).
  void Clear(int numItems);
  // The entry of the level when it is already in the cycle (false); else a new entry in the
  // first empty position, open at position 0 (true); false and null when all are taken.
  bool AddItem(int levelId, Item& newItem);
  void SetSpecialMode(int levelId) { specialMode = std::make_shared<DailyChallengeCycleItem>(levelId); }
  Item GetItem(int id) const;
  Item GetItemByIndex(int idx) const;
  int GetIndexByItem(int id) const;
  // The non-empty positions in order.
  std::vector<Item> Items() const;
  int NumItems() const { return items ? static_cast<int>(items->size()) : 0; }
  const Item& SpecialMode() const { return specialMode; }

  static void DescribeSave(pw::nrbf::ClassDesc<DailyChallengeCycle>& d) {
    d.Name("DailyChallengeCycle")
        .Field("items", &DailyChallengeCycle::items)
        .Field("specialMode", &DailyChallengeCycle::specialMode);
  }

 private:
  std::optional<std::vector<Item>> items;
  Item specialMode;
};
