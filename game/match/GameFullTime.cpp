// Full time: whether the competitions go to penalties and which holder records the result (each
// competition's rules are its holder's), then what is the match's own: experience, achievements,
// the celebration, the full-time analytics and the player statistics of season and tournament.
// Every missing piece (row, team id, save, node) skips the rest of that mode's writes quietly;
// the window and the analytics still follow with what was reached.
#include <algorithm>
#include <cmath>

#include "engine/platform/PlatformServices.h"
#include "engine/storage/Prefs.h"
#include "game/content/CareerDatabase.h"
#include "game/content/CareerDefinition.h"
#include "game/content/CopaDatabase.h"
#include "game/content/CopaDefinition.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/DailyChallengeSpecialDefinition.h"
#include "game/content/Database.h"
#include "game/content/TrophyDatabase.h"
#include "game/content/VuDDatabase.h"
#include "game/content/VuDDefinition.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/match/Game.h"
#include "game/match/GameInfo.h"
#include "game/match/GameScore.h"
#include "game/match/MatchStats.h"
#include "engine/core/Trace.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/services/AudioManager.h"
#include "game/match/Stadium.h"
#include "game/match/Weather.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/progress/Leveling.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TeamStats.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/TournamentProgressMatch.h"
#include "game/progress/VuDProgress.h"

namespace {

// Adds the match's appearances and statistics to both teams' records of the competition's
// statistics (loaded here); true when either changed. The competition's holder saves them with
// the result.
bool AddPlayerStats(ContentProgress& t, std::map<int, std::vector<int>>& players, const MatchStats* match, int homeID,
                    int awayID) {
  // The order of the two tests matters: with no players listed the function returns before
  // LoadStats, so the competition's statistics are not even read.
  if (players.empty() || !t.LoadStats()) return false;
  // The team's record is fetched only when the match lists players under its id. An id that is not
  // in the map, or a team without a record, gives false and leaves that team untouched.
  auto apply = [&](int id) {
    auto listed = players.find(id);
    std::shared_ptr<TeamStats> stats = listed != players.end() ? t.GetStatsForTeam(id) : nullptr;
    if (!stats) return false;
    stats->AddMatchPlayedFor(&listed->second);
    // The appearances above are counted even when there are no match statistics, so a null match
    // still makes this return true.
    if (match) match->ApplyTo(*stats);
    return true;
  };
  // Each side gets its own statement on purpose. Written as apply(homeID) || apply(awayID), the
  // away team would be skipped whenever the home team had changed.
  const bool home = apply(homeID);
  const bool away = apply(awayID);
  return home || away;
}

}  // namespace

namespace {
// Reads a stored team id, with 0 meaning that no team is chosen. A missing key and a stored value
// below 1 end the same way, so callers can test the result as a plain condition.
int ReadTeamId(const char* key) {
  int v = 0;
  return GameData::GetInt(key, v) && v >= 1 ? v : 0;
}
}  // namespace

// Picks the key by mode. Modes without a stored team, such as the quick match, give 0, which
// callers treat as "no team".
int Game::UserTeamIdFor(GameType type) const {
  switch (type) {
    case GameType::VuD:
      return ReadTeamId(Core::SelectedVuDTeamIDKey);
    case GameType::Zeri:
      return ReadTeamId(Core::SelectedCopaTeamIDKey);
    case GameType::Tournament:
      return ReadTeamId(Core::SelectedTournamentTeamIDKey);
    case GameType::Season:
      return ReadTeamId(Core::SelectedSeasonTeamIDKey);
    default:
      return 0;
  }
}

// Loads the tournament on first use and keeps it for later calls. A failed load is not remembered,
// so the next call tries again; FullTimeWrites drops the kept copy once the leg has gone to
// RecordLeg.
std::shared_ptr<TournamentProgress> Game::LoadedTournament() {
  if (!_tournament) {
    auto t = std::make_shared<TournamentProgress>();
    if (!t->LoadProgress()) return nullptr;
    _tournament = t;
  }
  return _tournament;
}

// ---- does a shoot-out follow? ----

bool Game::CompetitionShootoutFollows(int h, int w) {
  GameInfo* info = GameInfo::Instance();
  // h is the home score and w the away score; g is the same result seen from the user's side. With
  // 1:2 and the user away, g.my is 2 and g.their is 1.
  const UserGoals g = UserSide(h, w);
  switch (info->GameType()) {
    case GameType::Zeri:
      // _currentCareer can hold rows of different kinds, so the cast confirms that its id belongs
      // to this cup before the id is looked up there.
      return _currentCareer && dynamic_cast<const CopaDefinition*>(_currentCareer) &&
             CopaProgress::NeedsShootout(_currentCareer->Id(), h, w);
    case GameType::VuD: {
      // The team id serves only as a condition here: without a chosen team there is no cup run to
      // ask about, and the save is not read.
      if (!UserTeamIdFor(GameType::VuD)) return false;
      VuDProgress p;
      if (!p.LoadProgress(false)) return false;
      // The stage comes from the current row when there is one. With no row, or a row the progress
      // places in no stage (a negative result), the stage held by GameInfo is used instead.
      const int stage = _currentCareer ? p.StageOfLevel(_currentCareer->Id()) : -1;
      return p.NeedsShootout(stage >= 0 ? stage : info->Stage(), g.my, g.their);
    }
    case GameType::Tournament: {
      if (info->Stage() != Core::TournamentStagePlayOff) return false;
      // The final is settled by this match alone, so a level score such as 1:1 is enough and no
      // save is needed. Earlier rounds have to ask the loaded tournament, and without a team or a
      // save the answer is no shoot-out.
      if (info->Round() == GenericPlayoffProgress::FinalStage) return h == w;
      const int team = UserTeamIdFor(GameType::Tournament);
      auto t = team ? LoadedTournament() : nullptr;
      return t && t->NeedsShootout(info->Round(), team, g.my, g.their);
    }
    default:
      return false;
  }
}

// ---- the writes of each mode: each competition's holder records the result ----

Game::UserGoals Game::UserSide(int h, int w) const {
  // Team A is the home side; the user's side is the one GameInfo marks as played by the user.
  return GameInfo::Instance()->HomeTeamIsPc() ? UserGoals{h, w} : UserGoals{w, h};
}

namespace {
// What a cup's match slot reported, as the full time and the menu's flags see it.
void CupOutcome(const CupMatchResult& r, Game::FullTimeOutcome& o) {
  // A result that was not recorded leaves the outcome at its defaults and the flags in GameInfo as
  // they were.
  if (!r.recorded) return;
  o.won = r.won;
  o.firstCompletion = r.firstCompletion;
  o.trophy = r.trophy;
  GameInfo* info = GameInfo::Instance();
  if (r.firstCompletion) info->SetCareerAnim(true);
  // This flag is written for wins and losses alike, so a value left by an earlier match is
  // replaced. The career animation above is only ever switched on here.
  info->SetIsMatchLost(r.lost);
}
}  // namespace

// Records the result with the holder of the current mode and returns what the rest of full time
// needs. Two scores are in play: day is what the scoreboard shows, which after a shoot-out is the
// shoot-out itself, and total is what the cups and the tournament store. A break on a missing
// piece still returns the goals, with whatever was set up to that point.
Game::FullTimeOutcome Game::FullTimeWrites(int h, int w) {
  GameInfo* info = GameInfo::Instance();
  FullTimeOutcome o;
  const bool userHome = info->HomeTeamIsPc();
  const UserGoals day = UserSide(h, w);
  o.my = day.my;
  o.their = day.their;
  // A practice shoot-out is left out: there the scoreboard is the result itself and no earlier
  // match score is brought back.
  const bool shootout = originalMatchResult.set && !_isPratciseShootout;
  // After a shoot-out the competitions store the match score with one more for the winner.
  UserGoals total = day;
  if (shootout) {
    // The winner is read from the shoot-out goals in o, the base from the match score. A 1:1 match
    // that the user then wins 4:3 on penalties has day 4:3 and total 1:1, which becomes 2:1.
    total = UserSide(originalMatchResult.homeGoals, originalMatchResult.awayGoals);
    (o.my > o.their ? total.my : total.their) += 1;
  }
  const GameType type = info->GameType();
  switch (type) {
    case GameType::VuD: {
      if (!_currentPratciseMatch) break;
      const VuDDefinition* row = Database::VuD() ? Database::VuD()->GetLevelDataById(info->PratciseId()) : nullptr;
      VuDProgress p;
      if (!row || !p.LoadProgress(false)) break;
      const int stage = p.StageOfLevel(row->Id());
      // A row that belongs to no stage is not passed to RecordMatch; CupOutcome gets an empty
      // result instead.
      const CupMatchResult r = stage < 0 ? CupMatchResult{} : p.RecordMatch(stage, total.my, total.their, shootout);
      CupOutcome(r, o);
      break;
    }
    case GameType::Zeri: {
      if (!_currentPratciseMatch) break;
      const CopaDefinition* row = Database::Zeri() ? Database::Zeri()->GetLevelDataById(info->PratciseId()) : nullptr;
      CopaProgress p;
      if (!row || !p.LoadProgress(false)) break;
      const CupMatchResult r = p.RecordMatch(row->Id(), total.my, total.their, shootout);
      CupOutcome(r, o);
      break;
    }
    case GameType::DailyChallenge: {
      // Only a win is written in this mode. After a draw or a defeat the outcome keeps its
      // defaults and the save is not opened.
      if (!_currentPratciseMatch || !(o.my > o.their)) break;
      // Set before the lookups below, so a missing row or save costs only the first completion;
      // the win still reaches the cheer, the achievements and the analytics.
      o.won = true;
      DailyChallengeDatabase* db = Database::DailyChallenges();
      if (!db || !db->GetSpecialModeById(info->PratciseId())) break;
      DailyChallengeProgress p;
      if (!p.LoadProgress(false)) break;
      o.firstCompletion = p.SpecialMatchWon();
      break;
    }
    case GameType::Pratcise: {
      if (!_currentPratciseMatch || !(o.my > o.their)) break;
      o.won = true;
      const CareerDefinition* row = Database::Career() ? Database::Career()->GetLevelDataById(info->PratciseId()) : nullptr;
      if (!row) break;
      CareerProgress p;
      p.LoadOrSetUpMap();
      // When WinNode returns false, the experience, the achievement, the career animation and the
      // next node are all skipped. The match still counts as won, but firstCompletion stays unset.
      if (!p.WinNode(row->Id())) break;
      if (row->Type() == CareerNodeType::Pratcise)
        if (Leveling* l = _leveling.Get()) {
          // The experience is read on both sides of AddXp, so the outcome carries the range
          // gained. Without a Leveling both values keep their defaults.
          o.xpFrom = l->CurrentXp();
          l->AddXp();
          o.xpTo = l->CurrentXp();
        }
      UpdateAchiev(GetAchievWrapper(Core::AchievementBasicsAllKickId));
      info->SetCareerAnim(true);
      info->SetNextNodeId(row->NextNodeId());
      o.firstCompletion = true;
      break;
    }
    case GameType::Tournament: {
      // 0 means that no shoot-out took place, 1 that the user won it and 2 that the opponent did.
      // It has to be worked out while o still holds the shoot-out goals, because the end of this
      // function replaces them with the total.
      const int forcedWinner = shootout ? (o.my > o.their ? 1 : 2) : 0;
      // The leg, the ties it moved on and the footballers' statistics are kept as one change.
      auto stats = [&](ContentProgress& t) {
        // The statistics are added to the progress object that RecordLeg hands in, not to the copy
        // kept in _tournament, so they belong to the same change as the leg.
        return AddPlayerStats(t, _hraciVZapase, _matchStats.get(), info->HomeTeamId(), info->AwayTeamId());
      };
      const TournamentProgress::LegOutcome r =
          TournamentProgress::RecordLeg(info->Round(), total.my, total.their, forcedWinner, stats);
      _tournament.reset();  // the shoot-out decision's copy is older than the file now
      if (!r.recorded) break;
      // won and success are kept apart: won drives the cheer and the achievements, success decides
      // whether the analytics report a completed or a failed level.
      o.won = r.won;
      o.success = r.success;
      if (o.won) {
        if (r.champion) {
          UpdateAchiev(GetAchievWrapper(Core::AchievementTournamentWinFinalsId));
          o.trophy = true;
        }
        UpdateAchiev(GetAchievWrapper(userHome ? Core::AchievementTournamentWinHomeId : Core::AchievementTournamentWinAwayId));
      }
      break;
    }
    case GameType::Season: {
      // The result, the table and the footballers' statistics are kept as one change.
      auto stats = [&](SeasonProgress& t) {
        return AddPlayerStats(t, _hraciVZapase, _matchStats.get(), info->HomeTeamId(), info->AwayTeamId());
      };
      // The season gets the plain score. CompetitionShootoutFollows answers no for this mode, so
      // there is no shoot-out total to pass on.
      const SeasonSchedule::MatchOutcome r = SeasonSchedule::RecordMatch(info->Round(), o.my, o.their, stats);
      if (!r.recorded) break;
      o.won = r.won;
      // A draw counts as a success here: 1:1 is reported as a completed level, while 1:2 is a
      // failed one.
      o.success = o.their <= o.my;
      if (r.champion) {
        UpdateAchiev(GetAchievWrapper(Core::AchievementSeasonWinId));
        o.trophy = true;
      }
      break;
    }
    case GameType::QuickMatch: {
      // Unlike in the season, a draw is no success. After a shoot-out o holds the penalty goals,
      // so a 1:1 match followed by 4:3 counts as won.
      o.won = o.success = o.their < o.my;
      if (!o.won) break;
      switch (info->StadiumID()) {
        case 1: UpdateAchiev(GetAchievWrapper(Core::AchievementQuickMatchWinRioId)); break;
        case 2: UpdateAchiev(GetAchievWrapper(Core::AchievementQuickMatchWinLondonId)); break;
        default: break;
      }
      Stadium* st = _stadium.Get();
      Weather* weather = st ? st->GetComponent<Weather>() : nullptr;
      // A missing stadium or a stadium without a Weather component is treated as no weather, which
      // falls to the default and gives no weather achievement.
      switch (weather ? weather->StadionWeather() : WeatherType::None) {
        case WeatherType::Sunny: UpdateAchiev(GetAchievWrapper(Core::AchievementQuickMatchWinSunnyWeatherId)); break;
        case WeatherType::Rain: UpdateAchiev(GetAchievWrapper(Core::AchievementQuickMatchWinRainyWeatherId)); break;
        case WeatherType::Snow: UpdateAchiev(GetAchievWrapper(Core::AchievementQuickMatchWinSnowyWeatherId)); break;
        default: break;
      }
      int special = 0;
      switch (info->SpecialMode()) {
        case SpecialMode::None: special = Core::AchievementQuickMatchWinClassicId; break;
        case SpecialMode::FastPlayers: special = Core::AchievementQuickMatchWinUltraRushId; break;
        case SpecialMode::NoGoalies: special = Core::AchievementQuickMatchWinZeroDefenseId; break;
        case SpecialMode::RandomPower: special = Core::AchievementQuickMatchWinCrazyPowerId; break;
        case SpecialMode::MaxPower: special = Core::AchievementQuickMatchWinThunderKicksId; break;
        case SpecialMode::BouncyBall: special = Core::AchievementQuickMatchWinBouncyBallId; break;
        default: break;
      }
      UpdateAchiev(GetAchievWrapper(special));
      break;
    }
    default:
      break;
  }
  // From here on these modes show the stored score, 2:1 rather than the 4:3 of the penalties. This
  // has to stay after the switch, whose cases compare o.my with o.their to find the shoot-out's
  // winner. Quick and practice matches keep the penalty goals.
  if (shootout && (type == GameType::VuD || type == GameType::Zeri || type == GameType::Tournament)) {
    o.my = total.my;
    o.their = total.their;
  }
  return o;
}

// ---- analytics ----

void Game::FullTimeAnalytics(const FullTimeOutcome& o) {
  GameInfo* info = GameInfo::Instance();
  auto& analytics = pw::PlatformServices::Get().analytics();
  nlohmann::json p = {{"playerScore", o.my}, {"enemyScore", o.their}};
  // 0 stands for a match that has no content row.
  const int rowId = _currentCareer ? _currentCareer->Id() : 0;
  switch (info->GameType()) {
    case GameType::VuD:
    case GameType::Zeri: {
      p["homeTeamId"] = info->HomeTeamId();
      p["awayTeamId"] = info->AwayTeamId();
      p["challenge_id"] = rowId;
      p["firstRun"] = o.firstCompletion;
      const bool vud = info->GameType() == GameType::VuD;
      analytics.CustomEvent(vud ? (o.won ? "vud_match_win" : "vud_match_fail") : (o.won ? "copa_match_win" : "copa_match_fail"), p);
      return;
    }
    case GameType::DailyChallenge:
      p["instanceId"] = _pratciseInstanceId;
      p["challenge_id"] = rowId;
      analytics.CustomEvent(o.won ? "challenge_match_win" : "challenge_match_fail", p);
      return;
    case GameType::Pratcise:
      p["instanceId"] = _pratciseInstanceId;
      p["firstRun"] = o.firstCompletion;
      // A won practice match is reported as a finished tutorial named by the row's id. A lost one
      // goes out as a custom event, so the id has to travel in the payload instead.
      if (o.won) {
        analytics.TutorialComplete(std::to_string(rowId), p);
      } else {
        p["tutorial_id"] = rowId;
        analytics.CustomEvent("tutorial_fail", p);
      }
      return;
    case GameType::QuickMatch:
    case GameType::Tournament:
    case GameType::Season: {
      p["homeTeamId"] = info->HomeTeamId();
      p["awayTeamId"] = info->AwayTeamId();
      const bool quick = info->GameType() == GameType::QuickMatch;
      const std::string level = quick ? "quickMatch" : info->GameType() == GameType::Tournament ? "tournament" : "season";
      // A quick match has no round, so its index is fixed at 1; the other two modes use the round
      // being played.
      const int index = quick ? 1 : info->Round();
      // success is tested, not won, so a drawn season match is sent as a completed level.
      if (o.success) analytics.LevelComplete(level, index, p);
      else analytics.LevelFail(level, index, p);
      return;
    }
    default:
      return;
  }
}

// ---- the sequence without a following shoot-out ----

void Game::FullTimeSequence(int h, int w) {
  // The teams are stopped first so that the celebrations started below are not run over by play
  // still going on.
  StopBothTeams(false, true);
  // The outcome must be filled before anything else here runs: the trophy, the analytics, the
  // achievements, the cheer and the trace all read it.
  _fullTime = FullTimeWrites(h, w);
  GameInfo* info = GameInfo::Instance();
  if (_fullTime.trophy) TrophyCelebration();
  // TrophyCelebration raises this flag once it has staged its own celebration. If it turned back
  // for want of a trophy row, the flag is still down and the ordinary celebration takes over.
  if (!_waitingForTapFinal) {
    // teamA is the home side, so h and w are compared directly, without the user's view. After a
    // shoot-out these are the penalty goals, so its winner celebrates; on a level score neither
    // team does anything.
    if (h > w) {
      if (Team* t = teamA.Get()) t->Celebrate(true);
      if (Team* t = teamB.Get()) t->Cry(true);
    } else if (w > h) {
      if (Team* t = teamB.Get()) t->Celebrate(true);
      if (Team* t = teamA.Get()) t->Cry(true);
    }
  }
  FullTimeAnalytics(_fullTime);
  // Practice matches count towards neither general achievement. In the other modes the one for
  // playing is updated after a defeat too.
  if (info->GameType() != GameType::Pratcise) {
    if (_fullTime.won) UpdateAchiev(GetAchievWrapper(Core::AchievementGeneralMatchWinId));
    UpdateAchiev(GetAchievWrapper(Core::AchievementGeneralMatchPlayId));
  }
  if (_fullTime.won)
    if (AudioManager* a = _audio.Get()) a->PlayRandomSoundOfType(SoundType::GoalCheer);
  pw::Trace::Write("match_full_time", {{"won", _fullTime.won},
                                       {"firstCompletion", _fullTime.firstCompletion},
                                       {"success", _fullTime.success},
                                       {"trophy", _fullTime.trophy},
                                       {"my", _fullTime.my},
                                       {"their", _fullTime.their}});
}

// ---- the trophy celebration ----

void Game::TrophyCelebration() {
  GameInfo* info = GameInfo::Instance();
  TrophyDatabase* trophies = Database::Trophies();
  const TrophyDefinition* trophy = trophies ? trophies->GetTrophyByType(info->GameType()) : nullptr;
  // Turning back here leaves _waitingForTapFinal unset, which FullTimeSequence takes as the sign
  // to play the ordinary celebration.
  if (!trophy || trophy->MatchTemplate().empty()) return;
  Team* mine = info->HomeTeamIsPc() ? teamA.Get() : teamB.Get();
  Team* other = mine == teamA.Get() ? teamB.Get() : teamA.Get();
  bool carried = false;
  // mine->TrophyCelebration() names the player who carries the cup. Without a carrier the other
  // team's reaction is skipped too, yet the tap prompt and the confetti below still follow.
  if (SoccerPlayer* carrier = mine ? mine->TrophyCelebration() : nullptr) {
    if (other) {
      other->SeciHet();
      other->Cry(true);
    }
    if (AbstractController* c = carrier->Controller()) {
      c->HoldTrophy(true);
      // The factory is an optional hook and may also return null. In both cases the carrier keeps
      // the holding pose with no cup, and carried stays false in the trace.
      if (pw::Transform* cup = TrophyFactory ? TrophyFactory(*trophy) : nullptr) {
        c->GiveTrophy(cup);
        carried = true;
      }
    }
  }
  // Besides holding the scene for a tap, this flag makes ResultStep choose the trophy camera, so
  // it must be set before that step switches cameras.
  _waitingForTapFinal = true;
  ShowObject(tapToContinueUi.Get(), true);
  const int confetti = PlayConfetti();
  pw::Trace::Write("match_trophy", {{"template", trophy->MatchTemplate()}, {"carried", carried}, {"confetti", confetti}});
}

// Starts the confetti systems under the canvas, inactive ones included, and returns how many were
// started; 0 also covers a missing canvas.
int Game::PlayConfetti() {
  pw::GameObject* canvas = finalKonfettiCanvas.Get();
  if (!canvas) return 0;
  int played = 0;
  canvas->SetActive(true);
  const float g = std::abs(pw::Physics::gravity().y);
  // Scales the modifier against the scene's gravity so that the confetti falls equally fast in any
  // of them. At 9.81 the factor is 0.5, at 19.62 it is 0.25, and the product stays 4.905. Zero
  // gravity would divide by zero, hence the fixed 0.5.
  const float factor = g > 0.0f ? 0.5f / (g / 9.81f) : 0.5f;
  for (pw::ParticleSystem* p : canvas->GetComponentsInChildren<pw::ParticleSystem>(true)) {
    p->looping = true;
    p->gravityModifier = factor;
    p->Play();
    ++played;
  }
  return played;
}

// PlayConfetti makes the systems loop, so they run on until this is called. The canvas itself
// stays active.
void Game::StopConfetti() {
  pw::GameObject* canvas = finalKonfettiCanvas.Get();
  if (!canvas) return;
  for (pw::ParticleSystem* p : canvas->GetComponentsInChildren<pw::ParticleSystem>(true)) p->Stop();
}
