#pragma once
// VuD nodes: a qualifying path node, and a match slot (a knock-out leg or the trophy).
#include "game/progress/CupNodes.h"

enum class VuDMatchStage { Unknown = 0, Group = 1, PlayOff = 2, Trophy = 3 };
inline const char* SaveTypeName(VuDMatchStage) { return "VuDMatchStage"; }

class VuDProgressNode : public CupNode {
 public:
  using CupNode::CupNode;
  static void DescribeSave(pw::nrbf::ClassDesc<VuDProgressNode>& d) { DescribeNode(d, "VuDProgressNode"); }
};

class VuDMatchProgressNode : public CupMatchNode<VuDProgressNode, VuDMatchStage> {
 public:
  using CupMatchNode::CupMatchNode;
  static void DescribeSave(pw::nrbf::ClassDesc<VuDMatchProgressNode>& d) { DescribeMatch(d, "VuDMatchProgressNode"); }
};
