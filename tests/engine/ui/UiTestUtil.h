#pragma once
// Shared set-up for the UI tests: a headless engine, screen size restored afterwards, and
// scripted touches fed straight into the input state.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "support/TestEngine.h"

namespace uitest {

class UiTest : public ::testing::Test {
 protected:
  void TearDown() override { pw::Screen::SetSize(1280, 720); }
  pw::ui::UiSystem& ui() { return pw::ui::UiSystem::Get(); }
  // Frames so that the layout pass has run.
  void Layout() { ui().UpdateLayout(); }
  pw::ui::Image* AddImage(const std::string& name, pw::GameObject* parent, pw::Vector2 pos, pw::Vector2 size) {
    auto* rt = pw::ui::CreateUiObject(name, parent);
    pw::ui::Place(rt, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return rt->gameObject()->AddComponent<pw::ui::Image>();
  }
  pw::InputState& input() { return te.engine().input(); }
  // Window coordinates are top-left based; these helpers take screen points (y up).
  pw::Vector2 Win(pw::Vector2 screen) { return {screen.x, float(pw::Screen::height()) - screen.y}; }
  void Down(int id, pw::Vector2 p) { input().FeedTouchDown(id, Win(p)); te.Frames(1); }
  void MoveTo(int id, pw::Vector2 p) { input().FeedTouchMove(id, Win(p)); te.Frames(1); }
  void Up(int id, pw::Vector2 p) { input().FeedTouchUp(id, Win(p)); te.Frames(1); }
  void Tap(pw::Vector2 p) { Down(0, p); Up(0, p); }

  pwtest::TestEngine te;
};

}  // namespace uitest
