/*
 * Tests the frame rate display: its text, its smoothing, the AI timings it sums up and the clients
 * it switches on. AI steps are added through a static call and collected by the next Display,
 * which prints their number and total and starts again from zero.
 */
#include "game/core/FPS.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/IFpsDebugClient.h"
#include "support/TestEngine.h"

namespace {

TEST(FPS, FormatsFrameTimeRateAndAIWork) {
  struct Case { float deltaTime; double hits; double aiMs; const char* text; };
  for (const Case& c : {Case{1.0f / 60.0f, 3, 0.42, "16.7 ms (60 fps), ai(3): 0.420 ms"},
                        Case{1.0f / 30.0f, 0, 0.0, "33.3 ms (30 fps), ai(0): 0.000 ms"},
                        // A smoothed frame time of 0 (nothing measured yet) shows 0 fps, not infinity.
                        Case{0.0f, 0, 0.0, "0.0 ms (0 fps), ai(0): 0.000 ms"},
                        Case{0.0025f, 12, 1.23456, "2.5 ms (400 fps), ai(12): 1.235 ms"}})
    EXPECT_EQ(FPS::Format(FPS::fpsFormat, c.deltaTime, c.hits, c.aiMs), c.text) << c.text;
}

TEST(FPS, EachDisplayShowsTheAIStepsSinceTheLastOneAndSmoothsFromZero) {
  pwtest::TestEngine te;
  FPS fps;
  FPS::AddAITimer(0.2);
  FPS::AddAITimer(0.3);
  // Smoothing moves a tenth of the way to the new frame time: 0 to 1.667 ms is 600 fps, then 1.667
  // + 0.1 * 15 = 3.167 ms is 316 fps.
  fps.Display(1.0f / 60.0f);
  // The first display starts from 0: a tenth of the frame time, so a very high rate.
  EXPECT_EQ(fps.fpsText, "1.7 ms (600 fps), ai(2): 0.500 ms");
  fps.Display(1.0f / 60.0f);
  EXPECT_EQ(fps.fpsText, "3.2 ms (316 fps), ai(0): 0.000 ms");
  // After 102 displays the remaining gap is 0.9^102 of the frame time, far below the printed
  // digits.
  for (int i = 0; i < 100; ++i) fps.Display(1.0f / 60.0f);
  EXPECT_EQ(fps.fpsText, "16.7 ms (60 fps), ai(0): 0.000 ms");
}

TEST(FPS, RunsOnUnscaledTimeSoAStoppedClockStillShowsTheFrameRate) {
  pwtest::TestEngine te;
  auto* fps = pw::GameObject::Create("Fps")->AddComponent<FPS>();
  pw::Time::SetTimeScale(0.0f);
  // 120 frames give the smoothing time to settle; with scaled time the frame time would stay 0 and
  // the text would show 0 fps.
  te.Frames(120);
  EXPECT_EQ(fps->fpsText, "16.7 ms (60 fps), ai(0): 0.000 ms");
}

struct Client : pw::Component, IFpsDebugClient {
  bool on = false;
  void EnableFpsDebug(bool d) override { on = d; }
};

TEST(FPS, TimesOnlyTheClientsPresentWhenEnabled) {
  pwtest::TestEngine te;
  auto* early = pw::GameObject::Create("Early")->AddComponent<Client>();
  auto* disabled = pw::GameObject::Create("Disabled")->AddComponent<Client>();
  disabled->SetEnabled(false);
  auto* fps = pw::GameObject::Create("Fps")->AddComponent<FPS>();
  // Created after FPS was added and enabled, so the search for clients has already happened and
  // misses it.
  auto* late = pw::GameObject::Create("Late")->AddComponent<Client>();
  te.Frames(1);
  EXPECT_TRUE(early->on);
  EXPECT_FALSE(disabled->on);
  EXPECT_FALSE(late->on);
  fps->SetEnabled(false);
  EXPECT_FALSE(early->on);
  // Enabling searches again, which is how the late client is found now.
  fps->SetEnabled(true);
  EXPECT_TRUE(late->on);
}

}  // namespace
