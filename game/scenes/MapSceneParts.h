#pragma once
// The pieces the cup maps' sub-scene builders share on the 1920x1080 reference: sprites drawn
// once per name and engine, small image and text builders, node holders, the exclamation
// point, the trophy's sparkles, and the level panel that slides in from the right (its four
// layouts and the play buttons), which each map completes with its own extras.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/match/Effects.h"
#include "game/ui/maps/MapArt.h"
#include "game/ui/maps/MapLayout.h"
#include "game/ui/maps/MapScreen.h"
#include "game/ui/shell/MenuArt.h"

namespace pw {
class Animator;
}
namespace pw::ui {
class Button;
class Canvas;
}  // namespace pw::ui
class CareerModeInfoWindow;

namespace MapScene {
using pw::Color;
using pw::Vector2;

// A sprite drawn once per name and engine.
pw::ui::SpritePtr Cached(const std::string& name, const std::function<pw::ui::SpritePtr()>& draw);
// A disc with an optional ring at its edge.
pw::ui::SpritePtr Disc(const std::string& name, Color fill, Color ring, float ringWidth);
// A frame of `edge` around `fill`, nine-sliced.
pw::ui::SpritePtr Card(const std::string& name, Color fill, Color edge);
// The replay icon: a circular arrow.
pw::ui::SpritePtr ReplaySprite();
// A ring for the selection frames.
pw::ui::SpritePtr RingSprite();

pw::ui::Image* Img(const char* name, pw::GameObject* parent, pw::ui::SpritePtr s, Color c, Vector2 size, Vector2 pos = {0, 0});
pw::ui::Text* Label(const char* name, pw::GameObject* parent, const std::string& text, int size, Color c, Vector2 box, Vector2 pos);
pw::ui::Text* Localized(const char* name, pw::GameObject* parent, const char* key, int size, Color c, Vector2 box, Vector2 pos);
// The red exclamation point (hidden).
pw::GameObject* Exclamation(pw::GameObject* parent, Vector2 pos);
// A node's holder in the content at (x, y): the lines run from holder to holder.
pw::ui::RectTransform* Holder(const std::string& name, pw::ui::RectTransform* content, Vector2 pos);
// Gold sparkles around a trophy (inactive until the node places them).
pw::GameObject* Sparkles(pw::GameObject* parent);
// A button of the panel, bottom-anchored, calling `onClick`.
pw::ui::Button* PanelButton(const char* name, pw::GameObject* parent, Vector2 pos, Vector2 size, Color color,
                            std::function<void()> onClick);

// A node object with its disc background under `holder`, bound to `screen`.
template <class T>
T* NodeObject(const char* name, pw::ui::RectTransform* holder, Vector2 size, MapScreen* screen) {
  pw::ui::Image* bg = pw::ui::CreateImage(name, holder->gameObject(), pw::ui::Sprites::Get("Circle"), Color::White(), size);
  auto* n = bg->gameObject()->AddComponent<T>();
  n->bg = pw::Ref<pw::ui::Image>(bg);
  n->parent = pw::Ref<MapScreen>(screen);
  return n;
}

// --- a cup map's frame

// The sky, the parallax strip and the view of a map.
struct Backdrop {
  const char* canvas = "";  // the map's canvas
  std::string prefix;       // its drawn sprites' names begin "<prefix>/"
  Color skyTop, skyBottom;
  const char* stripName = "";
  pw::ui::SpritePtr strip;  // tiled along the parallax layer's bottom
  float stripWidth = 0, stripHeight = 0, stripAlpha = 1;
  float contentWidth = 0;   // the map's
};
// What Frame made.
struct Framed {
  pw::ui::Canvas* canvas = nullptr;
  pw::GameObject* root = nullptr;
  MapLayout::View layer, view;
  pw::ui::RectTransform *content = nullptr, *lines = nullptr, *waves = nullptr;
};
// The map's canvas under the menu's top bar with its sky, parallax layer and view.
Framed Frame(const Backdrop& b);
// The screen on the frame: its canvas, view and parallax layer; the lines (passed and not yet),
// their sparks, the waves (practice, match at `matchWave` across, team pick, trophy), the star
// burst and the open burst, all in the map's accent.
void Wire(MapScreen* s, Framed& f, float matchWave);
// A selection frame: its sprite, size, and whether it is nine-sliced.
struct FrameLook {
  pw::ui::SpritePtr sprite;
  Vector2 size;
  bool sliced = false;
};
// The map's end: waves, then lines under the nodes, the selection frames (hidden), the
// warning bubble; hidden when the hub is there (it shows its screens when it opens their
// section; started alone the map shows).
void Finish(MapScreen* s, Framed& f, const std::vector<FrameLook>& frames);

// --- a cup map's nodes

// A map's look of its nodes.
struct NodeLook {
  std::string prefix;         // the drawn discs' names begin "<prefix>/"
  Color fill, deep;           // an open or completed disc's fill, a locked one's
  Color lockedRing;           // a locked practice's ring
  pw::ui::SpritePtr playIcon; // an open practice's icon
  // A completed practice's stars: the node's sprites (on, off), or none for the built-in
  // star dimmed while not won.
  pw::ui::SpritePtr starOn, starOff;
  // Drawn faint behind a completed practice's stars.
  pw::ui::SpritePtr backdrop;
  Color backdropColor;
  Vector2 backdropAt;
  Color trophyLocked;         // the trophy's disc before the claim
  float trophyNameWidth = 380;
};

// The team pick in its holder at `pos`: its disc (`T` with active and completed sprites gets
// both), the shirt, the replay mark and the exclamation point.
template <class T>
T* TeamNode(MapScreen* s, pw::ui::RectTransform* content, Vector2 pos, const NodeLook& look, float iconSize) {
  pw::ui::RectTransform* h = Holder("Team", content, pos);
  auto* n = NodeObject<T>("TeamNode", h, {230, 230}, s);
  if constexpr (requires { n->activeSprite; n->completeSprite; }) {
    n->activeSprite = Disc(look.prefix + "/team/active", look.fill, MapArt::Accent, 8);
    n->completeSprite = Disc(look.prefix + "/team/done", look.fill, MapArt::Gold, 8);
    n->bg->SetSprite(n->activeSprite);
  } else {
    n->bg->SetSprite(Disc(look.prefix + "/team", look.fill, MapArt::Accent, 8));
  }
  n->icon = pw::Ref<pw::ui::Image>(Img("Icon", n->gameObject(), MenuArt::Icon("shirt"), Color::White(), {iconSize, iconSize}));
  pw::ui::Image* rep = Img("Replay", n->gameObject(), ReplaySprite(), Color::White(), {60, 60}, {80, -80});
  n->repeatable = pw::Ref<pw::GameObject>(rep->gameObject());
  n->repeatIconEffects = pw::Ref<Effects>(rep->gameObject()->AddComponent<Effects>());
  rep->gameObject()->SetActive(false);
  n->exclamationPoint = pw::Ref<pw::GameObject>(Exclamation(n->gameObject(), {85, 85}));
  return n;
}

// A practice of level `level` in its holder at `pos`, drawn locked until the screen sets it up:
// the discs by state, the lock and the play icon, the completed group (backdrop, three stars,
// the glow a won star copies), the done and replay marks.
template <class T>
T* PracticeNode(MapScreen* s, pw::ui::RectTransform* content, int level, Vector2 pos, const NodeLook& look) {
  using pw::ui::Image;
  pw::ui::RectTransform* h = Holder("Level" + std::to_string(level), content, pos);
  auto* n = NodeObject<T>("PracticeNode", h, {260, 260}, s);
  n->inactiveBg = Disc(look.prefix + "/practice/locked", look.deep, look.lockedRing, 4);
  n->activeBg = Disc(look.prefix + "/practice/open", look.fill, MapArt::Accent, 10);
  n->completedBg = Disc(look.prefix + "/practice/done", look.fill, MapArt::Gold, 10);
  n->bg->SetSprite(n->inactiveBg);
  n->lockIcon = MenuArt::Icon("lock");
  n->activeIcon = look.playIcon;
  n->starSpriteOn = look.starOn;
  n->starSpriteOff = look.starOff;
  n->icon = pw::Ref<Image>(Img("Icon", n->gameObject(), n->lockIcon, Color(1, 1, 1, 0.5f), {200, 200}));
  pw::ui::RectTransform* done = pw::ui::Place(pw::ui::CreateUiObject("Completed", n->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 260});
  n->completed = pw::Ref<pw::GameObject>(done->gameObject());
  Img("Backdrop", done->gameObject(), look.backdrop, look.backdropColor, {150, 150}, look.backdropAt);
  const Vector2 at[3] = {{-78, -10}, {0, 20}, {78, -10}};
  pw::ui::SpritePtr star = look.starOff ? look.starOff : pw::ui::Sprites::Get("Star");
  for (const Vector2& p : at) n->stars.emplace_back(Img("Star", done->gameObject(), star, Color::White(), {78, 78}, p));
  Image* glow = Img("Glow", done->gameObject(), pw::ui::Sprites::Get("glow"), Color(1, 0.9f, 0.5f, 0.8f), {150, 150});
  glow->gameObject()->SetActive(false);
  n->glow = pw::Ref<pw::ui::RectTransform>(glow->rectTransform());
  Image* check = Img("Done", n->gameObject(), MenuArt::Icon("check"), MapArt::Gold, {70, 70}, {0, -90});
  n->done = pw::Ref<pw::GameObject>(check->gameObject());
  check->gameObject()->SetActive(false);
  Image* rep = Img("Replay", n->gameObject(), ReplaySprite(), Color::White(), {64, 64}, {0, -90});
  n->repeatable = pw::Ref<pw::GameObject>(rep->gameObject());
  n->repeatIconEffects = pw::Ref<Effects>(rep->gameObject()->AddComponent<Effects>());
  rep->gameObject()->SetActive(false);
  done->gameObject()->SetActive(false);
  return n;
}

// The trophy in its holder at `pos`: its discs before and after the claim, the glow that turns
// once claimed (`T` with a glow), the cup, the name under it, the exclamation point and the
// sparkles.
template <class T>
T* TrophyNode(MapScreen* s, pw::ui::RectTransform* content, Vector2 pos, const NodeLook& look) {
  using pw::ui::Image;
  pw::ui::RectTransform* h = Holder("Trophy", content, pos);
  auto* n = NodeObject<T>("TrophyNode", h, {300, 300}, s);
  n->trophyUnclaimedBg = Disc(look.prefix + "/trophy/locked", look.trophyLocked, Color(1, 1, 1, 0.3f), 6);
  n->trophyClaimedBg = Disc(look.prefix + "/trophy/claim", MapArt::Gold, Color::White(), 8);
  n->bg->SetSprite(n->trophyUnclaimedBg);
  if constexpr (requires { n->glow; n->glowRect; }) {
    Image* glow = Img("Glow", n->gameObject(), pw::ui::Sprites::Get("glow"), Color(1, 0.95f, 0.6f, 0.9f), {420, 420});
    glow->SetEnabled(false);
    n->glow = pw::Ref<Image>(glow);
    n->glowRect = pw::Ref<pw::ui::RectTransform>(glow->rectTransform());
  }
  n->icon = pw::Ref<Image>(Img("Cup", n->gameObject(), MenuArt::Icon("trophy"), Color(0, 0, 0, 1), {170, 170}));
  const float w = look.trophyNameWidth;
  Image* nameBg = Img("NameBg", n->gameObject(), pw::ui::Sprites::Get("RoundedRect"), Color(0, 0, 0, 0.45f), {w, 64}, {0, -200});
  nameBg->SetType(Image::Type::Sliced);
  n->nodeNameParentBg = pw::Ref<Image>(nameBg);
  n->nodeName = pw::Ref<pw::ui::Text>(Label("Name", nameBg->gameObject(), "", 32, Color::White(), {w - 20, 56}, {0, 0}));
  n->nodeName->SetBestFit(true, 16, 32);
  n->exclamationPoint = pw::Ref<pw::GameObject>(Exclamation(n->gameObject(), {110, 110}));
  n->psSparkles = pw::Ref<pw::GameObject>(Sparkles(h->gameObject()));
  return n;
}

// The parts of a level panel beyond its base window's.
struct PanelParts {
  pw::ui::Canvas* canvas = nullptr;
  pw::ui::RectTransform* panel = nullptr;
  pw::GameObject *normal = nullptr, *team = nullptr, *match = nullptr, *reward = nullptr;
  pw::ui::Image *teamLogo = nullptr, *homeFlag = nullptr, *awayFlag = nullptr;
  pw::ui::Text* matchDesc = nullptr;
  pw::ui::SpritePtr emptyTeamIcon;
  pw::Animator* playAnimator = nullptr;
};
// The level panel on its own canvas (`canvasName`) with `info` on the canvas's root: title,
// close button, the practice layout (picture, challenge line, three ranks), the team layout,
// the match layout (two flags and the line under them), the trophy layout, the play and video
// buttons. The panel's rectangle becomes the screen's levelInfoTr.
pw::ui::Canvas* PanelCanvas(const char* canvasName);
PanelParts PanelFrame(pw::ui::Canvas* canvas, MapScreen* s, CareerModeInfoWindow& info, std::function<void()> play,
                      std::function<void()> close);
// The same for a map's panel class `Info` (with the layouts, flags and play animator fields).
template <class Info>
Info* Panel(const char* canvasName, MapScreen* s, std::function<void()> play, std::function<void()> close, PanelParts* out = nullptr) {
  pw::ui::Canvas* canvas = PanelCanvas(canvasName);
  auto* info = canvas->gameObject()->template AddComponent<Info>();
  PanelParts parts = PanelFrame(canvas, s, *info, std::move(play), std::move(close));
  info->normalModeCanvas = pw::Ref<pw::GameObject>(parts.normal);
  info->teamModeCanvas = pw::Ref<pw::GameObject>(parts.team);
  info->matchModeCanvas = pw::Ref<pw::GameObject>(parts.match);
  info->rewardModeCanvas = pw::Ref<pw::GameObject>(parts.reward);
  info->teamLogo = pw::Ref<pw::ui::Image>(parts.teamLogo);
  info->homeFlag = pw::Ref<pw::ui::Image>(parts.homeFlag);
  info->awayFlag = pw::Ref<pw::ui::Image>(parts.awayFlag);
  info->matchDesc = pw::Ref<pw::ui::Text>(parts.matchDesc);
  info->emptyTeamIcon = parts.emptyTeamIcon;
  info->playButtonAnimator = pw::Ref<pw::Animator>(parts.playAnimator);
  if (out) *out = parts;
  return info;
}
}  // namespace MapScene
