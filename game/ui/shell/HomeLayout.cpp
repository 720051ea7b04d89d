// The home screen: a tall career tile and a grid of eight, the marks, and the onboarding layer.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiParticles.h"
#include "game/core/Core.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseBubble.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/MainMenuButton.h"
#include "game/ui/shell/MainMenuButtonsWindow.h"
#include "game/ui/shell/MenuArt.h"
#include "game/ui/shell/MenuDialogs.h"
#include "game/ui/shell/MenuLayouts.h"

namespace {
using namespace pw::ui;
using pw::Color;
using pw::Vector2;

// What differs from tile to tile; the rest of the look is fixed in Tile. The unlockable flag adds
// the lock parts and decides which of the window's lists the tile joins. The click function gets
// the hub as its argument, so a spec needs no pointer to it.
struct TileSpec {
  const char* name;
  MenuContext context;
  const char* captionKey;
  const char* icon;
  Color color;
  bool unlockable;
  bool trophyRoom;
  std::function<void(MainMenu*)> click;
};

// Makes a burst that waits to be played: it neither loops nor starts on awake, and with a rate of
// zero its 40 sparks all come at time 0.
pw::ParticleSystem* UnlockSparks(pw::GameObject* parent, Color color) {
  RectTransform* rt = CreateUiObject("UnlockParticles", parent);
  // Anchors in opposite corners with a zero size delta make the area fill the tile at whatever
  // size it has.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  auto* ps = rt->gameObject()->AddComponent<pw::ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = false;
  ps->duration = 0.6f;
  ps->rateOverTime = 0;
  ps->bursts = {{0.0f, 40}};
  ps->startLifetime = {0.5f, 1.0f};
  ps->startSpeed = {1.5f, 4.0f};
  ps->startSize = {0.08f, 0.2f};
  ps->startColor = color;
  ps->startColorMax = Color::White();
  ps->shape = pw::ParticleShape::Sphere;
  ps->shapeRadius = 0.3f;
  ps->sizeOverLifetimeEnabled = true;
  ps->sizeAtEnd = 0.1f;
  ps->SetMaterial(pw::Material::Create(pw::ShaderKind::Additive));
  auto* ui = rt->gameObject()->AddComponent<UiParticles>();
  // Unscaled like the tile's animator, so the sparks and the animation both run on while game time
  // stands still.
  ui->unscaledTime = true;
  ui->raycastTarget = false;
  return ps;
}

// Makes a hidden round badge and returns its object for the window to switch. The position runs
// from the tile's top right corner to the badge's centre: {-30, -30} with a 44-unit badge leaves 8
// units to each edge. If label is given, it receives the text, so that the caller can change it
// later.
pw::GameObject* Mark(pw::GameObject* tile, const char* name, Vector2 pos, const std::string& text, Text** label = nullptr) {
  Image* dot = CreateImage(name, tile, Sprites::Get("Circle"), Color::FromBytes(255, 70, 60), {44, 44});
  Place(dot->rectTransform(), {1, 1}, {0.5f, 0.5f}, pos, {44, 44});
  dot->raycastTarget = false;
  Text* t = CreateText("Text", dot->gameObject(), text, 28, Color::White(), {44, 44});
  t->SetFontStyle(FontStyle::Bold);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->raycastTarget = false;
  if (label) *label = t;
  dot->gameObject()->SetActive(false);
  return dot->gameObject();
}

// Builds one tile from back to front, since later siblings are drawn over earlier ones: band,
// shine, icon, caption, then the lock parts. After that it adds the components that make the tile
// react and fills in their references. The caller still has to put the returned button into one of
// the window's lists.
MainMenuButton* Tile(MainMenuButtonsWindow* window, MainMenu* menu, const TileSpec& s, Vector2 pos, Vector2 size, bool big) {
  pw::GameObject* root = window->gameObject();
  RectTransform* rt = Place(CreateUiObject(s.name, root), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  pw::GameObject* go = rt->gameObject();
  // The background sits on the same object as the Button and is the tile's tap area; the pictures
  // and texts laid over it have their raycastTarget turned off.
  auto* bg = go->AddComponent<Image>();
  bg->SetSprite(Sprites::Get("RoundedRect"));
  // Slicing keeps the rounded corners in shape on both the narrow grid tiles and the tall career
  // tile.
  bg->SetType(Image::Type::Sliced);
  bg->SetColor(MainMenuButton::OpenColor);
  // A band of the mode's colour along the bottom and a soft shine over the top.
  Image* band = CreateImage("Band", go, Sprites::Get("RoundedRectSmall"), Color(s.color.r, s.color.g, s.color.b, 0.85f), {size.x - 24, 8});
  Place(band->rectTransform(), {0.5f, 0}, {0.5f, 0}, {0, 12}, {size.x - 24, 8});
  band->raycastTarget = false;
  Image* shine = CreateImage("Shine", go, Sprites::Get("GradientVertical"), Color(1, 1, 1, 0.10f), {size.x - 12, size.y * 0.5f});
  Place(shine->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -6}, {size.x - 12, size.y * 0.5f});
  shine->raycastTarget = false;
  const float iconSize = big ? 170.0f : 84.0f;
  Image* icon = CreateImage("Icon", go, MenuArt::Icon(s.icon), s.color, {iconSize, iconSize});
  Place(icon->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, big ? 70.0f : 44.0f}, {iconSize, iconSize});
  icon->raycastTarget = false;
  // One line, shrunk to fit: long captions ("Achievements", "Turnier") must not break mid-word.
  Text* caption = CreateText("Caption", go, "", big ? 46 : 26, Color::White(), {size.x - 20, big ? 70.0f : 44.0f});
  Place(caption->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, big ? -90.0f : -22.0f}, {size.x - 20, big ? 70.0f : 44.0f});
  caption->SetFontStyle(FontStyle::Bold);
  caption->SetAlignment(TextAnchor::MiddleCenter);
  caption->SetWrap(false);
  caption->SetBestFit(true, 14, big ? 46 : 26);
  caption->raycastTarget = false;
  MenuDialogs::Localize(caption, s.captionKey);

  auto* b = go->AddComponent<MainMenuButton>();
  b->context = s.context;
  b->baseColor = s.color;
  b->mainMenu = pw::Ref<MainMenu>(menu);
  b->parent = pw::Ref<MenuWindow>(window);
  b->bg = pw::Ref<Image>(bg);
  b->title = pw::Ref<Text>(caption);
  b->odlesk = pw::Ref<Image>(shine);
  b->trophyRoom = s.trophyRoom;
  // On other tiles lockedImg, lockedText, unlockSprite and particles keep their defaults, so code
  // using them must allow for that.
  if (s.unlockable) {
    Image* lock = CreateImage("Lock", go, MenuArt::Icon("lock"), Color(1, 1, 1, 0.9f), {48, 48});
    Place(lock->rectTransform(), {1, 1}, {0.5f, 0.5f}, {-34, -34}, {48, 48});
    lock->raycastTarget = false;
    // Between the caption and the band.
    Text* lockText = CreateText("LockText", go, "", 18, Color(0.8f, 0.85f, 1, 1), {size.x - 24, 48});
    // Measured from the bottom of a 232-unit grid tile, the band covers 12 to 20, this box 24 to
    // 72, and the caption starts at 72 (116 - 22 - 22). A taller box or a lower caption would make
    // them overlap.
    Place(lockText->rectTransform(), {0.5f, 0}, {0.5f, 0}, {0, 24}, {size.x - 24, 48});
    lockText->SetBestFit(true, 12, 18);
    lockText->SetAlignment(TextAnchor::MiddleCenter);
    lockText->SetWrap(true);
    lockText->raycastTarget = false;
    b->lockedImg = pw::Ref<Image>(lock);
    b->lockedText = pw::Ref<Text>(lockText);
    b->unlockSprite = MenuArt::Icon("lock_open");
    b->particles = pw::Ref<pw::ParticleSystem>(UnlockSparks(go, s.color));
    // Both parts start hidden; nothing in this function decides whether the mode is locked.
    lock->gameObject()->SetActive(false);
    lockText->gameObject()->SetActive(false);
  }
  auto* button = go->AddComponent<Button>();
  b->button = pw::Ref<Button>(button);
  pw::Ref<MainMenu> hub(menu);
  // Copied because the spec is a local of BuildHome and is gone by the time of a tap. The hub is
  // held through a Ref and tested on each tap for the same reason: the handler may outlive it.
  auto click = s.click;
  MenuDialogs::Bind(button, [hub, click] {
    if (MainMenu* m = hub.Get()) click(m);
  });
  go->AddComponent<MainMenuButtonPress>()->tile = pw::Ref<MainMenuButton>(b);
  auto* anim = go->AddComponent<pw::Animator>();
  anim->SetController(pw::AnimatorController::FromJson(MainMenuButton::ControllerJson()));
  anim->updateMode = pw::AnimatorUpdateMode::UnscaledTime;
  // Keeps the animation advancing even while the tile is not being drawn.
  anim->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  b->animator = pw::Ref<pw::Animator>(anim);
  return b;
}
}  // namespace

namespace MenuLayouts {

// Builds the home window on one canvas and fills in the references it works with. The order of the
// steps counts: the marks need their tiles, and the cover comes last among the root's children so
// that it lies over everything before it. The bubble is made apart, with a sorting order of its
// own.
MainMenuButtonsWindow* BuildHome(MainMenu* menu, int sortingOrder) {
  Canvas* canvas = CreateCanvas("MainButtons", sortingOrder, 0.0f);
  pw::GameObject* root = canvas->gameObject();
  auto* w = root->AddComponent<MainMenuButtonsWindow>();
  w->mainCanvas = pw::Ref<Canvas>(canvas);

  Text* logo = CreateText("Logo", root, "", 54, Color::White(), {700, 80});
  MenuDialogs::Localize(logo, "game_title");
  Place(logo->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -18}, {700, 80});
  logo->SetFontStyle(FontStyle::Bold);
  logo->SetAlignment(TextAnchor::MiddleCenter);
  logo->raycastTarget = false;
  Image* underline = CreateImage("LogoLine", root, Sprites::White(), Color(Core::CareerColor.r, Core::CareerColor.g, Core::CareerColor.b, 0.8f), {220, 4});
  Place(underline->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -98}, {220, 4});
  underline->raycastTarget = false;

  const Color gold = Color::FromBytes(255, 200, 40), orange = Color::FromBytes(255, 146, 60);
  const Color violet = Color::FromBytes(170, 160, 255), pink = Color::FromBytes(255, 120, 200);
  const TileSpec career{"Career", MenuContext::Career, "label_career", "career", Core::CareerColor, false, false,
                        [](MainMenu* m) { m->CareerClicked(true); }};
  // The order is fixed by the code below: the first four entries form the upper row, and the marks
  // find the trophy room at index 4 and the achievements at index 5. Moving an entry means
  // changing those indices too.
  const TileSpec grid[8] = {
      {"QuickMatch", MenuContext::QuickMatch, "menu_quickmatch", "ball", Core::QuickMatchColor, true, false,
       [](MainMenu* m) { m->QuickMatchModeClicked(true); }},
      {"Season", MenuContext::GameMode, "menu_season", "table", Core::SeasonColor, true, false,
       [](MainMenu* m) { m->SeasonModeClicked(true); }},
      {"Tournament", MenuContext::GameMode, "menu_tournament", "bracket", Core::TournamentColor, true, false,
       [](MainMenu* m) { m->TournamentModeClicked(true); }},
      {"TeamEditor", MenuContext::Customization, "menu_userprofile", "shirt", pink, true, false,
       [](MainMenu* m) { m->TeamCustomizationClicked(); }},
      {"TrophyRoom", MenuContext::Trophies, "menu_trophyroom", "trophy", gold, false, true, [](MainMenu* m) { m->TrophiesClicked(); }},
      {"Achievements", MenuContext::Achievements, "menu_achievements", "medal", orange, false, false,
       [](MainMenu* m) { m->AchievementsClicked(); }},
      {"Settings", MenuContext::Settings, "menu_settings", "gear", Core::PratciseColor, false, false,
       [](MainMenu* m) { m->SettingsClicked(); }},
      {"Help", MenuContext::Help, "menu_help", "question", violet, false, false, [](MainMenu* m) { m->HelpClicked(); }},
  };
  // The tiles keep above the band along the bottom edge where an achievement banner rests (its 96
  // units, 10 from the edge, and a gap): a banner there covers no tile or its colour band.
  constexpr float gridTop = 228.0f, gridBottom = -360.0f + 10 + 96 + 8, rowGap = 10.0f;
  // The grid spans 228 down to -246, which is 474 units; less the gap of 10, each row gets 232.
  constexpr float tileHeight = (gridTop - gridBottom - rowGap) / 2;
  // The career tile is as tall as both rows with their gap, centred at y = -9. It reaches from x =
  // -590 to -260, and the first grid column starts at -240, so 20 units stay free between them.
  constexpr pw::Vector2 careerPos{-425, (gridTop + gridBottom) / 2}, careerSize{330, gridTop - gridBottom};
  MainMenuButton* careerTile = Tile(w, menu, career, careerPos, careerSize, true);
  w->modesButtons.emplace_back(careerTile);
  std::vector<MainMenuButton*> tiles;
  for (int i = 0; i < 8; ++i) {
    // Columns are 215 apart for tiles 200 wide, leaving 15 between them. Index 5 is the second
    // column of the lower row: x = -140 + 215 = 75 and y = -246 + 116 = -130. The upper row sits
    // at y = 112.
    const float x = -140.0f + (i % 4) * 215.0f, y = i < 4 ? gridTop - tileHeight / 2 : gridBottom + tileHeight / 2;
    MainMenuButton* t = Tile(w, menu, grid[i], {x, y}, {200, tileHeight}, false);
    // This plain list serves only to find tiles by index for the marks. In the window, the four
    // unlockable tiles go to unlockableButtons and the other four join the career tile in
    // modesButtons.
    tiles.push_back(t);
    (grid[i].unlockable ? w->unlockableButtons : w->modesButtons).emplace_back(t);
  }
  w->careerMarkObj = pw::Ref<pw::GameObject>(Mark(careerTile->gameObject(), "CareerMark", {-30, -30}, "!"));
  w->trophyMarkObj = pw::Ref<pw::GameObject>(Mark(tiles[4]->gameObject(), "TrophyMark", {-26, -26}, "!"));
  Text* count = nullptr;
  // Unlike the two fixed "!" marks, this one starts with an empty text, and the window keeps the
  // label as well as the badge so that a count can be written into it.
  pw::GameObject* badge = Mark(tiles[5]->gameObject(), "AchievementsBadge", {-26, -26}, "", &count);
  w->achievementsMarkObjectNotif = pw::Ref<pw::GameObject>(badge);
  w->achievementsText = pw::Ref<Text>(count);

  // The onboarding: a dim cover catching taps, the career tile lifted above it in its step.
  Image* cover = CreateImage("OnboardingCover", root, Sprites::White(), Color(0, 0, 0.04f, 0.7f), {0, 0});
  cover->rectTransform()->SetAnchors({0, 0}, {1, 1});
  cover->rectTransform()->SetSizeDelta({0, 0});
  pw::Ref<MainMenuButtonsWindow> self(w);
  MenuDialogs::Bind(cover->gameObject()->AddComponent<Button>(), [self] {
    if (self) self->SetBubble();
  });
  // The cover blocks the whole home screen, so it says what a tap on it does. The career tile,
  // lifted above the cover in its step, reaches down beside the line: the line keeps to the room
  // right of it (centred on the screen), and a longer language shrinks to fit.
  constexpr float hintWidth = 2 * (-careerPos.x - careerSize.x / 2 - 16.0f);
  // The career tile's right edge is at -425 + 165 = -260. Less a margin of 16, that leaves 244
  // units on each side of the centre, so the line is 488 wide. Moving or widening the career tile
  // changes this by itself.
  Text* hint = CreateText("OnboardingHint", cover->gameObject(), "", 26, Color::FromBytes(235, 245, 255), {hintWidth, 44});
  Place(hint->rectTransform(), {0.5f, 0}, {0.5f, 0}, {0, 18}, {hintWidth, 44});
  hint->SetWrap(false);
  hint->SetBestFit(true, 14, 26);
  MenuDialogs::Localize(hint, "onboarding_tap_hint");
  cover->gameObject()->SetActive(false);
  w->onboardingRoot = pw::Ref<pw::GameObject>(cover->gameObject());
  // Both are children of the root, so their sibling order decides which one lies on top. The cover
  // was made later and therefore starts above the career tile.
  w->allSiblings = {pw::Ref<pw::GameObject>(careerTile->gameObject()), pw::Ref<pw::GameObject>(cover->gameObject())};
  w->bubbleAnchoredPos = {{-250, 120}};
  w->directions = {PratciseBubbleDirection::LeftTop};
  w->colors = {Color::FromBytes(255, 240, 220), Color::FromBytes(200, 255, 250)};
  // Two sorting orders above the home canvas, so the bubble is drawn over the cover, which belongs
  // to that canvas.
  PratciseBubble* bubble = PracticePrefabs::Bubble("OnboardingBubble", sortingOrder + 2, false);
  w->bubble = pw::Ref<PratciseBubble>(bubble);
  // Taps go through the bubble to the cover.
  if (auto* ray = bubble->GetComponent<GraphicRaycaster>()) ray->SetEnabled(false);
  return w;
}

}  // namespace MenuLayouts
