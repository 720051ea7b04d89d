/*
 * Holds the home and away goal counts and writes them to the score text, and passes team and
 * shoot-out requests on to the badges and attempt rows. The text changes only through Redraw, so
 * an increment made with updateValue false stays unseen until something redraws. Text, badges and
 * rows may each be absent, and the calls then skip them.
 */
#include "game/match/GameScore.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/content/DescriptorArt.h"
#include "game/content/GameType.h"
#include "game/content/TeamDefinition.h"
#include "game/core/StringFormat.h"
#include "game/match/GameInfo.h"
#include "game/ui/base/Team.h"

void GameScore::Awake() { Redraw(); }

void GameScore::Redraw() {
  if (scoreValue) scoreValue->SetText(StringFormat(ScoreValueFormat, homeScore, awayScore));
}

void GameScore::IncHomeScore(bool updateValue) {
  ++homeScore;
  if (updateValue) Redraw();
}

void GameScore::IncAwayScore(bool updateValue) {
  ++awayScore;
  if (updateValue) Redraw();
}

void GameScore::SetScore(int home, int away) {
  homeScore = home;
  awayScore = away;
  Redraw();
}

void GameScore::SetTeam(teamui::Team* badge, const TeamDefinition& def) {
  if (!badge) return;
  // A Zeri match shows the alternate flag, other match types the plain one.
  const bool cup = GameInfo::Instance()->GameType() == GameType::Zeri;
  badge->SetLogo(DescriptorArt::Sprite(cup ? def.AlternateFlag() : def.Flag()));
  badge->SetName(def.ShortName());
}

void GameScore::SetHomeTeam(const TeamDefinition& def) { SetTeam(homeTeam.Get(), def); }
void GameScore::SetAwayTeam(const TeamDefinition& def) { SetTeam(awayTeam.Get(), def); }

void GameScore::SetPenaltyMode(bool p) {
  // Names and rows swap places: p = true hides the names and shows the rows.
  for (teamui::Team* t : {homeTeam.Get(), awayTeam.Get()})
    if (t) t->ShowName(!p);
  for (IPenaltyAttemptsRow* r : {homePenaltyAttempts, awayPenaltyAttempts})
    if (r) r->ShowRow(p);
}

void GameScore::ClearPenaltyAttempts() {
  for (IPenaltyAttemptsRow* r : {homePenaltyAttempts, awayPenaltyAttempts})
    if (r) r->ClearAttempts();
}

bool GameScore::BothHadPenaltyAttempt() const {
  if (!homePenaltyAttempts || !awayPenaltyAttempts) return false;
  // Level counts alone are not enough: 0 and 0 gives false, 1 and 1 true, 2 and 1 false.
  return homePenaltyAttempts->AttemptCount() > 0 &&
         homePenaltyAttempts->AttemptCount() == awayPenaltyAttempts->AttemptCount();
}

bool GameScore::IsMaxPenaltyAttempts() const {
  return homePenaltyAttempts && awayPenaltyAttempts && homePenaltyAttempts->IsFull() && awayPenaltyAttempts->IsFull();
}
