#pragma once
// Zeri nodes: a qualifying path node, and a match slot (group, knock-out or trophy).
#include "game/progress/CupNodes.h"

enum class CopaMatchStage { Unknown = 0, Group = 1, PlayOff = 2, Trophy = 3 };
inline const char* SaveTypeName(CopaMatchStage) { return "CopaMatchStage"; }

class CopaProgressNode : public CupNode {
 public:
  using CupNode::CupNode;
  static void DescribeSave(pw::nrbf::ClassDesc<CopaProgressNode>& d) { DescribeNode(d, "CopaProgressNode"); }
};

class CopaMatchProgressNode : public CupMatchNode<CopaProgressNode, CopaMatchStage> {
 public:
  using CupMatchNode::CupMatchNode;
  static void DescribeSave(pw::nrbf::ClassDesc<CopaMatchProgressNode>& d) { DescribeMatch(d, "CopaMatchProgressNode"); }
};
