/*
 * Holds the clips built in code to two contracts: each equals its stored JSON asset, and a strike
 * carries a contact event followed by a done event. The first test rebuilds the standard set and
 * finds each file by clip name. The second builds one shot and one pass from default arguments.
 */
#include "game/players/FootballerClips.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "support/TestEngine.h"

TEST(FootballerClips, CommittedClipsMatchTheGenerator) {
  // The clips under assets are generated; a changed set needs `clipgen` run again.
  pwtest::TestEngine te;
  std::set<std::string> names;
  for (const pw::AnimationClip& clip : FootballerClips::StandardSet()) {
    SCOPED_TRACE(clip.name);
    // insert gives false for a name already present; two such clips would be compared with the
    // same file.
    EXPECT_TRUE(names.insert(clip.name).second) << "two clips share a name";
    auto file = pw::Resources::LoadJson("Animations/Clips/" + clip.name);
    ASSERT_TRUE(file) << "run clipgen";
    EXPECT_EQ(*file, clip.ToJson()) << "run clipgen";
  }
}

TEST(FootballerClips, StrikesCarryTheEventsTheControllersAnswer) {
  struct Case {
    pw::AnimationClip clip;
    std::string_view contact, done;
  };
  const Case cases[] = {{FootballerClips::Shot({}), FootballerClips::Events::Shoot, FootballerClips::Events::ShootingDone},
                        {FootballerClips::Pass({}), FootballerClips::Events::Pass, FootballerClips::Events::PassingDone}};
  for (const Case& c : cases) {
    ASSERT_EQ(c.clip.events.size(), 2u) << c.clip.name;
    EXPECT_EQ(c.clip.events[0].functionName, c.contact);
    EXPECT_EQ(c.clip.events[1].functionName, c.done);
    EXPECT_LT(c.clip.events[0].time, c.clip.events[1].time);
  }
}
