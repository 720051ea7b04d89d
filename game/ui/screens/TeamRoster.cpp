/*
 * Places team cells, turns a squad into eleven text lines and picks the shirt's print for the
 * screens that share them. Squad rows come from the player database by team id, and an edit found
 * under the same player id replaces the row's values. No state is kept here between calls: the
 * caller owns the line array and passes it back to each Fill.
 */
#include "game/ui/screens/TeamRoster.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"
#include "game/content/Database.h"
#include "game/content/PlayerDatabase.h"
#include "game/content/TeamPlayerDefinition.h"
#include "game/progress/TeamCustomizationProgress.h"
#include "game/ui/screens/QuickMatchRosterPlayer.h"

// With the default 160x150 cell the pitch is 170 across and 160 down, so i = 4 is column 1, row 1
// and lands at x 0, y -160 - 80 - 5 = -245.
pw::Vector3 TeamGrid::Cell(int i) const {
  const float W = cellWidth + 10.0f, R = Pitch();
  const int column = i % 3, row = i / 3;
  return {(column - 1) * W, -R * row - R / 2.0f - 5.0f, 0.0f};
}

// Dividing by a float keeps a part-filled last row: 7 teams at a pitch of 160 need 3 rows, 480
// plus the tail.
float TeamGrid::ContentHeight(int n) const { return Pitch() * std::ceil(n / 3.0f) + tail; }

std::string TeamRoster::PositionLabel(int slot) {
  if (slot <= 0) return "GK";
  const char side = slot == 1 || slot == 5 ? 'L' : slot == 4 || slot == 8 ? 'R' : 'C';
  const char line = slot <= 4 ? 'D' : slot <= 8 ? 'M' : 'F';
  return std::string{side, line};
}

std::string TeamRoster::RosterName(const std::string& firstName, const std::string& lastName) {
  const std::string last = lastName.empty() ? "Surname" : lastName;
  if (firstName.empty()) return last;
  // The first letter, whole even when it takes several bytes.
  const std::u32string first = pw::ui::Utf8::Decode(firstName);
  return pw::ui::Utf8::Encode(first.substr(0, 1)) + ". " + last;
}

const TeamPlayerDefinition* TeamRoster::ShirtPlayer(int teamId) {
  PlayerDatabase* players = Database::Players();
  if (!players) return nullptr;
  if (const TeamPlayerDefinition* p = players->GetRandomPlayerByTeamId(teamId, Size)) return p;
  // Stays null for an empty squad, so callers must accept null.
  const TeamPlayerDefinition* last = nullptr;
  for (const TeamPlayerDefinition& tp : players->GetPlayersByTeamId(teamId)) last = &tp;
  return last;
}

void TeamRoster::ShirtPrint(const TeamPlayerDefinition& p, TeamCustomizationProgress* edits, std::string& name,
                            std::string& number) {
  std::string last = p.LastName();
  int n = p.JerseyNumber();
  std::shared_ptr<TeamCustomizationPlayer> edit;
  if (edits && edits->GetPlayerById(p.PlayerId(), edit) && edit) {
    last = edit->LastName();
    n = edit->JerseyNumber();
  }
  name = pw::ui::Utf8::ToUpper(last);
  number = std::to_string(n);
}

int TeamRoster::Fill(Lines& lines, int teamId, TeamCustomizationProgress* edits, float lineHeight,
                     const std::function<QuickMatchRosterPlayer*()>& make) {
  // Makes a line on first need and reuses it in later fills; slot 3 at a height of 30 sits at y
  // -90. Without a maker, or when it gives null, the slot stays empty and is skipped.
  auto line = [&](int slot) -> QuickMatchRosterPlayer* {
    if (!lines[slot] && make) {
      QuickMatchRosterPlayer* made = make();
      if (!made) return nullptr;
      made->gameObject()->SetName("player" + std::to_string(slot + 1));
      if (auto* rt = made->GetComponent<pw::ui::RectTransform>()) rt->SetAnchoredPosition({0, -lineHeight * slot});
      made->gameObject()->SetActive(true);
      lines[slot] = pw::Ref<QuickMatchRosterPlayer>(made);
    }
    return lines[slot].Get();
  };
  int i = 0;
  if (PlayerDatabase* players = Database::Players())
    for (const TeamPlayerDefinition& tp : players->GetPlayersByTeamId(teamId)) {
      // A squad longer than the roster shows its first eleven.
      if (i >= Size) break;
      int number = tp.JerseyNumber();
      std::string first = tp.FirstName(), last = tp.LastName();
      std::shared_ptr<TeamCustomizationPlayer> edit;
      if (edits && edits->GetPlayerById(tp.PlayerId(), edit) && edit) {
        number = edit->JerseyNumber();
        first = edit->FirstName();
        last = edit->LastName();
      }
      if (QuickMatchRosterPlayer* l = line(i)) l->Setup(PositionLabel(i), RosterName(first, last), std::to_string(number));
      // Advances even when no line could be made, so the result counts squad rows.
      ++i;
    }
  const int shown = i;
  for (; i < Size; ++i)
    if (QuickMatchRosterPlayer* l = line(i)) l->Setup(PositionLabel(i), "", "");
  return shown;
}
