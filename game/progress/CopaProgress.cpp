/*
 * Builds the cup's match slots, records the user's results and draws the knock-out around them. A
 * fresh save gets slots with enemy 0; PickTeam rebuilds them with the opponents from the team's
 * group. RecordMatch stores each score, and the win that finishes the group stage calls
 * ProceedToPlayoff, which combines recorded and simulated games to find the user's next opponents.
 * The picked team is read back through GameData, so it must be stored there before results are
 * recorded.
 */
#include "game/progress/CopaProgress.h"

#include "engine/storage/Prefs.h"
#include "game/content/DefaultTeamGroups.h"
#include "game/core/GameData.h"
#include "game/progress/CupDraw.h"
#include "game/progress/SeasonScheduleGame.h"

namespace {

int StoredTeam() {
  int team = 0;
  // An absent key and a stored id below 1 both give 0, which callers treat as no team.
  return GameData::GetInt(Core::SelectedCopaTeamIDKey, team) && team > 0 ? team : 0;
}

// The user's fixtures are left out of the simulated group: the recorded results come in later.
bool SkipUserGame(const SeasonScheduleGame&, int, int&, int&) { return false; }

}  // namespace

void CopaProgress::Create() {
  save = std::make_shared<CopaProgressSave>(CopaTraits::NumPathSlots);
  for (int id : PathLevels) save->AddItem(id);
  CreateGroupStage(0, false);
}

void CopaProgress::CreateGroupStage(int myTeamId, bool isReset) {
  pw::Prefs::Current().SetInt(Core::CopaMatchLostKey, 0);
  if (!save) return;
  save->CreateOrClearMatches(CopaProgressSave::MaxNumGroupMatches + CopaProgressSave::MaxNumPlayoffMatches);
  // Slot ids run on from here. Without a team the group matches take 11 to 13, the knock-out 14 to
  // 16 and the trophy 17; a group with three opponents gives the same numbers.
  int next = 11;
  if (myTeamId < 1) {
    for (; next < 14; ++next) save->AddGroupMatch(next, 0);
  } else {
    const DefaultTeamGroups* groups = Database::CopaGroups();
    const DefaultTeamGroup* group = groups ? groups->GetGroupForTeam(myTeamId) : nullptr;
    if (!group) return;
    for (int id : group->Teams()) {
      if (id == myTeamId) continue;
      if (!save->AddGroupMatch(next, id)) break;
      ++next;
    }
  }
  for (int i = 0; i < 3; ++i) save->AddPlayoffMatch(next + i, 0);
  save->AddTrophy(next + 3);
  // The first match is opened only for a picked team and when the caller asks for it; otherwise
  // the new slots stay as they were added.
  if (myTeamId >= 1 && isReset)
    if (CopaMatchProgressNode* first = save->FirstMatch()) {
      first->Open(true);
      first->Seen(true);
    }
}

bool CopaProgress::GroupStage(int myTeamId, league::Rows& table) const {
  const bool mine = league::FindRow(table, myTeamId) != nullptr;
  // Games between the other teams are simulated first; the user's own are skipped and added below
  // from the slots, so they are not counted twice.
  cupdraw::PlayGroup(table, 1, myTeamId, &SkipUserGame);
  if (mine) {
    for (const CopaMatchProgressNode* slot : save->Matches()) {
      if (slot->GetStage() != CopaMatchStage::Group) continue;
      // One unfinished group match makes the table unusable, and the whole draw is given up.
      if (!slot->Completed()) return false;
      SeasonScheduleGame game(0, myTeamId, slot->EnemyTeamId());
      game.SetScore(slot->MyScore(), slot->TheirScore());
      league::ApplyGameResult(table, game, false);
    }
  }
  league::Sort(table);
  return true;
}

std::array<std::pair<int, int>, 4> CopaProgress::QuarterFinalPairs(const league::Rows& g1, const league::Rows& g2,
                                                                   const league::Rows& g3) {
  // A place the table does not have gives id 0.
  auto id = [](const league::Rows& g, size_t place) { return place < g.size() && g[place] ? g[place]->ClubId() : 0; };
  league::Rows thirds;
  for (const league::Rows* g : {&g1, &g2, &g3})
    if (g->size() > 2 && (*g)[2]) thirds.push_back((*g)[2]);
  league::Sort(thirds);
  // a meets the winner of group 1 and b the winner of group 3, so neither may come from that
  // winner's own group. With the thirds sorted as groups 3, 2, 1, a is the third of group 3 and b
  // that of group 2; sorted as 1, 2, 3, a comes from group 2 and b from group 1.
  int a = 0, b = 0;
  for (const auto& t : thirds)
    if (t->GroupNum() != 1) {
      a = t->ClubId();
      break;
    }
  for (const auto& t : thirds)
    if (t->GroupNum() != 3 && t->ClubId() != a) {
      b = t->ClubId();
      break;
    }
  return {{{id(g1, 0), a}, {id(g1, 1), id(g2, 1)}, {id(g2, 0), id(g3, 1)}, {id(g3, 0), b}}};
}

bool CopaProgress::ProceedToPlayoff(int myTeamId) {
  if (!save) return false;
  const DefaultTeamGroups* groups = Database::CopaGroups();
  std::optional<league::Rows> g[3];
  for (int i = 0; i < 3; ++i) {
    g[i] = cupdraw::CreateGroup(groups, i + 1);
    // The quarter-final pattern takes the first three of each group.
    if (!g[i] || g[i]->size() < 3) return false;
  }
  // All three tables must be finished before any slot is changed, so a false return here leaves
  // the knock-out slots untouched.
  for (auto& table : g)
    if (!GroupStage(myTeamId, *table)) return false;

  struct Game {
    int home, away, homeGoals = 0, awayGoals = 0;
    bool users = false;
    int Winner() const { return cupdraw::Winner(home, away, homeGoals, awayGoals); }
  };
  const auto pairs = QuarterFinalPairs(*g[0], *g[1], *g[2]);
  Game qf[4];
  for (int i = 0; i < 4; ++i) qf[i] = Game{pairs[i].first, pairs[i].second};
  for (Game& q : qf) {
    if (q.home == myTeamId || q.away == myTeamId) {
      // The user's game is not simulated; its slot gets the opponent and is opened for play.
      q.users = true;
      if (CopaMatchProgressNode* slot = save->GetMatch(QuarterFinalSlot)) {
        slot->SetEnemy(q.home == myTeamId ? q.away : q.home);
        slot->Open(true);
      }
    } else {
      cupdraw::PlayUntilDecided(q.home, q.away, q.homeGoals, q.awayGoals);
    }
  }
  // The user is assumed to win the quarter-final, so that the semi-final opponent can be named
  // before it is played.
  auto through = [myTeamId](const Game& q) { return q.users ? myTeamId : q.Winner(); };
  const std::pair<const Game*, const Game*> semis[2] = {{&qf[0], &qf[2]}, {&qf[1], &qf[3]}};
  for (const auto& [x, y] : semis) {
    Game sf{through(*x), through(*y)};
    if (sf.home == myTeamId || sf.away == myTeamId) {
      // This slot gets its opponent but is not opened here, unlike the quarter-final.
      if (CopaMatchProgressNode* slot = save->GetMatch(SemiFinalSlot)) slot->SetEnemy(sf.home == myTeamId ? sf.away : sf.home);
    } else {
      cupdraw::PlayUntilDecided(sf.home, sf.away, sf.homeGoals, sf.awayGoals);
      // The semi-final without the user is decided now, and its winner waits in the final.
      if (CopaMatchProgressNode* slot = save->GetMatch(FinalSlot)) slot->SetEnemy(sf.Winner());
    }
  }
  return true;
}

bool CopaProgress::PickTeam(int teamId) {
  if (teamId < 1 || !save) return false;
  // Read before CreateGroupStage clears and rebuilds the matches; it decides whether the first
  // match opens straight away.
  const bool qualified = IsQualified();
  CompleteTeamPick();
  GameData::SetInt(Core::SelectedCopaTeamIDKey, teamId);
  CreateGroupStage(teamId, qualified);
  return SaveProgress();
}

void CopaProgress::Qualified() { PromoteToTournament(false); }

CupMatchResult CopaProgress::RecordMatch(int levelId, int myScore, int theirScore, bool shootout) {
  CupMatchResult r;
  CopaProgressNode* node = nullptr;
  // Level ids may also belong to nodes that are not matches. The cast gives null for those and the
  // empty result is returned.
  auto* slot = GetProgressById(levelId, node) ? dynamic_cast<CopaMatchProgressNode*>(node) : nullptr;
  // The trophy slot is claimed on the map, never played.
  if (!slot || !slot->Open() || slot->GetStage() == CopaMatchStage::Trophy) return r;
  r.recorded = true;
  // The score is replaced on a replay too, while the chain and the draw below run only on the
  // first win.
  slot->SetScore(myScore, theirScore, shootout);
  r.won = theirScore < myScore;
  if (r.won && !slot->Completed()) {
    // Asked before the chain runs: the quarter-final follows the last group match in the level
    // table, so once opened it would hide that the knock-out has not been drawn yet.
    const bool wasInPlayoff = IsInPlayoff();
    slot->Completed(true);
    ContinueProgress(levelId).Drain();
    r.firstCompletion = true;
    if (const int team = StoredTeam()) {
      if (slot->GetStage() == CopaMatchStage::Group && !wasInPlayoff && GroupStageIsDone()) {
        ProceedToPlayoff(team);
      } else if (slot->GetStage() == CopaMatchStage::PlayOff && IsInPlayoff() && PlayoffStageIsDone()) {
        // Set once, by the win that completes the knock-out.
        pw::Prefs::Current().SetInt(Core::FinishedKey, Core::TypeCopaPlayoff);
      }
    }
  }
  r.trophy = r.won && slot->GetStage() == CopaMatchStage::PlayOff && IsInPlayoff() && PlayoffStageIsDone();
  // Judged by the slot, not by this score: losing a replay of a match already won does not count
  // as lost.
  r.lost = !slot->Completed();
  if (r.lost) pw::Prefs::Current().SetInt(Core::CopaMatchLostKey, 1);
  // A result the file could not keep is not reported as recorded.
  if (!SaveProgress()) r.recorded = false;
  return r;
}

bool CopaProgress::NeedsShootout(int levelId, int homeGoals, int awayGoals) {
  if (homeGoals != awayGoals) return false;
  const CopaDefinition* row = Row(levelId);
  // A level score may stand in a group match; an unknown level needs no shootout either.
  return row && row->CopaLevelType() != CopaNodeType::GroupMatch;
}
