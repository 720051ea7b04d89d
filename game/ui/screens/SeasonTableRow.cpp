/*
 * Writes one team's season figures into a league table row, compact or detailed. Setup settles the
 * text colour and the background first, then passes the figures through a helper that skips absent
 * texts.
 */
#include "game/ui/screens/SeasonTableRow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Core.h"
#include "game/progress/SeasonProgressTeam.h"

std::string SeasonTableRow::GoalDiffText(int diff) { return diff > 0 ? "+" + std::to_string(diff) : std::to_string(diff); }

void SeasonTableRow::Setup(int iNum, const SeasonProgressTeam& team, const TeamDefinition& teamData, bool myTeam,
                           bool /*groupPhaseIsDone*/, bool shortName) {
  // Another team's row takes the colour its name text already has and spreads it to the other
  // texts; white is the fallback without a name text.
  const pw::Color colour = myTeam ? Core::SeasonColor : (clubName ? clubName->color() : pw::Color::White());
  if (pw::ui::Image* b = bg.Get()) {
    pw::Color c = b->color();
    // The user's row replaces the whole colour; other rows keep their tint and only alternate the
    // alpha, 0.25 for odd iNum and 0.125 for even.
    if (myTeam) c = pw::Color::FromBytes(MyRowBg[0], MyRowBg[1], MyRowBg[2], MyRowBg[3]);
    else c.a = iNum % 2 == 1 ? 0.25f : 0.125f;
    b->SetColor(c);
  }
  auto show = [&](const pw::Ref<pw::ui::Text>& t, const std::string& s) {
    if (!t) return;
    t->SetText(s);
    t->SetColor(colour);
  };
  show(num, std::to_string(iNum));
  if (pw::ui::Image* l = logo.Get()) l->SetSprite(DescriptorArt::Sprite(teamData.Flag()));
  show(clubName, pw::ui::Utf8::ToUpper(shortName ? teamData.ShortName() : teamData.Name()));
  show(matchesPlayed, std::to_string(team.NumMatches()));
  show(points, std::to_string(team.NumPoints()));
  if (wins) {
    show(wins, std::to_string(team.NumWins()));
    show(loses, std::to_string(team.NumLoses()));
    show(draws, std::to_string(team.NumDraws()));
    show(goalsForward, std::to_string(team.GoalsForward()));
    show(goalsAgainst, std::to_string(team.GoalsAgainst()));
    show(goalDiff, GoalDiffText(team.GoalDiff()));
  }
  if (pw::ui::Image* q = qualifierIcon.Get()) q->SetEnabled(iNum <= Core::TournamentNumPlayoffQualifiers);
}
