#pragma once
// The round-robin generator: the circle method with slot 0 fixed and the other slots turning
// one place per round. Shared by the season, the Zeri and VuD group simulations and the
// multi-group league. A listing needs every slot filled (pad an odd count with club id 0).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/nrbf/Binding.h"
#include "game/progress/SeasonScheduleGame.h"

class SeasonScheduler {
 public:
  using GameList = std::vector<std::shared_ptr<SeasonScheduleGame>>;

  SeasonScheduler() = default;
  SeasonScheduler(int numTeams, int numMutualMatches) : numTeams(numTeams), numMutualMatches(numMutualMatches) {}

  int NumTeams() const { return numTeams; }
  int NumMutualMatches() const { return numMutualMatches; }
  int NumRounds() const { return numTeams < 2 ? 0 : (numTeams - 1) * numMutualMatches; }
  bool IsEmpty() const { return !idToSlot || idToSlot->empty(); }

  // New dictionaries; the clubs in order get slots 0, 1, 2 ... until every slot is taken.
  void SetTeams(const std::vector<int>& teamIds);
  void AddTeam(int teamId);

  // The user's fixture of a round with the sides of the round's parity; null when the club has
  // no slot, fewer than two slots exist or the round is outside the schedule.
  std::shared_ptr<SeasonScheduleGame> GetGameForRound(int myTeam, int round) const;
  // The fixtures of one round in listing order, each a new unplayed object.
  GameList GetGamesPerRound(int round) const;
  // Every fixture of rounds 1 to `round` (clamped to the schedule), round by round.
  GameList GetAllGamesUntil(int round) const;
  // The computer's fixtures between two of the user's fixtures: those of fromGame's round listed
  // after the user's, then every fixture up to those of toGame's round listed before the user's.
  // No fromGame starts at round 1; no toGame runs through the last round.
  GameList GetAllGamesUntil(const SeasonScheduleGame* fromGame, const SeasonScheduleGame* toGame, int myTeam) const;
  // First round after lastRound in which the club meets a real club; 0 when none.
  int NextAvailableRoundFor(int teamId, int lastRound) const;

  // A loaded scheduler must describe a schedule the listings can walk.
  bool Validate(std::string& error) const;

  static void DescribeSave(pw::nrbf::ClassDesc<SeasonScheduler>& d) {
    d.Name("SeasonScheduler")
        .Field("numTeams", &SeasonScheduler::numTeams)
        .Field("numMutualMatches", &SeasonScheduler::numMutualMatches)
        .Field("idToSlot", &SeasonScheduler::idToSlot)
        .Field("slotToId", &SeasonScheduler::slotToId);
  }

 private:
  int SlotForRound(int slot, int round) const;
  int ClubInSlot(int slot) const;
  int SlotOf(int teamId) const;

  int32_t numTeams = 0;
  int32_t numMutualMatches = 1;
  std::optional<std::map<int32_t, int32_t>> idToSlot;
  std::optional<std::map<int32_t, int32_t>> slotToId;
};
