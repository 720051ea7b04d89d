#pragma once
// The records of the recycling team list: one cell's data and the list's shared context.
#include <functional>
#include <string>

#include "engine/ui/Sprite.h"

namespace pw {
class Transform;
}

struct ScrollViewCellData {
  pw::ui::SpritePtr sprite;
  int teamId = 0;
  int state = 1;
  std::string desc;
  std::string title;
  int indexInCategory = 0;
  pw::ui::SpritePtr practiceImage;
};

struct ScrollViewCellContext {
  std::function<void(pw::Transform* cell)> OnPressedCell;
  std::function<void(pw::Transform* cell)> OnSwitchedFocusCell;
  int SelectedIndex = -1;
};
