#pragma once
// One achievement row with the user's item, through which a scene counts progress during play
// without saving at every step. Holds references: a change here is a change of the holder's item.
#include <memory>
#include <optional>

#include "game/content/AchievementDefinition.h"
#include "game/progress/AchievementProgressItem.h"

class AchievementWrapper {
 public:
  AchievementWrapper(const AchievementDefinition* def, std::shared_ptr<AchievementProgressItem> progressItem)
      : def(def), progressItem(std::move(progressItem)) {}

  const AchievementDefinition* Def() const { return def; }
  const std::shared_ptr<AchievementProgressItem>& ProgressItem() const { return progressItem; }

  // One step (or a real-valued step of `value`); true when it completed a stage exactly.
  bool Update();
  bool UpdateF(float value);
  // Claims the next stage, as the holder does, without saving.
  bool Claim();
  bool SetAsSeen() { return progressItem && progressItem->SetAsSeen(); }
  void Debug() {}

  // The step rules both the holder and the wrapper follow. `changed` tells whether the item moved.
  static bool Step(const AchievementDefinition& def, AchievementProgressItem& item, std::optional<float> value,
                   bool& changed);
  // The next stage's cumulative end onto the item's claimed progress. Past the last stage there is
  // nothing to claim: false, nothing changes.
  static bool ClaimNext(const AchievementDefinition& def, AchievementProgressItem& item);
  // The end of the previous stage (0 in stage 0) onto the item; false when nothing moved.
  static bool RollBack(const AchievementDefinition& def, AchievementProgressItem& item);

 private:
  const AchievementDefinition* def;
  std::shared_ptr<AchievementProgressItem> progressItem;
};
