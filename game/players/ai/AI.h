#pragma once
// The match's team-AI tuning, one object handed to both teams: how often a footballer's brain
// gets a turn, whether far-off footballers may skip theirs, how many best cells a turn keeps and
// the weight settings per formation role.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/players/ai/AIPositionSetting.h"

namespace pw {
class Transform;
}

class AI : public pw::Component {
 public:
  int UpdateFrameTimeout() const { return updateFrameTimeout; }
  bool UseSkipUpdateBall() const { return useSkipUpdateBall; }
  int SkipUpdateBallDistance() const { return skipUpdateBallDistance; }
  int NumBestRegions() const { return numBestRegions; }
  // The first entry for the role that has settings, else the default (which may be missing).
  AISettings* GetSettingsForPosition(PlayerRolePosition pos, PlayerRoleSide side) const;

  // Scene data.
  int updateFrameTimeout = 1;
  bool useSkipUpdateBall = false;
  int skipUpdateBallDistance = 7;
  int numBestRegions = 3;
  std::shared_ptr<AISettings> defaultSettings;
  std::vector<AIPositionSetting> settings;
};

// The match's AI object: one turn a frame, no distance skips, 3 best cells, the "AI/Default"
// asset and one asset per formation role and side ("AI/DefenderLeft", ...), where present.
AI* CreateMatchAI(pw::Transform* parent = nullptr);
