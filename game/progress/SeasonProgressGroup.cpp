/*
 * Builds one group's table and scheduler together, then lists the user's fixtures from that
 * scheduler. AddTeam fills the slots first and UpdateGroup follows, since it takes the number of
 * rounds from the teams added. Byes stay in the fixture list so that round numbers match its
 * indexes.
 */
#include "game/progress/SeasonProgressGroup.h"

#include "game/core/Core.h"
#include "game/core/StringFormat.h"
#include "game/services/Vud.h"

SeasonProgressGroup::SeasonProgressGroup(int groupNum, int numTeams)
    : groupNum(groupNum), isOddNumberOfTeams(numTeams % 2 != 0) {
  // A group of 5 gets 6 slots, the last for the filler. Here numTeams is the parameter; the member
  // of that name still counts 0 added teams.
  const int slots = isOddNumberOfTeams ? numTeams + 1 : numTeams;
  teams.resize(static_cast<size_t>(std::max(0, slots)));
  scheduler = SeasonScheduler(slots, Core::TournamentNumMutualMatches);
}

void SeasonProgressGroup::AddTeam(int id) {
  if (IsFull()) return;
  auto row = std::make_shared<SeasonProgressTeam>(id);
  row->SetGroup(groupNum);
  teams[static_cast<size_t>(numTeams++)] = std::move(row);
  scheduler.AddTeam(id);
}

void SeasonProgressGroup::UpdateGroup(int myTeam) {
  // Decided before the filler is added, otherwise a team id of 0 would match the filler's row.
  const bool mine = IsMyGroup(myTeam);
  if (!IsFull()) AddTeam(0);
  if (!mine) return;
  games.clear();
  // With 6 rows and two mutual matches this gives (6 - 1) * 2 = 10 rounds, byes included.
  const int rounds = (numTeams - 1) * Core::TournamentNumMutualMatches;
  for (int r = 1; r <= rounds; ++r) games.push_back(scheduler.GetGameForRound(myTeam, r));
}

std::string SeasonProgressGroup::GroupNumToName(int num) { return std::string(1, static_cast<char>(64 + num)); }

std::string SeasonProgressGroup::GroupNumToFullName(int num) {
  return StringFormat("{0} {1}", Vud::Get("tournament_group"), GroupNumToName(num));
}

std::vector<std::shared_ptr<SeasonScheduleGame>> SeasonProgressGroup::AllGames() const {
  std::vector<std::shared_ptr<SeasonScheduleGame>> out;
  for (const auto& g : games)
    if (g && !g->IsDummy()) out.push_back(g);
  return out;
}

int SeasonProgressGroup::NumGames() const {
  const int n = static_cast<int>(games.size());
  // The user meets the filler once per mutual round, so 10 listed rounds leave 8 real games.
  return isOddNumberOfTeams ? n - Core::TournamentNumMutualMatches : n;
}

std::shared_ptr<SeasonScheduleGame> SeasonProgressGroup::GetGameByRound(int round) const {
  if (round < 1 || round > static_cast<int>(games.size())) return nullptr;
  return games[static_cast<size_t>(round - 1)];
}

bool SeasonProgressGroup::AllMatchesFinished() const {
  const int len = static_cast<int>(teams.size());
  // An odd group leaves out both the club itself and the filler: 6 rows give (6 - 2) * 2 = 8
  // matches per club. The filler's own row is not checked.
  const int want = Core::TournamentNumMutualMatches * (isOddNumberOfTeams ? len - 2 : len - 1);
  for (const auto& r : teams)
    if (r && r->ClubId() > 0 && r->NumMatches() != want) return false;
  return true;
}

SeasonProgressTeam* SeasonProgressGroup::GetTeamByPosition(int pos) const {
  if (pos < 1 || pos > static_cast<int>(teams.size())) return nullptr;
  return teams[static_cast<size_t>(pos - 1)].get();
}

std::string SeasonProgressGroup::ToString() const {
  std::string out;
  for (const auto& r : teams) out += std::to_string(r ? r->ClubId() : 0) + "\n";
  return out;
}
