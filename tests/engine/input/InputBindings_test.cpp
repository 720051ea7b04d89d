// Virtual buttons and axes resolved from raw input, whoever fed it.
#include "engine/input/InputBindings.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/TestEngine.h"

namespace {

// Fixture with one virtual button and one virtual axis registered before the test body runs.
// Values fed through in() are read only after te.Frames has run, since that is when edges such as
// down and up are worked out.
class InputBindingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fire = in().bindings().AddButton("Fire", {"Space", "Pad a"});
    // The -1 scale flips the stick, so pushing LeftX to -1 reads as +1. Readings within 0.2 of the
    // centre count as zero.
    steer = in().bindings().AddAxis("Steer", {.positiveKeys = {"Right"}, .negativeKeys = {"Left"},
                                              .axes = {{"LeftX", -1.0f}}, .deadZone = 0.2f});
  }
  pw::InputState& in() { return te->input(); }
  // The defaulted == lets one EXPECT_EQ compare held, down and up together, so a stray edge fails
  // along with a wrong held state.
  struct Edge {
    bool held, down, up;
    bool operator==(const Edge&) const = default;
  };
  Edge FireEdge() { return {in().GetButton(fire), in().GetButtonDown(fire), in().GetButtonUp(fire)}; }

  pwtest::TestEngine te;
  pw::VirtualButton fire;
  pw::VirtualAxis steer;
};

TEST_F(InputBindingsTest, AnySourceHoldsTheButtonAndEdgesFollowTheWhole) {
  in().FeedKeyDown("Space");
  te.Frames(1);
  EXPECT_EQ(FireEdge(), (Edge{true, true, false}));
  // A second source joining or one of two letting go is no new edge.
  in().FeedButtonDown("Pad a");
  te.Frames(1);
  EXPECT_EQ(FireEdge(), (Edge{true, false, false}));
  in().FeedKeyUp("Space");
  te.Frames(1);
  EXPECT_EQ(FireEdge(), (Edge{true, false, false}));
  in().FeedButtonUp("Pad a");
  te.Frames(1);
  EXPECT_EQ(FireEdge(), (Edge{false, false, true}));
  // With nothing fed, the up edge lasts one frame and then clears.
  te.Frames(1);
  EXPECT_EQ(FireEdge(), (Edge{false, false, false}));
  // A press and release inside one frame is still seen as a press, then a release.
  in().FeedKeyDown("Space");
  in().FeedKeyUp("Space");
  te.Frames(1);
  EXPECT_EQ(FireEdge(), (Edge{true, true, false}));
  te.Frames(1);
  EXPECT_EQ(FireEdge(), (Edge{false, false, true}));
}

TEST_F(InputBindingsTest, NamesAndHandlesReadTheSameAndUnknownNamesFallBackToRawInput) {
  in().FeedButtonDown("Fire");  // a script pressing the virtual button itself
  in().FeedButtonDown("Pad y");
  in().FeedAxis("RightX", 0.5f);
  te.Frames(1);
  EXPECT_TRUE(in().GetButtonDown("Fire"));
  EXPECT_TRUE(in().GetButtonDown(fire));
  EXPECT_TRUE(in().GetButton("Pad y"));
  EXPECT_FLOAT_EQ(in().GetAxis("RightX"), 0.5f);
  // A default handle, or an index that was not registered here, reads as released or 0 instead of
  // failing.
  EXPECT_FALSE(in().GetButton(pw::VirtualButton{}));
  EXPECT_FLOAT_EQ(in().GetAxis(pw::VirtualAxis{7}), 0.0f);
  // Registering a name again keeps its handle.
  EXPECT_EQ(in().bindings().AddButton("Fire", {"K"}).index, fire.index);
  EXPECT_EQ(in().bindings().FindAxis("Steer").index, steer.index);
  EXPECT_FALSE(in().bindings().FindButton("Nothing"));
}

TEST_F(InputBindingsTest, AxisKeysWinThenItsOwnNameThenTheStickPastTheDeadZone) {
  struct Case {
    const char* what;
    std::vector<const char*> keys;
    float own, stick, want;
  };
  // Past the dead zone the rest of the travel is stretched back to the full range: 0.6 gives (0.6
  // - 0.2) / (1 - 0.2) = 0.5, and the flip makes it -0.5. A full stick therefore still reaches 1.
  const std::vector<Case> cases = {
      {"nothing", {}, 0, 0, 0},
      {"stick inside the dead zone", {}, 0, 0.15f, 0},
      {"stick rescaled past the dead zone, flipped", {}, 0, 0.6f, -0.5f},
      {"stick full", {}, 0, -1.0f, 1.0f},
      {"own name beats the stick", {}, 0.3f, 1.0f, 0.3f},
      {"key beats own name and stick", {"Right"}, -0.3f, 1.0f, 1.0f},
      {"both keys cancel, stick shows", {"Right", "Left"}, 0, 1.0f, -1.0f},
      {"negative key", {"Left"}, 0, 0, -1.0f},
  };
  for (const Case& c : cases) {
    for (const char* k : c.keys) in().FeedKeyDown(k);
    in().FeedAxis("Steer", c.own);
    in().FeedAxis("LeftX", c.stick);
    te.Frames(1);
    EXPECT_NEAR(in().GetAxis(steer), c.want, 1e-5f) << c.what;
    // The static lookup by name has to agree with the handle.
    EXPECT_NEAR(pw::Input::GetAxis("Steer"), c.want, 1e-5f) << c.what;
    in().ReleaseAll();
    // The extra frames let the release edges pass, so the next case starts with no key held.
    te.Frames(2);
  }
}

}  // namespace
