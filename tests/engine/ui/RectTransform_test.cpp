/*
 * Checks how anchors, pivot, size delta and anchored position turn into rectangles, and how those
 * map to and from screen points. A parameterised table covers five elements at several resolutions
 * and both scaling weights. The single tests then cover what survives resizing and reparenting,
 * and the conversions under rotation, scale and a perspective camera. Some values are read after a
 * frame and others straight after a setter, because the getters must be right in both situations.
 */
#include "engine/ui/RectTransform.h"

#include "UiTestUtil.h"
#include "engine/ui/CanvasScaler.h"

using namespace pw;
using namespace pw::ui;

namespace {

// One row of the table. The name selects the element and also becomes part of the test's name.
struct LayoutCase {
  const char* name;
  int screenW, screenH;
  // Weight 0 scales the canvas by screen width and 1 by height. At 1024x768 that gives 1024/1280 =
  // 0.8 or 768/720 = 1.067.
  float match;
  Vector2 bottomLeft, topRight;  // screen pixels
};

// The size is added to the span between the anchors, so it is the real size only where the anchors
// coincide. The bottom bar's -40 on a 1280 wide parent gives 1240, from x = 20 to 1260.
struct Element {
  Vector2 anchorMin, anchorMax, pivot, pos, size;
};

// The position runs from the anchor to the pivot, in reference units. For "leftMid" at 1280x720
// the anchor is (0, 360), so the pivot lands at (30, 375) and a height of 40 gives y 355 to 395. A
// name that matches none of the tests falls through to the inset stretch.
Element ElementNamed(const std::string& n) {
  if (n == "centre") return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}};
  if (n == "topRight") return {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}};
  if (n == "bottomBar") return {{0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-40, 60}};
  if (n == "leftMid") return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 15}, {100, 40}};
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}};  // fullStretchInset
}

class LayoutTable : public uitest::UiTest, public ::testing::WithParamInterface<LayoutCase> {};

// Expected corners are the reference layout times the canvas scale. "centre" at 1024x768 with
// weight 0 has scale 0.8, so 200x100 becomes 160x80 around (512, 384): x 432 to 592, y 344 to 424.
TEST_P(LayoutTable, CornersOnScreen) {
  const LayoutCase& c = GetParam();
  Screen::SetSize(c.screenW, c.screenH);
  Canvas* canvas = CreateCanvas("Canvas", 0, c.match);
  // Through a full-size panel, so a nested rectangle is laid out against its parent.
  RectTransform* panel = CreateUiObject("Panel", canvas->gameObject());
  panel->Stretch();
  RectTransform* rt = CreateUiObject("E", panel->gameObject());
  Element e = ElementNamed(c.name);
  rt->SetAnchors(e.anchorMin, e.anchorMax);
  rt->SetPivot(e.pivot);
  rt->SetSizeDelta(e.size);
  rt->SetAnchoredPosition(e.pos);
  te.Frames(1);
  // Corners run from the bottom left, so 0 and 2 are opposite and fix the whole rectangle. The
  // tolerance leaves room for expected values rounded to two decimals.
  auto corners = rt->GetWorldCorners();
  EXPECT_NEAR(corners[0].x, c.bottomLeft.x, 0.02f);
  EXPECT_NEAR(corners[0].y, c.bottomLeft.y, 0.02f);
  EXPECT_NEAR(corners[2].x, c.topRight.x, 0.02f);
  EXPECT_NEAR(corners[2].y, c.topRight.y, 0.02f);
  // The anchored position stays in reference units, whatever the canvas scale.
  EXPECT_EQ(rt->anchoredPosition(), e.pos);
}

// Reference resolution 1280x720; 1024x768 is where the two weights differ.
INSTANTIATE_TEST_SUITE_P(
    Resolutions, LayoutTable,
    ::testing::Values(
        LayoutCase{"centre", 1280, 720, 0.0f, {540.00f, 310.00f}, {740.00f, 410.00f}},
        LayoutCase{"topRight", 1280, 720, 0.0f, {1170.00f, 660.00f}, {1270.00f, 710.00f}},
        LayoutCase{"bottomBar", 1280, 720, 0.0f, {20.00f, 20.00f}, {1260.00f, 80.00f}},
        LayoutCase{"leftMid", 1280, 720, 1.0f, {30.00f, 355.00f}, {130.00f, 395.00f}},
        LayoutCase{"fullStretchInset", 1280, 720, 1.0f, {50.00f, 50.00f}, {1230.00f, 670.00f}},
        LayoutCase{"centre", 1920, 1080, 0.0f, {810.00f, 465.00f}, {1110.00f, 615.00f}},
        LayoutCase{"topRight", 1920, 1080, 1.0f, {1755.00f, 990.00f}, {1905.00f, 1065.00f}},
        LayoutCase{"bottomBar", 1920, 1080, 0.0f, {30.00f, 30.00f}, {1890.00f, 120.00f}},
        LayoutCase{"leftMid", 1920, 1080, 1.0f, {45.00f, 532.50f}, {195.00f, 592.50f}},
        LayoutCase{"fullStretchInset", 1920, 1080, 0.0f, {75.00f, 75.00f}, {1845.00f, 1005.00f}},
        LayoutCase{"centre", 1024, 768, 0.0f, {432.00f, 344.00f}, {592.00f, 424.00f}},
        LayoutCase{"topRight", 1024, 768, 0.0f, {936.00f, 720.00f}, {1016.00f, 760.00f}},
        LayoutCase{"bottomBar", 1024, 768, 0.0f, {16.00f, 16.00f}, {1008.00f, 64.00f}},
        LayoutCase{"leftMid", 1024, 768, 0.0f, {24.00f, 380.00f}, {104.00f, 412.00f}},
        LayoutCase{"fullStretchInset", 1024, 768, 0.0f, {40.00f, 40.00f}, {984.00f, 728.00f}},
        LayoutCase{"centre", 1024, 768, 1.0f, {405.33f, 330.67f}, {618.67f, 437.33f}},
        LayoutCase{"topRight", 1024, 768, 1.0f, {906.67f, 704.00f}, {1013.33f, 757.33f}},
        LayoutCase{"bottomBar", 1024, 768, 1.0f, {21.33f, 21.33f}, {1002.67f, 85.33f}},
        LayoutCase{"leftMid", 1024, 768, 1.0f, {32.00f, 378.67f}, {138.67f, 421.33f}},
        LayoutCase{"fullStretchInset", 1024, 768, 1.0f, {53.33f, 53.33f}, {970.67f, 714.67f}}),
    [](const auto& info) {
      // GoogleTest needs unique names made of letters, digits and underscores. The weight is
      // included because 1024x768 appears with both, and the cast to int keeps a decimal point
      // out: "centre_1024x768_match0".
      return std::string(info.param.name) + "_" + std::to_string(info.param.screenW) + "x" +
             std::to_string(info.param.screenH) + "_match" + std::to_string(int(info.param.match));
    });

using RectTransformTest = uitest::UiTest;

TEST_F(RectTransformTest, AnchoredPositionSurvivesParentResizeAndAnchorChanges) {
  Canvas* canvas = CreateCanvas("Canvas");
  RectTransform* panel = Place(CreateUiObject("Panel", canvas->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  RectTransform* child = CreateUiObject("Child", panel->gameObject());
  child->SetAnchors({1, 1}, {1, 1});
  child->SetAnchoredPosition({-20, -10});
  te.Frames(1);
  // Local position is measured from the parent's pivot, here its centre. The right edge is 200
  // away, and the child sits 20 inside it.
  EXPECT_FLOAT_EQ(child->transform().localPosition().x, 200 - 20);
  panel->SetSizeDelta({600, 200});
  te.Frames(1);
  EXPECT_EQ(child->anchoredPosition(), Vector2(-20, -10));
  EXPECT_FLOAT_EQ(child->transform().localPosition().x, 300 - 20);
  // Read before any layout pass: the getter follows the new parent size at once.
  panel->SetSizeDelta({800, 200});
  EXPECT_EQ(child->anchoredPosition(), Vector2(-20, -10));
  EXPECT_FLOAT_EQ(child->transform().localPosition().x, 400 - 20);
  // Moving the Transform directly moves the anchored position.
  child->transform().SetLocalPosition({0, 0, 0});
  // The parent is now 800x200, so its top right corner, the anchor, is at (400, 100) from its
  // centre. A child at the centre is therefore at (-400, -100) from its anchor.
  EXPECT_EQ(child->anchoredPosition(), Vector2(-400, -100));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndOffsets) {
  Canvas* canvas = CreateCanvas("Canvas");
  RectTransform* panel = Place(CreateUiObject("Panel", canvas->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  RectTransform* bar = CreateUiObject("Bar", panel->gameObject());
  bar->SetAnchors({0, 0}, {1, 0});
  // The horizontal anchors span the parent's 400, so a width of 300 is stored as a delta of -100.
  // The vertical anchors coincide, so there the delta equals the height, 40. No frame runs in this
  // test: each value must be right straight after its setter.
  bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
  EXPECT_EQ(bar->sizeDelta(), Vector2(-100, 40));
  EXPECT_EQ(bar->rect().size(), Vector2(300, 40));
  // Stretching also replaces the anchors, so both axes now follow the parent: 400 - 20 = 380 and
  // 200 - 20 = 180. The upper offset is negative because it points inwards from the top right.
  bar->Stretch(10);
  EXPECT_EQ(bar->rect().size(), Vector2(380, 180));
  EXPECT_EQ(bar->offsetMin(), Vector2(10, 10));
  EXPECT_EQ(bar->offsetMax(), Vector2(-10, -10));
}

TEST_F(RectTransformTest, ReparentKeepsLocalValues) {
  Canvas* canvas = CreateCanvas("Canvas");
  RectTransform* a = Place(CreateUiObject("A", canvas->gameObject()), {0, 0}, {0, 0}, {100, 100}, {200, 200});
  RectTransform* b = Place(CreateUiObject("B", canvas->gameObject()), {1, 1}, {1, 1}, {-300, -300}, {300, 300});
  RectTransform* item = Place(CreateUiObject("Item", a->gameObject()), {1, 0}, {0.5f, 0.5f}, {-25, 25}, {50, 50});
  te.Frames(1);
  // Reparenting keeps the anchored position and size, not the place on screen. The item's centre
  // jumps from (275, 125), near A's bottom right corner, to (955, 145), near B's.
  item->SetParent(&b->transform());
  te.Frames(1);
  EXPECT_EQ(item->anchoredPosition(), Vector2(-25, 25));
  EXPECT_EQ(item->sizeDelta(), Vector2(50, 50));
  auto c = item->GetWorldCorners();
  // B spans (680, 120)-(980, 420); the item sits 25 in from its bottom-right corner.
  EXPECT_NEAR(c[0].x, 980 - 50, 1e-3f);
  EXPECT_NEAR(c[0].y, 120, 1e-3f);
  // Sibling order follows the transform.
  RectTransform* second = CreateUiObject("Second", b->gameObject());
  // The item became B's first child on reparenting, so a newly created sibling follows it at index
  // 1.
  EXPECT_EQ(second->GetSiblingIndex(), 1);
  second->SetAsFirstSibling();
  EXPECT_EQ(second->GetSiblingIndex(), 0);
  EXPECT_EQ(item->GetSiblingIndex(), 1);
}

TEST_F(RectTransformTest, ScreenPointToLocalHandlesRotationAndScale) {
  Canvas* canvas = CreateCanvas("Canvas");
  RectTransform* rt = Place(CreateUiObject("R", canvas->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  rt->transform().SetLocalEulerAngles({0, 0, 90});
  rt->transform().SetLocalScale({2, 2, 1});
  te.Frames(1);
  Vector2 lp;
  ASSERT_TRUE(RectUtil::ScreenPointToLocalPoint(*rt, {640 + 40, 360}, lp));
  // 90 degrees about z: screen +x is local -y; scale 2 halves the distance.
  EXPECT_NEAR(lp.x, 0, 1e-3f);
  // 40 screen pixels become 20 local units. The absolute value leaves the sign of y unchecked.
  EXPECT_NEAR(std::fabs(lp.y), 20, 1e-3f);
  // Scale 2 makes the half-width 100 pixels, so 90 is inside and 110 outside. Without the scale
  // the half-width would be 50 and both points would miss.
  EXPECT_TRUE(RectUtil::RectangleContainsScreenPoint(*rt, {640 + 90, 360}));
  EXPECT_FALSE(RectUtil::RectangleContainsScreenPoint(*rt, {640 + 110, 360}));
}

TEST_F(RectTransformTest, PerspectiveCameraCanvasMatchesOverlayOnItsPlane) {
  Canvas* canvas = CreateCanvas("Canvas");
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  RectTransform* flat = Place(CreateUiObject("Flat", canvas->gameObject()), {0, 0}, {0, 0}, {100, 100}, {100, 100});
  RectTransform* tilted = Place(CreateUiObject("Tilted", canvas->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
  tilted->transform().SetLocalEulerAngles({0, 60, 0});
  te.Frames(1);
  // Flat lies in the canvas plane, where the perspective camera must reproduce overlay pixels: its
  // lower left corner is still at x = 100.
  EXPECT_NEAR(RectUtil::WorldToScreenPoint(*flat, flat->GetWorldCorners()[0]).x, 100, 1e-2f);
  // Turned about y, the far edge shrinks toward the centre and the near edge grows.
  auto c = tilted->GetWorldCorners();
  // Corners 0 and 3 are the two bottom ones, one on each side of the axis of rotation and so at
  // different depths. Without perspective both would be 200 * cos 60 = 100 pixels from the centre,
  // which is why unequal distances prove that depth counts.
  Vector2 left = RectUtil::WorldToScreenPoint(*tilted, c[0]), right = RectUtil::WorldToScreenPoint(*tilted, c[3]);
  EXPECT_NE(std::fabs(left.x - 640), std::fabs(right.x - 640));
  // Screen-to-local still finds the rectangle's centre under the screen centre.
  Vector2 lp;
  ASSERT_TRUE(RectUtil::ScreenPointToLocalPoint(*tilted, {640, 360}, lp));
  EXPECT_NEAR(lp.x, 0, 1e-2f);
  EXPECT_NEAR(lp.y, 0, 1e-2f);
  // The switch takes effect with no frame in between. Depth then stops mattering, and the corner
  // read earlier maps to its own x.
  canvas->orthographic = true;
  EXPECT_NEAR(RectUtil::WorldToScreenPoint(*tilted, c[0]).x, c[0].x, 1e-3f);
}

}  // namespace
