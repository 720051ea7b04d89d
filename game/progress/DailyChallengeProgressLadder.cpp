/*
 * Holds a fixed number of ladder positions and fills, orders and promotes the entries in them.
 * AddPlayer takes the first empty position, and Sort brings entries to the front and gaps to the
 * end, after which position 0 is the leader. Clear and PromoteFirst empty positions without
 * changing their number.
 */
#include "game/progress/DailyChallengeProgressLadder.h"

#include <algorithm>

#include "game/content/Database.h"

DailyChallengeProgressLadder::DailyChallengeProgressLadder(int numItems) {
  if (numItems > 0) items.emplace(static_cast<size_t>(numItems));
}

// The pointers are shared with the ladder, so changes to an entry show there, but with gaps an
// index here is not a ladder position.
std::vector<DailyChallengeProgressLadder::Item> DailyChallengeProgressLadder::Items() const {
  std::vector<Item> out;
  if (items)
    for (const Item& i : *items)
      if (i) out.push_back(i);
  return out;
}

DailyChallengeProgressLadder::Item DailyChallengeProgressLadder::GetItem(int index) const {
  if (index < 0 || index >= NumItems()) return nullptr;
  return (*items)[static_cast<size_t>(index)];
}

int DailyChallengeProgressLadder::NextDivision() {
  currentDivision = std::clamp(currentDivision + 1, 0, MaxDivision);
  return currentDivision;
}

DailyChallengeProgressLadder::Item DailyChallengeProgressLadder::GetPcPlayer() const {
  for (const Item& i : Items())
    if (i->IsPc()) return i;
  return nullptr;
}

bool DailyChallengeProgressLadder::HasPlayer(const std::string& name) const {
  for (const Item& i : Items())
    if (i->PlayerName() == name) return true;
  return false;
}

void DailyChallengeProgressLadder::AddPlayer(const std::string& name, bool isPc) {
  if (!items) return;
  for (Item& slot : *items)
    if (!slot) {
      slot = std::make_shared<DailyChallengeProgressLadderItem>(
          name, isPc ? 0 : DailyChallengeProgressLadderItem::ComputerThreshold, isPc);
      return;
    }
}

void DailyChallengeProgressLadder::AddPlayers(int num, bool isPc) {
  LadderNameDatabase* names = Database::LadderNames();
  if (num < 1 || !names || names->Size() < num) return;
  // Each name is added before the next is drawn, so HasPlayer also checks it against the ones just
  // added.
  for (int n = 0; n < num; ++n) {
    std::string name = names->GetRandomName();
    for (int redraw = 0; redraw < NameRedraws && HasPlayer(name); ++redraw) name = names->GetRandomName();
    AddPlayer(name, isPc);
  }
}

void DailyChallengeProgressLadder::Clear() {
  if (items)
    for (Item& slot : *items) slot.reset();
}

void DailyChallengeProgressLadder::ResetRounds() {
  for (const Item& i : Items()) i->ResetRound();
}

DailyChallengeProgressLadder::Item DailyChallengeProgressLadder::PromoteFirst() {
  if (!items || items->empty()) return nullptr;
  Item top = std::move(items->front());
  // A, B, C becomes B, C, empty, and A is returned; null comes back when the top position was
  // empty.
  std::move(items->begin() + 1, items->end(), items->begin());
  items->back().reset();
  return top;
}

void DailyChallengeProgressLadder::Sort() {
  if (items) std::stable_sort(items->begin(), items->end(), DailyChallengeProgressLadderItemComparer{});
}
