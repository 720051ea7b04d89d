#pragma once
// The older screens' layouts, built in code on canvases of the 1920x1080 reference (their
// numbers are units of that layout). Each window starts hidden; `back` is its Back button.
#include <functional>

#include "engine/core/Math.h"

namespace pw {
class GameObject;
}
class PracticeSelect;
class PracticeMenu;
class MatchPreview;
class QuickMatch;
class SelectTeamWindow;
class SelectTeamScrollRect;
class BaseScrollRectWindow;
class Trophies;
class Trophies2;
class UserProfile;
class UserProfileDetail;

namespace LegacyPrefabs {
using Action = std::function<void()>;
PracticeSelect* BuildPracticeSelect(int order, Action back);
// `categoryOpened(c)` runs for a tap on an open category.
PracticeMenu* BuildPracticeMenu(int order, Action back, std::function<void(int)> categoryOpened);
MatchPreview* BuildMatchPreview(int order, Action back);
QuickMatch* BuildQuickMatch(int order, Action back);
SelectTeamWindow* BuildTeamWindow(int order, Action back);
// The sixteen-entry cabinet: pictures with twinkling lights, or with `cups` spinning 3D cups.
Trophies* BuildCabinet(int order, Action back, bool cups);
Trophies2* BuildTrophyShelf(int order, Action back);
UserProfile* BuildProfileCard(int order, Action back);
// The squad page: formation picture, compact list and statistics table, next-match and final panels.
UserProfileDetail* BuildSquadPage(int order, Action back);
// The carousel of 7 cells of 274 across (1918 wide) centred at `pos`; with `lines` the progress
// line runs under it.
SelectTeamScrollRect* BuildCarousel(pw::GameObject* parent, pw::Vector2 pos, BaseScrollRectWindow* window, bool lines);
}  // namespace LegacyPrefabs
