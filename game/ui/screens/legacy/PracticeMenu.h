#pragma once
// The older practice categories menu: per category whether it is open and how many of its
// levels are done ("done/n"); a locked category shakes its lock when tapped.
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw {
class GameObject;
}
namespace pw::ui {
class Button;
class Text;
}  // namespace pw::ui
class Effects;

class PracticeMenu : public MenuWindow {
 public:
  void Start() override;
  void SetAll();
  void SetLock(int num, bool isUnlocked, int completedPractices, int practicesCount);
  void CategoryClicked(int cat);
  float UnlockedCategories() const { return unlockedCategories; }

  std::vector<pw::Ref<pw::GameObject>> unlocked, locked;
  std::vector<pw::Ref<pw::ui::Button>> buttons;
  std::vector<pw::Ref<pw::ui::Text>> completeText;
  std::vector<pw::Ref<Effects>> locks;
  int categories = 4;
  // The number of categories per id in the table; the practice table's own by default.
  std::function<int(int)> countInCategory;

 private:
  float unlockedCategories = 0;
};
