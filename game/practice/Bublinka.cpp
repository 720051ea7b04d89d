/*
 * Shows one warning bubble at a time and fades it through a canvas group. The Show methods choose
 * text, place and direction, and Begin resets the timers and turns the canvas on; after that
 * UpdateBublinka must be called each frame to move the fade along. bublinkaTimer has two roles:
 * while bublinkaActive is set it counts up the time shown, and afterwards it counts down what is
 * left of the fade-out.
 */
#include "game/practice/Bublinka.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/practice/PratciseBubble.h"
#include "game/services/Vud.h"

float Bublinka::Alpha() const {
  auto* g = bublinkaCanvasGroup.Get();
  return g ? g->alpha : 0.0f;
}

void Bublinka::SetAlpha(float a) {
  if (auto* g = bublinkaCanvasGroup.Get()) g->alpha = a;
}

void Bublinka::Begin(const std::string& text, pw::Vector2 point, PratciseBubbleDirection direction, float timer) {
  bublinkaActive = true;
  if (PratciseBubble* b = bublinka.Get()) b->Setup(text, point, false, direction, false);
  SetAlpha(0.0f);
  bublinkaShowTimer = timer;
  bublinkaTimer = 0.0f;
  if (auto* c = bublinkaCanvas.Get()) c->SetEnabled(true);
}

void Bublinka::ShowBublinka(bool anchoredPos, float timer, bool noads, bool error, PratciseBubbleDirection direction) {
  if (bublinkaActive) return;
  // An error takes precedence over noads when both are set.
  const char* key = error ? "label_error" : noads ? "pratcise_skip_noad" : "label_nointernet";
  pw::Vector2 point{0, 0};
  if (pw::ui::RectTransform* a = bublinkaAnchor.Get()) {
    if (anchoredPos) {
      point = a->anchoredPosition();
    } else if (PratciseBubble* b = bublinka.Get()) {
      // The anchor's world position is converted by the bubble itself; with no anchor the point
      // stays at (0, 0).
      pw::Vector3 w = a->transform().position();
      point = b->TransformPos({w.x, w.y});
    }
  }
  Begin(Vud::Get(key), point, direction, timer);
}

void Bublinka::ShowBublinkaEvent(GameType gameType, pw::ui::RectTransform* parent, bool isFail, float timer) {
  if (bublinkaActive) return;
  PratciseBubble* b = bublinka.Get();
  if (b && parent) b->transform().SetParent(&parent->transform(), false);
  pw::ui::RectTransform* anchor = isFail ? bublinkaFailAnchor.Get() : bublinkaAnchor.Get();
  if (b)
    if (pw::ui::Canvas* c = b->mainCanvas.Get()) c->sortingOrder = isFail ? 7 : 9;
  Begin(isFail ? GetLostMessage(gameType) : Vud::Get("label_nointernet"), anchor ? anchor->anchoredPosition() : pw::Vector2(0),
        isFail ? PratciseBubbleDirection::TopLeft : PratciseBubbleDirection::RightTop, timer);
}

void Bublinka::ShowBublinkaCustomText(const std::string& text, pw::Vector2 anchoredPos, PratciseBubbleDirection direction,
                                      float timer) {
  Begin(text, anchoredPos, direction, timer);
}

std::string Bublinka::GetLostMessage(GameType gameType) {
  if (gameType == GameType::VuD) return Vud::Get("vud_msg_lost");
  if (gameType == GameType::Zeri) return Vud::Get("copa_msg_lost");
  // Other game types have no lost message, so their bubble text is empty.
  return std::string();
}

void Bublinka::HideBublinka(bool disable) {
  if (disable) {
    bublinkaActive = false;
    SetAlpha(0.0f);
    bublinkaTimer = 0.0f;
    if (auto* c = bublinkaCanvas.Get()) c->SetEnabled(false);
    return;
  }
  if (!bublinkaActive) return;
  bublinkaActive = false;
  // The fade-out starts from the present opacity: a bubble hidden at 0.5 fades on from 0.5 instead
  // of jumping to full.
  bublinkaTimer = Alpha();
}

void Bublinka::FailAnchorPosition(float posX) {
  if (pw::ui::RectTransform* a = bublinkaFailAnchor.Get()) {
    pw::Vector3 p = a->transform().position();
    a->transform().SetPosition({posX, p.y, p.z});
  }
}

void Bublinka::UpdateBublinka() {
  const float dt = pw::Time::deltaTime();
  if (bublinkaActive) {
    bublinkaTimer += dt;
    SetAlpha(pw::Mathf::Clamp(3.0f * bublinkaTimer, 0.0f, 1.0f));
    // The fade-in counts towards the show time, so a 5 s bubble is fully opaque for about 4.67 s.
    if (bublinkaTimer >= bublinkaShowTimer) HideBublinka(false);
    return;
  }
  // Zero means the fade-out is over, and nothing is left to do until the next Begin.
  if (bublinkaTimer <= 0.0f) return;
  bublinkaTimer -= 3.0f * dt;
  if (bublinkaTimer > 0.0f)
    SetAlpha(std::min(bublinkaTimer, 1.0f));
  else
    HideBublinka(true);
}
