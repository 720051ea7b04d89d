#pragma once
// A qualification practice of the VuD map: locked (a dim lock raised on the disc), open (its
// icon in the career colour, turning now and then) or completed with 0 to 3 stars (dimmed while
// not won), the done mark at 3 stars and the replay mark below; after a result its new stars
// fly in one by one, then the mark.
#include "game/ui/maps/MapPracticeNode.h"
#include "game/ui/maps/VuDBaseNode.h"

extern template class MapPracticeNode<VuDBaseNode, LoCUI, VuDProgressNode>;

class VuDNode : public MapPracticeNode<VuDBaseNode, LoCUI, VuDProgressNode> {
 public:
  VuDNode();
};
