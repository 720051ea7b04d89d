#pragma once
// A simulated result between two rows of the team table, for the matches the player does not play.

// Team A's and team B's simulated score from their rows' ratings (Utils::AutoPlayGame); false
// with 0 : 0 and no draws when an id is 0 or less or not in the table.
bool AutoPlayTeams(int teamA, int teamB, int& scoreA, int& scoreB);
