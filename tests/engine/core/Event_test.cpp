/*
 * Checks that a handler lasts as long as its Subscription, and what a raise does when handlers
 * change the event while it runs. A handler added during a raise waits for the next one, one
 * dropped or cleared is skipped if its turn has not come, and the raise goes on even if a handler
 * destroys the event. The table test logs one letter per call, so a string such as "abc" shows
 * which handlers ran and in what order.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
  // Whichever handler ran first, b's first call reset sa, so the second raise cannot add to a
  // again.
  EXPECT_LE(a, 1);
  { Subscription tmp = e.Subscribe([&](int) { a += 100; }); }
  e.Invoke(1);
  EXPECT_LT(a, 100) << "a dropped subscription no longer fires";
  EXPECT_EQ(e.Count(), 1u);
}

// What a handler does to the event during a raise, and what the raise and the next one see.
TEST(Event, ChangesDuringARaiseTakeEffectAsIfTheListWereCopied) {
  struct Case {
    const char* name;
    std::function<void(Event<>&, std::vector<Subscription>&, std::string&)> act;
    std::string firstRaise, secondRaise;
  };
  // Three handlers "a", "b", "c"; handler b acts once.
  const std::vector<Case> cases = {
      {"adds a handler: it waits for the next raise",
       [](Event<>& e, std::vector<Subscription>& subs, std::string& log) { subs.push_back(e.Subscribe([&log] { log += "d"; })); },
       "abc", "abcd"},
      {"drops itself", [](Event<>&, std::vector<Subscription>& subs, std::string&) { subs[1].Reset(); }, "abc", "ac"},
      {"drops a later one", [](Event<>&, std::vector<Subscription>& subs, std::string&) { subs[2].Reset(); }, "ab", "ab"},
      {"clears the event", [](Event<>& e, std::vector<Subscription>&, std::string&) { e.Clear(); }, "ab", ""},
      {"raises it again inside", [](Event<>& e, std::vector<Subscription>&, std::string& log) {
         log += "(";
         e.Invoke();
         log += ")";
       }, "ab(abc)c", "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Event<> e;
    std::string log;
    std::vector<Subscription> subs;
    // Leaves room for a fourth handle, so the push_back made during a raise does not move the
    // Subscriptions already held.
    subs.reserve(8);
    bool acted = false;
    subs.push_back(e.Subscribe([&] { log += "a"; }));
    subs.push_back(e.Subscribe([&] {
      log += "b";
      if (!acted) {
        // Set before acting because one case raises the event again from here; the nested raise
        // then logs a plain b instead of recursing without end.
        acted = true;
        c.act(e, subs, log);
      }
    }));
    subs.push_back(e.Subscribe([&] { log += "c"; }));
    e.Invoke();
    EXPECT_EQ(log, c.firstRaise);
    log.clear();
    e.Invoke();
    EXPECT_EQ(log, c.secondRaise);
  }
}

TEST(Event, AHandlerMayDestroyTheEvent) {
  auto e = std::make_unique<Event<>>();
  int after = 0;
  Subscription s1 = e->Subscribe([&] { e.reset(); });
  Subscription s2 = e->Subscribe([&] { ++after; });
  e->Invoke();
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(after, 1) << "the raise finishes over the list it began with";
}
