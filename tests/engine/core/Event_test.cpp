#include <gtest/gtest.h>

#include "engine/core/Event.h"

using namespace pw;

TEST(Event, SubscriptionsEndWithTheirHandleAndMayChangeDuringInvoke) {
  Event<int> e;
  int a = 0, b = 0;
  Subscription sa = e.Subscribe([&](int v) { a += v; });
  Subscription sb;
  sb = e.Subscribe([&](int v) {
    b += v;
    sa.Reset();  // unsubscribing another handler mid-raise is safe
  });
  e.Invoke(1);
  EXPECT_EQ(b, 1);
  e.Invoke(1);
  EXPECT_EQ(b, 2);
  EXPECT_LE(a, 1);
  { Subscription tmp = e.Subscribe([&](int) { a += 100; }); }
  e.Invoke(1);
  EXPECT_LT(a, 100) << "a dropped subscription no longer fires";
  EXPECT_EQ(e.Count(), 1u);
}
