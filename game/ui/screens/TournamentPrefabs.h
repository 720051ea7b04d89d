#pragma once
// The knock-out tree's layout on the 1920x1080 reference: headings, page arrows, the scrolling
// tree with its top fade, the tip bubble, and the pair and final templates with their ties.
#include "engine/core/Math.h"

namespace pw {
class Transform;
}
class PlayoffTree;
class TournamentMatchPair;

namespace TournamentPrefabs {
PlayoffTree* BuildTree(int sortingOrder);
TournamentMatchPair* MatchPair(pw::Transform* parent, bool finale);
}  // namespace TournamentPrefabs
