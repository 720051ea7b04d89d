/*
 * Draws one team per pot for each group from shuffled copies of the pots, then reorders the result
 * from group order to pot order.
 */
#include "game/content/TeamDrawBasket.h"

#include <algorithm>
#include <set>

#include "game/core/Utils.h"
#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"

std::vector<int> TeamDrawBasket::DrawTeams(int numGroups, int numTeams) const {
  if (numGroups <= 0 || numTeams <= 0) return {};
  const TeamDatabase* teams = Database::Teams();
  std::vector<std::set<int>> nationalities(numGroups);
  std::vector<int> drawn;
  for (int g = 0; g < numGroups; ++g) {
    for (int k = 0; k < numTeams; ++k) {
      // A copy, so shuffling leaves the pot untouched. Its size means only the first numGroups ids
      // of a pot take part.
      std::vector<int> work(numGroups, 0);
      if (k < static_cast<int>(groups.size()) && groups[k]) groups[k]->Teams(work);
      Utils::Reshuffle(work);
      auto taken = [&](int id) { return std::find(drawn.begin(), drawn.end(), id) != drawn.end(); };
      bool placed = false;
      for (int id : work) {
        const TeamDefinition* t = teams ? teams->GetTeamById(id) : nullptr;
        // Ids without a row count as nationality 0.
        const int nat = t ? t->Nationality() : 0;
        if (!taken(id) && !nationalities[g].contains(nat)) {
          drawn.push_back(id);
          nationalities[g].insert(nat);
          placed = true;
          break;
        }
      }
      // Second pass: gives up the nationality rule but still refuses an id already drawn for any
      // group.
      if (!placed) {
        for (int id : work)
          if (!taken(id)) {
            drawn.push_back(id);
            placed = true;
            break;
          }
      }
      // Pots that break the draw's rule (too few or repeated ids) leave a 0 rather than
      // a shorter list.
      if (!placed) drawn.push_back(0);
    }
  }
  std::vector<int> out;
  out.reserve(drawn.size());
  // Each group filled exactly numTeams entries, which makes this index valid. With 2 groups and 3
  // pots the entries are taken in the order 0, 3, 1, 4, 2, 5.
  for (int k = 0; k < numTeams; ++k)
    for (int g = 0; g < numGroups; ++g) out.push_back(drawn[g * numTeams + k]);
  return out;
}
