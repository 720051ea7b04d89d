#pragma once
// The pieces the cup maps' sub-scene builders share on the 1920x1080 reference: sprites drawn
// once per name and engine, small image and text builders, node holders, the exclamation
// point, the trophy's sparkles, and the level panel that slides in from the right (its four
// layouts and the play buttons), which each map completes with its own extras.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/maps/MapScreen.h"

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
