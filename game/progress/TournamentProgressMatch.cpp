/*
 * Works out a knock-out tie's winner from its stored legs and names the group places that feed it;
 * AddResult fills the first leg, then the second, and WinnerID reads them.
 */
#include "game/progress/TournamentProgressMatch.h"

namespace {
std::string Placeholder(int groupNum, int groupPos) {
  // Group 1 becomes 'A' (64 + 1 = 65), so group 1, place 2 gives "A2".
  return std::string(1, static_cast<char>(64 + groupNum)) + std::to_string(groupPos);
}
}  // namespace

int TournamentProgressMatch::WinnerID() {
  // A nonzero winner is kept and not worked out again, which is why RecordLeg asks only once
  // WasPlayed holds.
  if (winnerID == 0) winnerID = GetWinner();
  return winnerID;
}

int TournamentProgressMatch::GetWinner() const {
  if (!firstGame) return 0;
  int first = firstGame->HomeGoals(), second = firstGame->AwayGoals();
  if (hasTwoMatches && secondGame) {
    // A forced winner outranks the sum. Without one, legs of 2-1 and 0-1 add up to 2-2 and the
    // answer is 0.
    if (secondGame->Winner() == 1) return firstTeamID;
    if (secondGame->Winner() == 2) return secondTeamID;
    first += secondGame->HomeGoals();
    second += secondGame->AwayGoals();
  }
  return first > second ? firstTeamID : (second > first ? secondTeamID : 0);
}

std::string TournamentProgressMatch::FirstTeamPlaceholderName() const {
  return Placeholder(firstTeamGroupNum, firstTeamGroupPos);
}
std::string TournamentProgressMatch::SecondTeamPlaceholderName() const {
  return Placeholder(secondTeamGroupNum, secondTeamGroupPos);
}

void TournamentProgressMatch::AddResult(int home, int away, int forcedWinner) {
  if (!firstGame) firstGame = std::make_shared<TournamentProgressMatchResult>(home, away, forcedWinner);
  else if (hasTwoMatches && !secondGame) secondGame = std::make_shared<TournamentProgressMatchResult>(home, away, forcedWinner);
}

bool TournamentProgressMatch::Validate(std::string& error) const {
  if (stage < 0 || stage > 3) {
    error = "tie of stage " + std::to_string(stage) + " (0 to 3 expected)";
    return false;
  }
  return true;
}
