#pragma once
// A qualifying practice of the Zeri map: locked, open (its icon turns now and then) or
// completed with 0 to 3 stars (its own star sprites), the done badge at 3 stars and the replay
// icon below; after a result its new stars fly in one by one, then the badge.
#include "game/ui/maps/CopaBaseNode.h"
#include "game/ui/maps/MapPracticeNode.h"

extern template class MapPracticeNode<CopaBaseNode, CopaUI, CopaProgressNode>;

class CopaNode : public MapPracticeNode<CopaBaseNode, CopaUI, CopaProgressNode> {};
