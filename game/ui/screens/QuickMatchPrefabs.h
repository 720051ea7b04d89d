#pragma once
// The quick-match screen's layout on the 1280x720 reference: title area and team-type buttons,
// the roster page (panels, shirts, eleven lines a side), the team page (two grids with region
// arrows), the customisation page, the play button and the page animator.
class QuickMatchNew;

namespace QuickMatchPrefabs {
// Builds the screen in the scene being built (the quick-match sub-scene).
QuickMatchNew* BuildQuickMatch(int sortingOrder);
}  // namespace QuickMatchPrefabs
