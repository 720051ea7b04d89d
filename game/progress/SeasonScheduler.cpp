/*
 * Makes round-robin fixtures by arithmetic on slots, storing only which club sits in which slot.
 * SetTeams or AddTeam fills two maps that must stay exact inverses; SlotForRound then turns the
 * slots for a round, and the listings pair the first position with the last, the second with the
 * last but one, and so on. The order within a round matters, because GetAllGamesUntil uses the
 * user's place in it to decide which fixtures come before and after.
 */
#include "game/progress/SeasonScheduler.h"

#include <algorithm>

void SeasonScheduler::SetTeams(const std::vector<int>& teamIds) {
  idToSlot.emplace();
  slotToId.emplace();
  for (int id : teamIds) AddTeam(id);
}

void SeasonScheduler::AddTeam(int teamId) {
  if (!idToSlot) idToSlot.emplace();
  if (!slotToId) slotToId.emplace();
  const int slot = static_cast<int>(slotToId->size());
  // Clubs beyond the slot count and repeated ids are ignored, which keeps slots contiguous: ids 5,
  // 5, 7 give slot 0 to club 5 and slot 1 to club 7.
  if (slot >= numTeams || idToSlot->count(teamId)) return;
  (*idToSlot)[teamId] = slot;
  (*slotToId)[slot] = teamId;
}

// Gives the slot standing at a list position in a round. With 4 clubs, position 3 in round 2 gives
// (2 + 1) % 3 + 1 = 1. Callers first rule out fewer than two clubs, as the modulus would be zero
// for one.
int SeasonScheduler::SlotForRound(int slot, int round) const {
  if (slot == 0) return 0;
  // The second half of a double round robin repeats the first.
  const int r = round <= numTeams - 1 ? round : round - (numTeams - 1);
  return ((slot - 1) + (r - 1)) % (numTeams - 1) + 1;
}

int SeasonScheduler::ClubInSlot(int slot) const {
  // Club 0 for an empty slot turns the fixture into a dummy one.
  if (!slotToId) return 0;
  auto it = slotToId->find(slot);
  return it == slotToId->end() ? 0 : it->second;
}

int SeasonScheduler::SlotOf(int teamId) const {
  if (!idToSlot) return -1;
  auto it = idToSlot->find(teamId);
  return it == idToSlot->end() ? -1 : it->second;
}

std::shared_ptr<SeasonScheduleGame> SeasonScheduler::GetGameForRound(int myTeam, int round) const {
  if (numTeams < 2 || round < 1 || round > NumRounds()) return nullptr;
  const int mySlot = SlotOf(myTeam);
  if (mySlot < 0) return nullptr;
  const int m = numTeams / 2;
  // Odd rounds swap the listed sides and even rounds keep them. With an even number of clubs the
  // second half shifts the parity, so the return match changes sides: among 4 clubs, rounds 1 and
  // 4 hold the same pair.
  const bool odd = round % 2 == 1;
  for (int j = 0; j < m; ++j) {
    const int home = SlotForRound(j, round), away = SlotForRound(2 * m - 1 - j, round);
    if (home != mySlot && away != mySlot) continue;
    const int other = ClubInSlot(home == mySlot ? away : home);
    // Holding the listed home position: away in odd rounds; the listed away position: home.
    const bool myHome = (home == mySlot) ? !odd : odd;
    return myHome ? std::make_shared<SeasonScheduleGame>(round, myTeam, other)
                  : std::make_shared<SeasonScheduleGame>(round, other, myTeam);
  }
  return nullptr;
}

SeasonScheduler::GameList SeasonScheduler::GetGamesPerRound(int round) const {
  GameList out;
  if (numTeams < 2 || round < 1 || round > NumRounds()) return out;
  const int m = numTeams / 2;
  for (int j = 0; j < m; ++j)
    out.push_back(std::make_shared<SeasonScheduleGame>(round, ClubInSlot(SlotForRound(j, round)),
                                                       ClubInSlot(SlotForRound(2 * m - 1 - j, round))));
  return out;
}

SeasonScheduler::GameList SeasonScheduler::GetAllGamesUntil(int round) const {
  GameList out;
  // A round below 1 still lists round 1, and one past the end stops at the last.
  const int last = std::clamp(round, 1, std::max(1, NumRounds()));
  for (int r = 1; r <= last; ++r)
    for (auto& g : GetGamesPerRound(r)) out.push_back(std::move(g));
  return out;
}

SeasonScheduler::GameList SeasonScheduler::GetAllGamesUntil(const SeasonScheduleGame* fromGame,
                                                            const SeasonScheduleGame* toGame, int myTeam) const {
  GameList out;
  const int fromRound = fromGame ? fromGame->Round() : 1;
  const int toRound = toGame ? toGame->Round() : NumRounds();
  bool started = fromGame == nullptr;
  bool ended = false;
  for (int r = fromRound; r <= toRound && !ended; ++r) {
    for (auto& g : GetGamesPerRound(r)) {
      const bool mine = g->Holds(myTeam);
      // The user's fixture in fromRound opens the listing and the one in toRound closes it;
      // neither is listed. If the user is second of five in one round and third in the next, the
      // result is three fixtures of the first round and two of the second.
      if (mine && r == fromRound && !started) {
        started = true;
      } else if (mine && toGame && r == toRound) {
        ended = true;
        break;
      } else if (started) {
        out.push_back(std::move(g));
      }
    }
  }
  return out;
}

int SeasonScheduler::NextAvailableRoundFor(int teamId, int lastRound) const {
  for (int r = std::max(1, lastRound + 1); r <= NumRounds(); ++r)
    for (const auto& g : GetGamesPerRound(r))
      if (g->Holds(teamId) && g->HomeTeamId() > 0 && g->AwayTeamId() > 0) return r;
  return 0;
}

bool SeasonScheduler::Validate(std::string& error) const {
  if (numTeams < 2 || numTeams > 64) {
    error = "scheduler for " + std::to_string(numTeams) + " clubs (2 to 64 expected)";
    return false;
  }
  if (numMutualMatches != 1 && numMutualMatches != 2) {
    error = "clubs meet " + std::to_string(numMutualMatches) + " times (1 or 2 expected)";
    return false;
  }
  if (!idToSlot || !slotToId || static_cast<int>(slotToId->size()) != numTeams ||
      idToSlot->size() != slotToId->size()) {
    error = "scheduler slots are not all taken";
    return false;
  }
  // With the sizes already equal to numTeams, slots in range that map back to themselves prove
  // that all slots are taken and no club holds two.
  for (const auto& [slot, id] : *slotToId) {
    auto back = idToSlot->find(id);
    if (slot < 0 || slot >= numTeams || back == idToSlot->end() || back->second != slot) {
      error = "scheduler slot " + std::to_string(slot) + " and its club do not match";
      return false;
    }
  }
  return true;
}
