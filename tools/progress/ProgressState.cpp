/*
 * Turns the competitions' stored progress into JSON. The season and tournament readers load their
 * own holders through SetUpForMenu and give a null section when that fails, while the cup readers
 * take a holder the caller has already set up. Both cups go through CupState, which joins the
 * stored flags with the holder's queries and its saved path and matches.
 */
#include "ProgressState.h"

#include "engine/storage/Prefs.h"
#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/VuDProgress.h"

namespace progresstool {
namespace {

using nlohmann::json;

std::string TeamName(int id) {
  const TeamDatabase* teams = Database::Teams();
  const TeamDefinition* t = teams ? teams->GetTeamById(id) : nullptr;
  return t ? t->Name() : std::string();
}

// Gives 0 when GetInt reports no value, so a team id of 0 in the output can mean that none is
// stored.
int Stored(const char* key) {
  int v = 0;
  return GameData::GetInt(key, v) ? v : 0;
}

int Flag(const char* key) { return pw::Prefs::Current().GetInt(key, 0); }

// The same two keys are read for every competition, so these values do not depend on which state
// is being printed.
json Codes() { return {{"finished", Flag(Core::FinishedKey)}, {"reward", Flag(Core::RewardKey)}}; }

template <class Node>
json NodeJson(const Node& n) {
  return {{"levelId", n.LevelId()}, {"open", n.Open()}, {"completed", n.Completed()}, {"seen", n.Seen()}, {"stars", n.NumStars()}};
}

template <class Match>
json MatchJson(const Match& m) {
  json j = NodeJson(m);
  // NodeJson puts stars in every node; a match entry carries its scores instead.
  j.erase("stars");
  j["stage"] = static_cast<int>(m.GetStage());
  j["enemyTeamId"] = m.EnemyTeamId();
  j["enemy"] = TeamName(m.EnemyTeamId());
  j["myScore"] = m.MyScore();
  j["theirScore"] = m.TheirScore();
  j["wasShootout"] = m.WasShootout();
  j["wasPlayed"] = m.WasPlayed();
  return j;
}

// The holder type supplies the queries, and the two keys choose whose team and lost flag are read.
template <class P>
json CupState(const P& p, const char* teamKey, const char* lostKey) {
  json j = Codes();
  j["team"] = Stored(teamKey);
  j["matchLost"] = Flag(lostKey);
  j["totalStars"] = p.TotalStars();
  j["maxStars"] = p.MaxStars();
  j["qualified"] = p.IsQualified();
  j["inPlayoff"] = p.IsInPlayoff();
  j["trophyClaimed"] = p.TrophyIsClaimed();
  json path = json::array(), matches = json::array();
  // Without a save, path and matches are still written, as empty arrays.
  if (const auto& save = p.Save()) {
    for (auto* n : save->Items()) path.push_back(NodeJson(*n));
    for (int i = 0; i < save->NumMatches(); ++i) {
      auto* m = save->GetMatch(i);
      // An empty slot becomes null, so an entry's place in the array stays the match's index in
      // the save.
      matches.push_back(m ? MatchJson(*m) : json());
    }
  }
  j["path"] = path;
  j["matches"] = matches;
  return j;
}

}  // namespace

json SeasonState() {
  json j = Codes();
  j["club"] = Stored(Core::SelectedSeasonTeamIDKey);
  SeasonProgress table;
  SeasonSchedule schedule;
  if (!SeasonSchedule::SetUpForMenu(table, schedule)) {
    // The first reading was taken before SetUpForMenu ran; this one reports what is stored after
    // it.
    j["club"] = Stored(Core::SelectedSeasonTeamIDKey);
    j["season"] = nullptr;
    return j;
  }
  json rows = json::array();
  for (const SeasonProgressTeam* r : table.Teams())
    rows.push_back({{"clubId", r->ClubId()}, {"name", TeamName(r->ClubId())}, {"played", r->NumMatches()},
                    {"won", r->NumWins()}, {"drawn", r->NumDraws()}, {"lost", r->NumLoses()},
                    {"goalsFor", r->GoalsForward()}, {"goalsAgainst", r->GoalsAgainst()}, {"points", r->NumPoints()}});
  json fixtures = json::array();
  int next = 0;
  for (const SeasonScheduleGame* g : schedule.AllGames()) {
    fixtures.push_back({{"round", g->Round()}, {"home", g->HomeTeamId()}, {"away", g->AwayTeamId()},
                        {"homeScore", g->HomeScore()}, {"awayScore", g->AwayScore()}, {"played", g->WasPlayed()}});
    // Keeps the round of the first unplayed game in AllGames order: with round 1 played and rounds
    // 2 and 3 not, it is set to 2 and then left alone. It stays 0 when every game has been played.
    if (!next && !g->WasPlayed()) next = g->Round();
  }
  j["season"] = {{"table", rows}, {"fixtures", fixtures}, {"nextRound", next}, {"ended", schedule.SeasonEnded()}};
  return j;
}

json TournamentState() {
  json j = Codes();
  TournamentProgress t;
  const bool running = t.SetUpForMenu();
  const int nation = Stored(Core::SelectedTournamentTeamIDKey);
  j["nation"] = nation;
  j["matchLost"] = Flag(Core::TournamentMatchLostKey);
  if (!running) {
    j["tournament"] = nullptr;
    return j;
  }
  json ties = json::array();
  for (const auto& m : *t.Matches()) {
    // Empty entries are dropped here, so a tie's place in the output need not be its index in
    // Matches().
    if (!m) continue;
    json legs = json::array();
    // Each leg is an array of home goals, away goals and winner. A leg that is null is left out,
    // so legs can hold fewer than two entries.
    for (const auto* leg : {m->FirstGame(), m->SecondGame()})
      if (leg) legs.push_back({leg->HomeGoals(), leg->AwayGoals(), leg->Winner()});
    ties.push_back({{"stage", m->Round()}, {"first", m->HomeTeamId()}, {"second", m->AwayTeamId()},
                    {"legs", legs}, {"winner", m->WinnerID()}});
  }
  j["tournament"] = {{"stage", t.GetStage(nation, true)}, {"round", t.GetRound(nation)},
                     {"ended", t.PlayoffEnded()}, {"lostALeg", t.PlayerLostMatch(nation)}, {"ties", ties}};
  return j;
}

json ZeriState(const CopaProgress& p) { return CupState(p, Core::SelectedCopaTeamIDKey, Core::CopaMatchLostKey); }
json VuDState(const VuDProgress& p) {
  // Must come before CupState, which reads the lost flag, so that the printed state is the one
  // after this call.
  p.NoteLostMatch();
  json j = CupState(p, Core::SelectedVuDTeamIDKey, Core::VuDMatchLostKey);
  j["lostALeg"] = p.PlayerLostMatch();
  return j;
}

}  // namespace progresstool
