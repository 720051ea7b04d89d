#pragma once
// The team editor's layout on the 1280x720 reference: the team page (type buttons, region bar,
// grid, card, roster, shirt, edit button) and the editing page (eleven lines of label and three
// fields, restore-all and done).
namespace pw {
class Transform;
}
class TeamCustomization;
class TeamCustomizationCustomPlayer;

namespace TeamCustomizationPrefabs {
TeamCustomization* BuildTeamCustomization(int sortingOrder);
TeamCustomizationCustomPlayer* Line(pw::Transform* parent);
}  // namespace TeamCustomizationPrefabs
