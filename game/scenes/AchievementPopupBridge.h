#pragma once
// The menu's achievement banner as the match and practice controllers drive it, through the
// match's contract. It is kept across scenes; a scene started without the menu makes its own.
#include "engine/core/Component.h"
#include "game/match/Game.h"

class AchievementPopupBridge : public pw::Component, public IMatchAchievementPopup {
 public:
  // The bridge on `host`, with the banner made when no scene has it yet.
  static AchievementPopupBridge* Attach(pw::GameObject* host);

  void Queue(const AchievementDefinition* def, const std::shared_ptr<AchievementProgressItem>& item) override;
  void PlaceBelowTopBar(bool below) override;
};
