#pragma once
// The career strip at the 1280x720 reference: six cards in a horizontal scroll view, each with
// its art, title, description, state line, badge, lock, mark, new-mode label and clips.
#include <functional>
#include <string>

#include "game/ui/shell/GameModeType.h"

namespace pw {
class GameObject;
}
class CareerMode;
class MainMenu;
class ModesUI;

namespace ModesPrefabs {
ModesUI* BuildModesUI(MainMenu* hub, int sortingOrder);
// A card after the six (a developer mode's): the card component from `add`, its title plain text,
// `slot` the 1-based slot of the hub's mode list it opens. The six keep their order and unlocks.
CareerMode* AddCard(ModesUI* strip, MainMenu* hub, GameModeType type, int slot, const char* art, const std::string& titleText,
                    const std::function<CareerMode*(pw::GameObject*)>& add);
}
