/*
 * Lays out a speech bubble around its text and opens or closes it through animation clips. Setup
 * measures the text, chooses the direction, dresses the background and places the body; UpdateText
 * and ForceUpdate run it again from the point and direction it stored. Clicked only starts a clip,
 * and the clip's end event, arriving through ReceiveMessage, completes the change. The animating
 * flag spans that gap, and the time scale stays at zero from opening until the hide clip reports
 * its end.
 */
#include "game/practice/PratciseBubble.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/core/Core.h"
#include "game/match/MatchContracts.h"

using D = PratciseBubbleDirection;
using pw::Vector2;

const char* PratciseBubbleDirectionName(PratciseBubbleDirection d) {
  static const char* const names[] = {"LeftBottom", "RightBottom", "LeftTop", "RightTop", "Center", "CenterTop",
                                "CenterBottom", "BottomLeft", "TopLeft", "BottomRight", "TopRight"};
  // A value cast from outside the enum gives "Unknown" instead of reading past the table, whose
  // order must match the enum.
  int i = static_cast<int>(d);
  return i >= 0 && i <= 10 ? names[i] : "Unknown";
}

void PratciseBubble::Start() {
  GameWindow::Start();
  _PreSetup();
}

void PratciseBubble::_PreSetup() {
  // The content's own alignment is taken once, before Setup first overwrites it; taking it again
  // after a centred Setup would make MiddleCenter the base.
  if (_preSetupDone) return;
  if (auto* t = contents.Get()) _baseTextAnchor = t->alignment();
  _preSetupDone = true;
}

void PratciseBubble::Show() {
  ++_showCounter;
  GameWindow::Show();
}

std::string PratciseBubble::GetCurrentText() const {
  auto* t = contents.Get();
  return t ? t->text() : std::string();
}

namespace {
// Capitals for the words only: rich-text tags ("<size=56>") must keep their lower-case names.
std::string UpperOutsideTags(const std::string& text) {
  std::string out;
  // Each pass capitalises the words up to the next tag, then copies the tag untouched: "go
  // <b>now</b>" gives "GO <b>NOW</b>". A "<" with no ">" after it is plain text, so the rest is
  // capitalised.
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find('<', i);
    const size_t close = open == std::string::npos ? std::string::npos : text.find('>', open);
    if (close == std::string::npos) {
      out += pw::ui::Utf8::ToUpper(std::string_view(text).substr(i));
      break;
    }
    out += pw::ui::Utf8::ToUpper(std::string_view(text).substr(i, open - i));
    out.append(text, open, close - open + 1);
    i = close + 1;
  }
  return out;
}
}  // namespace

void PratciseBubble::Setup(const std::string& text, Vector2 anchoredPos, bool autoTurn, PratciseBubbleDirection dir,
                           bool centerText) {
  PreSetup();
  _PreSetup();
  // The counter restarts with each new layout, so it tells how often the bubble was shown since
  // its last Setup.
  _showCounter = 0;
  pw::ui::Text* t = contents.Get();
  pw::ui::RectTransform* body = bgRect.Get();
  if (!t || !body) return;
  t->SetText(text.empty() ? std::string(EmptyCaps) : UpperOutsideTags(text));
  t->SetAlignment(centerText ? pw::ui::TextAnchor::MiddleCenter : _baseTextAnchor);
  // Order matters: the width is set first, with a provisional height of 10000, because the
  // preferred height depends on how lines fall within that width. The box then takes the measured
  // height.
  const float w0 = t->preferredWidth();
  t->rectTransform()->SetSizeDelta({w0 + (centerText ? 10.0f : 0.0f), 1e4f});
  const float h0 = t->preferredHeight();
  t->rectTransform()->SetSizeDelta({w0 + (centerText ? 10.0f : 0.0f), h0});

  _anchoredPos = anchoredPos;
  _autoTurn = autoTurn;
  _dir = dir;
  const float x = anchoredPos.x, y = anchoredPos.y;
  // With autoTurn the passed direction is replaced by one from the signs of the point: (-200, 50)
  // gives LeftTop, (0, -50) gives CenterTop. For a point off the vertical axis, y of zero counts
  // as Bottom.
  if (autoTurn) {
    if (x == 0 && y == 0)
      _dir = D::Center;
    else if (x == 0)
      _dir = y < 0 ? D::CenterTop : D::CenterBottom;
    else if (x < 0)
      _dir = y <= 0 ? D::LeftBottom : D::LeftTop;
    else
      _dir = y <= 0 ? D::RightBottom : D::RightTop;
  }

  const float hp = horizontalPadding, vp = verticalPadding;
  struct Look {
    int sprite;  // 0 default, 1 centre, 2 vertical
    Vector2 scale;
    Vector2 offsetMin, offsetMax;
  };
  // Indexed by the direction's enum value, so the rows must keep the enum's order. A scale of -1
  // mirrors the sprite, which lets three sprites serve all eleven directions.
  static const Look kLooks[] = {
      {0, {1, 1}, {-1, 0}, {0, 0}},   {0, {-1, 1}, {0, 0}, {1, 0}},   {0, {1, -1}, {-1, 0}, {0, 0}},
      {0, {-1, -1}, {0, 0}, {1, 0}},  {1, {1, 1}, {0, 0}, {0, 0}},    {1, {1, 1}, {0, 0}, {0, 0}},
      {1, {1, 1}, {0, 0}, {0, 0}},    {2, {1, -1}, {0, -1}, {0, 0}},  {2, {1, 1}, {0, 0}, {0, 1}},
      {2, {-1, -1}, {0, -1}, {0, 0}}, {2, {-1, 1}, {0, 0}, {0, 1}},
  };
  const int di = static_cast<int>(_dir);
  const Look& look = kLooks[di];
  if (pw::ui::RectTransform* img = bublinqaBg.Get()) {
    const pw::ui::SpritePtr* sprites[] = {&defaultSprite, &centerSprite, &verticalSprite};
    if (auto* image = img->GetComponent<pw::ui::Image>(); image && *sprites[look.sprite])
      image->SetSprite(*sprites[look.sprite]);
    img->transform().SetLocalScale({look.scale.x, look.scale.y, 1});
    img->SetAnchors({0, 0}, {1, 1});
    img->SetPivot({0.5f, 0.5f});
    // Offsets are in units of the horizontal padding, vertical ones too: at the default 75,
    // LeftBottom stretches the background 75 past the body's left edge.
    img->SetOffsetMin(look.offsetMin * hp);
    img->SetOffsetMax(look.offsetMax * hp);
  }

  // Center, CenterTop and CenterBottom get 20 more width: a text 300 wide with padding 75 gives
  // 300 + 150 + 20 = 470.
  const bool centred = di >= 4 && di <= 6;
  const float w = w0 + 2 * hp + (centred ? 20.0f : 0.0f);
  const float h = h0 + 2 * vp;
  body->SetSizeDelta({w, h});
  // The position is the body's lower left corner, so the point is shifted by the body's size.
  // RightTop at (100, 200) with a 400 by 150 body gives (-300, 50); LeftBottom and BottomLeft use
  // the point as it is.
  Vector2 pos{x, y};
  switch (_dir) {
    case D::RightBottom: case D::BottomRight: pos = {x - w, y}; break;
    case D::LeftTop: case D::TopLeft: pos = {x, y - h}; break;
    case D::RightTop: case D::TopRight: pos = {x - w, y - h}; break;
    case D::CenterTop: pos = {x - w / 2, y}; break;
    case D::CenterBottom: pos = {x - w / 2, y - h}; break;
    case D::Center: pos = {x - w / 2, y - h / 2}; break;
    default: break;
  }
  // A bubble pointing at a spot near the edge stays whole on the screen.
  if (pw::ui::Canvas* c = mainCanvas.Get()) {
      // The screen in the canvas's units: a canvas shown for the first time now is not laid out yet.
      const Vector2 size =
          Vector2(static_cast<float>(pw::Screen::width()), static_cast<float>(pw::Screen::height())) / std::max(c->scaleFactor(), 0.01f);
      const Vector2 half = size * 0.5f;
      constexpr float margin = 10.0f;
      // Only where it fits at all; a bubble wider than the screen keeps its place.
      if (w + 2.0f * margin <= 2.0f * half.x) pos.x = std::clamp(pos.x, -half.x + margin, half.x - margin - w);
      // The fit test also keeps the clamp's lower bound from exceeding its upper one, which
      // std::clamp requires. Coordinates run from the screen's centre: a height of 1080 and a body
      // of 200 allow y from -530 to 330.
      if (h + 2.0f * margin <= 2.0f * half.y) pos.y = std::clamp(pos.y, -half.y + margin, half.y - margin - h);
    }
  body->SetAnchoredPosition(pos);
}

// Centring is not stored, so an update returns the text to its base alignment.
void PratciseBubble::UpdateText(const std::string& newText) { Setup(newText, _anchoredPos, _autoTurn, _dir, false); }

void PratciseBubble::ForceUpdate() { UpdateText(GetCurrentText()); }

void PratciseBubble::ChangeColor(const pw::Color& c) {
  if (auto* t = contents.Get()) t->SetColor(c);
  if (auto* img = bublinqaBg.Get())
    if (auto* image = img->GetComponent<pw::ui::Image>()) image->SetColor(c);
}

Vector2 PratciseBubble::TransformPos(Vector2 p) {
  pw::ui::RectTransform* body = bgRect.Get();
  if (!body) return p;
  const Vector2 kept = body->anchoredPosition();
  // The body is moved to the origin only for the conversion, so its present offset does not enter
  // the result, then put back.
  body->SetAnchoredPosition({0, 0});
  pw::Vector3 local = body->transform().InverseTransformPoint({p.x, p.y, 0});
  body->SetAnchoredPosition(kept);
  return {local.x, local.y};
}

void PratciseBubble::Trigger(const char* name) {
  if (pw::Animator* a = animator.Get()) a->SetTrigger(name);
}

void PratciseBubble::Clicked() {
  // Taps during a clip are dropped; otherwise a second tap could start the opposite clip before
  // the first one's end event.
  if (animating) return;
  if (IsHidden()) {
    Trigger("show");
    Show();
    pw::Time::SetTimeScale(0.0f);
  } else {
    Trigger("hide");
  }
  animating = true;
}

void PratciseBubble::AnimationEventHide() {
  animating = false;
  Hide();
  pw::Time::SetTimeScale(Core::BaseTimeScale);
  IPracticeController* host = IPracticeController::Current();
  if (!host) return;
  const std::string hint = host->HintBubbleDefaultText();
  // The shown text is already in capitals, so the hint is capitalised before comparing.
  if (!hint.empty() && pw::ui::Utf8::ToUpper(hint) != GetCurrentText()) UpdateText(hint);
}

void PratciseBubble::AnimationEventEnd() { animating = false; }

// Clears the tap guard at once, so the next tap is accepted without waiting for an end event.
void PratciseBubble::DefaultState() {
  animating = false;
  Hide();
  Trigger("default");
}

bool PratciseBubble::ReceiveMessage(std::string_view name, const pw::MessageArg&) {
  if (name == "AnimationEventEnd") {
    AnimationEventEnd();
    return true;
  }
  if (name == "AnimationEventHide") {
    AnimationEventHide();
    return true;
  }
  return false;
}
