#pragma once
// The team picker's layout on the 1280x720 reference. Grid page: the region bar and the grid of
// teams on the left, the chosen team's card, roster and shirt on the right, accept below. Overview
// page: the shirt on the left; the card, the round, wins, draws and losses, continue and start-new.
class TeamSelection;

namespace TeamSelectionPrefabs {
// Builds the window, hidden, on a canvas of its own in the scene being built (the menu).
TeamSelection* BuildTeamSelection(int sortingOrder);
}  // namespace TeamSelectionPrefabs
