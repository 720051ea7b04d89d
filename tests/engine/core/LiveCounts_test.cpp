#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "support/TestEngine.h"

using namespace pw;

namespace {
// Holds a subscription and a routine for as long as it lives, as a component should.
class Listener : public Component {
 public:
  Event<>* source = nullptr;
  void OnEnable() override {
    sub_ = source->Subscribe([] {});
    StartRoutine(Forever());
  }
  void OnDisable() override { sub_.Reset(); }

 private:
  static Routine Forever() {
    for (;;) co_await NextFrame();
  }
  Subscription sub_;
};
}  // namespace

TEST(LiveCounts, WhatAnObjectHoldsIsCountedUntilItIsDestroyedAtTheFrameEnd) {
  pwtest::TestEngine t;
  Event<> source;
  const LiveCounts before = t->liveCounts();
  GameObject* go = GameObject::Create("listener");
  go->SetActive(false);  // so the source is set before OnEnable
  go->AddComponent<Listener>()->source = &source;
  go->SetActive(true);
  t.Frames(1);
  LiveCounts during = t->liveCounts();
  EXPECT_EQ(during.objects, before.objects + 1);
  EXPECT_GE(during.components, before.components + 1);
  EXPECT_EQ(during.routines, before.routines + 1);
  EXPECT_EQ(during.subscriptions, before.subscriptions + 1);
  EXPECT_EQ(source.Count(), 1u);

  Destroy(go);
  EXPECT_EQ(t->liveCounts().objects, before.objects + 1);  // deferred to the end of the frame
  t.Frames(1);
  EXPECT_EQ(t->liveCounts(), before);
  EXPECT_EQ(source.Count(), 0u);
}

TEST(LiveCounts, AMovedSubscriptionIsCountedOnceAndADroppedOneNoMore) {
  Event<int> e;
  const int64_t base = Subscription::LiveCount();
  Subscription a = e.Subscribe([](int) {});
  Subscription b = std::move(a);
  EXPECT_EQ(Subscription::LiveCount(), base + 1);
  Subscription c = e.Subscribe([](int) {});
  b = std::move(c);  // b lets go of its first handler
  EXPECT_EQ(Subscription::LiveCount(), base + 1);
  EXPECT_EQ(e.Count(), 1u);
  b.Reset();
  EXPECT_EQ(Subscription::LiveCount(), base);
}
