/*
 * Runs coroutines on a component and checks in which frame each kind of wait lets them go on, and
 * what ends them early. StartRoutine runs a routine up to its first wait, and later steps happen
 * inside Frames. The routines work on the test's locals by reference, and a lambda coroutine reads
 * its captures from the closure object, so the closures are named variables that outlive the
 * frames in which their routines run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/TestEngine.h"

using namespace pw;

namespace {
class Host : public Component {};

Routine Child(std::vector<int>& log) {
  log.push_back(10);
  co_await NextFrame();
  log.push_back(11);
}

Routine Parent(std::vector<int>& log) {
  log.push_back(1);
  co_await Child(log);
  log.push_back(2);
  co_await NextFrame();
  log.push_back(3);
}
}  // namespace

TEST(Routine, FirstStepRunsSynchronouslyAndChildrenRunToCompletion) {
  pwtest::TestEngine t;
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  std::vector<int> log;
  h->StartRoutine(Parent(log));
  EXPECT_EQ(log, (std::vector<int>{1, 10}));
  t.Frames(1);
  // Child's end resumes Parent within the same frame, so 11 and 2 arrive together; 3 has to wait
  // for Parent's own NextFrame.
  EXPECT_EQ(log, (std::vector<int>{1, 10, 11, 2}));
  t.Frames(1);
  EXPECT_EQ(log, (std::vector<int>{1, 10, 11, 2, 3}));
  EXPECT_EQ(t->routines().Count(), 0u);
}

TEST(Routine, ScaledWaitsStopAtTimeScaleZeroRealWaitsDoNot) {
  pwtest::TestEngine t;
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  bool scaledDone = false, realDone = false;
  auto scaled = [&]() -> Routine {
    co_await Seconds(0.5f);
    scaledDone = true;
  };
  auto real = [&]() -> Routine {
    co_await RealSeconds(0.5f);
    realDone = true;
  };
  Time::SetTimeScale(0.0f);
  h->StartRoutine(scaled());
  h->StartRoutine(real());
  t.Frames(60);
  EXPECT_FALSE(scaledDone);
  EXPECT_TRUE(realDone);
  Time::SetTimeScale(1.0f);
  // At 1/60 s a frame, 0.5 s is 30 frames. The checks stand at 29 and 31, so rounding in the
  // summed time cannot decide the result.
  t.Frames(29);
  EXPECT_FALSE(scaledDone);
  t.Frames(2);
  EXPECT_TRUE(scaledDone);
}

TEST(Routine, UntilAndEndOfFrame) {
  pwtest::TestEngine t;
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  bool flag = false, passed = false;
  int64_t endFrame = -1;
  auto waiter = [&]() -> Routine {
    co_await Until([&] { return flag; });
    passed = true;
    co_await EndOfFrame();
    endFrame = Time::frameCount();
  };
  h->StartRoutine(waiter());
  t.Frames(5);
  EXPECT_FALSE(passed);
  flag = true;
  t.Frames(1);
  EXPECT_TRUE(passed);
  EXPECT_EQ(endFrame, Time::frameCount()) << "end of frame resumes within the same frame";
}

TEST(Routine, StopsWithItsOwnersDisableOrDestroy) {
  pwtest::TestEngine t;
  int ticks = 0;
  auto ticker = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  };
  auto* a = GameObject::Create("a")->AddComponent<Host>();
  a->StartRoutine(ticker());
  t.Frames(3);
  // One tick from the synchronous start and one for each of the three frames.
  EXPECT_EQ(ticks, 4);
  a->gameObject()->SetActive(false);
  t.Frames(3);
  EXPECT_EQ(ticks, 4);
  auto* b = GameObject::Create("b")->AddComponent<Host>();
  b->StartRoutine(ticker());
  Destroy(b->gameObject());
  t.Frames(3);
  // The 4 ticks from a, one from b's synchronous start, and one from the frame in which b was
  // destroyed.
  EXPECT_EQ(ticks, 6) << "one frame phase ran before the destroy took effect";
  EXPECT_EQ(t->routines().Count(), 0u);
}

TEST(Routine, ARoutineMayStopItself) {
  pwtest::TestEngine t;
  auto* a = GameObject::Create("a")->AddComponent<Host>();
  int after = 0;
  auto self = [&]() -> Routine {
    co_await NextFrame();
    // This stops the routine that is executing this very line. A coroutine may be destroyed only
    // while it is suspended, so its state has to last until the next co_await, after which it must
    // not be resumed.
    a->StopAllRoutines();
    co_await NextFrame();
    ++after;
  };
  a->StartRoutine(self());
  t.Frames(4);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(t->routines().Count(), 0u);
}
