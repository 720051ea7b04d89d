#pragma once
// Stands in for a mode screen whose own issue has not built it yet: the mode's name, a notice and
// a back button, so the hub's loading, registering and going home work with every mode.
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/shell/GameMode.h"

namespace pw::ui {
class Text;
}

class PlaceholderMode : public GameMode {
 public:
  explicit PlaceholderMode(GameModeType t = GameModeType::Unknown) : GameMode(t) {}
  // The vocabulary key of a mode's name.
  static const char* NameKey(GameModeType t);
  // Builds the screen's canvas and widgets in the current scene.
  static PlaceholderMode* Build(GameModeType t);

  void UpdateTexts() override;
  void SetupMode() override;

  pw::Ref<pw::ui::Text> titleText;
  pw::Ref<pw::ui::Text> noticeText;
  pw::Ref<pw::ui::Text> backText;
};
