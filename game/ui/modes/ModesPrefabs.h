#pragma once
// The career strip at the 1280x720 reference: six cards in a horizontal scroll view, each with
// its art, title, description, state line, badge, lock, mark, new-mode label and clips.
class MainMenu;
class ModesUI;

namespace ModesPrefabs {
ModesUI* BuildModesUI(MainMenu* hub, int sortingOrder);
}
