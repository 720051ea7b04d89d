/*
 * Checks how game time, fixed steps and real time relate after a known number of frames. The test
 * engine's frames last 1/60 s unless a test installs a platform with another frame length. Counter
 * adds up the fixed steps and the deltaTime seen by a component, so that view can be compared with
 * the engine's own clocks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/FramePlatform.h"
#include "support/TestEngine.h"

using namespace pw;

namespace {
class Counter : public Component {
 public:
  void FixedUpdate() override {
    ++fixed;
    // During a fixed step deltaTime reads as the step's length, not the frame's.
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
  }
  void Update() override { updateTime += Time::deltaTime(); }
  int fixed = 0;
  double updateTime = 0.0;  // the game time Update was told of
};
}  // namespace

TEST(Time, FixedStepsFollowScaledTime) {
  struct Case {
    float scale;
    int frames;
    int steps;
  };
  // The running cases each cover one second of game time: 60 frames at scale 1, 120 at 0.5 and 30
  // at 2. That is why they share the count of 75 steps.
  for (Case c : {Case{1.0f, 60, 75}, Case{0.0f, 60, 0}, Case{0.5f, 120, 75}, Case{2.0f, 30, 75}}) {
    pwtest::TestEngine t;
    auto* counter = GameObject::Create("c")->AddComponent<Counter>();
    Time::SetTimeScale(c.scale);
    t.Frames(c.frames);
    EXPECT_EQ(counter->fixed, c.steps) << "time scale " << c.scale;
    EXPECT_EQ(t->fixedStepCount(), c.steps);
  }
}

TEST(Time, HeadlessFramesAreFixedAndUnscaledTimeRunsWhilePaused) {
  pwtest::TestEngine t;
  Time::SetTimeScale(0.0f);
  t.Frames(60);
  EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60.0f, 1e-7f);
  EXPECT_EQ(Time::frameCount(), 60);
}

TEST(Time, ALongFrameRunsTheCappedStepsAndTheGameClockGivesUpTheRest) {
  pwtest::TestEngine t;
  auto* counter = GameObject::Create("c")->AddComponent<Counter>();
  t->SetPlatform(std::make_unique<pwtest::FramePlatform>(0.3));
  const int cap = t->time().maxFixedStepsPerFrame;
  const double step = Time::fixedDeltaTime();
  ASSERT_GT(0.3, (cap + 1) * step);  // the frame is longer than the cap
  for (int frame = 1; frame <= 3; ++frame) {
    t.Frames(1);
    EXPECT_EQ(counter->fixed, cap * frame);
    // The clock, FixedUpdate's clock and Update's sum of deltaTime moved together.
    EXPECT_GE(Time::timeAsDouble() - Time::fixedTime(), -1e-6);
    // Less than one step of game time may be left over, waiting for the next frame to complete it.
    EXPECT_LT(Time::timeAsDouble() - Time::fixedTime(), step);
    EXPECT_NEAR(counter->updateTime, Time::timeAsDouble(), 1e-5);
    EXPECT_LT(Time::deltaTime(), (cap + 1) * step);
  }
  EXPECT_NEAR(Time::unscaledTime(), 0.9, 1e-6);  // real time is not cut

  // Ordinary frames afterwards run every step they are due.
  t->SetPlatform(std::make_unique<pwtest::FramePlatform>(1.0 / 60.0));
  const double before = Time::timeAsDouble();
  t.Frames(60);
  EXPECT_NEAR(Time::timeAsDouble() - before, 1.0, 1e-5);
  // The small addend keeps floor from losing a step when the quotient lands just below a whole
  // number.
  EXPECT_EQ(t->fixedStepCount(), static_cast<int64_t>(std::floor(Time::timeAsDouble() / step + 1e-6)));
}
