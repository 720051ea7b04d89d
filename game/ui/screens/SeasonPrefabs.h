#pragma once
// The season screen's layout on the 1280x720 reference: the compact table on the left (seven rows
// in view, an expand button below), the user's fixtures on the right (five in view) over the next
// match or the final position, start-new and help along the bottom; the detailed table over the
// whole width when expanded.
class SeasonMainTable;

namespace SeasonPrefabs {
// Builds the screen in the scene being built (the season sub-scene).
SeasonMainTable* BuildSeason(int sortingOrder);
}  // namespace SeasonPrefabs
