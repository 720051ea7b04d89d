// --game-type with --round, --stage and --level: with --quick-match the match of a mode is filled
// into GameInfo through that mode's setter, as its screen would, from the progress on --data-dir
// (a profile seeds it). The user's side is the player's even with --autoplay, so the mode's
// result writes see the user's result.
#include <string>

#include "game/content/CareerDatabase.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/DailyChallengeSpecialDefinition.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/match/GameInfo.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/SeasonScheduleGame.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/TournamentProgressMatch.h"
#include "game/progress/VuDProgress.h"
#include "game/scenes/GameApp.h"

namespace {
// A missing key and a stored value below 1 both come back as 0, so callers need the single test
// !team to learn that no team was picked.
int StoredTeam(const char* key) {
  int v = 0;
  return GameData::GetInt(key, v) && v >= 1 ? v : 0;
}

// The kit follows the side and the flag follows the user. With user 5, other 9 and userHome false,
// team 9 is home with false and the home kit, and team 5 is away with true and the away kit.
void Sides(int user, int other, bool userHome) {
  GameInfo* info = GameInfo::Instance();
  info->SetHomeTeamId(userHome ? user : other, userHome, KitType::Home);
  info->SetAwayTeamId(userHome ? other : user, !userHome, KitType::Away);
}

// Only an absent option takes the fallback. An explicit 0 is passed on as 0, which the season,
// zeri and vud branches then treat like an absent round or level.
int Int(const std::optional<int64_t>& v, int fallback) { return v ? static_cast<int>(*v) : fallback; }

// The cups' match slot: the level given, else the first open one not yet completed.
template <class Progress, class Match>
Match* CupSlot(Progress& p, int& level, int first, int last) {
  // With a level given the loop runs once, on that id; with 0 it walks first to last in ascending
  // order.
  for (int id = level ? level : first; id <= (level ? level : last); ++id) {
    typename Progress::Node* n = nullptr;
    // The node may be of another type than a match, in which case the cast gives null and the id
    // is passed over.
    auto* m = p.GetProgressById(id, n) ? dynamic_cast<Match*>(n) : nullptr;
    // A level named by the user is taken even if it is closed or completed; the open and not
    // completed test applies to the search alone.
    if (m && (level || (m->Open() && !m->Completed()))) {
      // The caller reads the chosen id back through level. When nothing is found level keeps its
      // old value, so the error text can name a requested level and leave out a 0.
      level = id;
      return m;
    }
  }
  return nullptr;
}
}  // namespace

// Each branch does its lookups first and writes to GameInfo after they succeed, so a false return
// leaves GameInfo as this function found it. ApplyMatchOptions calls it after the quick match is
// set up, and the sides written here replace those of the quick match.
bool ApplyGameTypeOptions(const GameOptions& o, std::string& error) {
  if (o.gameType.empty()) {
    if (o.round || o.stage || o.level) {
      error = "--round, --stage and --level need --game-type";
      return false;
    }
    return true;
  }
  if (!o.quickMatch) {
    error = "--game-type needs --quick-match";
    return false;
  }
  GameInfo* info = GameInfo::Instance();
  const std::string& t = o.gameType;
  if (t == "season") {
    const int team = StoredTeam(Core::SelectedSeasonTeamIDKey);
    SeasonSchedule s;
    // The comma operator stores the message and then yields false as the return value; the other
    // branches report failure the same way.
    if (!team || !s.LoadGames()) return error = "--game-type season: no season started on this data folder", false;
    int round = Int(o.round, 0);
    // Round 0 means "choose": the first unplayed game of the club, in the order of AllGames, gives
    // the round. If all its games are played, round stays 0 and the lookup below is skipped, which
    // ends in the error.
    if (!round)
      for (SeasonScheduleGame* g : s.AllGames())
        if (g && !g->WasPlayed() && (g->HomeTeamId() == team || g->AwayTeamId() == team)) {
          round = g->Round();
          break;
        }
    SeasonScheduleGame* g = round ? s.GetGameByRound(round) : nullptr;
    if (!g) return error = "--game-type season: no game of the club in round " + std::to_string(round), false;
    const bool home = g->HomeTeamId() == team;
    Sides(team, home ? g->AwayTeamId() : g->HomeTeamId(), home);
    info->SetSeasonGame(round);
    return true;
  }
  if (t == "tournament") {
    const int team = StoredTeam(Core::SelectedTournamentTeamIDKey);
    TournamentProgress p;
    if (!team || !p.LoadProgress()) return error = "--game-type tournament: no tournament started on this data folder", false;
    // Without --round the stage the progress reports for the team is used. A negative value skips
    // the match lookup and leads to the error below.
    const int round = Int(o.round, p.GetStage(team, true));
    TournamentProgressMatch* tie = round >= 0 ? p.GetMatch(round, team, true) : nullptr;
    if (!tie) return error = "--game-type tournament: no open tie of the nation in round " + std::to_string(round), false;
    // The first leg at the tie's first team, the second one the other way round.
    const bool firstTeamHome = tie->FirstGame() == nullptr || !tie->HasTwoMatches();
    const int other = tie->HomeTeamId() == team ? tie->AwayTeamId() : tie->HomeTeamId();
    // The two tests are compared with each other, so the user is home either as first team in the
    // first leg or as second team in the second leg. For a user who is the second team with the
    // first leg played, false == false gives true.
    Sides(team, other, (tie->HomeTeamId() == team) == firstTeamHome);
    info->SetTournamentGame(Int(o.stage, Core::TournamentStagePlayOff), round);
    return true;
  }
  if (t == "zeri") {
    const int team = StoredTeam(Core::SelectedCopaTeamIDKey);
    CopaProgress p;
    if (!team || !p.LoadProgress(false)) return error = "--game-type zeri: no Zeri team picked on this data folder", false;
    int level = Int(o.level, 0);
    // The Zeri matches are sought on levels 11 to 16. CupSlot changes level, so the lines below
    // work with the level found.
    CopaMatchProgressNode* m = CupSlot<CopaProgress, CopaMatchProgressNode>(p, level, 11, 16);
    if (!m) return error = "--game-type zeri: no open match level" + (level ? " " + std::to_string(level) : std::string()), false;
    Sides(team, m->EnemyTeamId(), true);
    const bool group = m->GetStage() == CopaMatchStage::Group;
    // Round and stage are derived from the level unless given. Group level 12 becomes round 2,
    // stage 0; a level 14 outside the group becomes round 0, stage 3.
    info->SetCopaGame(level, Int(o.round, group ? level - 10 : 0), Int(o.stage, group ? 0 : level - 11));
    return true;
  }
  if (t == "vud") {
    const int team = StoredTeam(Core::SelectedVuDTeamIDKey);
    VuDProgress p;
    if (!team || !p.LoadProgress(false)) return error = "--game-type vud: no VuD club picked on this data folder", false;
    int level = Int(o.level, 0);
    VuDMatchProgressNode* m = CupSlot<VuDProgress, VuDMatchProgressNode>(p, level, 9, 15);
    if (!m) return error = "--game-type vud: no open match level" + (level ? " " + std::to_string(level) : std::string()), false;
    // Levels 9 to 15 map to stages 0 to 6. Level 10 gives stage 1, which is odd and so played
    // away; level 15 gives stage 6, played at home. An explicit --stage also decides who is home.
    const int stage = Int(o.stage, level - 9);
    // A first leg at home, the second leg away, the final at home.
    Sides(team, m->EnemyTeamId(), stage % 2 == 0);
    info->SetVuDGame(level, stage);
    return true;
  }
  if (t == "daily") {
    DailyChallengeDatabase* db = Database::DailyChallenges();
    // A missing database, a missing --level and an unknown id all leave row null, so one check
    // covers the three cases.
    const auto* row = db && o.level ? db->GetSpecialModeById(static_cast<int>(*o.level)) : nullptr;
    if (!row) return error = "--game-type daily: --level must name a special-mode row", false;
    info->SetChallengeGame(row->Id(), row->ModeType());
    return true;
  }
  if (t == "practice") {
    CareerDatabase* db = Database::Career();
    // The order matters: the database and the option are tested before either is dereferenced.
    if (!db || !o.level || !db->GetLevelDataById(static_cast<int>(*o.level)))
      return error = "--game-type practice: --level must name a career row", false;
    info->SetPratciseGame(static_cast<int>(*o.level));
    return true;
  }
  error = "--game-type must be season, tournament, zeri, vud, daily or practice, not \"" + t + "\"";
  return false;
}
