#pragma once
// A scroll view that keeps a few cell objects and hands them to data items as the row scrolls.
// The row's position is counted in items (ScrollPositionController); each frame the view places
// every cell at a position 0..1 across itself: item i sits at (i - position) x cellInterval +
// scrollOffset. Only cells whose item changed are refreshed, so a scrolling frame moves cells
// and allocates nothing.
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace pw::ui {

class RectTransform;

// One cell object of a recycling view; the view gives it an item index and a place.
class RecyclingCellBase : public Component {
 public:
  int DataIndex() const { return dataIndex_; }
  void SetDataIndex(int i) { dataIndex_ = i; }
  // p in 0..1 across the view.
  virtual void UpdatePosition(float p) = 0;

 private:
  int dataIndex_ = -1;
};

template <class Item, class Context>
class RecyclingCell : public RecyclingCellBase {
 public:
  virtual void SetContext(Context* /*context*/) {}
  virtual void UpdateContent(const Item& item) = 0;
};

// The row's position in items, moved by drags and by animated scrolls to an item. Drags end by
// settling on the nearest item. Position changes and the item reached are events.
class ScrollPositionController : public Component,
                                 public IBeginDragHandler,
                                 public IDragHandler,
                                 public IEndDragHandler {
 public:
  // Layout units one item takes along the drag.
  float unitsPerItem = 100.0f;
  // Seconds a drag's release takes to settle on its item.
  float snapDuration = 0.25f;
  Event<float> onPositionChanged;  // the position in items
  Event<int> onItemSelected;       // the item a scroll ended on

  int ItemCount() const { return itemCount_; }
  void SetItemCount(int n);
  float Position() const { return position_; }
  bool Scrolling() const { return scrolling_; }
  bool Dragging() const { return dragging_; }
  // Scrolls to `index` (clamped to the items) over `duration` seconds of game time; 0 jumps.
  void ScrollTo(int index, float duration);
  // Moves at once without selecting (a layout refresh).
  void JumpToPosition(float position);

  void Update() override;
  void OnDisable() override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  void SetPosition(float p);
  float Clamped(float p) const;
  int itemCount_ = 0;
  float position_ = 0;
  bool scrolling_ = false, dragging_ = false;
  float from_ = 0, to_ = 0, elapsed_ = 0, duration_ = 0;
  int target_ = 0;
  float dragStartPosition_ = 0, dragStartX_ = 0;
};

template <class Item, class Context>
class RecyclingScrollView : public Component {
 public:
  using Cell = RecyclingCell<Item, Context>;
  // Builds one cell object under the given parent (the cell template).
  std::function<Cell*(GameObject* parent)> cellTemplate;
  // Parent of the cell objects; this object when unset.
  GameObject* cellContainer = nullptr;
  // Share of the view one item takes, and where position 0 sits (0.5: the centre).
  float cellInterval = 0.2f;
  float scrollOffset = 0.5f;

  Context* GetContext() const { return context_; }
  void SetContext(Context* c) {
    context_ = c;
    for (auto& cell : cells_)
      if (Cell* x = cell.Get()) x->SetContext(c);
  }
  const std::vector<Item>& Items() const { return items_; }
  int ItemCount() const { return static_cast<int>(items_.size()); }
  const std::vector<Ref<Cell>>& Cells() const { return cells_; }
  float CurrentPosition() const { return position_; }

  void UpdateContents(std::vector<Item> items) {
    items_ = std::move(items);
    Refresh();
  }
  // Refreshes the content of every cell at its place.
  void Refresh() { Place(position_, true); }
  // Places every cell for a row position in items.
  void UpdatePosition(float position) { Place(position, false); }

 private:
  void Place(float position, bool forceRefresh) {
    position_ = position;
    if (cellInterval <= 0) return;
    const float p = position - scrollOffset / cellInterval;
    const int firstIndex = static_cast<int>(std::ceil(p));
    const float firstPosition = (std::ceil(p) - p) * cellInterval;
    // Enough cells to cover the view once; made on the first placement only.
    const int needed = static_cast<int>(std::ceil((1.0f - firstPosition) / cellInterval)) + 1;
    while (static_cast<int>(cells_.size()) < needed && cellTemplate) {
      Cell* c = cellTemplate(cellContainer ? cellContainer : gameObject());
      if (!c) break;
      c->SetContext(context_);
      c->gameObject()->SetActive(false);
      cells_.emplace_back(c);
    }
    const int n = static_cast<int>(cells_.size());
    if (n == 0) return;
    for (int k = 0; k < n; ++k) {
      const int index = firstIndex + k;
      const float at = firstPosition + static_cast<float>(k) * cellInterval;
      Cell* cell = cells_[static_cast<size_t>(((index % n) + n) % n)].Get();
      if (!cell) continue;
      if (index < 0 || index >= ItemCount() || at > 1.0f) {
        if (cell->gameObject()->activeSelf()) cell->gameObject()->SetActive(false);
        continue;
      }
      const bool wasActive = cell->gameObject()->activeSelf();
      if (!wasActive) cell->gameObject()->SetActive(true);
      if (forceRefresh || !wasActive || cell->DataIndex() != index) {
        cell->SetDataIndex(index);
        cell->UpdateContent(items_[static_cast<size_t>(index)]);
      }
      cell->UpdatePosition(at);
    }
  }

  std::vector<Item> items_;
  std::vector<Ref<Cell>> cells_;
  Context* context_ = nullptr;
  float position_ = 0;
};

}  // namespace pw::ui
