/*
 * Checks which graphic lies under a screen point and which handlers a touch reaches between press
 * and release. The raycast tests build canvases and query a point directly, running Layout() after
 * each change so that the query meets up-to-date rectangles. The pointer tests play touches
 * through Down, MoveTo, Up and Tap, then compare what the probe components recorded. Points are
 * screen pixels with y up and the screen centre at (640, 360), so an image placed on a full-screen
 * canvas spans that centre plus its offset, give or take half its size.
 */
#include "engine/ui/EventSystem.h"

#include <functional>

#include "UiTestUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"

using namespace pw;
using namespace pw::ui;

namespace {

// Records every pointer event it receives, in order.
class Probe : public Component,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler {
 public:
  std::vector<std::string> log;
  void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
  void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
  int Count(const std::string& e) const { return int(std::count(log.begin(), log.end(), e)); }
};

// Takes drags as well as clicks.
class DragProbe : public Probe, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  // Drag events go into the log inherited from Probe, so their order relative to presses and
  // clicks is kept too.
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
  void OnDrag(PointerEventData&) override { log.push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

// Takes drags only (a scroll view's role).
class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  int begins = 0, drags = 0, ends = 0;
  void OnBeginDrag(PointerEventData&) override { ++begins; }
  void OnDrag(PointerEventData&) override { ++drags; }
  void OnEndDrag(PointerEventData&) override { ++ends; }
};

class RaycastTest : public uitest::UiTest {};

TEST_F(RaycastTest, TopmostBySortOrderThenSiblingOrder) {
  Canvas* low = CreateCanvas("Low", 0);
  Canvas* high = CreateCanvas("High", 5);
  Image* a = AddImage("A", low->gameObject(), {0, 0}, {200, 200});
  Image* b = AddImage("B", low->gameObject(), {0, 0}, {200, 200});
  Image* top = AddImage("Top", high->gameObject(), {150, 0}, {200, 200});
  Layout();
  // A and B both span x 540 to 740 and Top spans 690 to 890. So x = 640 meets just the two
  // siblings, while x = 720 lies in the overlap of all three.
  Vector2 centre(640, 360), right(640 + 80, 360);
  EXPECT_EQ(ui().Raycast(centre).graphic.Get(), b);  // later sibling draws on top
  EXPECT_EQ(ui().Raycast(right).graphic.Get(), top);
  b->transform().SetAsFirstSibling();
  Layout();
  EXPECT_EQ(ui().Raycast(centre).graphic.Get(), a);
  // Sort order decides across canvases whatever their creation order.
  high->sortingOrder = -1;
  Layout();
  EXPECT_EQ(ui().Raycast(right).graphic.Get(), a);
  // The list runs front to back: with order -1 against 0, Top is still hit but comes last.
  auto all = ui().RaycastAll(right);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].graphic.Get(), top);
}

// The steps are cumulative: each one starts from the state the previous ones left, so their order
// is part of the test. "raycaster on" expects Back, for example, because Front is still inactive
// from two steps earlier.
TEST_F(RaycastTest, TargetsGroupsRaycastersAndMasksFilterHits) {
  Canvas* canvas = CreateCanvas("C", 0);
  Image* back = AddImage("Back", canvas->gameObject(), {0, 0}, {400, 400});
  Image* front = AddImage("Front", canvas->gameObject(), {0, 0}, {100, 100});
  Layout();
  Vector2 centre(640, 360);
  struct Step {
    const char* what;
    std::function<void()> apply;
    Graphic* expected;
  };
  // Captured by reference and null until the "group does not block" step adds the component. The
  // steps that use it must stay after that one.
  CanvasGroup* group = nullptr;
  std::vector<Step> steps = {
      {"front on top", [] {}, front},
      {"not a raycast target", [&] { front->raycastTarget = false; }, back},
      {"target again", [&] { front->raycastTarget = true; }, front},
      {"group does not block", [&] { group = front->gameObject()->AddComponent<CanvasGroup>(); group->blocksRaycasts = false; }, back},
      {"group blocks again", [&] { group->blocksRaycasts = true; }, front},
      {"transparent group still blocks", [&] { group->alpha = 0.0f; }, front},
      {"inactive object", [&] { front->gameObject()->SetActive(false); }, back},
      {"raycaster off", [&] { canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, nullptr},
      {"raycaster on", [&] { canvas->GetComponent<GraphicRaycaster>()->SetEnabled(true); }, back},
      {"canvas disabled", [&] { canvas->SetEnabled(false); }, nullptr},
  };
  for (auto& s : steps) {
    s.apply();
    Layout();
    EXPECT_EQ(ui().Raycast(centre).graphic.Get(), s.expected) << s.what;
  }
}

TEST_F(RaycastTest, RectMaskClipsHitsOfChildren) {
  Canvas* canvas = CreateCanvas("C", 0);
  RectTransform* view = Place(CreateUiObject("View", canvas->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  view->gameObject()->AddComponent<RectMask>();
  Image* big = AddImage("Content", view->gameObject(), {0, 0}, {400, 400});
  Layout();
  EXPECT_EQ(ui().Raycast({640, 360}).graphic.Get(), big);
  // x = 760 is inside Content, which spans 440 to 840, but outside View, which spans 590 to 690. A
  // miss here can therefore come only from the mask.
  EXPECT_FALSE(ui().Raycast({640 + 120, 360}).valid());
  // And its drawn quads are cut to the mask.
  const UiDrawList& dl = ui().BuildDrawList();
  // View carries a mask and no image, so the single quad is Content's. Uncut, its left and right
  // edges would be at 440 and 840.
  ASSERT_EQ(dl.quadCount(), 1u);
  EXPECT_NEAR(dl.quad(0).corners[0].x, 590, 1e-3f);
  EXPECT_NEAR(dl.quad(0).corners[2].x, 690, 1e-3f);
}

TEST_F(RaycastTest, NestedCanvasHidesWithParentAndCanOverrideSorting) {
  Canvas* root = CreateCanvas("Root", 0);
  Canvas* other = CreateCanvas("Other", 3);
  AddImage("OtherImg", other->gameObject(), {0, 0}, {300, 300});
  RectTransform* holder = CreateUiObject("Nested", root->gameObject());
  holder->Stretch();
  // This canvas is put together by hand, so it gets its own raycaster here; canvases from
  // CreateCanvas already come with one.
  holder->gameObject()->AddComponent<GraphicRaycaster>();
  Canvas* nested = holder->gameObject()->AddComponent<Canvas>();
  Image* inner = AddImage("Inner", holder->gameObject(), {0, 0}, {100, 100});
  Layout();
  // Without overrideSorting the nested canvas sorts with Root at 0, so the image on Other, at 3,
  // covers Inner. With the override its own order of 10 beats 3.
  EXPECT_NE(ui().Raycast({640, 360}).graphic.Get(), inner);
  nested->overrideSorting = true;
  nested->sortingOrder = 10;
  Layout();
  EXPECT_EQ(ui().Raycast({640, 360}).graphic.Get(), inner);
  root->SetEnabled(false);
  Layout();
  EXPECT_NE(ui().Raycast({640, 360}).graphic.Get(), inner);
  // Disabling Root also removes the nested canvas, although that one is still enabled and sorts by
  // itself. The one layer left is Other's.
  EXPECT_EQ(ui().BuildDrawList().layers.size(), 1u);
}

class PointerTest : public uitest::UiTest {
 protected:
  // Panel spans x 340 to 940 and y 160 to 560; Item, its child, spans x 540 to 740 and y 310 to
  // 410. Drag events have a handler on the panel and clicks have one on the item, so a press on
  // the item can end as either. The closing frame lays the images out before the first touch.
  void SetUp() override {
    canvas = CreateCanvas("C", 0);
    // A drag-taking panel holding a clickable item, as in a scroll list.
    panel = AddImage("Panel", canvas->gameObject(), {0, 0}, {600, 400})->gameObject();
    drag = panel->AddComponent<DragOnly>();
    Image* img = AddImage("Item", panel, {0, 0}, {200, 100});
    item = img->gameObject()->AddComponent<Probe>();
    te.Frames(1);
  }
  Canvas* canvas = nullptr;
  GameObject* panel = nullptr;
  DragOnly* drag = nullptr;
  Probe* item = nullptr;
};

// A press on the item becomes a click for the item or a drag for its parent, never both. The
// distance counts as a drag from exactly 10 pixels on: 9 still clicks, 10 drags. Even the 60 pixel
// move ends at x = 700, inside the item, so the missing click is due to the drag and not to
// leaving the item.
TEST_F(PointerTest, ClickVersusDragThreshold) {
  struct Case {
    float move;
    bool click, dragged;
  };
  // The threshold is 10 pixels.
  for (Case c : {Case{0, true, false}, Case{9, true, false}, Case{10, false, true}, Case{60, false, true}}) {
    item->log.clear();
    drag->begins = drag->ends = 0;
    Down(0, {640, 360});
    // The move is made in two halves. For the 10 pixel case each half is 5, so the drag begins
    // only if distance is measured from the press point and not from the previous move.
    MoveTo(0, {640 + c.move * 0.5f, 360});
    MoveTo(0, {640 + c.move, 360});
    Up(0, {640 + c.move, 360});
    EXPECT_EQ(item->Count("click"), c.click ? 1 : 0) << "move " << c.move;
    EXPECT_EQ(drag->begins, c.dragged ? 1 : 0) << "move " << c.move;
    EXPECT_EQ(drag->ends, c.dragged ? 1 : 0) << "move " << c.move;
    EXPECT_EQ(item->Count("down"), 1);
    EXPECT_EQ(item->Count("up"), 1) << "the press ends even when a drag takes over";
  }
}

TEST_F(PointerTest, ReleaseOutsideIsNoClickAndEnterExitFollowThePointer) {
  ui().events().dragThreshold = 1000;  // no drag, only movement
  Down(0, {640, 360});
  MoveTo(0, {640 + 150, 360});  // off the item, still on the panel
  Up(0, {640 + 150, 360});
  // The release at x = 790 is past the item's edge at 740, yet "up" still goes to the item,
  // because it took the press. No click follows, and "exit" is not repeated, since the pointer had
  // already left.
  EXPECT_EQ(item->log, (std::vector<std::string>{"enter", "down", "exit", "up"}));
  item->log.clear();
  Down(0, {640, 360});
  MoveTo(0, {640 + 150, 360});
  MoveTo(0, {640, 360});
  Up(0, {640, 360});
  // Coming back before the release restores the click: what counts is where the press and the
  // release happen, not the path between them. "up" precedes "click", and the final "exit" comes
  // because a lifted touch no longer hovers over anything.
  EXPECT_EQ(item->log, (std::vector<std::string>{"enter", "down", "exit", "enter", "up", "click", "exit"}));
}

TEST_F(PointerTest, ClickOnADragHandlerIsSwallowedAfterItsDrag) {
  item->log.clear();
  // DragOnly already sits on this object, so a "begin" logged here also shows that two drag
  // handlers on one object are both told.
  Probe* both = panel->AddComponent<DragProbe>();  // the panel takes drags and clicks itself
  // x = 890 is on the panel but clear of the item, so the panel itself is pressed. Moving to 840
  // covers 50 pixels, well past the threshold, and the release is still on the panel; the click is
  // dropped because of the drag alone.
  Down(0, {640 + 250, 360});
  MoveTo(0, {640 + 200, 360});
  Up(0, {640 + 200, 360});
  EXPECT_EQ(both->Count("begin"), 1);
  EXPECT_EQ(both->Count("click"), 0);
  // The pointer's record is gone once the touch lifts, so the tap below starts afresh and the
  // earlier drag does not suppress its click.
  const PointerEventData* gone = ui().events().GetPointer(0);
  EXPECT_EQ(gone, nullptr);
  Tap({640 + 250, 360});
  EXPECT_EQ(both->Count("click"), 1);
}

TEST_F(PointerTest, MultiTouchSwitch) {
  // Left spans x 190 to 290, clear of the panel, so the second touch at 240 can reach no other
  // probe.
  Probe* left = AddImage("Left", canvas->gameObject(), {-400, 0}, {100, 100})->gameObject()->AddComponent<Probe>();
  te.Frames(1);
  ui().events().multiTouchEnabled = false;
  // With the switch off, a second touch during the first is ignored, both its press and its
  // release, and the first touch still completes its click.
  Down(0, {640, 360});
  Down(1, {240, 360});
  Up(1, {240, 360});
  Up(0, {640, 360});
  EXPECT_EQ(left->Count("down"), 0);
  EXPECT_EQ(item->Count("click"), 1);
  ui().events().multiTouchEnabled = true;
  Down(0, {640, 360});
  Down(1, {240, 360});
  EXPECT_EQ(ui().events().pointers().size(), 2u);
  Up(1, {240, 360});
  Up(0, {640, 360});
  EXPECT_EQ(left->Count("click"), 1);
  // Logs are not cleared between the two halves, so this is one click from each half.
  EXPECT_EQ(item->Count("click"), 2);
}

TEST_F(PointerTest, ButtonClicksOnlyWhenInteractable) {
  int clicks = 0;
  // The button is centred at y = 510 and spans 485 to 535, above the item's top edge at 410. It
  // overlaps the panel but is a later sibling, so it takes the hit.
  Image* img = AddImage("Btn", canvas->gameObject(), {0, 150}, {100, 50});
  auto* button = img->gameObject()->AddComponent<Button>();
  auto sub = button->onClick.Subscribe([&] { ++clicks; });
  te.Frames(1);
  Tap({640, 510});
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  Tap({640, 510});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
  EXPECT_EQ(img->tint(), button->colors.disabled);
  button->SetInteractable(true);
  // The group sits on the canvas, two levels of influence away from the button's own flag: the
  // button is interactable again, yet the closed group above it still blocks the tap.
  auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  Tap({640, 510});
  EXPECT_EQ(clicks, 1);
  group->interactable = true;
  // Press and release are separate here so that the Pressed state can be read while the touch is
  // held.
  Down(0, {640, 510});
  EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
  Up(0, {640, 510});
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(EventSystem::PointerBeganThisFrame() == false);
}

// The groups are consulted from the button upwards, and in component order on each object.
// Disabled or dying groups are skipped, a closed one makes the button inert, and one that ignores
// its parents ends the search.
TEST_F(PointerTest, CanvasGroupsUpTheChainDecideWhetherAButtonReacts) {
  // Root > Mid > Btn under the canvas; each case sets the groups, then a frame refreshes the button.
  struct Case {
    const char* name;
    std::function<void(GameObject* canvas, GameObject* panel, GameObject* btn)> setup;
    bool interactable;
  };
  const std::vector<Case> cases = {
      {"no groups", [](GameObject*, GameObject*, GameObject*) {}, true},
      {"closed root", [](GameObject* c, GameObject*, GameObject*) { c->AddComponent<CanvasGroup>()->interactable = false; }, false},
      {"ignoring middle group under a closed root",
       [](GameObject* c, GameObject* p, GameObject*) {
         // The search meets the middle group first and stops there, so the closed root is never
         // consulted.
         c->AddComponent<CanvasGroup>()->interactable = false;
         p->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
       },
       true},
      {"closed group after a disabled one on the button",
       [](GameObject*, GameObject*, GameObject* b) {
         b->AddComponent<CanvasGroup>()->SetEnabled(false);
         b->AddComponent<CanvasGroup>()->interactable = false;
       },
       false},
      {"ignoring group then a closed one on the middle object",
       [](GameObject*, GameObject* p, GameObject*) {
         // Both groups share one object: the ignoring one was added first and ends the search
         // before the closed one beside it.
         p->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         p->AddComponent<CanvasGroup>()->interactable = false;
       },
       true},
      {"closed group being destroyed", [](GameObject*, GameObject* p, GameObject*) {
         auto* g = p->AddComponent<CanvasGroup>();
         g->interactable = false;
         Destroy(g);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* root = CreateUiObject("Root", canvas->gameObject());
    auto* mid = CreateUiObject("Mid", root->gameObject());
    Image* img = AddImage("Btn", mid->gameObject(), {0, 150}, {100, 50});
    auto* button = img->gameObject()->AddComponent<Button>();
    c.setup(root->gameObject(), mid->gameObject(), img->gameObject());
    // Asked before a frame runs, so the answer must come from the groups as they are now,
    // including one already passed to Destroy. The visual state is checked after the frame, which
    // is when the button picks up the change.
    EXPECT_EQ(button->IsInteractable(), c.interactable);
    te.Frames(1);
    EXPECT_EQ(button->currentState() != Selectable::State::Disabled, c.interactable);
    // Removes the case's whole hierarchy, groups included, and lets a frame finish the job so that
    // the next case starts from a bare canvas.
    Destroy(root->gameObject());
    te.Frames(1);
  }
}

}  // namespace
