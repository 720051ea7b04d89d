/*
 * Builds clips with the generator and samples their root motion and events at chosen times.
 * Distances, angles and event times are compared with values worked out from the parameters, so no
 * engine or animator is needed.
 */
#include "engine/anim/ClipGenerator.h"

#include <gtest/gtest.h>


using namespace pw;

TEST(ClipGenerator, LocomotionRootMotionMatchesTheAskedSpeed) {
  for (float speed : {1.6f, 4.5f, 7.5f}) {
    ClipGen::CycleParams p;
    p.speed = speed;
    p.cycleLength = 0.65f;
    AnimationClip c = ClipGen::Cycle(p);
    EXPECT_TRUE(c.loop);
    EXPECT_NEAR(c.SampleRoot(c.length).position.z / c.length, speed, 1e-4f);
    // Half the length must give half the distance, which rules out a clip that averages the right
    // speed but surges within the cycle.
    EXPECT_NEAR(c.SampleRoot(c.length * 0.5f).position.z, speed * c.length * 0.5f, 1e-4f);
    // The pose cycles: the last sample equals the first.
    for (const auto& t : c.bones) EXPECT_GT(std::fabs(glm::dot(t.samples.front(), t.samples.back())), 0.9999f);
  }
}

TEST(ClipGenerator, ActionsCarryTheCallersEventsAndTravel) {
  ClipGen::StrikeParams k;
  // Contact is a fraction of the clip, not seconds: the event lands at 0.4 times the clip's
  // length.
  k.contact = 0.4f;
  k.contactEvent = "Hit";
  AnimationClip kick = ClipGen::Kick(k);
  ASSERT_EQ(kick.events.size(), 1u);  // no done event asked for
  EXPECT_EQ(kick.events[0].functionName, "Hit");
  EXPECT_NEAR(kick.events[0].time, 0.4f * kick.length, 1e-5f);

  AnimationClip turn = ClipGen::Turn("t", 90, 0.6f, 2.0f);
  RootPose end = turn.SampleRoot(turn.length);
  EXPECT_NEAR(end.yaw, 90, 1e-3f);
  EXPECT_GT(end.position.x, 0.1f);  // a right turn drifts to +x

  ClipGen::DiveParams d;
  d.lateral = -2.0f;
  d.catchEvent = "Caught";
  AnimationClip dive = ClipGen::Dive(d);
  EXPECT_NEAR(dive.SampleRoot(dive.length).position.x, -2.0f, 1e-3f);
  EXPECT_EQ(dive.events[0].functionName, "Caught");
  EXPECT_NEAR(dive.events[0].time, d.catchTime * d.duration, 1e-5f);

  // Slowing evenly from 4 to 0 over 0.5 s covers 4 * 0.5 / 2 = 1.
  AnimationClip stop = ClipGen::Stop("s", 4.0f, 0.5f);
  EXPECT_NEAR(stop.SampleRoot(0.5f).position.z, 1.0f, 1e-3f);  // v t / 2
  EXPECT_TRUE(stop.events.empty());
}
