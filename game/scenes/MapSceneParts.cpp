/*
 * Holds the shared building blocks of the map scenes: sprites drawn in code and cached by name,
 * small UI helpers, the sliding info panel and the frame around a scrolling map. A map builder
 * calls Frame for the canvas, sky and scroll views, then Wire to hand them to its MapScreen, adds
 * its nodes, and ends with Finish, which needs the objects Wire stored in Framed. PanelFrame fills
 * the fields of a CareerModeInfoWindow and returns the remaining parts in PanelParts for the
 * caller.
 */
#include "game/scenes/MapSceneParts.h"

#include <cmath>
#include <map>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiParticles.h"
#include "game/practice/Bublinka.h"
#include "game/practice/PracticePrefabs.h"
#include "game/services/LocalizedUIText.h"
#include "game/ui/base/PromptWindow.h"
#include "game/ui/maps/MapArt.h"
#include "game/ui/maps/MapInfoPanel.h"
#include "game/ui/maps/MapLayout.h"
#include "game/ui/maps/MapPaint.h"
#include "game/ui/maps/MapScrollRect.h"
#include "game/ui/modes/CareerModeInfoWindow.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/MenuArt.h"

namespace MapScene {
using namespace pw::ui;

namespace {
// Belongs to the running engine, so a new engine starts with an empty cache.
struct SpriteCache {
  std::map<std::string, SpritePtr> sprites;
};
}  // namespace

// The name alone is the key: a second call with the same name gets the first drawing, whatever its
// own function would paint. `draw` runs at once or not at all, so it may capture locals by
// reference. It may also call Cached itself, because references into a std::map survive
// insertions. A null result is not remembered and is drawn again next time.
SpritePtr Cached(const std::string& name, const std::function<SpritePtr()>& draw) {
  SpritePtr& slot = pw::Engine::Current().State<SpriteCache>().sprites[name];
  if (!slot) slot = draw();
  return slot;
}

// Colours and ring width are not part of the cache key, so each look needs its own name. A
// ringWidth of 0 or less gives a plain disc. Radius 62 in a 128 square leaves a margin of two
// pixels.
SpritePtr Disc(const std::string& name, Color fill, Color ring, float ringWidth) {
  return Cached(name, [&] {
    MapPaint p(128, 128);
    p.Disc(64, 64, 62, fill);
    if (ringWidth > 0) p.Ring(64, 64, 62, ringWidth, ring);
    return p.ToSprite(name);
  });
}

SpritePtr Card(const std::string& name, Color fill, Color edge) {
  return Cached(name, [&] {
    // The fill inside, then the four edges, so a clear fill leaves a frame.
    MapPaint p(96, 64);
    p.Rect(4, 4, 92, 60, fill);
    p.Rect(0, 0, 96, 4, edge);
    p.Rect(0, 60, 96, 64, edge);
    p.Rect(0, 4, 4, 60, edge);
    p.Rect(92, 4, 96, 60, edge);
    // The 16 pixel borders are for sliced drawing: the 4 pixel edge lies well inside them and
    // keeps its thickness when the card is stretched.
    return p.ToSprite(name, {16, 16, 16, 16});
  });
}

SpritePtr ReplaySprite() {
  return Cached("map/replay", [] {
    // A circular arrow: an arc of dots and its head.
    MapPaint q(64, 64);
    // The 28 dots run from 0.6 to 5.73 radians, leaving a gap in the circle for the arrow head.
    // Neighbours are about 4 pixels apart with a radius of 5.5, so they merge into one stroke.
    for (int i = 0; i < 28; ++i) {
      const float a = 0.6f + i * 0.19f;
      q.Disc(32 + 21 * std::cos(a), 32 + 21 * std::sin(a), 5.5f, Color(1, 1, 1));
    }
    q.Triangle({24, 0}, {24, 26}, {50, 11}, Color(1, 1, 1));
    return q.ToSprite("map/replay");
  });
}

SpritePtr RingSprite() {
  return Cached("map/ring", [] {
    MapPaint thin(128, 128);
    thin.Ring(64, 64, 62, 5, Color::White());
    return thin.ToSprite("map/ring");
  });
}

// Places the image by its centre, with `pos` measured from the parent's centre. Raycasts are off,
// so pictures laid over a button or node don't swallow its taps; turn them on for an image that
// must be tapped.
Image* Img(const char* name, pw::GameObject* parent, SpritePtr s, Color c, Vector2 size, Vector2 pos) {
  Image* i = CreateImage(name, parent, std::move(s), c, size);
  Place(i->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  i->raycastTarget = false;
  return i;
}

Text* Label(const char* name, pw::GameObject* parent, const std::string& text, int size, Color c, Vector2 box, Vector2 pos) {
  Text* t = CreateText(name, parent, text, size, c, box);
  Place(t->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, box);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->raycastTarget = false;
  return t;
}

// Refresh fills the text right away, since the label is created empty.
Text* Localized(const char* name, pw::GameObject* parent, const char* key, int size, Color c, Vector2 box, Vector2 pos) {
  Text* t = Label(name, parent, "", size, c, box, pos);
  auto* l = t->gameObject()->AddComponent<LocalizedUIText>();
  l->uiText = pw::Ref<Text>(t);
  l->SetLocalizationKey(key);
  l->Refresh();
  return t;
}

// A warning dot that starts inactive; the caller keeps the returned object and switches it on when
// needed.
pw::GameObject* Exclamation(pw::GameObject* parent, Vector2 pos) {
  Image* dot = Img("Exclamation", parent, Sprites::Get("Circle"), Color::FromBytes(255, 70, 60), {56, 56}, pos);
  Text* t = Label("Mark", dot->gameObject(), "!", 40, Color::White(), {56, 56}, {0, 0});
  t->SetFontStyle(FontStyle::Bold);
  dot->gameObject()->SetActive(false);
  return dot->gameObject();
}

// Anchored to the left edge at mid height, so pos.x is the distance from the start of the map and
// pos.y the offset from its middle line. The node hangs from the holder's centre, so the 10 by 10
// size does not matter to it.
RectTransform* Holder(const std::string& name, RectTransform* content, Vector2 pos) {
  return Place(CreateUiObject(name + "Holder", content->gameObject()), {0, 0.5f}, {0.5f, 0.5f}, pos, {10, 10});
}

// Returned inactive, so nothing shows until the caller turns it on. Six particles a second living
// at most 1.4 s means only about eight at a time.
pw::GameObject* Sparkles(pw::GameObject* parent) {
  RectTransform* rt = CreateUiObject("Sparkles", parent);
  rt->SetSizeDelta({10, 10});
  auto* ps = rt->gameObject()->AddComponent<pw::ParticleSystem>();
  ps->SetMaterial(pw::Material::Create(pw::ShaderKind::Additive));
  ps->looping = true;
  ps->rateOverTime = 6;
  ps->startLifetime = {0.8f, 1.4f};
  ps->startSpeed = {0.1f, 0.4f};
  ps->startSize = {0.08f, 0.2f};
  ps->startColor = MapArt::Gold;
  ps->startColorMax = Color::White();
  ps->shape = pw::ParticleShape::Sphere;
  ps->shapeRadius = 0.9f;
  ps->colorOverLifetimeEnabled = true;
  // The colour stays white while the alpha goes from 0 to 1 by 30 percent of the lifetime and back
  // to 0 at the end, so the stars neither pop in nor cut off.
  ps->colorOverLifetime.SetKeys({{Color::White(), 0}, {Color::White(), 1}}, {{0, 0}, {1, 0.3f}, {0, 1}});
  auto* ui = rt->gameObject()->AddComponent<UiParticles>();
  ui->sprite = Sprites::Get("Star");
  ui->raycastTarget = false;
  rt->gameObject()->SetActive(false);
  return rt->gameObject();
}

// Anchored and pivoted at the bottom centre, so pos.y is the gap between the panel's lower edge
// and the button's.
Button* PanelButton(const char* name, pw::GameObject* parent, Vector2 pos, Vector2 size, Color color, std::function<void()> onClick) {
  Button* b = CreateButton(name, parent, "", size, color);
  Place(b->GetComponent<RectTransform>(), {0.5f, 0}, {0.5f, 0}, pos, size);
  // The subscription is held by a component on the button itself, so the caller has nothing to
  // keep.
  b->gameObject()->AddComponent<ButtonBinding>(b->onClick.Subscribe(std::move(onClick)));
  return b;
}

// Above the map canvases at 15 and below the menu's top bar at 20.
Canvas* PanelCanvas(const char* canvasName) { return MapLayout::CreateCanvas(canvasName, 18); }

// Builds the panel with four layouts on the same area: practice, team, match and trophy. None of
// them is switched off here; the caller gets their objects in PanelParts and chooses which one
// shows. Call it once for each info window, because the ranks are appended to info.ranks.
PanelParts PanelFrame(Canvas* canvas, MapScreen* s, CareerModeInfoWindow& info, std::function<void()> play, std::function<void()> close) {
  PanelParts out;
  out.canvas = canvas;
  pw::GameObject* root = canvas->gameObject();
  // Hangs from the right edge and starts at PanelOut, the position of the closed panel; the screen
  // moves it later through levelInfoTr.
  RectTransform* tr = Place(CreateUiObject("Panel", root), {1, 0.5f}, {1, 0.5f}, {MapScreen::PanelOut, -90}, {700, 820});
  out.panel = tr;
  Image* bg = tr->gameObject()->AddComponent<Image>();
  bg->SetSprite(Sprites::Get("RoundedRect"));
  bg->SetType(Image::Type::Sliced);
  bg->SetColor(Color::FromBytes(6, 18, 58));
  info.mainCanvas = pw::Ref<Canvas>(canvas);
  s->levelInfoTr = pw::Ref<RectTransform>(tr);
  s->infoWindowRaycaster = pw::Ref<GraphicRaycaster>(root->GetComponent<GraphicRaycaster>());
  pw::GameObject* p = tr->gameObject();
  // Narrow enough that a long title shrinks before it reaches the close button.
  info.title = pw::Ref<Text>(Label("Title", p, "", 46, Color::White(), {520, 70}, {0, 380}));
  info.title->SetFontStyle(FontStyle::Bold);
  info.title->SetBestFit(true, 20, 46);
  Button* closeButton = CreateButton("Close", p, "", {72, 72}, Color(1, 1, 1, 0.12f));
  Place(closeButton->GetComponent<RectTransform>(), {1, 1}, {1, 1}, {-18, -18}, {72, 72});
  CloseMark(closeButton->gameObject());
  closeButton->gameObject()->AddComponent<ButtonBinding>(closeButton->onClick.Subscribe(std::move(close)));
  // Practice layout: picture, challenge line and the three ranks.
  RectTransform* normal = Place(CreateUiObject("Practice", p), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {640, 600});
  out.normal = normal->gameObject();
  Image* glow = Img("Glow", normal->gameObject(), Sprites::Get("glow"), Color(0.5f, 1, 0.95f, 0.35f), {560, 560}, {0, 150});
  info.glowik = pw::Ref<RectTransform>(glow->rectTransform());
  // Has no sprite yet; the picture depends on the level.
  info.image = pw::Ref<Image>(Img("Picture", normal->gameObject(), nullptr, Color::White(), {512, 320}, {0, 150}));
  info.gameMode = pw::Ref<Text>(Label("Mode", normal->gameObject(), "", 34, Color(1, 1, 1, 0.8f), {600, 50}, {0, -45}));
  info.gameMode->SetBestFit(true, 18, 34);
  for (int i = 0; i < CareerModeInfoWindow::NumRanks; ++i) {
    const float y = -110.0f - i * 62.0f;
    CareerModeInfoRank rank;
    // Rank i shows i + 1 stars. The third, i = 2, has them at x -270, -240 and -210 on the line y
    // = -234.
    for (int k = 0; k <= i; ++k) Img("RankStar", normal->gameObject(), Sprites::Get("Star"), MapArt::Gold, {34, 34}, {-270.0f + k * 30, y});
    // The label starts clear of the third rank's stars (x -193) and ends clear of the reward.
    rank.label = pw::Ref<Text>(Label("Label", normal->gameObject(), "", 30, Color(1, 1, 1, 0.85f), {340, 50}, {-10, y}));
    rank.label->SetAlignment(TextAnchor::MiddleLeft);
    rank.label->SetBestFit(true, 16, 30);
    // Spans x 180 to 300, clear of the label, which ends at 160.
    rank.reward = pw::Ref<Text>(Label("Reward", normal->gameObject(), "", 30, MapArt::Gold, {120, 50}, {240, y}));
    info.ranks.push_back(rank);
  }
  // Team layout.
  RectTransform* team = Place(CreateUiObject("Team", p), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {640, 500});
  out.team = team->gameObject();
  out.teamLogo = Img("Logo", team->gameObject(), MenuArt::Icon("shirt"), Color::White(), {300, 200}, {0, 60});
  // Match layout.
  RectTransform* match = Place(CreateUiObject("Match", p), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {640, 560});
  out.match = match->gameObject();
  // Both flags start with this pale disc, and it is also returned so that the caller can put it
  // back for a team without a flag.
  out.emptyTeamIcon = Cached("map/noflag", [] {
    MapPaint q(64, 64);
    q.Disc(32, 32, 30, Color(1, 1, 1, 0.5f));
    return q.ToSprite("map/noflag");
  });
  out.homeFlag = Img("HomeFlag", match->gameObject(), out.emptyTeamIcon, Color::White(), {210, 140}, {-150, 150});
  out.awayFlag = Img("AwayFlag", match->gameObject(), out.emptyTeamIcon, Color::White(), {210, 140}, {150, 150});
  Label("Vs", match->gameObject(), "-", 60, Color::White(), {60, 80}, {0, 150});
  out.matchDesc = Label("Desc", match->gameObject(), "", 32, Color(1, 1, 1, 0.85f), {580, 110}, {0, -20});
  // Wrapping comes first, then the text shrinks from 32 to as little as 16 to fit the 580 by 110
  // box.
  out.matchDesc->SetWrap(true);
  out.matchDesc->SetBestFit(true, 16, 32);
  // Trophy layout.
  RectTransform* reward = Place(CreateUiObject("Trophy", p), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {640, 500});
  out.reward = reward->gameObject();
  Img("Cup", reward->gameObject(), MenuArt::Icon("trophy"), MapArt::Gold, {300, 300}, {0, 40});
  // The play buttons.
  Button* playButton = PanelButton("PlayButton", p, {0, 30}, {420, 110}, Color::FromBytes(0, 170, 110), play);
  info.playButton = pw::Ref<Button>(playButton);
  info.playButtonObj = pw::Ref<pw::GameObject>(playButton->gameObject());
  info.playButtonText = pw::Ref<Text>(playButton->GetComponentInChildren<Text>());
  // Starts with alpha 0, so it can't be seen at first.
  Img("Shine", playButton->gameObject(), Sprites::Get("GradientHorizontal"), Color(1, 1, 1, 0), {90, 110});
  auto* anim = playButton->gameObject()->AddComponent<pw::Animator>();
  anim->SetController(MapInfoPanel::PlayButtonController());
  out.playAnimator = anim;
  // Same place and size as the play button, so only one of the two should be active at a time.
  // `play` was copied for the first button and is moved here, so this must remain its last use.
  Button* ad = PanelButton("PlayAdButton", p, {0, 30}, {420, 110}, Color::FromBytes(240, 150, 20), std::move(play));
  info.playAdButtonObj = pw::Ref<pw::GameObject>(ad->gameObject());
  Text* adLabel = ad->GetComponentInChildren<Text>();
  info.playAdButtonText = pw::Ref<Text>(adLabel);
  auto* adKey = adLabel->gameObject()->AddComponent<LocalizedUIText>();
  adKey->uiText = pw::Ref<Text>(adLabel);
  adKey->SetLocalizationKey("pratcise_play");
  // Fills in the text that the button was created without.
  adKey->Refresh();
  // A video camera: a body and its lens.
  SpritePtr camera = Cached("map/video", [] {
    MapPaint cam(64, 64);
    cam.Rect(4, 16, 42, 48, Color::White());
    cam.Triangle({40, 32}, {60, 16}, {60, 48}, Color::White());
    return cam.ToSprite("map/video");
  });
  Image* video = Img("Video", ad->gameObject(), camera, Color::White(), {56, 56}, {-168, 0});
  info.playAdButtonIcon = pw::Ref<RectTransform>(video->rectTransform());
  // The plain play button is the one that shows at the start.
  ad->gameObject()->SetActive(false);
  // Between the third rank and the play buttons, clear of both.
  info.playAdInfoText = pw::Ref<Text>(Label("AdInfo", p, "", 26, Color(1, 1, 1, 0.8f), {600, 34}, {0, -244}));
  // The box covers y -261 to -227 from the panel's centre. The third rank ends above it at 40 -
  // 234 - 25 = -219, and the buttons end below it at -410 + 30 + 110 = -270. Moving any of the
  // three means checking these sums again.
  info.playAdInfoText->SetBestFit(true, 14, 26);
  return out;
}

// Creation order is drawing order: the sky first, then the slower layer, then the map itself. The
// returned parts are meant for Wire and Finish.
Framed Frame(const Backdrop& b) {
  Framed f;
  // Under the menu's top bar (20), over the home screen (10).
  f.canvas = MapLayout::CreateCanvas(b.canvas, 15);
  f.root = f.canvas->gameObject();
  const Color top = b.skyTop, bottom = b.skyBottom;
  // The prefix is the cache key for the gradient, so two maps with different skies need different
  // prefixes.
  const std::string skyName = b.prefix + "/sky";
  SpritePtr skySprite = Cached(skyName, [&] {
    MapPaint skyPaint(8, 64);
    skyPaint.Gradient(top, bottom);
    return skyPaint.ToSprite(skyName);
  });
  Image* sky = CreateImage("Background", f.root, skySprite, Color::White(), {0, 0});
  sky->rectTransform()->Stretch();
  sky->raycastTarget = false;
  // The parallax layer at about half the map's speed.
  f.layer = MapLayout::CreateParallaxLayer("Parallax", f.root, b.stripWidth);
  Image* strip = CreateImage(b.stripName, f.layer.content->gameObject(), b.strip, Color(1, 1, 1, b.stripAlpha), {b.stripWidth, b.stripHeight});
  // Anchored at the lower left corner of the layer, so the tiling starts there.
  Place(strip->rectTransform(), {0, 0}, {0, 0}, {0, 0}, {b.stripWidth, b.stripHeight});
  strip->SetType(Image::Type::Tiled);
  strip->raycastTarget = false;
  f.view = MapLayout::CreateView("Map", f.root, b.contentWidth);
  f.content = f.view.content;
  return f;
}

// Must run after Frame and before Finish, because it creates the line and wave parents that Finish
// reorders. `matchWave` is the size of the second wave only; the others are fixed.
void Wire(MapScreen* s, Framed& f, float matchWave) {
  s->mainCanvas = pw::Ref<Canvas>(f.canvas);
  s->mainRaycaster = pw::Ref<GraphicRaycaster>(f.root->GetComponent<GraphicRaycaster>());
  MapLayout::Attach(s, f.view);
  s->scrollParallaxes = {pw::Ref<ScrollRect>(f.layer.scroll)};
  // Anchor and pivot both lie at the left middle, the same origin that Holder uses, so lines and
  // nodes share coordinates.
  f.lines = Place(CreateUiObject("Lines", f.content->gameObject()), {0, 0.5f}, {0, 0.5f}, {0, 0}, {10, 10});
  s->linesParent = pw::Ref<pw::GameObject>(f.lines->gameObject());
  s->linePrefab = MapArt::LineTemplate();
  s->lineSprites = {MapArt::LineSprite(true), MapArt::LineSprite(false)};
  s->lineParticles = MapArt::LineParticlesTemplate(MapArt::Accent);
  f.waves = Place(CreateUiObject("Waves", f.content->gameObject()), {0, 0.5f}, {0, 0.5f}, {0, 0}, {10, 10});
  s->wavesParent = pw::Ref<pw::GameObject>(f.waves->gameObject());
  s->wavePrefabs = {MapArt::WaveTemplate(MapArt::Accent, 330), MapArt::WaveTemplate(MapArt::Accent, matchWave),
                    MapArt::WaveTemplate(Color::White(), 300), MapArt::WaveTemplate(MapArt::Gold, 380)};
  // Turns playOnAwake off on each particle system of a new burst, so the stars wait to be played
  // instead of firing when they are created.
  s->starsPrefab = [](pw::GameObject* parent) -> pw::GameObject* {
    pw::GameObject* b = MapArt::StarBurstTemplate()(parent);
    for (auto* ps : b->GetComponentsInChildren<pw::ParticleSystem>(true)) ps->playOnAwake = false;
    return b;
  };
  s->explosionParticles = MapArt::BurstTemplate(MapArt::Accent);
  s->explosionParent = pw::Ref<pw::GameObject>(f.content->gameObject());
}

// Call this once the nodes are in place: the selection frames are added last so that they draw
// over them.
void Finish(MapScreen* s, Framed& f, const std::vector<FrameLook>& frames) {
  // The waves and rings draw under the nodes: the waves object goes first, then the lines.
  f.waves->SetAsFirstSibling();
  // Moved to the front after the waves, the lines end up first and the waves second, with the
  // nodes above both.
  f.lines->SetAsFirstSibling();
  for (const FrameLook& look : frames) {
    // One hidden frame for each look, in the order given, so an index into `selectors` matches the
    // index into `frames`.
    Image* sel = Img("Selector", f.content->gameObject(), look.sprite, Color::White(), look.size);
    if (look.sliced) sel->SetType(Image::Type::Sliced);
    sel->gameObject()->SetActive(false);
    s->selectors.emplace_back(sel->rectTransform());
  }
  s->bublinka = pw::Ref<Bublinka>(PracticePrefabs::WarningBubble());
  // With a menu hub the map starts hidden until it is opened; a scene without one shows it
  // directly.
  if (MainMenu::Instance()) s->Hide();
}

}  // namespace MapScene
