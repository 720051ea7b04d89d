#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/TestEngine.h"

using namespace pw;

namespace {
class Counter : public Component {
 public:
  void FixedUpdate() override {
    ++fixed;
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
  }
  int fixed = 0;
};
}  // namespace

TEST(Time, FixedStepsFollowScaledTime) {
  struct Case {
    float scale;
    int frames;
    int steps;
  };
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
