// The animator test scene: one second-generation figure driven by the keyboard and a pad.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/players/NewCharacterController.h"
#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {

// The last case is the edge: a stick exactly opposite the facing must read -178, and with a
// tolerance of 0.001 neither 180 nor -180 would pass.
TEST(NewCharacterController, ReadsTheStickAgainstTheFacing) {
  const pw::Vector3 f(0, 0, 1);
  struct Case {
    pw::Vector3 stick;
    float angle;
  };
  const Case cases[] = {{{0, 0, 0}, 0.0f},   {{0, 0, 1}, 0.0f},   {{1, 0, 0}, 90.0f},
                        {{-1, 0, 0}, -90.0f}, {{0, 0, -1}, -178.0f}};
  for (const Case& c : cases) EXPECT_NEAR(NewCharacterController::StickAngle(f, c.stick), c.angle, 1e-3f);
  EXPECT_STREQ(NewCharacterController::PadButton(0), "Pad a");
  EXPECT_STREQ(NewCharacterController::PadButton(4), "Pad leftshoulder");
  EXPECT_STREQ(NewCharacterController::PadButton(9), "Pad rightstick");
}

TEST(AnimatorTestScene, KeysDriveTheFigureIntoAPivotAndActions) {
  pwtest::TestEngine te;
  GameOptions opt;
  opt.headless = true;
  std::string err;
  ASSERT_TRUE(PrepareEngine(te.engine(), opt, err)) << err;
  pw::SceneManager::LoadScene("AnimatorTest");
  te.Frames(10);
  auto drivers = pw::GameObject::FindObjectsOfType<NewCharacterController>();
  ASSERT_EQ(drivers.size(), 1u);
  NewCharacterController* d = drivers[0];
  // Fed once and not again inside the loop, so the axis has to hold its value from frame to frame
  // until it is set back to zero.
  pw::Input::State().FeedAxis("LeftY", 1.0f);  // the stick straight back
  bool pivot = false;
  // Polled after each single frame, because a pivot that began and ended inside the 60 frames
  // would be missed by one check at the end.
  for (int i = 0; i < 60 && !pivot; ++i) {
    te.Frames(1);
    pivot = d->IsInPivot();
  }
  EXPECT_TRUE(pivot);
  // Centring the stick and running 90 frames keeps the held turn from overlapping the key actions
  // that follow.
  pw::Input::State().FeedAxis("LeftY", 0.0f);
  te.Frames(90);
  // Kicks pick one of two, tricks one of six.
  pw::Animator* a = d->animator.Get();
  // Both bounds are inclusive. Each round gives the keys one frame down and one frame up, so the
  // next round is a fresh press.
  for (int i = 0; i < 30; ++i) {
    pw::Input::State().FeedKeyDown("P");
    pw::Input::State().FeedKeyDown("L");
    te.Frames(1);
    pw::Input::State().FeedKeyUp("P");
    pw::Input::State().FeedKeyUp("L");
    te.Frames(1);
    EXPECT_GE(a->GetInteger("kicknum"), 0);
    EXPECT_LE(a->GetInteger("kicknum"), 1);
    EXPECT_GE(a->GetInteger("tricknum"), 0);
    EXPECT_LE(a->GetInteger("tricknum"), 5);
  }
}

}  // namespace
