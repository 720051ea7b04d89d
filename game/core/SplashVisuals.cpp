/*
 * Draws the splash scene each frame as quads sized from the current screen, and pulses the tap
 * prompt by rewriting its label's alpha. The backdrop and the bar share one layer scale, which
 * keeps grass under markings and markings under the bar. The bar's time advances only through
 * UpdateLoading; its LateUpdate just paints the fill that follows from it.
 */
#include "game/core/SplashVisuals.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteBatch.h"

namespace {
// Base of the stack: grass here, lines at +1, centre spot at +2, bar background at +5 and bar fill
// at +6.
constexpr int kLayer = 100;
const pw::Color kGrassDark = pw::Color::FromBytes(30, 110, 50);
const pw::Color kGrassLight = pw::Color::FromBytes(40, 128, 60);
const pw::Color kLine = pw::Color::FromBytes(235, 245, 235);
const pw::Color kAccent = pw::Color::FromBytes(131, 255, 244);
}  // namespace

void SplashBackdrop::LateUpdate() {
  pw::SpriteBatch* batch = pw::SpriteBatch::Current();
  if (!batch) return;
  float w = static_cast<float>(pw::Screen::width()), h = static_cast<float>(pw::Screen::height());
  const int stripes = 10;
  // Each stripe is a pixel wider than its step, so rounding leaves no gap: at width 1280 they
  // start 128 apart and are 129 wide.
  for (int i = 0; i < stripes; ++i)
    batch->DrawRect({w * i / stripes, 0, w / stripes + 1, h}, i % 2 ? kGrassLight : kGrassDark, nullptr, {0, 0, 1, 1},
                    kLayer);
  // At height 1080 the line is 6.48 pixels; the floor of 2 keeps it visible on small screens.
  float line = std::max(2.0f, h * 0.006f);
  batch->DrawRect({w * 0.5f - line * 0.5f, 0, line, h}, kLine, nullptr, {0, 0, 1, 1}, kLayer + 1);
  // The centre circle as a ring of short segments.
  const int segments = 48;
  float r = h * 0.18f;
  for (int i = 0; i < segments; ++i) {
    float a0 = 6.2831853f * i / segments, a1 = 6.2831853f * (i + 1) / segments;
    pw::Vector2 c{w * 0.5f, h * 0.5f};
    // The corners run inner, inner, outer, outer around the quad, half a line either side of r.
    // Neighbouring segments share an angle, so the ring closes.
    pw::Vector2 p0 = c + pw::Vector2(std::cos(a0), std::sin(a0)) * (r - line * 0.5f);
    pw::Vector2 p1 = c + pw::Vector2(std::cos(a1), std::sin(a1)) * (r - line * 0.5f);
    pw::Vector2 q1 = c + pw::Vector2(std::cos(a1), std::sin(a1)) * (r + line * 0.5f);
    pw::Vector2 q0 = c + pw::Vector2(std::cos(a0), std::sin(a0)) * (r + line * 0.5f);
    pw::SpriteQuad quad;
    quad.corners[0] = p0;
    quad.corners[1] = p1;
    quad.corners[2] = q1;
    quad.corners[3] = q0;
    quad.uvs[0] = {0, 0};
    quad.uvs[1] = {1, 0};
    quad.uvs[2] = {1, 1};
    quad.uvs[3] = {0, 1};
    quad.color = kLine;
    quad.layer = kLayer + 1;
    batch->Draw(quad);
  }
  float spot = line * 3.0f;
  batch->DrawRect({w * 0.5f - spot * 0.5f, h * 0.5f - spot * 0.5f, spot, spot}, kLine, nullptr, {0, 0, 1, 1}, kLayer + 2);
}

void SplashTapPrompt::LateUpdate() {
  pw::ui::Text* t = label.Get();
  if (!t) return;
  pw::Color c = t->color();
  // Alpha swings between 0.2 and 1.0, one pulse in about 1.57 seconds.
  c.a = 0.6f + 0.4f * std::sin(static_cast<float>(pw::Time::realtimeAsDouble()) * 4.0f);
  t->SetColor(c);
}

// Gives 0 at the start, about 0.63 after half a second and 0.86 after one, flattening towards 1.
float SplashLoadingBar::fill() const { return 1.0f - std::exp(-2.0f * elapsed_); }

void SplashLoadingBar::LateUpdate() {
  pw::SpriteBatch* batch = pw::SpriteBatch::Current();
  // Without a canvas nothing is drawn, although the base's IsShown then reports true.
  if (!batch || !canvas || !canvas->activeInHierarchy()) return;
  float w = static_cast<float>(pw::Screen::width()), h = static_cast<float>(pw::Screen::height());
  float bw = w * 0.5f, bh = std::max(6.0f, h * 0.02f);
  pw::ScreenRect back{(w - bw) * 0.5f, h * 0.12f, bw, bh};
  batch->DrawRect(back, pw::Color::FromBytes(0, 0, 0, 140), nullptr, {0, 0, 1, 1}, kLayer + 5);
  batch->DrawRect({back.x, back.y, bw * fill(), bh}, kAccent, nullptr, {0, 0, 1, 1}, kLayer + 6);
}
