#pragma once
// The trophy room until its own screen exists: every trophy of the table as its procedural cup on
// two shelves, the won ones in their metal and the others as dark silhouettes, with the count won.
// Lives in its own scene and registers with the hub when it starts.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/shell/MenuContracts.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw {
class MeshRenderer;
namespace ui {
class Text;
}
}  // namespace pw

class TrophyShelf : public MenuWindow, public ITrophyRoom {
 public:
  static constexpr int PerShelf = 8;
  // A window on a canvas of its own, hidden.
  static TrophyShelf* Build(int sortingOrder);

  void Start() override;
  void Setup(std::shared_ptr<CareerProgress> progress) override;
  void Show() override;
  // A trophy counts as won once its career node is completed.
  static bool Won(const CareerProgress* progress, int careerId);
  int WonCount() const { return _won; }
  bool CupWon(int i) const { return i >= 0 && i < static_cast<int>(_cupWon.size()) && _cupWon[static_cast<size_t>(i)]; }

  pw::Ref<pw::ui::Text> countText;
  std::vector<pw::Ref<pw::MeshRenderer>> cups;

 private:
  std::shared_ptr<CareerProgress> _progress;
  int _won = 0;
  std::vector<bool> _cupWon;
};
