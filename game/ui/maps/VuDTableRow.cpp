/*
 * Writes one team's standings into a table row, with all texts in one colour and a background that
 * depends on the position or, for the user's club, is solid black.
 */
#include "game/ui/maps/VuDTableRow.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDefinition.h"
#include "game/progress/SeasonProgressTeam.h"

void VuDTableRow::Setup(int iNum, const SeasonProgressTeam& team, const TeamDefinition& teamData, bool myTeam) {
  const pw::Color c = myTeam ? pw::Color::FromBytes(0, 230, 235) : (clubName ? clubName->color() : pw::Color::White());
  if (pw::ui::Image* b = bg.Get()) {
    // The image keeps its own hue on other rows; only the alpha alternates, 0.25 on odd positions
    // and 0.125 on even ones.
    const pw::Color now = b->color();
    b->SetColor(myTeam ? pw::Color(0, 0, 0, 1) : pw::Color(now.r, now.g, now.b, iNum % 2 == 1 ? 0.25f : 0.125f));
  }
  auto put = [&c](const pw::Ref<pw::ui::Text>& t, const std::string& s) {
    if (!t) return;
    t->SetText(s);
    t->SetColor(c);
  };
  put(num, std::to_string(iNum));
  if (pw::ui::Image* l = logo.Get()) l->SetSprite(DescriptorArt::Sprite(teamData.Flag()));
  std::string name = teamData.Name();
  // The lambda takes an unsigned char because toupper is undefined for negative values, which a
  // plain char can hold.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  put(clubName, name);
  put(matchesPlayed, std::to_string(team.NumMatches()));
  // The wins text decides for all six detail columns, so a compact row without it skips them
  // together.
  if (wins) {
    put(wins, std::to_string(team.NumWins()));
    put(loses, std::to_string(team.NumLoses()));
    put(draws, std::to_string(team.NumDraws()));
    put(goalsForward, std::to_string(team.GoalsForward()));
    put(goalsAgainst, std::to_string(team.GoalsAgainst()));
    const int d = team.GoalDiff();
    // A positive difference gets an explicit plus, as in +3; 0 and -2 are written as they are.
    put(goalDiff, d > 0 ? "+" + std::to_string(d) : std::to_string(d));
  }
  put(points, std::to_string(team.NumPoints()));
}
