#pragma once
// The achievements window's layout on the 1280x720 reference: the card list on the left, the
// rows of the open category on the right, and the card and row templates with their art.
namespace pw {
class Transform;
}
class Achievement;
class AchievementCategory;
class AchievementUI;

namespace AchievementPrefabs {
// A hidden window on a canvas of its own, in the scene being built.
AchievementUI* BuildAchievementUI(int sortingOrder);
AchievementCategory* Card(pw::Transform* parent);
Achievement* Row(pw::Transform* parent);
}  // namespace AchievementPrefabs
