#pragma once
// The VuD's stored state, root of "vudProgress.save": 10 path slots (8 used) and 8 match slots
// (three two-legged ties, the final, the trophy).
#include "game/progress/CupSave.h"
#include "game/progress/VuDProgressNode.h"

class VuDProgressSave : public CupSave<VuDProgressNode, VuDMatchProgressNode, VuDMatchStage> {
 public:
  static constexpr int MaxNumPlayoffMatches = 7;

  using CupSave::CupSave;

  bool AddPlayoffMatch(int levelId, int enemyTeam) {
    return AddTournamentMatch(levelId, enemyTeam, VuDMatchStage::PlayOff, MaxNumPlayoffMatches);
  }
  bool AddTrophy(int levelId) { return AddTournamentMatch(levelId, 0, VuDMatchStage::Trophy, 1); }

  static void DescribeSave(pw::nrbf::ClassDesc<VuDProgressSave>& d) {
    d.Name("VuDProgressSave").Field("nodes", &VuDProgressSave::nodes).Field("matchNodes", &VuDProgressSave::matchNodes);
  }
};
