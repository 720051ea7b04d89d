/*
 * Checks easing curves, tween routines and the window animator that fades a window in and out. The
 * curves are evaluated directly, while the other two run on a headless engine that advances 1/60 s
 * a frame. Both set the time scale to 0 to tell scaled from unscaled time, so their frame counts
 * translate directly into unscaled seconds.
 */
#include "engine/ui/Tween.h"

#include "UiTestUtil.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WindowAnimator.h"

using namespace pw;
using namespace pw::ui;

namespace {

TEST(Ease, CurvesMeetTheirEnds) {
  for (Ease e : {Ease::Linear, Ease::SmoothStep, Ease::SineIn, Ease::SineOut, Ease::SineInOut}) {
    EXPECT_FLOAT_EQ(Tween::Evaluate(e, 0), 0);
    EXPECT_FLOAT_EQ(Tween::Evaluate(e, 1), 1);
    EXPECT_FLOAT_EQ(Tween::Evaluate(e, 2), 1);
  }
  EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::SmoothStep, 0.5f), 0.5f);
  EXPECT_LT(Tween::Evaluate(Ease::SineIn, 0.5f), 0.5f);
  EXPECT_GT(Tween::Evaluate(Ease::SineOut, 0.5f), 0.5f);
  // The second argument is the whole trip there and back: with 2, the value climbs to 1 at time 1
  // and has fallen to 0.5 by 1.5.
  EXPECT_NEAR(Tween::PingPong(0.5f, 2.0f), 0.5f, 1e-6f);
  EXPECT_NEAR(Tween::PingPong(1.0f, 2.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(Tween::PingPong(1.5f, 2.0f), 0.5f, 1e-6f);
}

class Runner : public Component {};

TEST(TweenRoutine, ScaledTweensStopWhilePausedUnscaledOnesRun) {
  pwtest::TestEngine te;
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  std::vector<float> scaled, unscaled;
  r->StartRoutine(Tween::Run(0.5f, [&](float t) { scaled.push_back(t); }));
  r->StartRoutine(Tween::Run(0.5f, [&](float t) { unscaled.push_back(t); }, Ease::Linear, TimeMode::Unscaled));
  EXPECT_EQ(scaled, std::vector<float>{0.0f});  // the first step runs at once
  Time::SetTimeScale(0);
  // 40 frames are about 0.67 s, enough for the 0.5 s unscaled tween to end while the scaled one
  // stays at its first value.
  te.Frames(40);
  EXPECT_EQ(scaled.back(), 0.0f);
  ASSERT_FALSE(unscaled.empty());
  EXPECT_EQ(unscaled.back(), 1.0f);
  EXPECT_EQ(unscaled.size(), 31u);  // 0, then 30 frames of 1/60 s
  Time::SetTimeScale(1);
  te.Frames(40);
  EXPECT_EQ(scaled.back(), 1.0f);
}

TEST(WindowAnimatorTest, ShowAndHideReportWhenTheirStateEnds) {
  pwtest::TestEngine te;
  Canvas* c = CreateCanvas("C");
  RectTransform* win = CreateUiObject("Window", c->gameObject());
  auto* wa = win->gameObject()->AddComponent<WindowAnimator>(true, 0.25f);
  std::vector<bool> finished;
  auto sub = wa->onFinished.Subscribe([&](bool shown) { finished.push_back(shown); });
  auto* group = win->gameObject()->GetComponent<CanvasGroup>();
  te.Frames(3);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  Time::SetTimeScale(0);  // menus animate in unscaled time
  wa->Show();
  // 6 frames are 0.1 s of the 0.25 s animation, so the fade is caught midway; the 20 that follow
  // bring it to about 0.43 s, past the end.
  te.Frames(6);
  EXPECT_GT(group->alpha, 0.0f);
  EXPECT_LT(group->alpha, 1.0f);
  EXPECT_TRUE(finished.empty());
  te.Frames(20);
  EXPECT_EQ(finished, std::vector<bool>{true});
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_FLOAT_EQ(win->transform().localScale().x, 1.0f);
  wa->Hide();
  te.Frames(30);
  EXPECT_EQ(finished, (std::vector<bool>{true, false}));
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_TRUE(wa->closed());
}

}  // namespace
