/*
 * Keeps a cycle's challenges in a fixed row of slots, filled front to back and looked up by level
 * id or position. Clear sizes the row, and until it exists AddItem refuses every level.
 */
#include "game/progress/DailyChallengeCycle.h"

void DailyChallengeCycle::Clear(int numItems) {
  specialMode.reset();
  // A count of 0 or less keeps the present size and only empties the slots.
  if (numItems > 0) items.emplace(static_cast<size_t>(numItems));
  else if (items) items.emplace(items->size());
}

bool DailyChallengeCycle::AddItem(int levelId, Item& newItem) {
  newItem.reset();
  if (!items) return false;
  for (size_t i = 0; i < items->size(); ++i) {
    Item& slot = (*items)[i];
    if (slot) {
      // A duplicate returns false but hands back the existing item; false with a null item means
      // there was no room.
      if (slot->LevelId() == levelId) {
        newItem = slot;
        return false;
      }
      continue;
    }
    slot = std::make_shared<DailyChallengeCycleItem>(levelId);
    if (i == 0) slot->Open(true);
    newItem = slot;
    return true;
  }
  return false;
}

DailyChallengeCycle::Item DailyChallengeCycle::GetItem(int id) const {
  if (items)
    for (const Item& i : *items)
      if (i && i->LevelId() == id) return i;
  return nullptr;
}

DailyChallengeCycle::Item DailyChallengeCycle::GetItemByIndex(int idx) const {
  if (!items || idx < 0 || idx >= NumItems()) return nullptr;
  return (*items)[static_cast<size_t>(idx)];
}

int DailyChallengeCycle::GetIndexByItem(int id) const {
  for (int i = 0; i < NumItems(); ++i)
    if ((*items)[i] && (*items)[i]->LevelId() == id) return i;
  return -1;
}

// Empty slots are left out, so a position here can differ from the slot index.
std::vector<DailyChallengeCycle::Item> DailyChallengeCycle::Items() const {
  std::vector<Item> out;
  if (items)
    for (const Item& i : *items)
      if (i) out.push_back(i);
  return out;
}
