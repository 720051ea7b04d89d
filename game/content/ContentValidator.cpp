/*
 * Checks loaded tables for mistakes that reading one field cannot show: repeated ids, references
 * to rows that do not exist, and wrong counts, ranges or layouts. ValidateContent runs a check
 * function for each table and gives it a Checker bound to that table's report, where messages and
 * the row count are written. A check returns at once when its report or its table is missing; the
 * load has already reported a table that failed. The checks do not change the tables, so their
 * order does not affect the result. Ids of 0 or below often mean "no reference" and are then not
 * looked up.
 */
#include "game/content/ContentValidator.h"

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "game/core/Core.h"

namespace {

// Build indices of the two stadium scenes the stadium rows may name.
constexpr int kStadiumScenes[] = {Core::SceneStadionKingdom, Core::SceneStadionDruhy};
// Ids run from 1 without gaps, so the highest id doubles as the count. CheckAchievements asks for
// each id up to it, so a new last achievement has to be named here.
constexpr int kAchievementCount = Core::AchievementGeneralModifyMatchLengthId;

// A light handle on one table's report. Copies share the same report pointer, so checks can take
// it by value and their messages still land in the report. A null pointer is allowed and turns
// Rows and Error into no-ops.
class Checker {
 public:
  explicit Checker(ContentTableReport* rep) : rep_(rep) {}
  explicit operator bool() const { return rep_ != nullptr; }
  void Rows(int n, const char* label) {
    if (!rep_) return;
    rep_->rows = n;
    rep_->rowsLabel = label;
  }
  void Error(const std::string& where, const std::string& msg) {
    if (rep_) rep_->errors.push_back(File() + ": " + where + ": " + msg);
  }
  void Error(const std::string& msg) {
    if (rep_) rep_->errors.push_back(File() + ": " + msg);
  }
  template <class Rows, class IdOf>
  void UniqueIds(const Rows& rows, const char* table, IdOf idOf) {
    // Empty slots are skipped. The first use of an id passes and each later one is reported at its
    // own row: ids 5, 7, 5 give one message, at row 2.
    std::set<int> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (!rows[i]) continue;
      const int id = idOf(*rows[i]);
      if (!seen.insert(id).second) Error(At(table, i, "id"), "id " + std::to_string(id) + " is used twice");
    }
  }
  // At("teams", 4, "faceId") gives "teams[4].faceId", the same form ContentReader::Where uses, so
  // load and validation messages read alike.
  static std::string At(const char* table, size_t row, const char* field) {
    return std::string(table) + "[" + std::to_string(row) + "]." + field;
  }

 private:
  std::string File() const { return rep_->resourcePath + ".json"; }
  ContentTableReport* rep_;
};

// The Checker points into report.tables, so no entry may be added to the report while a check is
// running. An unknown path gives an empty Checker, and the check is then skipped without a
// message.
Checker For(ContentReport& report, const std::string& path) {
  for (auto& t : report.tables)
    if (t.resourcePath == path) return Checker(&t);
  return Checker(nullptr);
}

template <class T>
int CountRows(const std::vector<std::unique_ptr<T>>& rows) {
  // Counts filled rows only, since ContentReader::Rows keeps JSON null and malformed rows as null
  // pointers.
  int n = 0;
  for (auto& r : rows)
    if (r) ++n;
  return n;
}

void CheckTeams(const ContentTables& t, Checker c) {
  if (!c || !t.teams) return;
  const TeamDatabase& db = *t.teams;
  c.Rows(db.Size(), "teams");
  c.UniqueIds(db.teams, "teams", [](const TeamDefinition& d) { return d.ID(); });
  if (db.goalieJerseys.size() < 2) c.Error("goalieJerseys", "needs at least two goalkeeper shirts");
  if (db.goalieJerseys2ndGen.size() < 2) c.Error("goalieJerseys2ndGen", "needs at least two goalkeeper shirts");
  for (size_t i = 0; i < db.teams.size(); ++i) {
    const TeamDefinition* d = db.teams[i].get();
    if (!d) {
      c.Error(Checker::At("teams", i, "id"), "empty slot");
      continue;
    }
    // The playersToTeams rows use 0 or less for "no team", so a team with such an id could not be
    // given a squad.
    if (d->ID() <= 0) c.Error(Checker::At("teams", i, "id"), "team ids start at 1");
    if (d->Type() == TeamType::Club && d->RawName().empty()) c.Error(Checker::At("teams", i, "name"), "a club needs a name");
    // The quick match's grids offer these three regions only.
    if (!d->HasType(TeamTypeFlag::Europe | TeamTypeFlag::America | TeamTypeFlag::Other))
      c.Error(Checker::At("teams", i, "typeFlag"), "no region (Europe, America or Other): no team grid shows it");
    if (d->HomeJersey().Texture().empty()) c.Error(Checker::At("teams", i, "homeJersey.texture"), "missing");
    if (d->AwayJersey().Texture().empty()) c.Error(Checker::At("teams", i, "awayJersey.texture"), "missing");
    // Without the faces table the test is left out; its own load error is enough, and each face id
    // would otherwise be reported as missing.
    if (t.faces) {
      if (d->FaceId() > 0 && !t.faces->GetLevelDataById(d->FaceId()))
        c.Error(Checker::At("teams", i, "faceId"), "face " + std::to_string(d->FaceId()) + " does not exist");
      if (d->SelectionFaceId() > 0 && !t.faces->GetLevelDataById(d->SelectionFaceId()))
        c.Error(Checker::At("teams", i, "selectionFaceId"), "face " + std::to_string(d->SelectionFaceId()) + " does not exist");
    }
  }
  if (db.NumNations() < 16) c.Error("teams", "the tournament needs at least 16 nations");
  if (db.NumClubs() < 10) c.Error("teams", "the season needs at least 10 clubs");
}

// Works in three steps: the player rows, the rows linking players to teams, then each team's squad
// as gathered from those links. The last step needs the teams table and is left out without it.
void CheckPlayers(const ContentTables& t, Checker c) {
  if (!c || !t.players) return;
  const PlayerDatabase& db = *t.players;
  c.Rows(CountRows(db.players), "players");
  c.UniqueIds(db.players, "players", [](const PlayerDefinition& p) { return p.ID(); });
  for (size_t i = 0; i < db.players.size(); ++i) {
    const PlayerDefinition* p = db.players[i].get();
    if (!p) {
      c.Error(Checker::At("players", i, "id"), "empty slot");
      continue;
    }
    if (t.faces && p->FaceId() > 0 && !t.faces->GetLevelDataById(p->FaceId()))
      c.Error(Checker::At("players", i, "faceId"), "face " + std::to_string(p->FaceId()) + " does not exist");
  }
  // Keyed by team id; rows keep their file order, which the goalkeeper test below depends on.
  std::map<int, std::vector<const TeamPlayerDefinition*>> squads;
  for (size_t i = 0; i < db.playersToTeams.size(); ++i) {
    const TeamPlayerDefinition* tp = db.playersToTeams[i].get();
    if (!tp) {
      c.Error(Checker::At("playersToTeams", i, "playerId"), "empty slot");
      continue;
    }
    // A link to an unknown player is still added to the squad, so one wrong id does not also cause
    // a message about a short squad.
    if (!db.GetPlayerById(tp->PlayerId()))
      c.Error(Checker::At("playersToTeams", i, "playerId"), "player " + std::to_string(tp->PlayerId()) + " does not exist");
    if (tp->TeamId() > 0) {
      if (t.teams && !t.teams->GetTeamById(tp->TeamId()))
        c.Error(Checker::At("playersToTeams", i, "teamId"), "team " + std::to_string(tp->TeamId()) + " does not exist");
      squads[tp->TeamId()].push_back(tp);
    }
  }
  if (!t.teams) return;
  for (const auto& team : t.teams->teams) {
    if (!team) continue;
    // Indexing adds an empty squad for a team without links, which then fails the size test with
    // "has 0 squad rows".
    const auto& squad = squads[team->ID()];
    const std::string where = "team " + std::to_string(team->ID());
    if (squad.size() < 11) {
      c.Error(where, "has " + std::to_string(squad.size()) + " squad rows, needs at least 11");
      // Must leave here: front() below is undefined on an empty squad.
      continue;
    }
    // Looks at the team's first link in the file, not at the lowest shirt number, so moving rows
    // in playersToTeams can break a squad that has the right players.
    if (squad.front()->JerseyNumber() != 1) c.Error(where, "squad row 0 must be the goalkeeper (shirt 1)");
    std::set<int> numbers;
    for (auto* tp : squad)
      if (!numbers.insert(tp->JerseyNumber()).second)
        c.Error(where, "shirt number " + std::to_string(tp->JerseyNumber()) + " is used twice");
  }
}

// The players' nationality references are checked here and not in CheckPlayers, so such an error
// lands in the nationalities report. Its text therefore names players_v2 as well as the row.
void CheckNationalities(const ContentTables& t, Checker c) {
  if (!c || !t.nationalities) return;
  const NationalityDatabase& db = *t.nationalities;
  c.Rows(CountRows(db.nationalities), "nationalities");
  c.UniqueIds(db.nationalities, "nationalities", [](const NationalityDefinition& n) { return n.ID(); });
  if (t.players)
    for (size_t i = 0; i < t.players->players.size(); ++i)
      if (const PlayerDefinition* p = t.players->players[i].get(); p && p->Nationality() > 0 && !db.GetNationalityById(p->Nationality()))
        c.Error("players_v2 players[" + std::to_string(i) + "].defName.nationality",
                "nationality " + std::to_string(p->Nationality()) + " does not exist");
}

void CheckFaces(const ContentTables& t, Checker c) {
  if (!c || !t.faces) return;
  c.Rows(t.faces->Size(), "faces");
  c.UniqueIds(t.faces->levels, "levels", [](const FaceDefinition& f) { return f.Id(); });
  for (size_t i = 0; i < t.faces->levels.size(); ++i) {
    const FaceDefinition* f = t.faces->levels[i].get();
    if (!f) c.Error(Checker::At("levels", i, "id"), "empty slot");
    else if (f->faceTextures.empty()) c.Error(Checker::At("levels", i, "faceTextures"), "a face set needs at least one face");
  }
}

void CheckStadiums(const ContentTables& t, Checker c) {
  if (!c || !t.stadiums) return;
  c.Rows(t.stadiums->Size(), "stadiums");
  c.UniqueIds(t.stadiums->levels, "levels", [](const StadiumDefinition& s) { return s.Id(); });
  for (size_t i = 0; i < t.stadiums->levels.size(); ++i) {
    const StadiumDefinition* s = t.stadiums->levels[i].get();
    if (!s) continue;
    bool known = false;
    for (int scene : kStadiumScenes) known = known || s->SceneId() == scene;
    if (!known) c.Error(Checker::At("levels", i, "sceneId"), "scene " + std::to_string(s->SceneId()) + " is no stadium scene");
  }
  // The two quick-match locations are looked up by id, so these rows must stay even if nothing
  // else in the tables refers to them.
  for (int id : {1, 2})
    if (!t.stadiums->GetLevelDataById(id)) c.Error("levels", "quick-match location " + std::to_string(id) + " has no stadium row");
}

// A practice either plays a match from pratciseMatches or names a mini-game in its data. A match
// id above 0 selects the first and must exist; otherwise the data must not be empty.
void CheckPratcises(const ContentTables& t, Checker c) {
  if (!c || !t.pratcises) return;
  const PratciseDatabase& db = *t.pratcises;
  c.Rows(db.GetNumberOfPratcises(), "practices");
  c.UniqueIds(db.pratcises, "pratcises", [](const PratciseDefinition& p) { return p.Id(); });
  c.UniqueIds(db.pratciseMatches, "pratciseMatches", [](const PratciseMatchDefinition& m) { return m.Id(); });
  for (size_t i = 0; i < db.pratcises.size(); ++i) {
    const PratciseDefinition* p = db.pratcises[i].get();
    if (!p) continue;
    if (p->MatchId() > 0 && !db.GetPratciseMatchById(p->MatchId()))
      c.Error(Checker::At("pratcises", i, "matchId"), "practice match " + std::to_string(p->MatchId()) + " does not exist");
    if (p->MatchId() <= 0 && p->Data().empty()) c.Error(Checker::At("pratcises", i, "data"), "names no mini-game");
  }
  for (size_t i = 0; i < db.pratciseMatches.size(); ++i) {
    const PratciseMatchDefinition* m = db.pratciseMatches[i].get();
    if (!m || !t.teams) continue;
    for (auto [field, id] : {std::pair{"homeTeam", m->HomeTeam()}, {"awayTeam", m->AwayTeam()}, {"awayTeamAlt", m->AwayTeamAlt()}})
      if (id > 0 && !t.teams->GetTeamById(id))
        c.Error(Checker::At("pratciseMatches", i, field), "team " + std::to_string(id) + " does not exist");
  }
}

// Practice, stadium and match references shared by every level row.
template <class Row>
void CheckLevelRefs(const ContentTables& t, Checker& c, const Row& l, size_t i, const char* table, int matchId) {
  // `matchId` is a parameter because some callers have none to give: CheckCareer and the ordinary
  // daily challenges pass 0, which switches the last test off. Each test is also skipped when the
  // table it looks in did not load.
  if (t.pratcises && l.PratciseId() > 0 && !t.pratcises->GetPratciseById(l.PratciseId()))
    c.Error(Checker::At(table, i, "pratciseId"), "practice " + std::to_string(l.PratciseId()) + " does not exist");
  if (t.stadiums && l.StadiumId() > 0 && !t.stadiums->GetLevelDataById(l.StadiumId()))
    c.Error(Checker::At(table, i, "stadiumId"), "stadium " + std::to_string(l.StadiumId()) + " does not exist");
  if (t.pratcises && matchId > 0 && !t.pratcises->GetPratciseMatchById(matchId))
    c.Error(Checker::At(table, i, "matchId"), "practice match " + std::to_string(matchId) + " does not exist");
}

template <class Row>
void CheckRanks(Checker& c, const Row& l, size_t i, const char* table) {
  // CheckZeri and CheckVuD add three stars for each level they test here, a sum that rests on this
  // number of ranks.
  if (l.NumRanks() != 3) c.Error(Checker::At(table, i, "ranks"), "a scored level needs three ranks");
}

// Treats the career as a map of linked nodes: each next and previous id must lead to an existing
// node, and the map must have node 1 to start from. Ids of 0 or below mark no link.
void CheckCareer(const ContentTables& t, Checker c) {
  if (!c || !t.career) return;
  const CareerDatabase& db = *t.career;
  c.Rows(db.Size(), "career nodes");
  c.UniqueIds(db.levels, "levels", [](const CareerDefinition& l) { return l.Id(); });
  for (size_t i = 0; i < db.levels.size(); ++i) {
    const CareerDefinition* l = db.levels[i].get();
    if (!l) {
      c.Error(Checker::At("levels", i, "id"), "empty slot");
      continue;
    }
    CheckLevelRefs(t, c, *l, i, "levels", 0);
    if ((l->Type() == CareerNodeType::Pratcise || l->Type() == CareerNodeType::Special) && l->PratciseId() <= 0)
      c.Error(Checker::At("levels", i, "pratciseId"), "a practice node needs a practice");
    if (l->NextNodeId() > 0 && !db.GetLevelDataById(l->NextNodeId()))
      c.Error(Checker::At("levels", i, "nextNodeId"), "node " + std::to_string(l->NextNodeId()) + " does not exist");
    for (int p : l->PreviousNodes())
      if (p > 0 && !db.GetLevelDataById(p))
        c.Error(Checker::At("levels", i, "previousNodes"), "node " + std::to_string(p) + " does not exist");
  }
  if (!db.GetLevelDataById(1)) c.Error("levels", "node 1 (the start of the map) is missing");
}

void CheckDailyChallenges(const ContentTables& t, Checker c) {
  if (!c || !t.dailyChallenges) return;
  const DailyChallengeDatabase& db = *t.dailyChallenges;
  c.Rows(db.Size(), "challenges");
  c.UniqueIds(db.levels, "levels", [](const DailyChallengeDefinition& l) { return l.Id(); });
  c.UniqueIds(db.specialModes, "specialModes", [](const DailyChallengeSpecialDefinition& s) { return s.Id(); });
  for (size_t i = 0; i < db.levels.size(); ++i)
    if (const auto* l = db.levels[i].get()) {
      CheckLevelRefs(t, c, *l, i, "levels", 0);
      CheckRanks(c, *l, i, "levels");
    }
  if (db.Size() < 5) c.Error("levels", "a cycle needs at least five challenges");
  std::set<int> modes, uniques;
  for (size_t i = 0; i < db.specialModes.size(); ++i) {
    const auto* s = db.specialModes[i].get();
    if (!s) continue;
    CheckLevelRefs(t, c, *s, i, "specialModes", s->MatchId());
    if (s->ModeType() == SpecialMode::None) c.Error(Checker::At("specialModes", i, "modeType"), "a special match needs a mode");
    if (!modes.insert(static_cast<int>(s->ModeType())).second)
      c.Error(Checker::At("specialModes", i, "modeType"), "mode used twice");
    // An id of 0 or below stops the test before the insert, so it is reported for being too low
    // and does not enter the set.
    if (s->UniqueID() <= 0 || !uniques.insert(s->UniqueID()).second)
      c.Error(Checker::At("specialModes", i, "uniqueID"), "needs a unique id above 0");
    if (s->Division() < 0 || s->Division() > 4) c.Error(Checker::At("specialModes", i, "division"), "divisions are 0 to 4");
  }
}

// The fixed layout the cup progress builds its slots from: (id, type, previous node).
template <class Db, class TypeOf>
void CheckChain(Checker& c, const Db& db, std::initializer_list<std::tuple<int, int, int>> layout, TypeOf typeOf) {
  // Rows are found by id, so their order in the file does not matter, and rows outside the layout
  // are not looked at. The entry {7, 1, 1} asks that level 7 exists, has type 1 and follows level
  // 1.
  for (auto [id, type, prev] : layout) {
    const auto* l = db.GetLevelDataById(id);
    const std::string where = "level " + std::to_string(id);
    if (!l) {
      c.Error(where, "is missing");
      continue;
    }
    if (typeOf(*l) != type) c.Error(where, "has type " + std::to_string(typeOf(*l)) + ", expected " + std::to_string(type));
    if (l->PreviousNode() != prev)
      c.Error(where, "follows " + std::to_string(l->PreviousNode()) + ", expected " + std::to_string(prev));
  }
}

void CheckZeri(const ContentTables& t, Checker c) {
  if (!c || !t.zeri) return;
  const CopaDatabase& db = *t.zeri;
  c.Rows(db.Size(), "levels");
  c.UniqueIds(db.levels, "levels", [](const CopaDefinition& l) { return l.Id(); });
  // Stars that can be earned, three per NormalMode level. Against the 16 named in the message
  // below, five levels give 15 and fall short, while six give 18 and are enough.
  int stars = 0;
  for (size_t i = 0; i < db.levels.size(); ++i) {
    const CopaDefinition* l = db.levels[i].get();
    if (!l) continue;
    CheckLevelRefs(t, c, *l, i, "levels", l->MatchId());
    if (l->CopaLevelType() == CopaNodeType::NormalMode) {
      CheckRanks(c, *l, i, "levels");
      stars += 3;
      if (l->PratciseId() <= 0) c.Error(Checker::At("levels", i, "pratciseId"), "a practice level needs a practice");
    }
    // Stricter than the other references: a source id of 0 is looked up too, and a career table
    // that failed to load counts as a missing node. The challenge test below works the same way.
    if (l->SourceType() == LevelSourceType::Basics && !(t.career && t.career->GetLevelDataById(l->SourceId())))
      c.Error(Checker::At("levels", i, "sourceId"), "career node " + std::to_string(l->SourceId()) + " does not exist");
    if (l->SourceType() == LevelSourceType::DailyChallenge &&
        !(t.dailyChallenges && t.dailyChallenges->GetLevelDataById(l->SourceId())))
      c.Error(Checker::At("levels", i, "sourceId"), "challenge " + std::to_string(l->SourceId()) + " does not exist");
  }
  auto type = [](const CopaDefinition& l) { return static_cast<int>(l.CopaLevelType()); };
  // Two chains, each starting from previous node 0. The first runs 1, 7, 19, 20, 9, 23, 22, 18,
  // 21, 10, so its ids are not in playing order; the second runs from 11 to 17. The middle number
  // is the CopaNodeType value, so renumbering that enum breaks the layout.
  CheckChain(c, db,
             {{1, 2, 0}, {7, 1, 1}, {19, 1, 7}, {20, 1, 19}, {9, 1, 20}, {23, 1, 9}, {22, 1, 23}, {18, 1, 22},
              {21, 1, 18}, {10, 3, 21}, {11, 4, 0}, {12, 4, 11}, {13, 4, 12}, {14, 5, 13}, {15, 5, 14},
              {16, 5, 15}, {17, 6, 16}},
             type);
  if (stars < Core::CopaRequiredStarsToQualify) c.Error("levels", "the qualifying path offers fewer than the 16 stars needed");
}

void CheckVuD(const ContentTables& t, Checker c) {
  if (!c || !t.vud) return;
  const VuDDatabase& db = *t.vud;
  c.Rows(db.Size(), "levels");
  c.UniqueIds(db.levels, "levels", [](const VuDDefinition& l) { return l.Id(); });
  // Four NormalMode levels would give 12 stars, short of the 14 in the message below; five give
  // 15.
  int stars = 0;
  for (size_t i = 0; i < db.levels.size(); ++i) {
    const VuDDefinition* l = db.levels[i].get();
    if (!l) continue;
    CheckLevelRefs(t, c, *l, i, "levels", l->MatchId());
    if (l->VuDLevelType() == VuDNodeType::NormalMode) {
      CheckRanks(c, *l, i, "levels");
      stars += 3;
      if (l->PratciseId() <= 0) c.Error(Checker::At("levels", i, "pratciseId"), "a practice level needs a practice");
    }
  }
  auto type = [](const VuDDefinition& l) { return static_cast<int>(l.VuDLevelType()); };
  // Again two chains, here with ids in order: 1 to 8, then 9 to 16 starting afresh from previous
  // node 0.
  CheckChain(c, db,
             {{1, 2, 0}, {2, 1, 1}, {3, 1, 2}, {4, 1, 3}, {5, 1, 4}, {6, 1, 5}, {7, 1, 6}, {8, 3, 7}, {9, 4, 0},
              {10, 4, 9}, {11, 4, 10}, {12, 4, 11}, {13, 4, 12}, {14, 4, 13}, {15, 4, 14}, {16, 5, 15}},
             type);
  if (stars < Core::VuDRequiredStarsToQualify) c.Error("levels", "the qualifying path offers fewer than the 14 stars needed");
}

// Ties trophies to what they refer to: achievements, career reward nodes and the cups. Several
// tests compare with constants in Core and TrophyDatabase, so a changed trophy id or career id
// must be changed there as well.
void CheckTrophies(const ContentTables& t, Checker c) {
  if (!c || !t.trophies) return;
  const TrophyDatabase& db = *t.trophies;
  c.Rows(CountRows(db.trophies), "trophies");
  c.UniqueIds(db.trophies, "trophies", [](const TrophyDefinition& d) { return d.ID(); });
  for (size_t i = 0; i < db.trophies.size(); ++i) {
    const TrophyDefinition* d = db.trophies[i].get();
    if (!d) continue;
    if (d->AchievementId() > 0 && t.achievements && !t.achievements->GetAchievementDefinition(d->AchievementId(), true))
      c.Error(Checker::At("trophies", i, "achievementId"), "achievement " + std::to_string(d->AchievementId()) + " does not exist");
    // CareerId is looked up as a career node for this type; for the tournament, season, Zeri and
    // VuD trophies it is compared with fixed ids below. A missing node and a node of another type
    // give the same message.
    if (d->Type() == GameType::Pratcise && d->CareerId() > 0 && t.career) {
      const CareerDefinition* node = t.career->GetLevelDataById(d->CareerId());
      if (!node || node->Type() != CareerNodeType::Reward)
        c.Error(Checker::At("trophies", i, "careerId"), "career node " + std::to_string(d->CareerId()) + " is no reward node");
    }
  }
  for (auto [type, id, name] : {std::tuple{GameType::Tournament, TrophyDatabase::TournamentTrophyCareerId, "tournament"},
                                std::tuple{GameType::Season, TrophyDatabase::SeasonTrophyCareerId, "season"}}) {
    const TrophyDefinition* cup = db.GetTrophyByType(type);
    if (cup && cup->CareerId() != id)
      c.Error("trophies", std::string("the ") + name + " trophy needs career id " + std::to_string(id) + ", clear of the other ranges");
  }
  if (!db.GetTrophyByCareerId(Core::CopaTrophyId, GameType::Zeri)) c.Error("trophies", "no Zeri trophy for its trophy level");
  if (!db.GetTrophyByCareerId(Core::VuDTrophyId, GameType::VuD)) c.Error("trophies", "no VuD trophy for its trophy level");
  // The lookup by id and the career id test belong together: the trophy has to exist and point at
  // the node that Core names as last.
  const TrophyDefinition* last = db.GetTrophyById(Core::LastBasicsTrophyId);
  if (!last) c.Error("trophies", "the career's last trophy is missing");
  else if (last->CareerId() != Core::BasicsLastTrophyNodeId) c.Error("trophies", "the career's last trophy must sit on its last trophy node");
}

void CheckLadder(const ContentTables& t, Checker c) {
  if (!c || !t.ladderNames) return;
  c.Rows(t.ladderNames->Size(), "names");
  // Distinct names count, not rows: 12 rows in which one name stands three times hold 10 names and
  // fail.
  if (t.ladderNames->DistinctCount() < 11) c.Error("names", "the ladder needs at least 11 different names");
}

// Shared by both group tables; the caller gives the wanted team type, the exact number of filled
// groups and the least size of each.
void CheckGroups(const ContentTables& t, Checker c, const DefaultTeamGroups* g, TeamType kind, int groups, int minSize) {
  if (!c || !g) return;
  int n = 0;
  std::set<int> seen;
  for (size_t i = 0; i < g->groups.size(); ++i) {
    const DefaultTeamGroup* grp = g->groups[i].get();
    if (!grp) continue;
    ++n;
    int size = 0;
    for (int id : grp->Teams()) {
      ++size;
      // Without the teams table every listed id is reported as missing, since `team` stays null.
      const TeamDefinition* team = t.teams ? t.teams->GetTeamById(id) : nullptr;
      if (!team) c.Error(Checker::At("groups", i, "teamIds"), "team " + std::to_string(id) + " does not exist");
      else if (team->Type() != kind) c.Error(Checker::At("groups", i, "teamIds"), "team " + std::to_string(id) + " is of the wrong kind");
      if (!seen.insert(id).second) c.Error(Checker::At("groups", i, "teamIds"), "team " + std::to_string(id) + " is in two groups");
    }
    if (size < minSize) c.Error(Checker::At("groups", i, "teamIds"), "needs at least " + std::to_string(minSize) + " teams");
  }
  c.Rows(n, "groups");
  if (n != groups) c.Error("groups", "needs " + std::to_string(groups) + " groups, has " + std::to_string(n));
}

void CheckAchievements(const ContentTables& t, Checker c) {
  if (!c || !t.achievements) return;
  const AchievementDatabase& db = *t.achievements;
  c.Rows(CountRows(db.achievements), "achievements");
  c.UniqueIds(db.achievements, "achievements", [](const AchievementDefinition& a) { return a.Id(); });
  for (size_t i = 0; i < db.achievements.size(); ++i) {
    const AchievementDefinition* a = db.achievements[i].get();
    if (!a) continue;
    if (a->Values().empty()) c.Error(Checker::At("achievements", i, "values"), "needs at least one stage");
    for (int v : a->Values())
      if (v <= 0) c.Error(Checker::At("achievements", i, "values"), "stage amounts must be above 0");
    if (a->TotalRewardValues() != a->TotalStages())
      c.Error(Checker::At("achievements", i, "rewardValues"), "needs one reward per stage");
  }
  // Looks for gaps in the fixed id range; rows with a higher id than the count are not reported.
  for (int id = 1; id <= kAchievementCount; ++id)
    if (!db.GetAchievementDefinition(id, true)) c.Error("achievements", "achievement " + std::to_string(id) + " is missing");
}

void CheckLeveling(const ContentTables& t, Checker c) {
  if (!c || !t.leveling) return;
  c.Rows(t.leveling->MaxLevel(), "levels");
  int prev = 0;
  for (size_t i = 0; i < t.leveling->levels.size(); ++i) {
    const LevelInfo* l = t.leveling->levels[i].get();
    if (!l) continue;
    if (l->LevelNum() <= prev) c.Error(Checker::At("levels", i, "levelNum"), "levels must ascend");
    // Taken over even after an error, so each row is compared with the filled one before it: 1, 5,
    // 3, 4 gives one message, for the 3.
    prev = l->LevelNum();
  }
}

void CheckFormation(const FormationSO* f, Checker c) {
  if (!c || !f) return;
  c.Rows(static_cast<int>(f->positions.size()), "slots");
  constexpr int kCells = FormationSO::GridColumns * FormationSO::GridRows;
  if (!f->GetPositionByRole(PlayerRolePosition::Goalkeeper, PlayerRoleSide::Center))
    c.Error("positions", "needs the goalkeeper slot (Goalkeeper, Center)");
  if (f->positions.size() != 11) c.Error("positions", "needs a goalkeeper and ten field slots");
  for (size_t i = 0; i < f->positions.size(); ++i) {
    const FormationPosition* p = f->positions[i].get();
    if (!p) continue;
    for (auto [field, v] : {std::pair{"attackRegionIndex", p->AttackRegionIndex()}, {"defenseRegionIndex", p->DefenseRegionIndex()},
                            {"moveStartIndex", p->MoveStartIndex()}, {"moveEndIndex", p->MoveEndIndex()}})
      if (v < 0 || v >= kCells) c.Error(Checker::At("positions", i, field), "outside the region grid");
    // The computer's brain lists a movement area cell by cell in a list of 256.
    constexpr int kColumns = FormationSO::GridColumns, kMaxAreaCells = 256;
    const int a = p->MoveStartIndex(), b = p->MoveEndIndex();
    // Cells are numbered row by row, so % gives the column and / the row; abs lets the two corners
    // come in either order. On a grid 10 wide, 12 and 35 are column 2, row 1 and column 5, row 3:
    // 4 columns by 3 rows, 12 cells.
    const int area = (std::abs(a % kColumns - b % kColumns) + 1) * (std::abs(a / kColumns - b / kColumns) + 1);
    if (a >= 0 && b >= 0 && area > kMaxAreaCells)
      c.Error(Checker::At("positions", i, "moveEndIndex"), "movement area holds more than 256 cells");
  }
}

}  // namespace

// Each path must match the one LoadAll passes to LoadTable, letter for letter: with any difference
// For finds no report and the check is silently skipped. Call it once all tables are loaded, since
// a table that is still null is not checked.
void ValidateContent(const ContentTables& t, ContentReport& report) {
  CheckPlayers(t, For(report, "Databases/players_v2"));
  CheckTeams(t, For(report, "Databases/teams_v3"));
  CheckNationalities(t, For(report, "Databases/nationalities"));
  CheckPratcises(t, For(report, "Databases/careerPratcises"));
  CheckCareer(t, For(report, "Databases/career"));
  CheckDailyChallenges(t, For(report, "Databases/dailyChallenges"));
  CheckZeri(t, For(report, "Databases/copaLevels"));
  CheckVuD(t, For(report, "Databases/VudLevels"));
  CheckTrophies(t, For(report, "Databases/trophies"));
  CheckLadder(t, For(report, "Databases/ladderNames"));
  // The two cups differ in shape: here three groups of at least four nations, in the next line
  // eight groups of at least two clubs.
  CheckGroups(t, For(report, "Databases/copaTeams2019"), t.copaGroups.get(), TeamType::Nation, 3, 4);
  CheckGroups(t, For(report, "Databases/vudTeams2019"), t.vudGroups.get(), TeamType::Club, 8, 2);
  CheckStadiums(t, For(report, "Databases/stadiums"));
  CheckFaces(t, For(report, "Databases/faces"));
  CheckAchievements(t, For(report, "Databases/achievements"));
  CheckLeveling(t, For(report, LevelingSettings::ResourcePath));
  for (const auto& [name, f] : t.formations) CheckFormation(f.get(), For(report, "Formations/" + name));
}
