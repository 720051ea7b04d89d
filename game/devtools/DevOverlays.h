#pragma once
// The match overlays of --devtools (labels, stats, memory, animator, stagger, result, regions),
// put into a match or team-sandbox scene as it loads. One overlay window holds the panels; the
// footballer labels are drawn over the pitch.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DebugAnimator;
class DebugMatchResult;
class DebugMemory;
class DebugPlayer;
class GameStatsDebug;
class RegionFlagsInfoDebug;
class RegionWeightInfoDebug;

namespace DevOverlays {
void Attach();
}

class DevOverlaysHost : public pw::Component {
 public:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  pw::Ref<GameStatsDebug> stats;
  pw::Ref<DebugMemory> memory;
  pw::Ref<DebugAnimator> animator;
  pw::Ref<DebugPlayer> stagger;
  pw::Ref<DebugMatchResult> result;
  pw::Ref<RegionFlagsInfoDebug> flags;
  pw::Ref<RegionWeightInfoDebug> weights;

 private:
  void AddLabels();
  void FeedRegionPanels();
  bool _labels = false;
  int _labelScan = 0;
};
