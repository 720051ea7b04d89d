/*
 * Builds the achievements window and its card and row templates in code, with no scene data.
 * BuildAchievementUI makes the canvas and two scroll lists, then hands Card and Row to the window
 * as builder functions, which the window calls later with a list's content as parent. Both
 * templates share one set of generated nine-slice textures and fill in the component's references
 * right after adding it. The template sizes and scales are passed to the window too, because it
 * derives the spacing of its slots from them.
 */
#include "game/ui/screens/AchievementPrefabs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/base/PromptWindow.h"
#include "game/ui/screens/Achievement.h"
#include "game/ui/screens/AchievementCategory.h"
#include "game/ui/screens/AchievementUI.h"
#include "game/ui/screens/OverlayArt.h"
#include "game/ui/screens/QuickMatchPrefabs.h"
#include "game/ui/shell/MenuArt.h"
#include "game/ui/shell/ScrollWithGradients.h"

namespace {
using namespace pw::ui;
using QuickMatchPrefabs::Label;
using QuickMatchPrefabs::Picture;
using pw::Color;
using pw::Vector2;

// The unscaled size. The window spaces cards by (76 + 30) * 0.9 = 95.4 units and rows by (80 + 30)
// * 1 = 110.
constexpr Vector2 CardSize{420, 76};
constexpr Vector2 RowSize{760, 80};
// AchievementUI::CategoryPositionLerp writes scales that start and end at a literal 0.9, so the
// two values must stay equal or a card changes size after it moves.
constexpr float CardScale = 0.9f;
const Color Green = Color::FromBytes(0, 145, 69);

// A rounded panel, lighter at the top, with a thin edge: the cards' and rows' backgrounds.
SpritePtr Panel(const char* name, Color top, Color bottom, Color edge, float edgeWidth = 2.0f) {
  // Each pixel is tested against a rounded square by signed distance. The share of samples inside
  // becomes its alpha, which smooths the curve, and the share near the border decides how much
  // edge colour is mixed in.
  const int size = 64;
  const float radius = 14.0f, half = size * 0.5f;
  std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4, 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float cover = 0, edgeCover = 0;
      // Sixteen samples per pixel on a 4x4 grid, at offsets 0.125, 0.375, 0.625 and 0.875 on both
      // axes, measured from the centre of the texture.
      for (int s = 0; s < 16; ++s) {
        const float fx = x + (s % 4 + 0.5f) / 4.0f - half, fy = y + (s / 4 + 0.5f) / 4.0f - half;
        // How far the sample lies beyond the inner square of half-width 32 - 14 = 18, whose
        // corners are the centres of the rounding arcs. Negative means within it on that axis.
        const float qx = std::fabs(fx) - (half - radius), qy = std::fabs(fy) - (half - radius);
        // Signed distance to the outline, negative inside. The first sample of the corner pixel
        // has qx = qy = 13.875, so d is about 19.6 - 14 = 5.6, outside. At the middle of the left
        // side qx = 13.875 and qy is negative, so d = -0.125, just inside.
        const float d = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
        if (d <= 0) {
          cover += 1;
          if (d > -edgeWidth) edgeCover += 1;
        }
      }
      const float t = static_cast<float>(y) / (size - 1);  // rows run from the top
      Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
              top.a + (bottom.a - top.a) * t};
      // Divided by the covered samples, not by 16, so a half-covered pixel on the rim still takes
      // the full edge colour. The test avoids dividing by zero outside the shape.
      const float e = cover > 0 ? edgeCover / cover : 0;
      c = {c.r + (edge.r - c.r) * e * edge.a, c.g + (edge.g - c.g) * e * edge.a, c.b + (edge.b - c.b) * e * edge.a, c.a};
      uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
      // Clamping before scaling keeps the rounded value within 0 to 255, so the narrowing cast
      // cannot wrap.
      p[0] = static_cast<uint8_t>(std::lround(pw::Mathf::Clamp01(c.r) * 255));
      p[1] = static_cast<uint8_t>(std::lround(pw::Mathf::Clamp01(c.g) * 255));
      p[2] = static_cast<uint8_t>(std::lround(pw::Mathf::Clamp01(c.b) * 255));
      // Coverage goes into alpha only: an opaque panel's pixel with 8 of 16 samples inside gets
      // 127.5, rounded to 128.
      p[3] = static_cast<uint8_t>(std::lround(pw::Mathf::Clamp01(c.a * cover / 16.0f) * 255));
    }
  // The slice border is 16, slightly more than the corner radius, so the whole curve stays in the
  // unstretched corners and only the middle 32 pixels are stretched. A larger radius must still
  // leave a middle part within 64 pixels.
  const float b = radius + 2;
  return Sprites::FromPixels(name, size, size, px, {b, b, b, b});
}

// Only the rounded edge: the open card's selection glow.
SpritePtr Outline(const char* name) { return Panel(name, Color(1, 1, 1, 0), Color(1, 1, 1, 0), Color(1, 1, 1, 1), 4.0f); }

// Each member's initialiser rasterises its own 64x64 texture, so constructing this struct does all
// the pixel work at once.
struct Art {
  SpritePtr cardActive = Panel("AchCardActive", Color::FromBytes(40, 96, 190), Color::FromBytes(20, 56, 130), Color(0.6f, 0.85f, 1, 0.8f));
  SpritePtr cardInactive = Panel("AchCardInactive", Color::FromBytes(26, 46, 104), Color::FromBytes(14, 28, 70), Color(1, 1, 1, 0.15f));
  SpritePtr cardLocked = Panel("AchCardLocked", Color::FromBytes(38, 42, 56), Color::FromBytes(24, 26, 36), Color(1, 1, 1, 0.1f));
  SpritePtr cardCompleted = Panel("AchCardCompleted", Color::FromBytes(16, 110, 66), Color::FromBytes(6, 66, 38), Color(0.6f, 1, 0.7f, 0.5f));
  SpritePtr rowNormal = Panel("AchRowNormal", Color::FromBytes(24, 44, 98), Color::FromBytes(14, 28, 68), Color(1, 1, 1, 0.15f));
  SpritePtr rowClaim = Panel("AchRowClaim", Color::FromBytes(120, 84, 20), Color::FromBytes(70, 44, 8), Color(1, 0.85f, 0.4f, 0.9f));
  SpritePtr rowDone = Panel("AchRowDone", Color::FromBytes(14, 92, 56), Color::FromBytes(6, 54, 32), Color(0.6f, 1, 0.7f, 0.4f));
  SpritePtr button = Panel("AchButton", Color::FromBytes(255, 190, 60), Color::FromBytes(230, 130, 20), Color(1, 1, 1, 0.5f));
  SpritePtr outline = Outline("AchOutline");
};

// The static is built by the first Card or Row call rather than at program start, and the
// reference stays valid until the program exits.
const Art& TheArt() {
  // The textures are made once and shared by every card and row of the run's windows.
  static const Art art;
  return art;
}

// An image that follows its parent's size through corner anchors. The value of grow is the total
// excess over the parent: 60 makes it 60 units wider and taller. It never takes pointer hits. Glow
// callers switch the type back to Simple afterwards, so their sprite is scaled as a whole.
Image* Stretched(const std::string& name, pw::GameObject* parent, SpritePtr sprite, Color c, float grow = 0) {
  Image* i = CreateImage(name, parent, std::move(sprite), c, {0, 0});
  i->rectTransform()->SetAnchors({0, 0}, {1, 1});
  i->rectTransform()->SetSizeDelta({grow, grow});
  i->SetType(Image::Type::Sliced);
  i->raycastTarget = false;
  return i;
}

// A bar without a handle; it only shows a value.
Slider* Bar(const std::string& name, pw::GameObject* parent, Vector2 pos, Vector2 size, pw::Ref<Image>& fillOut) {
  // The background object also carries the Slider, so a component added to the returned slider's
  // object, such as Card's CanvasGroup, covers both background and fill.
  Image* back = Picture(name, parent, pw::ui::Sprites::Get("RoundedRectSmall"), pos, size, Color(0, 0, 0, 0.45f));
  back->SetType(Image::Type::Sliced);
  back->raycastTarget = false;
  RectTransform* area = CreateUiObject("FillArea", back->gameObject());
  area->Stretch(2);
  Image* fill = CreateImage("Fill", area->gameObject(), pw::ui::Sprites::Get("RoundedRectSmall"), Color::White(), {0, 0});
  fill->rectTransform()->SetSizeDelta({0, 0});
  fill->SetType(Image::Type::Sliced);
  fill->raycastTarget = false;
  auto* s = back->gameObject()->AddComponent<Slider>();
  s->fillRect = fill->rectTransform();
  // The slider is display only: the player cannot drag it, and without a transition its
  // non-interactable state does not tint the bar.
  s->SetInteractable(false);
  s->transition = Selectable::Transition::None;
  // The fill goes straight into the owner's field, since the return value is already used for the
  // slider.
  fillOut = pw::Ref<Image>(fill);
  return s;
}

// The done badge: a green disc with a tick, its glow and its wave ring.
CanvasGroup* Badge(pw::GameObject* parent, Vector2 pos, float size, pw::Ref<Image>& glow, pw::Ref<Image>& wave) {
  // Glow and ring are siblings of the badge, not children, so the returned CanvasGroup's alpha
  // does not affect them. They are created first and so are drawn behind the disc. For size 30 the
  // glow is 72 wide and the ring 48.
  Image* g = Picture("DoneGlow", parent, OverlayArt::Sprite("glow/soft"), pos, {size * 2.4f, size * 2.4f}, Color::White());
  g->raycastTarget = false;
  g->SetEnabled(false);
  glow = pw::Ref<Image>(g);
  Image* w = Picture("DoneWave", parent, pw::ui::Sprites::Get("Ring"), pos, {size * 1.6f, size * 1.6f}, Color::White());
  w->raycastTarget = false;
  w->SetEnabled(false);
  wave = pw::Ref<Image>(w);
  RectTransform* badge = Place(CreateUiObject("Done", parent), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {size, size});
  // One group fades disc, rim and tick together.
  auto* group = badge->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  Image* disc = Picture("Disc", badge->gameObject(), pw::ui::Sprites::Get("Circle"), {0, 0}, {size, size}, Green);
  disc->raycastTarget = false;
  Image* ring = Picture("Rim", badge->gameObject(), pw::ui::Sprites::Get("Ring"), {0, 0}, {size, size}, Color(1, 1, 1, 0.8f));
  ring->raycastTarget = false;
  // The font size follows the badge and is truncated: size 48 gives 28.8, so 28.
  Text* tick = Label("Tick", badge->gameObject(), "\u2713", static_cast<int>(size * 0.6f), {0, 0}, {size, size});
  tick->SetFontStyle(FontStyle::Bold);
  tick->raycastTarget = false;
  return group;
}

// A scroll list with a dark sliced background and a fade at the top and bottom. The scroll view,
// the gradients component and the scroll subscription all live on the background object, so they
// share its lifetime.
ScrollWithGradients* List(const char* name, pw::GameObject* parent, Vector2 pos, Vector2 size) {
  Image* back = CreateImage(name, parent, pw::ui::Sprites::Get("RoundedRectSmall"), Color(0, 0, 0, 0.22f), size);
  Place(back->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  back->SetType(Image::Type::Sliced);
  auto* scroll = back->gameObject()->AddComponent<ScrollRect>();
  FinishScrollView(scroll, size, true);
  scroll->movementType = ScrollRect::MovementType::Clamped;
  auto* g = back->gameObject()->AddComponent<ScrollWithGradients>();
  g->scrollRect = pw::Ref<ScrollRect>(scroll);
  for (bool top : {true, false}) {
    // Each fade is 36 high and centred 18 inside the border, so it ends exactly at it: in a list
    // 470 high the top one spans 199 to 235.
    Image* fade = Picture(top ? "FadeTop" : "FadeBottom", back->gameObject(), pw::ui::Sprites::Get("GradientVertical"),
                          {0, top ? size.y / 2 - 18 : -size.y / 2 + 18}, {size.x - 8, 36}, Color(0.03f, 0.07f, 0.2f, 0.95f));
    fade->raycastTarget = false;
    // The same gradient sprite serves both ends, turned half a circle for the bottom.
    if (!top) fade->transform().SetLocalEulerAngles({0, 0, 180});
    (top ? g->hornyGradient : g->dolnyGradient) = pw::Ref<Image>(fade);
  }
  // The callback captures a Ref and tests it before use, so a scroll event that arrives after the
  // component is gone does nothing.
  back->gameObject()->AddComponent<ButtonBinding>(scroll->onValueChanged.Subscribe([w = pw::Ref<ScrollWithGradients>(g)](Vector2 p) {
    if (w) w->OnScrolled(p);
  }));
  return g;
}

// A template's copy sits at the top centre of its list's content.
RectTransform* TemplateRoot(const std::string& name, pw::Transform* parent, Vector2 size, float scale) {
  // A null parent is allowed and gives an object without a parent.
  RectTransform* rt = CreateUiObject(name, parent ? parent->gameObject() : nullptr);
  // The anchor is the parent's top centre and the pivot the template's own middle, so the window
  // only has to set y, to the centre of a slot.
  Place(rt, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, size);
  rt->transform().SetLocalScale({scale, scale, scale});
  return rt;
}
}  // namespace

namespace AchievementPrefabs {

// Builds one category card in its inactive look with empty texts; the window gives it content
// through Init. Creation order is drawing order, so later children lie on top. The children switch
// off their raycast targets, which leaves the root background to receive the pointer.
AchievementCategory* Card(pw::Transform* parent) {
  const Art& art = TheArt();
  RectTransform* rt = TemplateRoot("Category", parent, CardSize, CardScale);
  pw::GameObject* go = rt->gameObject();
  Image* bg = go->AddComponent<Image>();
  bg->SetSprite(art.cardInactive);
  bg->SetType(Image::Type::Sliced);
  auto* c = go->AddComponent<AchievementCategory>();
  c->bg = pw::Ref<Image>(bg);
  c->activeBgSprite = art.cardActive;
  c->inactiveBgSprite = art.cardInactive;
  c->lockedBgSprite = art.cardLocked;
  c->inactiveCompletedBgSprite = art.cardCompleted;
  // Starts both transparent and disabled, so it covers nothing until it is enabled and given some
  // alpha.
  c->bg2 = pw::Ref<Image>(Stretched("Bg2", go, art.cardInactive, Color(1, 1, 1, 0)));
  c->bg2->SetEnabled(false);
  c->bgGlow = pw::Ref<Image>(Stretched("BgGlow", go, OverlayArt::Sprite("glow/soft"), Color(1, 1, 1, 0), 60));
  c->bgGlow->SetType(Image::Type::Simple);
  c->bgGlow->SetEnabled(false);
  c->glowImage = pw::Ref<Image>(Stretched("Glow", go, art.outline, Color::FromBytes(131, 255, 244), 8));
  c->glowImage->SetEnabled(false);
  Text* name = Label("Name", go, "", 26, {-40, 16}, {320, 34}, Color::White(), TextAnchor::MiddleLeft);
  name->SetFontStyle(FontStyle::Bold);
  name->SetBestFit(true, 16, 26);
  name->raycastTarget = false;
  c->nameText = pw::Ref<Text>(name);
  Text* count = Label("Count", go, "", 22, {150, 16}, {90, 30}, Color(1, 1, 1, 0.85f), TextAnchor::MiddleRight);
  count->raycastTarget = false;
  c->progressText = pw::Ref<Text>(count);
  // The bar spans x from -190 to 150, which leaves the lower right of the 420-wide card to the
  // lock and the badge.
  Slider* bar = Bar("Bar", go, {-20, -16}, {340, 14}, c->sliderFill);
  c->progressSlider = pw::Ref<Slider>(bar);
  c->progressSliderGroup = pw::Ref<CanvasGroup>(bar->gameObject()->AddComponent<CanvasGroup>());
  c->progressSliderGroup->blocksRaycasts = false;
  // The mark reaches x = 211 and y = 43 on a card whose edges are at 210 and 38, so it hangs
  // slightly over the top right corner.
  Image* mark = Picture("Mark", go, pw::ui::Sprites::Get("Circle"), {198, 30}, {26, 26}, Color::FromBytes(230, 50, 50));
  mark->raycastTarget = false;
  Label("Bang", mark->gameObject(), "!", 18, {0, 0}, {26, 26})->raycastTarget = false;
  // The exclamation mark is a child, so switching this object covers both.
  mark->gameObject()->SetActive(false);
  c->notificationObject = pw::Ref<pw::GameObject>(mark->gameObject());
  Image* lock = Picture("Lock", go, MenuArt::Icon("lock"), {186, -13}, {32, 32}, Color(1, 1, 1, 0.5f));
  lock->raycastTarget = false;
  lock->SetEnabled(false);
  c->lockImg = pw::Ref<Image>(lock);
  // The badge takes nearly the same place as the lock and is drawn over it. Badge also fills in
  // the card's glow and wave fields.
  c->doneCanvasGroup = pw::Ref<CanvasGroup>(Badge(go, {184, -16}, 30, c->doneGlow, c->doneWave));
  go->SetName("Category");
  return c;
}

// Builds one achievement row, blank until the window calls Init on it. The window reuses rows
// between categories, so nothing here may depend on a particular achievement.
Achievement* Row(pw::Transform* parent) {
  const Art& art = TheArt();
  RectTransform* rt = TemplateRoot("Achievement", parent, RowSize, 1.0f);
  pw::GameObject* go = rt->gameObject();
  Image* bg = go->AddComponent<Image>();
  bg->SetSprite(art.rowNormal);
  bg->SetType(Image::Type::Sliced);
  auto* a = go->AddComponent<Achievement>();
  a->bg = pw::Ref<Image>(bg);
  a->bgSpriteNormal = art.rowNormal;
  a->bgSpriteClaim = art.rowClaim;
  a->bgSpriteDone = art.rowDone;
  a->bg2 = pw::Ref<Image>(Stretched("Bg2", go, art.rowNormal, Color(1, 1, 1, 0)));
  a->bgGlow = pw::Ref<Image>(Stretched("BgGlow", go, OverlayArt::Sprite("glow/soft"), Color(1, 0.85f, 0.45f, 0), 40));
  a->bgGlow->SetType(Image::Type::Simple);
  a->bgGlow2 = pw::Ref<Image>(Picture("BgGlow2", go, OverlayArt::Sprite("glow/soft"), {270, 0}, {300, 140}, Color(1, 1, 1, 0)));
  a->bgGlow2->raycastTarget = false;
  Image* icon = Picture("Icon", go, nullptr, {-326, 15}, {52, 52}, Color::White());
  icon->SetPreserveAspect(true);
  icon->raycastTarget = false;
  a->icon = pw::Ref<Image>(icon);
  // Shown at half size: 90 units wide, inside the row's rounded edge in every language.
  Text* stage = Label("Stage", go, "", 40, {-326, -26}, {180, 44}, Color(1, 1, 1, 0.8f));
  stage->SetBestFit(true, 20, 40);
  stage->raycastTarget = false;
  a->currentStageText = pw::Ref<Text>(stage);
  Text* desc = Label("Description", go, "", 22, {-55, 12}, {440, 44}, Color::White(), TextAnchor::MiddleLeft);
  desc->SetWrap(true);
  desc->SetBestFit(true, 14, 22);
  // Markup in a description is shown as plain characters instead of being interpreted.
  desc->SetSupportRichText(false);
  desc->raycastTarget = false;
  a->description = pw::Ref<Text>(desc);
  a->progressSlider = pw::Ref<Slider>(Bar("Bar", go, {-55, -22}, {440, 14}, a->sliderFill));
  RectTransform* reward = Place(CreateUiObject("Reward", go), {0.5f, 0.5f}, {0.5f, 0.5f}, {160, 0}, {80, 30});
  Text* rewardText = Label("RewardValue", reward->gameObject(), "", 20, {0, 0}, {80, 30});
  a->rewardText = pw::Ref<Text>(rewardText);
  // Hidden at first; rewardObj holds the container, so switching it covers the text as well.
  reward->gameObject()->SetActive(false);
  a->rewardObj = pw::Ref<pw::GameObject>(reward->gameObject());

  Button* b = CreateButton("ClaimButton", go, "", {170, 56});
  Place(b->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {272, 0}, {170, 56});
  // Replaces the factory's look with the row's own art. White leaves the sprite's colours
  // untinted.
  if (auto* img = b->GetComponent<Image>()) {
    img->SetSprite(art.button);
    img->SetType(Image::Type::Sliced);
    img->SetColor(Color::White());
  }
  b->colors.disabled = Color(0.32f, 0.4f, 0.55f, 1);
  // CreateButton's label is found by type, so this lookup must come before any other text is put
  // under the button. The code below accepts a missing label.
  Text* label = b->gameObject()->GetComponentInChildren<Text>();
  if (label) {
    // Drawn at twice the size and shown at half: the claim animation grows it a little.
    label->SetFontSize(44);
    label->SetFontStyle(FontStyle::Bold);
    label->SetBestFit(true, 24, 44);
    label->rectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // At half scale this box covers 160x50, inside the 170x56 button. The centre anchors above
    // keep it from following the button's size.
    label->rectTransform()->SetSizeDelta({320, 100});
    label->rectTransform()->SetAnchoredPosition({0, 0});
    label->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  }
  a->button = pw::Ref<Button>(b);
  a->buttonText = pw::Ref<Text>(label);
  // Created after the label, so it is drawn over it, and invisible until it gets some alpha.
  Image* sweep = Picture("ButtonGlow", b->gameObject(), OverlayArt::Sprite("glow/soft"), {0, 0}, {70, 70}, Color(1, 1, 1, 0));
  sweep->raycastTarget = false;
  a->buttonGlow = pw::Ref<Image>(sweep);
  // The click handler holds a Ref rather than the raw pointer, so it can tell when the row no
  // longer exists.
  pw::Ref<Achievement> self(a);
  go->AddComponent<ButtonBinding>(b->onClick.Subscribe([self] {
    if (self) self->ClaimAchievement();
  }));
  // Centred on the claim button and created after it, so the badge covers the button's middle when
  // shown.
  a->doneCanvasGroup = pw::Ref<CanvasGroup>(Badge(go, {272, 0}, 48, a->doneGlow, a->doneWave));
  return a;
}

// Assembles the window and returns it hidden. The two lists span x from -595 to -195 and from -180
// to 610, leaving a gap of 15 between them.
AchievementUI* BuildAchievementUI(int sortingOrder) {
  Canvas* canvas = CreateCanvas("Achievements", sortingOrder);
  pw::GameObject* root = canvas->gameObject();
  auto* w = root->AddComponent<AchievementUI>();
  w->mainCanvas = pw::Ref<Canvas>(canvas);
  // The lists end above the band along the bottom edge where an achievement banner rests.
  w->achievementCategoriesScroll = pw::Ref<ScrollWithGradients>(List("Categories", root, {-395, -15}, {400, 470}));
  w->achievementsScroll = pw::Ref<ScrollWithGradients>(List("Achievements", root, {215, -15}, {790, 470}));
  // Only the builders are stored here; cards and rows are made when the window first needs them.
  w->achievementCategoryPrefab = Card;
  w->achievementPrefab = Row;
  // These must be the sizes and scales the templates are built with, or cards and rows overlap or
  // drift apart.
  w->categoryTemplateHeight = CardSize.y;
  w->categoryTemplateScaleY = CardScale;
  w->achievementTemplateHeight = RowSize.y;
  w->achievementTemplateScaleY = 1.0f;
  // Only the canvas is switched off; the window's object and components stay active.
  canvas->SetEnabled(false);
  return w;
}

}  // namespace AchievementPrefabs
