/*
 * Passes the match's achievement banner requests on to the shared AchievementPopup instance, and
 * does nothing when there is none.
 */
#include "game/scenes/AchievementPopupBridge.h"

#include "engine/core/GameObject.h"
#include "game/ui/screens/AchievementPopup.h"
#include "game/ui/screens/OverlayPrefabs.h"

AchievementPopupBridge* AchievementPopupBridge::Attach(pw::GameObject* host) {
  // The banner is built even when host is null; only the bridge itself needs a host.
  if (!AchievementPopup::Instance()) OverlayPrefabs::BuildAchievementPopup();
  return host ? host->AddComponent<AchievementPopupBridge>() : nullptr;
}

void AchievementPopupBridge::Queue(const AchievementDefinition* def, const std::shared_ptr<AchievementProgressItem>& item) {
  if (AchievementPopup* p = AchievementPopup::Instance()) p->AddAchievement(def, item);
}

void AchievementPopupBridge::PlaceBelowTopBar(bool below) {
  if (AchievementPopup* p = AchievementPopup::Instance()) p->SetHeaderPosition(below);
}
