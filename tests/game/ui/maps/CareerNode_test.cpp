// A career node's look by progress state and kind: which state an entry draws, and what a
// practice node's scale, icon size and colour become as it goes locked -> open -> completed.
#include "game/ui/maps/CareerNode.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/CareerDefinition.h"
#include "game/progress/CareerProgressNode.h"
#include "support/TestEngine.h"

namespace {
using Look = CareerNode::Look;

// Being open is decided first: no entry, a forced lock or an entry that is not open all give
// Locked, even if the entry is completed. Completed only separates the open ones.
TEST(CareerNodeLook, StateByEntry) {
  const CareerProgressNode closed(false, false), open(true, false), done(true, true), doneNotOpen(false, true);
  struct Case {
    const CareerProgressNode* entry;
    bool forceLock;
    Look want;
  } cases[] = {
      {nullptr, false, Look::Locked}, {&closed, false, Look::Locked},     {&doneNotOpen, false, Look::Locked},
      {&open, false, Look::Open},     {&done, false, Look::Completed},    {&open, true, Look::Locked},
      {&done, true, Look::Locked},
  };
  for (const Case& c : cases) EXPECT_EQ(CareerNode::LookOf(c.entry, c.forceLock), c.want);
}

// Builds a node by hand with the parts the tests look at. The row is a member because Setup
// receives its address, so it stays alive as long as the fixture.
struct NodeFixture {
  pwtest::TestEngine te;
  CareerDefinition row;
  CareerNode* node = nullptr;
  pw::ui::Image *bg = nullptr, *icon = nullptr, *label = nullptr;

  explicit NodeFixture(CareerNodeType type) {
    row.id = 7;
    row.type = type;
    pw::ui::Canvas* canvas = pw::ui::CreateCanvas("C", 0);
    pw::ui::RectTransform* rt = pw::ui::CreateUiObject("CareerNode7", canvas->gameObject());
    node = rt->gameObject()->AddComponent<CareerNode>();
    bg = pw::ui::CreateImage("Bg", rt->gameObject(), nullptr, pw::Color::White(), {400, 400});
    // The icon starts at 240, a size that no state in the practice test expects, so a match there
    // proves that the update set it.
    icon = pw::ui::CreateImage("Icon", rt->gameObject(), nullptr, pw::Color::White(), {240, 240});
    label = pw::ui::CreateImage("LabelBg", rt->gameObject(), nullptr, pw::Color::White(), {300, 95});
    node->bg = pw::Ref<pw::ui::Image>(bg);
    node->icon = pw::Ref<pw::ui::Image>(icon);
    node->nodeNameParent = pw::Ref<pw::ui::Image>(label);
    node->nodeName = pw::Ref<pw::ui::Text>(pw::ui::CreateText("Label", label->gameObject(), "", 40, pw::Color::White(), {300, 95}));
    // Setup runs last, when the images and the text are already assigned.
    node->Setup(nullptr, &row);
  }
};

TEST(CareerNodeLook, PracticeNodeScaleIconAndColourFollowItsState) {
  NodeFixture f(CareerNodeType::Pratcise);
  const CareerProgressNode closed(false, false), open(true, false), done(true, true);
  struct Case {
    const CareerProgressNode* entry;
    float scale, side;
    pw::Color colour;
    float labelAlpha;
  } cases[] = {
      {&closed, 0.4f, 180.0f, CareerNode::closedColor, 0.5f},
      {&open, 0.5f, 280.0f, pw::Color::White(), 1.0f},
      {&done, 0.4f, 220.0f, CareerNode::checkedColor, 1.0f},
  };
  for (const Case& c : cases) {
    // The same node goes through all three states, so each update must overwrite what the one
    // before left: the scale goes from 0.4 to 0.5 and back to 0.4.
    f.node->UpgradeProgress(c.entry, false);
    EXPECT_FLOAT_EQ(f.node->transform().localScale().x, c.scale);
    EXPECT_FLOAT_EQ(f.icon->rectTransform()->sizeDelta().x, c.side);
    EXPECT_EQ(f.icon->color(), c.colour);
    // The label is half transparent only while the node is locked.
    EXPECT_FLOAT_EQ(f.label->color().a, c.labelAlpha);
  }
}

TEST(CareerNodeLook, RewardNodeHidesItsIconUntilOpenAndUsesItsOwnBackgrounds) {
  NodeFixture f(CareerNodeType::Reward);
  auto openBg = pw::ui::Sprites::Get("Ring"), lockedBg = pw::ui::Sprites::Get("GradientVertical");
  // The order matters: the first sprite is the background of an open node, the second that of a
  // locked one.
  f.node->bgSprites = {openBg, lockedBg};
  const CareerProgressNode open(true, false), done(true, true);
  // The entry itself is open; the forced lock alone hides the icon and selects the locked
  // background.
  f.node->UpgradeProgress(&open, true);
  EXPECT_FALSE(f.icon->enabled());
  EXPECT_EQ(f.bg->sprite(), lockedBg);
  // The same entry without the forced lock must bring the icon back, so hiding it is not
  // permanent.
  f.node->UpgradeProgress(&open, false);
  EXPECT_TRUE(f.icon->enabled());
  EXPECT_EQ(f.icon->color(), pw::Color::Black());
  EXPECT_EQ(f.bg->sprite(), openBg);
  f.node->UpgradeProgress(&done, false);
  // For this kind of node the icon's colour tells the states apart: black while open, white once
  // completed.
  EXPECT_EQ(f.icon->color(), pw::Color::White());
}
}  // namespace
