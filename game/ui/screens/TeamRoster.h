#pragma once
// What every team screen (quick match, team picker, team editor) shows the same way: the grid of
// team cells three to a row, the eleven roster lines and the name printed on the shirt.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class QuickMatchRosterPlayer;
class TeamCustomizationProgress;
class TeamPlayerDefinition;

// Three cells a row centred on x 0; rows R = cell height + 10 apart. The content's height is
// R per row plus `tail` (the screens differ only there).
struct TeamGrid {
  float cellWidth = 160.0f, cellHeight = 150.0f, tail = 20.0f;

  static TeamGrid QuickMatch(float w, float h) { return {w, h, (h + 10.0f) / 2.0f + 5.0f}; }
  static TeamGrid Picker(float w, float h) { return {w, h, 20.0f}; }
  float Pitch() const { return cellHeight + 10.0f; }
  pw::Vector3 Cell(int i) const;
  float ContentHeight(int n) const;
};

class TeamRoster {
 public:
  static constexpr int Size = 11;
  using Lines = std::array<pw::Ref<QuickMatchRosterPlayer>, Size>;

  // Row i of a position label: GK, LD, CD, CD, RD, LM, CM, CM, RM, CF, CF.
  static std::string PositionLabel(int slot);
  // "A. Surname" of a roster line; "Surname" where a name is missing.
  static std::string RosterName(const std::string& firstName, const std::string& lastName);
  // The eleventh squad row (the shirt's name), or the last one of a shorter squad.
  static const TeamPlayerDefinition* ShirtPlayer(int teamId);
  // The shirt's print of a footballer, the user's edit first: last name in upper case, number.
  static void ShirtPrint(const TeamPlayerDefinition& p, TeamCustomizationProgress* edits, std::string& name,
                         std::string& number);

  // Fills the eleven lines with the team's squad, the user's edits first; a missing line is made
  // by `make` (named "player<n>", placed `lineHeight` below the one before). A shorter squad
  // leaves blank lines, never an earlier team's names. Answers the number of squad rows shown.
  static int Fill(Lines& lines, int teamId, TeamCustomizationProgress* edits, float lineHeight,
                  const std::function<QuickMatchRosterPlayer*()>& make);
};
