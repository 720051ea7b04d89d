/*
 * Checks that a system which joins the engine in the middle of a frame does not disturb the
 * others. Spawner creates the first animator from its own BeginFrame, which brings in
 * AnimationSystem while the systems are being run.
 */
#include "engine/anim/AnimationSystem.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "support/TestEngine.h"
#include "tests/engine/anim/AnimTestKit.h"

using namespace pw;
using namespace animtest;

namespace {
// A system running before animation whose hook enables the first animator of the run.
class Spawner : public EngineSystem {
 public:
  int Priority() const override { return 50; }
  void BeginFrame() override {
    ++calls;
    if (!spawned) {
      spawned = true;
      MakeAnimated(TwoStates(json::array()));
    }
  }
  int calls = 0;
  bool spawned = false;
};
}  // namespace

TEST(AnimationSystemRegistration, AddingItselfMidFrameRunsNoOtherSystemTwice) {
  pwtest::TestEngine te;
  auto& spawner = te->AddSystem<Spawner>();
  te.Frames(1);
  // A second call here would mean that the insertion made the running loop visit Spawner again.
  EXPECT_EQ(spawner.calls, 1);
  ASSERT_NE(AnimationSystem::Find(), nullptr);
  te.Frames(3);
  EXPECT_EQ(spawner.calls, 4);
  EXPECT_EQ(AnimationSystem::Get().animatorCount(), 1u);
}
