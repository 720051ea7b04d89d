/*
 * Holds the per-level state of a cup: stars for path nodes, and stage, opponent and result for
 * match slots. The open, completed and level id state comes from BaseCareerProgressItem, and the
 * Describe helpers bind the fields for the save file.
 */
#pragma once
// The node shapes the Zeri and the VuD share: a path node with its stars, and a match slot with
// its stage, opponent and last recorded result. Each mode binds them under its own class names.
#include <cstdint>

#include "engine/nrbf/Binding.h"
#include "game/progress/BaseCareerProgressItem.h"

class CupNode : public BaseCareerProgressItem {
 public:
  CupNode() = default;
  explicit CupNode(int levelId) : BaseCareerProgressItem(levelId) {}

  int NumStars() const { return stars; }
  void SetStars(int s) { stars = s; }

 protected:
  // D is the mode's concrete class, so the shared fields are saved under that class's own name.
  template <class D>
  static void DescribeNode(pw::nrbf::ClassDesc<D>& d, const char* name) {
    d.Name(name).Field("stars", &CupNode::stars).template Base<BaseCareerProgressItem>();
  }

  int32_t stars = 0;
};

// Deriving from the mode's own path node lets a save return either kind through one node pointer;
// claiming the trophy casts it back to the match type.
template <class NodeBase, class Stage>
class CupMatchNode : public NodeBase {
 public:
  CupMatchNode() = default;
  CupMatchNode(int levelId, Stage stage, int enemyTeamId) : NodeBase(levelId), stage(stage), enemyTeamId(enemyTeamId) {}

  Stage GetStage() const { return stage; }
  int EnemyTeamId() const { return enemyTeamId; }
  int MyScore() const { return myScore; }
  int TheirScore() const { return theirScore; }
  bool WasShootout() const { return wasShootout; }
  bool WasPlayed() const { return wasPlayed; }
  // Marks the slot as played but does not complete it, so a lost match can keep its score while
  // the slot stays uncompleted. Completing is a separate call, as in the trophy claim, which
  // stores 0 : 0 first.
  void SetScore(int mine, int theirs, bool shootout) {
    myScore = mine;
    theirScore = theirs;
    wasShootout = shootout;
    wasPlayed = true;
  }
  void SetEnemy(int e) { enemyTeamId = e; }

 protected:
  template <class D>
  static void DescribeMatch(pw::nrbf::ClassDesc<D>& d, const char* name) {
    d.Name(name)
        .Field("stage", &CupMatchNode::stage)
        .Field("enemyTeamId", &CupMatchNode::enemyTeamId)
        .Field("myScore", &CupMatchNode::myScore)
        .Field("theirScore", &CupMatchNode::theirScore)
        .Field("wasShootout", &CupMatchNode::wasShootout)
        .Field("wasPlayed", &CupMatchNode::wasPlayed)
        .template Base<NodeBase>();
  }

  // Value-initialised to the enumerator with value 0, which is Unknown for the Zeri.
  Stage stage{};
  int32_t enemyTeamId = 0;
  int32_t myScore = 0;
  int32_t theirScore = 0;
  bool wasShootout = false;
  bool wasPlayed = false;
};
