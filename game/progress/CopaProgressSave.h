/*
 * Stores the cup's slots in fixed order, filled front to back by the Add methods. Each takes the
 * first empty slot whatever its stage, so group matches must be added first, then the knock-out
 * ties, then the trophy.
 */
#pragma once
// The Zeri's stored state, root of "copaProgress.save": 10 path slots and 7 match slots (three
// group matches, quarter-final, semi-final, final, trophy).
#include "game/progress/CopaProgressNode.h"
#include "game/progress/CupSave.h"

class CopaProgressSave : public CupSave<CopaProgressNode, CopaMatchProgressNode, CopaMatchStage> {
 public:
  static constexpr int MaxNumGroupMatches = 3;
  static constexpr int MaxNumPlayoffMatches = 3;

  using CupSave::CupSave;

  // With slots 0 to 2 holding group matches, a fourth call returns false even though slot 3 is
  // empty.
  bool AddGroupMatch(int levelId, int enemyTeam) {
    return AddTournamentMatch(levelId, enemyTeam, CopaMatchStage::Group, MaxNumGroupMatches);
  }
  bool AddPlayoffMatch(int levelId, int enemyTeam) {
    return AddTournamentMatch(levelId, enemyTeam, CopaMatchStage::PlayOff, MaxNumPlayoffMatches);
  }
  bool AddTrophy(int levelId) { return AddTournamentMatch(levelId, 0, CopaMatchStage::Trophy, 1); }

  static void DescribeSave(pw::nrbf::ClassDesc<CopaProgressSave>& d) {
    d.Name("CopaProgressSave").Field("nodes", &CopaProgressSave::nodes).Field("matchNodes", &CopaProgressSave::matchNodes);
  }
};
