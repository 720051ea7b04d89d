// The recycling view: a handful of cell objects cover a long row, each placed per frame at
// 0..1, refreshed only when its item changes; the position controller scrolls and selects.
#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "engine/ui/RecyclingScrollView.h"

using namespace pw;
using namespace pw::ui;

namespace {

struct Ctx {
  int selected = -1;
};

class TestCell : public RecyclingCell<std::string, Ctx> {
 public:
  void SetContext(Ctx* c) override { ctx = c; }
  void UpdateContent(const std::string& item) override {
    shown = item;
    ++refreshes;
  }
  void UpdatePosition(float p) override { at = p; }
  Ctx* ctx = nullptr;
  std::string shown;
  int refreshes = 0;
  float at = -1;
};

using View = RecyclingScrollView<std::string, Ctx>;

class RecyclingTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    canvas = CreateCanvas("C");
    RectTransform* rt = CreateUiObject("Row", canvas->gameObject());
    Place(rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 100});
    rt->gameObject()->AddComponent<Image>();  // the drag surface
    view = rt->gameObject()->AddComponent<View>();
    view->cellInterval = 1.0f / 7.0f;
    view->cellTemplate = [](GameObject* parent) {
      return CreateUiObject("Cell", parent)->gameObject()->AddComponent<TestCell>();
    };
    view->SetContext(&ctx);
    controller = rt->gameObject()->AddComponent<ScrollPositionController>();
    controller->unitsPerItem = 100;
    sub = controller->onPositionChanged.Subscribe([this](float p) { view->UpdatePosition(p); });
    sel = controller->onItemSelected.Subscribe([this](int i) { selected.push_back(i); });
    std::vector<std::string> items;
    for (int i = 0; i < 40; ++i) items.push_back("item" + std::to_string(i));
    view->UpdateContents(items);
    controller->SetItemCount(40);
  }
  std::vector<TestCell*> Active() {
    std::vector<TestCell*> out;
    for (auto& c : view->Cells())
      if (auto* t = dynamic_cast<TestCell*>(c.Get()); t && t->gameObject()->activeSelf()) out.push_back(t);
    return out;
  }
  TestCell* At(float p) {
    for (TestCell* c : Active())
      if (std::abs(c->at - p) < 1e-4f) return c;
    return nullptr;
  }

  Canvas* canvas = nullptr;
  View* view = nullptr;
  ScrollPositionController* controller = nullptr;
  Ctx ctx;
  Subscription sub, sel;
  std::vector<int> selected;
};

TEST_F(RecyclingTest, AFewCellsCoverTheRowAndFollowTheirItemsAsItScrolls) {
  // At position 0 item 0 sits at the centre, items 1..3 to its right, nothing to its left.
  ASSERT_LE(view->Cells().size(), 9u);
  ASSERT_TRUE(At(0.5f));
  EXPECT_EQ(At(0.5f)->shown, "item0");
  EXPECT_EQ(At(0.5f)->ctx, &ctx);
  EXPECT_EQ(Active().size(), 4u);
  // Halfway between items 10 and 11: the cells show items 7..14 around the centre.
  controller->JumpToPosition(10.5f);
  std::vector<std::string> shown;
  for (TestCell* c : Active()) {
    EXPECT_GE(c->at, 0.0f);
    EXPECT_LE(c->at, 1.0f);
    const int index = c->DataIndex();
    EXPECT_EQ(c->shown, "item" + std::to_string(index));
    EXPECT_NEAR(c->at, (index - 10.5f) / 7.0f + 0.5f, 1e-4f);
  }
  // A small move refreshes no content: the same cells keep their items and only move.
  controller->JumpToPosition(10.2f);
  int refreshes = 0;
  for (TestCell* c : Active()) refreshes += c->refreshes;
  controller->JumpToPosition(10.3f);
  int after = 0;
  for (TestCell* c : Active()) after += c->refreshes;
  EXPECT_EQ(after, refreshes);
  // The last item can be centred, never passed.
  controller->JumpToPosition(99);
  EXPECT_FLOAT_EQ(controller->Position(), 39.0f);
  EXPECT_EQ(At(0.5f)->shown, "item39");
}

TEST_F(RecyclingTest, AnAnimatedScrollTakesItsDurationThenSelectsTheItem) {
  controller->ScrollTo(5, 0.4f);
  te.Frames(12);  // 0.2 s
  EXPECT_TRUE(controller->Scrolling());
  EXPECT_GT(controller->Position(), 0.0f);
  EXPECT_LT(controller->Position(), 5.0f);
  EXPECT_TRUE(selected.empty());
  te.Frames(13);
  EXPECT_FALSE(controller->Scrolling());
  EXPECT_FLOAT_EQ(controller->Position(), 5.0f);
  EXPECT_EQ(selected, std::vector<int>{5});
  // Zero duration jumps and selects at once; out-of-range indices are clamped.
  controller->ScrollTo(-3, 0);
  EXPECT_FLOAT_EQ(controller->Position(), 0.0f);
  EXPECT_EQ(selected.back(), 0);
  // Fewer items pull the position back inside.
  controller->JumpToPosition(30);
  controller->SetItemCount(3);
  EXPECT_FLOAT_EQ(controller->Position(), 2.0f);
}

TEST_F(RecyclingTest, ADragMovesTheRowAndSettlesOnTheNearestItem) {
  Down(0, {640, 360});
  for (int i = 1; i <= 6; ++i) MoveTo(0, {640.0f - 30.0f * i, 360});  // 180 px left: 1.8 items
  Up(0, {460, 360});
  EXPECT_GT(controller->Position(), 1.0f);
  te.Frames(30);
  EXPECT_FLOAT_EQ(controller->Position(), 2.0f);
  EXPECT_EQ(selected.back(), 2);
  EXPECT_EQ(At(0.5f)->shown, "item2");
}

}  // namespace
