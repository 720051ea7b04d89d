// The UI system keeps layouts and placed quads between frames: only what changed is laid out
// or placed again, and what it keeps is what a fresh placement would give.
#include "UiTestUtil.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <functional>

using namespace pw;
using namespace pw::ui;

namespace {

// Builds one screen with two panels, a label and a scrolling list, which the tests then edit while
// reading the UI system's counters or the batch's quads. The members point at the parts to be
// edited.
class RetainedUi : public uitest::UiTest {
 protected:
  void SetUp() override {
    batch = &te->AddSystem<SpriteBatch>();
    canvas = CreateCanvas("C");
    panelA = Place(CreateUiObject("A", canvas->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {300, 200});
    panelA->gameObject()->AddComponent<Image>();
    a1 = AddImage("A1", panelA->gameObject(), {-50, 0}, {40, 40});
    label = CreateText("A2", panelA->gameObject(), "Score 0", 20, Color::White(), {120, 30});
    panelB = Place(CreateUiObject("B", canvas->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {200, 200});
    group = panelB->gameObject()->AddComponent<CanvasGroup>();
    b1 = AddImage("B1", panelB->gameObject(), {0, 0}, {50, 50});
    b1->SetSprite(Sprites::Get("Circle"));
    list = CreateScrollView("List", canvas->gameObject(), {200, 120});
    Place(list->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -250}, {200, 120});
    list->content->SetSizeDelta({0, 400});
    // Rows are 40 tall and 50 apart, with centres from 180 down to -170, so they fill the 400 tall
    // content. The view shows only 120 of it, which leaves rows outside the mask.
    for (int i = 0; i < 8; ++i)
      AddImage("Row" + std::to_string(i), list->content->gameObject(), {0, 180.0f - i * 50}, {180, 40});
    te.Frames(3);
  }
  SpriteBatch* batch = nullptr;
  Canvas* canvas = nullptr;
  RectTransform *panelA = nullptr, *panelB = nullptr;
  Image *a1 = nullptr, *b1 = nullptr;
  Text* label = nullptr;
  CanvasGroup* group = nullptr;
  ScrollRect* list = nullptr;
};

TEST_F(RetainedUi, AnUnchangedScreenLaysOutAndPlacesNothing) {
  te.Frames(1);
  EXPECT_EQ(ui().lastLayoutCount(), 0);
  EXPECT_EQ(ui().lastPlacedCount(), 0);
  EXPECT_GT(batch->size(), 10u) << "and still draws everything";
}

// A change re-lays out the changed rectangle and whatever depends on its size, and places
// again only the graphics whose pose, size, look or fade changed.
TEST_F(RetainedUi, AChangeReachesItsSubtreeAndNothingElse) {
  struct Case {
    const char* name;
    std::function<void()> change;
    int relaid, placed;
  };
  // Resizing panel A lays out the panel, A1 and A2, which makes 3, but places only the panel's own
  // image, as centred children keep their poses. Panel B has no graphic of its own, so moving or
  // fading it places just B1. Colour, text, fade and tint alter no rectangle, hence 0 laid out.
  const std::vector<Case> cases = {
      {"panel resized: it and its children, whose poses stay", [this] { panelA->SetSizeDelta({320, 200}); }, 3, 1},
      {"panel moved: it alone, its children follow unlaid", [this] { panelB->SetAnchoredPosition({210, 5}); }, 1, 1},
      {"leaf moved", [this] { a1->rectTransform()->SetAnchoredPosition({-40, 0}); }, 1, 1},
      {"colour only", [this] { b1->SetColor({1, 0, 0, 1}); }, 0, 1},
      {"text only", [this] { label->SetText("Score 1"); }, 0, 1},
      {"group fade", [this] { group->alpha = 0.5f; }, 0, 1},
      {"tint", [this] { a1->SetTint({0.5f, 0.5f, 0.5f, 1}); }, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one screen and are not undone, so a quiet frame comes before each change to
    // keep earlier work out of its counts.
    te.Frames(1);
    c.change();
    // Layout and draw list are run by hand, so that each counter is read straight after the pass
    // that sets it.
    ui().UpdateLayout();
    EXPECT_EQ(ui().lastLayoutCount(), c.relaid);
    ui().BuildDrawList();
    EXPECT_EQ(ui().lastPlacedCount(), c.placed);
    te.Frames(1);
    EXPECT_EQ(ui().lastLayoutCount(), 0) << "settled after one layout";
    EXPECT_EQ(ui().lastPlacedCount(), 0);
  }
}

void ExpectSameQuads(const std::vector<SpriteQuad>& kept, const std::vector<SpriteQuad>& fresh) {
  // A different count ends the comparison here, before the loop could index past the shorter list.
  // It leaves only this helper; the caller goes on to its next edit.
  ASSERT_EQ(kept.size(), fresh.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE(i);
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(kept[i].corners[k].x, fresh[i].corners[k].x, 1e-3f);
      EXPECT_NEAR(kept[i].corners[k].y, fresh[i].corners[k].y, 1e-3f);
      EXPECT_NEAR(kept[i].uvs[k].x, fresh[i].uvs[k].x, 1e-5f);
      EXPECT_NEAR(kept[i].uvs[k].y, fresh[i].uvs[k].y, 1e-5f);
    }
    EXPECT_EQ(kept[i].color, fresh[i].color);
    EXPECT_EQ(kept[i].texture, fresh[i].texture);
    EXPECT_EQ(kept[i].layer, fresh[i].layer);
    EXPECT_EQ(kept[i].clip.has_value(), fresh[i].clip.has_value());
  }
}

// After each edit, the quads kept and patched frame by frame equal those of a screen placed
// from scratch (a resize and back places every graphic again).
TEST_F(RetainedUi, KeptQuadsMatchAFreshPlacement) {
  // The order matters, because edits build on each other: A1 is hidden before it is shown again,
  // and panel A is destroyed last since A1 and the label live under it.
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"text grows", [this] { label->SetText("Score 1000"); }},
      {"image hidden", [this] { a1->gameObject()->SetActive(false); }},
      {"list scrolled under its mask", [this] { list->content->SetAnchoredPosition({0, 70}); }},
      {"sprite swapped", [this] { b1->SetSprite(Sprites::Get("Star")); }},
      {"grey half", [this] {
         auto m = UiMaterial::Grayscale();
         m->SetFloat("_GrayscaleAmount", 0.5f);
         b1->SetMaterial(m);
       }},
      {"image shown again", [this] { a1->gameObject()->SetActive(true); }},
      {"new image in front", [this] { AddImage("New", panelB->gameObject(), {10, 10}, {20, 20}); }},
      {"group hidden", [this] { group->alpha = 0.0f; }},
      {"panel destroyed", [this] { Destroy(panelA->gameObject()); }},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    edit();
    te.Frames(2);  // a destroy lands at the end of the first
    // This has to be a copy, as the frames below refill the batch.
    std::vector<SpriteQuad> kept = batch->quads();
    // A frame runs at the other size so that the system really sees a change; setting both sizes
    // in a row could pass unnoticed. Going back to 1280 by 720 puts the fresh quads in the same
    // coordinates as the kept ones.
    Screen::SetSize(1024, 768);
    te.Frames(1);
    Screen::SetSize(1280, 720);
    te.Frames(1);
    ExpectSameQuads(kept, batch->quads());
  }
}

}  // namespace
