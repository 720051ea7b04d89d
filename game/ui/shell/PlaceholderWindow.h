#pragma once
// Stands in for a section window whose own issue has not built it yet (mode cards, team picker,
// achievements, team editor): its name, a notice and a back button.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw::ui {
class Text;
}

class PlaceholderWindow : public MenuWindow {
 public:
  struct Panel {
    pw::ui::Text* title = nullptr;
    pw::ui::Text* notice = nullptr;
    pw::ui::Text* back = nullptr;
  };
  // The panel every stand-in shows, its back button calling `back`.
  static Panel BuildPanel(pw::GameObject* root, std::function<void()> back);
  // A window on a canvas of its own, hidden; its title shows the text of `titleKey`.
  static PlaceholderWindow* Build(const std::string& name, const std::string& titleKey, int sortingOrder);

  std::string titleKey;
  pw::Ref<pw::ui::Text> titleText, noticeText, backText;
};
