/*
 * Sends moving bodies through practice zones and checks what the zones report and how they look. A
 * trigger, on the zone or on a child object, turns a passing body into enter and exit reports; the
 * fixture's game records them in order and can answer through onEnter while the report is still
 * running. The other tests mostly call the zone directly and step frames to watch alpha, colour,
 * size, particles and dummies. Ten frames are half of a 1/3 s ramp, so a frame is 1/60 s, and the
 * frame counts fall inside or past a ramp on purpose.
 */
#include "game/practice/PratciseCheckpoint.h"

#include "engine/render/ParticleSystem.h"
#include "game/practice/ChildTrigger.h"
#include "game/practice/PracticeFixtures.h"

namespace {

using pktest::PracticeTest;
using pw::Vector3;

TEST_F(PracticeTest, ZoneReportsOneEnterAndOneExitWithItselfAndTheBody) {
  PratciseCheckpoint* zone = Zone("Zone", {0, 0, 0});
  // A zone whose trigger sits on a child object reports the same way.
  PratciseCheckpoint* outer = Zone("Outer", {0, 0, 6}, {}, false);
  auto* child = pw::GameObject::Create("ChildVolume", &outer->transform());
  child->transform().SetLocalPosition({0, 0, 0});
  auto* box = child->AddComponent<pw::BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize({2, 2, 2});
  child->AddComponent<ChildTrigger>();

  // Each ball crosses one zone only, because the two lanes lie 6 apart in z.
  pw::Rigidbody* a = Mover("BallA", {-4, 0, 0}, {10, 0, 0});
  pw::Rigidbody* b = Mover("BallB", {-4, 0, 6}, {10, 0, 0});
  Seconds(1.0f);
  // Two zones with one enter and one exit each make 4; a double report from the child's trigger
  // would raise the count.
  ASSERT_EQ(game->reports.size(), 4u);
  for (auto [z, body] : {std::pair{zone, a->gameObject()}, std::pair{outer, b->gameObject()}}) {
    std::vector<std::string> seen;
    // Reports of both zones share one list, so they are filtered by zone: order is checked within
    // a zone, not between the two.
    for (auto& r : game->reports)
      if (r.zone == z) {
        EXPECT_EQ(r.body, body);
        seen.push_back(r.what);
      }
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "exit"})) << z->gameObject()->name();
  }
}

TEST_F(PracticeTest, MarkedZoneIsSilentUntilUnmarkedAlsoWhenMarkedInsideItsReport) {
  PratciseCheckpoint* zone = Zone("Zone", {0, 0, 0});
  PratciseCheckpoint* outer = Zone("Outer", {0, 0, 6}, {}, false);
  auto* child = pw::GameObject::Create("ChildVolume", &outer->transform());
  auto* box = child->AddComponent<pw::BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize({2, 2, 2});
  child->AddComponent<ChildTrigger>();
  zone->Mark();
  outer->Mark();
  Mover("BallA", {-4, 0, 0}, {10, 0, 0});
  Mover("BallB", {-4, 0, 6}, {10, 0, 0});
  Seconds(1.0f);
  EXPECT_TRUE(game->reports.empty());

  // Unmarked, then taken and marked by the mini-game inside the enter report: no exit follows.
  zone->Unmark();
  outer->Unmark();
  // The mark is set while the enter report is being delivered, so the zone has to look at it again
  // before it reports the exit.
  game->onEnter = [](PratciseCheckpoint* z, pw::GameObject*) { z->Mark(); };
  Mover("BallC", {4, 0, 0}, {-10, 0, 0});
  Mover("BallD", {4, 0, 6}, {-10, 0, 0});
  Seconds(1.0f);
  EXPECT_EQ(game->Count("enter"), 2);
  EXPECT_EQ(game->Count("exit"), 0);
}

TEST_F(PracticeTest, ZoneWithoutMiniGameReportsNothingAndDeactivatedInReportStopsQuietly) {
  PratciseCheckpoint* lone = Zone("Lone", {0, 0, 0});
  // Without a parent game the zone has nobody to report to, and the ball's pass must still go
  // through without a crash.
  lone->SetParent(nullptr);
  PratciseCheckpoint* taken = Zone("Taken", {0, 0, 6});
  game->onEnter = [](PratciseCheckpoint* z, pw::GameObject*) { z->gameObject()->SetActive(false); };
  Mover("BallA", {-4, 0, 0}, {10, 0, 0});
  Mover("BallB", {-4, 0, 6}, {10, 0, 0});
  Seconds(1.0f);
  // The single report is the enter of "Taken": "Lone" adds none, and switching a zone off inside
  // its report brings no exit.
  ASSERT_EQ(game->reports.size(), 1u);
  EXPECT_EQ(game->reports[0].zone, taken);
}

TEST_F(PracticeTest, InstantAlphaZeroSwitchesTheTriggerOffAndAFadeSwitchesItOn) {
  PratciseCheckpoint* zone = Zone("Zone", {0, 0, 0});
  // The arguments are outline, fill and text alpha. A fill of 0.1 keeps the trigger on although
  // the other two are 0.
  zone->SetAlpha(0, 0.1f, 0, true);
  EXPECT_TRUE(zone->Trigger()->enabled());
  // With outline and fill at 0 the trigger goes off, even though the text stays fully opaque.
  zone->SetAlpha(0, 0, 1, true);
  EXPECT_FALSE(zone->Trigger()->enabled());
  EXPECT_EQ(zone->Text()->color(), pw::Color(1, 1, 1, 1));
  Mover("BallA", {-4, 0, 0}, {10, 0, 0});
  Seconds(1.0f);
  EXPECT_TRUE(game->reports.empty());

  zone->FadeIn(0.25f, 0.125f, 1.0f);
  EXPECT_TRUE(zone->Trigger()->enabled());
  // 10 frames are 1/6 s, so the fill is near half of its 0.125 target, 0.0625.
  te.Frames(10);  // halfway through the 1/3 s ramp from transparent
  EXPECT_NEAR(zone->Fill()->color.a, 0.0625f, 0.01f);
  // 21 frames are 0.35 s, just past the ramp, and the alphas must then equal their targets
  // exactly.
  te.Frames(11);
  EXPECT_FALSE(zone->FadingIn());
  EXPECT_EQ(zone->outline->color.a, 0.25f);
  EXPECT_EQ(zone->Fill()->color.a, 0.125f);
  EXPECT_EQ(zone->Text()->color().a, 1.0f);
  te.Frames(30);
  EXPECT_EQ(zone->Fill()->color.a, 0.125f);

  // An instant alpha cancels a running fade.
  zone->FadeIn(1, 1, 1);
  te.Frames(5);
  zone->SetAlpha(0.5f, 0.5f, 0.5f, true);
  // Half a second outlasts the 1/3 s ramp, so a fade still running would have brought the fill to
  // 1 by now.
  te.Frames(30);
  EXPECT_EQ(zone->Fill()->color.a, 0.5f);
}

TEST_F(PracticeTest, ColoursKeepAlphaAndGreenStopsABlend) {
  PratciseCheckpoint* zone = Zone("Zone", {0, 0, 0});
  zone->SetAlpha(0.3f, 0.6f, 1.0f);
  zone->ColorLerp(pw::Color(0, 0, 1, 1));
  te.Frames(5);
  EXPECT_TRUE(zone->Blending());
  zone->GreenColors(false);
  EXPECT_FALSE(zone->Blending());
  // Long enough for a blend that had not been stopped to turn the fill blue.
  te.Frames(30);
  const pw::Color g = PratciseCheckpoint::Green;
  EXPECT_EQ(zone->Fill()->color, pw::Color(g.r, g.g, g.b, 0.6f));
  EXPECT_EQ(zone->outline->color, pw::Color(g.r, g.g, g.b, 0.3f));
  EXPECT_EQ(PratciseCheckpoint::Red, pw::Color(200 / 255.0f, 19 / 255.0f, 19 / 255.0f, 1));

  // A blend runs 1/4 s from the fill's colour and leaves the outline alone.
  zone->ColorLerp(pw::Color(0, 0, 1, 1));
  // 16 frames are about 0.27 s, just past the 1/4 s blend. The fill keeps its alpha of 0.6
  // although the target colour has 1.
  te.Frames(16);
  EXPECT_FALSE(zone->Blending());
  EXPECT_EQ(zone->Fill()->color, pw::Color(0, 0, 1, 0.6f));
  EXPECT_EQ(zone->outline->color, pw::Color(g.r, g.g, g.b, 0.3f));
}

TEST_F(PracticeTest, SizeParticlesAndSpritesSwitch) {
  PratciseCheckpoint* zone = Zone("Zone", {0, 0, 0});
  // The sprites take x and z with their sign, while the trigger box gets the absolute width, 4
  // instead of -4; y reaches the trigger only.
  zone->SetSize(-4, 2, 6);
  EXPECT_EQ(zone->Fill()->size, pw::Vector2(-4, 6));
  EXPECT_EQ(zone->outline->size, pw::Vector2(-4, 6));
  EXPECT_EQ(zone->Trigger()->size(), Vector3(4, 2, 6));

  auto* burst = pw::GameObject::Create("Burst", &zone->transform())->AddComponent<pw::ParticleSystem>();
  // Keeps the system from starting by itself, so that isPlaying below proves PlayParticles started
  // it.
  burst->playOnAwake = false;
  zone->ps = burst;
  zone->PlayParticles();
  EXPECT_FALSE(zone->Fill()->enabled());
  EXPECT_FALSE(zone->Text()->gameObject()->activeSelf());
  EXPECT_TRUE(burst->isPlaying());
  zone->StopParticles();
  EXPECT_TRUE(zone->Fill()->enabled() && zone->outline->enabled());
  EXPECT_TRUE(zone->Text()->gameObject()->activeSelf());
  EXPECT_TRUE(burst->isStopped());
  te.Frames(1);
  EXPECT_EQ(zone->Text()->sortingOrder, 1);  // drawn over the sprites
}

TEST_F(PracticeTest, DummiesStandInARowCentredOnTheZone) {
  PratciseCheckpoint* zone = Zone("Zone", {0, 0, 0});
  int made = 0;
  zone->panakTemplate = [&made] {
    ++made;
    return pw::GameObject::Create("Dummy");
  };
  auto xs = [&] {
    std::vector<float> out;
    // Pooled dummies not in use are skipped, so the result holds the visible row only.
    for (auto& d : zone->Panaci())
      if (d && d->activeSelf()) out.push_back(d->transform().localPosition().x);
    return out;
  };
  // A request for 9 is capped at 6. Neighbours stand 1.8 apart, so the first is at 2.5 * 1.8 = 4.5
  // and the last at -4.5.
  zone->SetPanaci(9, true);
  EXPECT_EQ(made, 6);
  EXPECT_EQ(zone->PanaciActive(), 6);
  std::vector<float> six = xs();
  std::vector<float> want = {4.5f, 2.7f, 0.9f, -0.9f, -2.7f, -4.5f};
  ASSERT_EQ(six.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(six[i], want[i], 1e-5f);
  EXPECT_NEAR(zone->Panaci()[0]->transform().localEulerAngles().y, 0.0f, 1e-3f);

  zone->SetPanaci(4, false);
  zone->SetPanaci(0, true);  // below 1 changes nothing
  EXPECT_EQ(zone->PanaciActive(), 4);
  EXPECT_EQ(xs().size(), 4u);
  // The second argument sets the facing: true gives 0 degrees, false turns the dummies by 180.
  EXPECT_NEAR(zone->Panaci()[0]->transform().localEulerAngles().y, 180.0f, 1e-3f);

  zone->SetPanaci(1, true);
  EXPECT_EQ(made, 6);  // the pool is made once
  ASSERT_EQ(xs().size(), 1u);
  // A row of one has no offset, so the dummy stands at x = 0.
  EXPECT_EQ(zone->Panaci()[0]->transform().localPosition(), Vector3(0, 2.75f, 0));
}

TEST_F(PracticeTest, ADummyZoneBurstsWhereItIsHit) {
  PratciseCheckpoint* zone = Zone("DummyZone", {0, 1, 0}, {}, false);
  zone->checkpointType = CheckpointType::Panak;
  // A solid box, not a trigger: the burst comes from a collision, and the face towards the ball
  // lies at x = -0.5.
  zone->gameObject()->AddComponent<pw::BoxCollider>()->SetSize({1, 2, 1});  // the dummy's body
  auto* burst = pw::GameObject::Create("Hit")->AddComponent<pw::ParticleSystem>();
  burst->playOnAwake = false;
  zone->panakParticles = burst;
  Mover("Ball", {-3, 1, 0}, {10, 0, 0});
  // The ball needs at most 0.25 s to cover the 2.5 units to that face, which leaves time to find
  // the burst still alive.
  Seconds(0.6f);
  EXPECT_TRUE(burst->isAlive());
  // The burst must be moved to the point of contact, not to the zone's centre at x = 0.
  EXPECT_NEAR(burst->transform().position().x, -0.5f, 0.15f);
}

}  // namespace
