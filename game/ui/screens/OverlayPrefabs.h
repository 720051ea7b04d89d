#pragma once
// The overlays' templates at the 1280x720 reference, with their clips: each builds its window on
// a canvas of its own (the scenes 6, 10 and 13, the competition-finished window of the menu scene,
// the achievement banner kept across scenes).
class LevelUp;
class DivisionUp;
class RewardScreen;
class CupFinished;
class AchievementPopup;
class MainMenu;

namespace OverlayPrefabs {
LevelUp* BuildLevelUp();
DivisionUp* BuildDivisionUp();
RewardScreen* BuildRewardScreen();
CupFinished* BuildCupFinished(MainMenu* hub);
AchievementPopup* BuildAchievementPopup();
}  // namespace OverlayPrefabs
