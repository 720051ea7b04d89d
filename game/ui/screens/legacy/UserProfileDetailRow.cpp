/*
 * Fills one squad line from a player and, where given, a nationality, a formation place and team
 * statistics. Setup also stores the player's own statistics, which the getters hand to the table's
 * comparers, so a row can be sorted without its texts being read back.
 */
#include "game/ui/screens/legacy/UserProfileDetailRow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/DescriptorArt.h"
#include "game/content/FormationPosition.h"
#include "game/content/NationalityDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/content/TeamPlayerDefinition.h"
#include "game/progress/TeamStats.h"

// Weighs the channels by perceived brightness: pure green gives 0.587 and takes black, pure red
// gives 0.299 and takes white.
pw::Color UserProfileDetailRow::NumberColor(const pw::Color& shirt) {
  const float grey = 0.299f * shirt.r + 0.587f * shirt.g + 0.114f * shirt.b;
  return grey >= 0.5f ? pw::Color(0, 0, 0, 1) : pw::Color(1, 1, 1, 1);
}

std::string UserProfileDetailRow::DisplayName(const std::string& first, const std::string& last) {
  const std::string surname = last.empty() ? std::string("Surname") : pw::ui::Utf8::ToUpper(last);
  return first.empty() ? surname : first + " " + surname;
}

// Takes the line's place on screen, not the player's squad index, so it is called again after each
// sort.
void UserProfileDetailRow::SetGradient(int iNum) {
  if (pw::ui::Image* b = bg.Get()) b->SetAlpha(iNum % 2 != 0 ? 0.25f : 0.125f);
}

void UserProfileDetailRow::Setup(int iNum, const TeamDefinition* teamData, const TeamPlayerDefinition& playerData,
                                 const NationalityDefinition* nat, const FormationPosition* pos, const TeamStats* ts) {
  _playerId = playerData.PlayerId();
  SetGradient(iNum);
  pw::Color shirt = goalkeeperColor;
  if (iNum != 0 && teamData) shirt = {teamData->FlagColor().r, teamData->FlagColor().g, teamData->FlagColor().b, 1};
  if (pw::ui::Image* d = dress.Get()) d->SetColor(shirt);
  if (pw::ui::Text* n = num.Get()) {
    n->SetColor(NumberColor(shirt));
    n->SetText(std::to_string(playerData.JerseyNumber()));
  }
  if (pw::ui::Text* t = playerName.Get()) t->SetText(DisplayName(playerData.FirstName(), playerData.LastName()));
  if (nat)
    if (pw::ui::Image* f = nationality.Get()) f->SetSprite(DescriptorArt::Sprite(nat->Flag()));
  if (pos)
    if (pw::ui::Text* t = position.Get()) t->SetText(pos->Role().ToString());
  // Without team statistics the figures' texts are left untouched, as they are for a player
  // missing from the map.
  if (!ts) return;
  auto it = ts->Players().find(_playerId);
  // The row holds its own share, so the figures outlive the team statistics passed in.
  playerStats = it == ts->Players().end() ? nullptr : it->second;
  const PlayerStats* s = playerStats.get();
  if (!s) return;
  if (pw::ui::Text* t = matchesPlayed.Get()) t->SetText(std::to_string(s->MatchesPlayed()));
  if (pw::ui::Text* t = goals.Get()) t->SetText(std::to_string(s->Goals()));
  if (pw::ui::Text* t = assists.Get()) t->SetText(std::to_string(s->Assists()));
  if (pw::ui::Text* t = points.Get()) t->SetText(std::to_string(s->Goals() + s->Assists()));
}

int UserProfileDetailRow::GetGoals() const { return playerStats ? playerStats->Goals() : 0; }
int UserProfileDetailRow::GetAssists() const { return playerStats ? playerStats->Assists() : 0; }
