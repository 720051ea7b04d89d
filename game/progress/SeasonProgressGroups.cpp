/*
 * Deals clubs over several small leagues and keeps the computer's fixtures in step with the
 * user's. The constructor numbers the groups from 1 in list order, and the fixture walk rests on
 * that order. Clubs are added first, then Update runs. After that GetAllGamesUntil lists the
 * fixtures due and stamps them with their group number, which AutoPlayGame reads to find the group
 * that simulates them.
 */
#include "game/progress/SeasonProgressGroups.h"

#include <algorithm>

#include "game/core/Core.h"

SeasonProgressGroups::SeasonProgressGroups(int numGroups, int numTeamsPerGroup, int myTeam) : myTeam(myTeam) {
  for (int i = 0; i < numGroups; ++i) groups.push_back(std::make_shared<SeasonProgressGroup>(i + 1, numTeamsPerGroup));
}

bool SeasonProgressGroups::AddTeam(int id) {
  // The counter moves on only after a club is placed, so a refused club leaves the turn where it
  // was. With 3 groups the clubs go to list positions 0, 1, 2, then 0 again.
  if (groups.empty() || groups[static_cast<size_t>(_counter)]->IsFull()) return false;
  groups[static_cast<size_t>(_counter)]->AddTeam(id);
  _counter = (_counter + 1) % static_cast<int>(groups.size());
  return true;
}

void SeasonProgressGroups::Update() {
  for (auto& g : groups) g->UpdateGroup(myTeam);
}

int SeasonProgressGroups::NumQualifiers() const { return Size() * Core::TournamentNumPlayoffQualifiers; }

SeasonProgressGroup* SeasonProgressGroups::GetGroupByNum(int num) const {
  for (const auto& g : groups)
    if (g->GroupNum() == num) return g.get();
  return nullptr;
}

SeasonProgressGroup* SeasonProgressGroups::MyGroup(int team) const {
  for (const auto& g : groups)
    if (g->IsMyGroup(team)) return g.get();
  return nullptr;
}

const SeasonScheduler* SeasonProgressGroups::Scheduler() const {
  for (const auto& g : groups)
    if (g->NumTeams() > 0) return &g->Scheduler();
  return nullptr;
}

bool SeasonProgressGroups::IsFinished() const {
  return std::all_of(groups.begin(), groups.end(), [](const auto& g) { return g->AllMatchesFinished(); });
}

void SeasonProgressGroups::Sort() {
  for (auto& g : groups) g->Sort();
}

bool SeasonProgressGroups::AutoPlayGame(SeasonScheduleGame& game) {
  SeasonProgressGroup* g = game.Group() > 0 ? GetGroupByNum(game.Group()) : nullptr;
  if (!g) return false;
  g->AutoPlayGame(game);
  return true;
}

std::vector<std::shared_ptr<SeasonScheduleGame>> SeasonProgressGroups::GetAllGamesUntil(int fromRound, int toRound,
                                                                                        int team) const {
  std::vector<std::shared_ptr<SeasonScheduleGame>> out;
  const SeasonProgressGroup* mine = MyGroup(team);
  if (!mine) return out;
  int last = (mine->NumTeams() - 1) * Core::TournamentNumMutualMatches;
  if (toRound > 0) last = std::min(last, toRound);
  for (int r = std::max(fromRound, 1); r <= last; ++r) {
    for (const auto& g : groups) {
      // Groups ahead of the user's in fromRound belong to the stretch that ended at that fixture,
      // so listing them here would count them twice. Groups behind the user's in toRound wait for
      // the next stretch, and the break relies on ascending group numbers.
      if (r == fromRound && g->GroupNum() < mine->GroupNum()) continue;
      if (r == toRound && g->GroupNum() > mine->GroupNum()) break;
      const bool isMine = g.get() == mine;
      bool skipping = isMine && r == fromRound && fromRound >= 1;
      for (auto& game : g->Scheduler().GetGamesPerRound(r)) {
        const bool users = game->Holds(team);
        if (skipping) {
          skipping = !users;  // passed over up to and including the user's own
          continue;
        }
        if (isMine && users && r == toRound && toRound > 0) return out;
        if (game->IsDummy()) continue;
        // A newly made fixture has group 0, which AutoPlayGame turns down.
        game->SetGroup(g->GroupNum());
        out.push_back(std::move(game));
      }
    }
  }
  return out;
}

std::string SeasonProgressGroups::ToString() const {
  std::string out;
  for (size_t i = 0; i < groups.size(); ++i) out += "Group " + std::to_string(i + 1) + "\n" + groups[i]->ToString();
  return out;
}
