/*
 * Draws the VuD's knock-out rounds and records the user's matches in them. Qualification, reached
 * through PickTeam or Qualified, runs CreateTournamentStage before ProceedToPlayoff, because the
 * draw writes opponents into slots that must already exist. Other clubs' games are simulated and
 * only the user's opponents are kept. RecordMatch then works on slots 0 to 6: 0-1, 2-3 and 4-5 are
 * the two-legged rounds and 6 is the final.
 */
#include "game/progress/VuDProgress.h"

#include "engine/storage/Prefs.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/progress/CupDraw.h"
#include "game/progress/SeasonScheduleGame.h"

namespace {

int StoredTeam() {
  int team = 0;
  return GameData::GetInt(Core::SelectedVuDTeamIDKey, team) && team > 0 ? team : 0;
}

// The user is credited with winning every group game 3-0.
bool CreditUserGame(const SeasonScheduleGame& g, int myTeamId, int& home, int& away) {
  // Goals are in home and away order, so a user playing away gets 0-3. Nothing here checks that
  // the user takes part: this fits the user's own games only.
  home = g.HomeTeamId() == myTeamId ? 3 : 0;
  away = g.HomeTeamId() == myTeamId ? 0 : 3;
  return true;
}

FootballAssociation AssociationOf(int clubId) {
  const TeamDatabase* teams = Database::Teams();
  const TeamDefinition* t = teams ? teams->GetTeamById(clubId) : nullptr;
  // Clubs the table lacks all give Unknown, so GetEnemy treats two of them as sharing an
  // association.
  return t ? t->Association() : FootballAssociation::Unknown;
}

}  // namespace

void VuDProgress::Create() {
  save = std::make_shared<VuDProgressSave>(VuDTraits::NumPathSlots);
  for (int id = 1; id <= NumPathLevels; ++id) save->AddItem(id);
  CreateTournamentStage(0, false);
}

void VuDProgress::CreateTournamentStage(int myTeamId, bool isReset) {
  // The lost mark belongs to the previous run of ties, so it is cleared even when there is no
  // record to rebuild.
  pw::Prefs::Current().SetInt(Core::VuDMatchLostKey, 0);
  if (!save) return;
  save->CreateOrClearMatches(VuDProgressSave::MaxNumPlayoffMatches);
  for (int level = 9; level <= 15; ++level) save->AddPlayoffMatch(level, 0);
  save->AddTrophy(Core::VuDTrophyId);
  if (myTeamId >= 1 && isReset)
    if (VuDMatchProgressNode* first = save->FirstMatch()) {
      first->Open(true);
      first->Seen(true);
    }
}

void VuDProgress::GroupStage(int myTeamId, league::Rows& table) {
  cupdraw::PlayGroup(table, 2, myTeamId, &CreditUserGame);
  league::Sort(table);
}

std::shared_ptr<SeasonProgressTeam> VuDProgress::GetEnemy(int groupNum, FootballAssociation assoc,
                                                          league::Rows& unseeded) {
  // These point at entries of the list, not at copies, so the chosen entry can be emptied. The
  // list keeps its length, and later calls skip the null entries.
  std::shared_ptr<SeasonProgressTeam>* fallback = nullptr;
  std::shared_ptr<SeasonProgressTeam>* taken = nullptr;
  for (auto& row : unseeded) {
    if (!row) continue;
    if (!fallback) fallback = &row;
    // Both group and association must differ. For a group 1 winner, a runner-up from group 2 with
    // the same association is passed over; if no club fits, the first one left is taken, even from
    // the same group.
    if (row->GroupNum() != groupNum && AssociationOf(row->ClubId()) != assoc) {
      taken = &row;
      break;
    }
  }
  if (!taken) taken = fallback;
  if (!taken) return nullptr;
  auto out = std::move(*taken);
  taken->reset();
  return out;
}

bool VuDProgress::ProceedToPlayoff(int myTeamId) {
  if (!save) return false;
  const DefaultTeamGroups* defaults = Database::VuDGroups();
  std::optional<league::Rows> groups[NumGroups];
  for (int i = 0; i < NumGroups; ++i) {
    groups[i] = cupdraw::CreateGroup(defaults, i + 1);
    if (!groups[i] || groups[i]->size() < 2) return false;
  }
  league::Rows winners, runnersUp;
  for (auto& g : groups) {
    GroupStage(myTeamId, *g);
    // GroupStage has ranked the rows, so 0 is the winner and 1 the runner-up; the size check above
    // makes both exist.
    winners.push_back((*g)[0]);
    runnersUp.push_back((*g)[1]);
  }
  Utils::Reshuffle(winners);
  Utils::Reshuffle(runnersUp);
  DrawAndSimulate(myTeamId, std::move(winners), std::move(runnersUp));
  return true;
}

// Opponents are stored only when myTeamId turns up in a pair, so the team must have finished first
// or second in its group. Eight pairs leave eight clubs, then four, then the two semi-final pairs.
void VuDProgress::DrawAndSimulate(int myTeamId, league::Rows winners, league::Rows runnersUp) {
  // Slots of the user's ties: the two legs of each round, then the final.
  auto setTie = [&](int firstLeg, int enemy, bool open) {
    for (int s = firstLeg; s < firstLeg + 2; ++s)
      if (VuDMatchProgressNode* slot = save->GetMatch(s)) {
        // Both legs get the same opponent, but only the first leg of the round of 16 is opened;
        // later rounds are filled in and left closed.
        slot->SetEnemy(enemy);
        if (open && s == firstLeg) slot->Open(true);
      }
  };
  // One round of pairs: the user's pair gives the round's slots its opponent, the others are
  // simulated single games. Answers who goes through, in pair order.
  auto playRound = [&](const std::vector<std::pair<int, int>>& pairs, int firstLeg, bool open) {
    std::vector<int> through;
    for (auto [home, away] : pairs) {
      if (home == myTeamId || away == myTeamId) {
        if (firstLeg >= 0) setTie(firstLeg, home == myTeamId ? away : home, open);
        // The user is put through every round, so that an opponent is known for each later one
        // before any match is played.
        through.push_back(myTeamId);
      } else {
        int hg = 0, ag = 0;
        cupdraw::PlayUntilDecided(home, away, hg, ag);
        through.push_back(cupdraw::Winner(home, away, hg, ag));
      }
    }
    return through;
  };
  auto inPairs = [](std::vector<int> teams) {
    Utils::Reshuffle(teams);
    std::vector<std::pair<int, int>> pairs;
    for (size_t i = 0; i + 1 < teams.size(); i += 2) pairs.push_back({teams[i], teams[i + 1]});
    return pairs;
  };

  std::vector<std::pair<int, int>> last16;
  for (const auto& w : winners) {
    auto enemy = GetEnemy(w->GroupNum(), AssociationOf(w->ClubId()), runnersUp);
    last16.push_back({w->ClubId(), enemy ? enemy->ClubId() : 0});
  }
  std::vector<int> quarter = playRound(last16, 0, true);
  std::vector<int> semi = playRound(inPairs(std::move(quarter)), 2, false);
  auto semiPairs = inPairs(std::move(semi));
  for (auto [home, away] : semiPairs) {
    if (home == myTeamId || away == myTeamId) {
      setTie(4, home == myTeamId ? away : home, false);
    } else {
      int hg = 0, ag = 0;
      cupdraw::PlayUntilDecided(home, away, hg, ag);
      // The semi-final without the user is played out now, and its winner becomes the opponent in
      // the final.
      if (VuDMatchProgressNode* final = save->GetMatch(FinalSlot)) final->SetEnemy(cupdraw::Winner(home, away, hg, ag));
    }
  }
}

bool VuDProgress::PlayerLostMatch() const {
  if (!save) return false;
  // A slot that was played but not completed counts too, as does a draw.
  for (const VuDMatchProgressNode* m : save->Matches())
    if (m->GetStage() == VuDMatchStage::PlayOff && (m->Completed() || m->WasPlayed()) && m->MyScore() <= m->TheirScore())
      return true;
  return false;
}

bool VuDProgress::PickTeam(int teamId) {
  if (teamId < 1 || !save) return false;
  CompleteTeamPick();
  // The pick is stored before the file is saved, so a false answer from the save can come with the
  // team already set.
  GameData::SetInt(Core::SelectedVuDTeamIDKey, teamId);
  if (IsQualified()) {
    CreateTournamentStage(teamId, false);
    ProceedToPlayoff(teamId);
    PromoteToTournament(true);
  }
  return SaveProgress();
}

void VuDProgress::NoteLostMatch() const {
  pw::Prefs& prefs = pw::Prefs::Current();
  if (prefs.GetInt(Core::VuDMatchLostKey, 0) == 0 && PlayerLostMatch()) prefs.SetInt(Core::VuDMatchLostKey, 1);
}

void VuDProgress::Qualified() {
  // Without a picked team nothing is drawn here; PickTeam makes the draw itself when qualification
  // came first.
  if (const int team = StoredTeam()) {
    CreateTournamentStage(team, false);
    ProceedToPlayoff(team);
    PromoteToTournament(false);
  }
}

CupMatchResult VuDProgress::RecordMatch(int stage, int myScore, int theirScore, bool shootout) {
  CupMatchResult r;
  VuDMatchProgressNode* slot = save ? save->GetMatch(stage) : nullptr;
  if (!slot || !slot->Open() || slot->GetStage() != VuDMatchStage::PlayOff) return r;
  r.recorded = true;
  slot->SetScore(myScore, theirScore, shootout);
  r.won = theirScore < myScore;
  // Second legs are the odd slots 1, 3 and 5.
  const bool secondLeg = stage % 2 == 1 && stage < FinalSlot;
  if (secondLeg) {
    // The tie is won on aggregate, a shoot-out's goal included: a lost shoot-out after a level
    // aggregate keeps the second leg open however this leg itself ended.
    const VuDMatchProgressNode* first = save->GetMatch(stage - 1);
    const int mine = myScore + (first ? first->MyScore() : 0), theirs = theirScore + (first ? first->TheirScore() : 0);
    // After a 1-2 first leg, a 2-1 second leg whose shoot-out is lost is passed in as 2-2: 3
    // against 4, so the tie is not won.
    r.won = theirs < mine;
  }
  if (!slot->Completed()) {
    // A first leg completes whatever its score, while a second leg or the final completes only
    // when won and otherwise stays open. Replaying a completed slot overwrites its score but does
    // not report firstCompletion again.
    const bool completes = secondLeg || stage == FinalSlot ? r.won : true;
    if (completes) {
      slot->Completed(true);
      ContinueProgress(slot->LevelId()).Drain();
      r.firstCompletion = true;
      if (StoredTeam() && IsInPlayoff() && PlayoffStageIsDone())
        pw::Prefs::Current().SetInt(Core::FinishedKey, Core::TypeVuDPlayoff);
    }
  }
  r.trophy = stage == FinalSlot && r.won && slot->Completed() && PlayoffStageIsDone();
  // Only this leg's score counts, even if the tie was won. A drawn leg is not marked here;
  // NoteLostMatch picks it up from the stored scores.
  if (theirScore > myScore) pw::Prefs::Current().SetInt(Core::VuDMatchLostKey, 1);
  // A lost first leg is still completed and so does not report lost.
  r.lost = !slot->Completed();
  // A result the file could not keep is not reported as recorded.
  if (!SaveProgress()) r.recorded = false;
  return r;
}

int VuDProgress::StageOfLevel(int levelId) const {
  for (int i = 0; save && i < save->NumMatches(); ++i)
    if (const VuDMatchProgressNode* m = save->GetMatch(i); m && m->LevelId() == levelId) return i;
  return -1;
}

bool VuDProgress::NeedsShootout(int stage, int myGoals, int theirGoals) const {
  if (stage == FinalSlot) return myGoals == theirGoals;
  // Even slots below the final are first legs, which may end level.
  if (stage % 2 == 0 || stage > FinalSlot || !save) return false;
  const VuDMatchProgressNode* first = save->GetMatch(stage - 1);
  // A 2-0 first leg followed by 0-2 gives 2 against 2, so penalties follow.
  return first && first->MyScore() + myGoals == first->TheirScore() + theirGoals;
}
