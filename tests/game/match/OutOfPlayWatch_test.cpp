#include "game/match/OutOfPlayWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using pw::Vector3;

namespace {
constexpr float Step = 0.0133f;

struct Flight {
  const char* name;
  std::vector<Vector3> path;  // one position a physics step, starting on the pitch
  bool belowFloorAtEnd;
  bool called;
  OutLine line;
  float atX, atZ;       // where it is said to have crossed (the checked coordinate)
  int stepsAfterOut;    // steps past the first one off the pitch before the call
};

// Runs the path, then holds the last position until the call or 5 s.
int Fly(OutOfPlayWatch& w, const Flight& f, std::optional<LineCrossing>& got) {
  int i = 0, firstOff = -1;
  for (; i < 400; ++i) {
    const Vector3 p = f.path[std::min<size_t>(i, f.path.size() - 1)];
    if (firstOff < 0 && !w.OnPitch(p)) firstOff = i;
    const bool below = f.belowFloorAtEnd && i >= static_cast<int>(f.path.size()) - 1;
    got = w.Step(p, Step, true, below);
    if (got) return firstOff < 0 ? i : i - firstOff;
  }
  return -1;
}
}  // namespace

TEST(OutOfPlayWatch, CallsEveryLineWhereverTheBallGoesAfterIt) {
  const int delaySteps = static_cast<int>(OutOfPlayWatch::CallDelay / Step) + 1;
  const int mouthSteps = static_cast<int>(OutOfPlayWatch::GoalMouthDelay / Step) + 1;
  const Flight flights[] = {
      // Low over each line: the line zones would take these, the watch only after its delay.
      {"top touch line", {{10, 0.3f, 31}, {10, 0.3f, 32.6f}}, false, true, OutLine::Touch, 10, 32.25f, delaySteps},
      {"bottom touch line", {{-20, 0.3f, -31}, {-20, 0.3f, -33}}, false, true, OutLine::Touch, -20, -32.25f, delaySteps},
      {"right goal line", {{49, 0.3f, 10}, {51, 0.3f, 10}}, false, true, OutLine::Goal, 50.25f, 10, delaySteps},
      {"left goal line", {{-49, 0.3f, -12}, {-51, 0.3f, -12}}, false, true, OutLine::Goal, -50.25f, -12, delaySteps},
      // Past the corner: the line it reached first.
      {"corner, goal line first", {{49.5f, 1, 31.5f}, {51.5f, 1, 32.5f}}, false, true, OutLine::Goal, 50.25f, 31.875f,
       delaySteps},
      {"corner, touch line first", {{49.5f, 1, 31.5f}, {50.5f, 1, 33.5f}}, false, true, OutLine::Touch, 49.875f, 32.25f,
       delaySteps},
      // High over the stands and on out of the stadium: no waiting once it is far out.
      {"over the stands", {{30, 8, 25}, {30, 14, 30}, {30, 20, 35}, {30, 26, 60}}, false, true, OutLine::Touch, 30,
       32.25f, 1},
      {"out of the stadium behind the goal", {{45, 10, 0}, {55, 20, 5}, {80, 25, 10}}, false, true, OutLine::Goal, 50.25f,
       2.625f, 1},
      // Over the bar is a goal line, not the goal mouth.
      {"over the bar", {{49, 3, 0}, {51, 3.5f, 0}}, false, true, OutLine::Goal, 50.25f, 0, delaySteps},
      // Through the floor outside the lines: at once.
      {"below the floor", {{40, 0.3f, 31}, {40, 0.3f, 33}, {40, -2, 34}}, true, true, OutLine::Touch, 40, 32.25f, 1},
      // Through the floor on the pitch: no line crossed.
      {"below the floor on the pitch", {{0, 0.3f, 0}, {0, -2, 0}}, true, false, OutLine::Touch, 0, 0, 0},
      // Into the goal: the goal's to give; called only when no goal came of it.
      {"goal mouth", {{49, 1, 0}, {51, 1, 0.5f}}, false, true, OutLine::Goal, 50.25f, 0.3125f, mouthSteps},
      // Half over the line is still in play.
      {"on the line", {{10, 0.3f, 31}, {10, 0.3f, 32.2f}}, false, false, OutLine::Touch, 0, 0, 0},
  };
  for (const Flight& f : flights) {
    SCOPED_TRACE(f.name);
    OutOfPlayWatch w;
    std::optional<LineCrossing> got;
    const int after = Fly(w, f, got);
    ASSERT_EQ(got.has_value(), f.called);
    if (!f.called) continue;
    EXPECT_EQ(got->line, f.line);
    EXPECT_NEAR(got->at.x, f.atX, 0.05f);
    EXPECT_NEAR(got->at.z, f.atZ, 0.05f);
    EXPECT_NEAR(after, f.stepsAfterOut, 1);
  }
}

TEST(OutOfPlayWatch, GivesAThrowInTimeToComeOnAndCallsOnce) {
  OutOfPlayWatch w;
  // A throw-in starts outside the line: nothing while it comes onto the pitch.
  for (int i = 0; i < 40; ++i) EXPECT_FALSE(w.Step({0, 1, 35 - i * 0.05f}, Step, true, false));
  EXPECT_FALSE(w.Step({0, 1, 30}, Step, true, false));
  std::optional<LineCrossing> got;
  for (int i = 0; i < 100 && !got; ++i) got = w.Step({0, 1, 40}, Step, true, false);
  ASSERT_TRUE(got);
  for (int i = 0; i < 300; ++i) EXPECT_FALSE(w.Step({0, 1, 40}, Step, true, false)) << "called twice";
  // Held outside (the thrower before his throw) it is never called.
  w.Reset();
  for (int i = 0; i < 300; ++i) EXPECT_FALSE(w.Step({0, 1, 35}, Step, false, false));
  // A throw that meets a body and stays out, taken there by a footballer who runs on with it
  // outside: called from the line, as a ball that never came on.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(w.Step({0, 1, 34.5f}, Step, true, false));
  got.reset();
  int held = 0;
  for (; held < 1000 && !got; ++held) got = w.Step({2.0f + held * 0.05f, 0.25f, 34}, Step, false, false);
  ASSERT_TRUE(got) << "carried outside for good";
  EXPECT_EQ(got->line, OutLine::Touch);
  EXPECT_NEAR(got->at.z, 32.25f, 0.05f);
  EXPECT_LE(held * Step, OutOfPlayWatch::NeverInDelay + Step);
}

// A ball that is outside the lines when play starts or restarts, and never comes on: no line
// zone sees it cross, so the watch calls it from the line it lies beyond.
TEST(OutOfPlayWatch, CallsABallThatWasNeverOnThePitchSinceTheRestart) {
  struct Case {
    const char* name;
    Vector3 at;
    bool belowFloor;
    OutLine line;
    float atX, atZ;
    int steps;  // until the call
  };
  const int delaySteps = static_cast<int>(OutOfPlayWatch::NeverInDelay / Step) + 1;
  const Case cases[] = {
      {"past the top touch line", {10, 0.25f, 34}, false, OutLine::Touch, 10, 32.25f, delaySteps},
      {"past the bottom touch line", {-30, 0.25f, -40}, false, OutLine::Touch, -30, -32.25f, delaySteps},
      {"behind the right goal line", {53, 0.25f, 12}, false, OutLine::Goal, 50.25f, 12, delaySteps},
      {"behind the left goal line", {-52, 0.25f, -20}, false, OutLine::Goal, -50.25f, -20, delaySteps},
      // Beyond both lines at a corner: the one it lies further past.
      {"by the corner, further past the goal line", {55, 0.25f, 33}, false, OutLine::Goal, 50.25f, 32.25f, delaySteps},
      {"by the corner, further past the touch line", {51, 0.25f, 38}, false, OutLine::Touch, 50.25f, 32.25f, delaySteps},
      {"out of the stadium", {20, 0.25f, -90}, false, OutLine::Touch, 20, -32.25f, delaySteps},
      {"below the floor outside the lines", {-40, -2, 36}, true, OutLine::Touch, -40, 32.25f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OutOfPlayWatch w;
    w.Reset();
    std::optional<LineCrossing> got;
    int steps = 0;
    while (!got && steps < 1000) got = w.Step(c.at, Step, true, c.belowFloor), ++steps;
    ASSERT_TRUE(got);
    EXPECT_EQ(got->line, c.line);
    EXPECT_NEAR(got->at.x, c.atX, 0.05f);
    EXPECT_NEAR(got->at.z, c.atZ, 0.05f);
    EXPECT_NEAR(steps, c.steps, 1);
    EXPECT_FALSE(w.Step(c.at, Step, true, c.belowFloor)) << "called twice";
  }
}

TEST(OutOfPlayWatch, LeavesABallCarriedOverTheLineToTheLineZones) {
  OutOfPlayWatch w;
  EXPECT_FALSE(w.Step({10, 0.3f, 30}, Step, false, false));
  for (int i = 0; i < 200; ++i) EXPECT_FALSE(w.Step({10, 0.3f, 34}, Step, false, false));
  // Kicked loose from out there, it is called from the line he crossed with it.
  std::optional<LineCrossing> got;
  for (int i = 0; i < 100 && !got; ++i) got = w.Step({10, 0.3f, 36}, Step, true, false);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->line, OutLine::Touch);
}
