/*
 * Steps particle systems through a test engine and checks how many particles live, where they are
 * and which state the system reports. Counts are worked out from frame time, where 30 frames make
 * half a second. The culling test builds its own engines, since whether a run draws is fixed by
 * the config, and the last test collects draw items from a hand-made view instead of rendering.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestEngine.h"

namespace {

class ParticlesTest : public ::testing::Test {
 protected:
  pwtest::TestEngine te;
  // The object belongs to the engine, so the pointer is good only until te restarts. Tests change
  // settings before the first frame, because that is when the system starts playing by itself.
  pw::ParticleSystem* Make() {
    auto* ps = pw::GameObject::Create("Fx")->AddComponent<pw::ParticleSystem>();
    ps->startLifetime = 1.0f;
    ps->startSpeed = 1.0f;
    return ps;
  }
};

TEST_F(ParticlesTest, RateBurstsLifetimeAndTheStopsOfANonLoopingSystem) {
  auto* ps = Make();
  ps->looping = false;
  ps->duration = 0.5f;
  ps->rateOverTime = 20;
  ps->bursts = {{0.25f, 7}};
  te.Frames(1);  // Start plays it
  EXPECT_TRUE(ps->isPlaying());
  te.Frames(30);  // 0.5 s: 10 from the rate plus the burst
  // 20 per second for 0.5 s is 10, plus the burst of 7. With a lifetime of 1 s none has died yet,
  // so the sum is exact.
  EXPECT_EQ(ps->particleCount(), 17);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_FALSE(ps->isStopped());  // particles still alive
  // 60 frames are 1 s, a full lifetime, so even the particle born last is gone and the system can
  // go from not emitting to stopped.
  te.Frames(60);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticlesTest, StopClearDelayAndMaxParticles) {
  auto* ps = Make();
  ps->playOnAwake = false;
  ps->maxParticles = 5;
  ps->rateOverTime = 100;
  ps->startDelay = 0.5f;
  ps->Play();
  // 20 frames are about 0.33 s, short of the 0.5 s delay. After 20 more, about 0.17 s of emission
  // at 100 per second would give some 16 particles without the cap.
  te.Frames(20);
  EXPECT_EQ(ps->particleCount(), 0);  // still waiting out the delay
  te.Frames(20);
  EXPECT_EQ(ps->particleCount(), 5);  // capped
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 5);  // they live out their lives
  ps->Play();
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticlesTest, GravitySizeAndColourOverLife) {
  auto* ps = Make();
  ps->playOnAwake = false;
  ps->startSpeed = 0.0f;
  ps->gravityModifier = 1.0f;
  ps->shape = pw::ParticleShape::Point;
  // Emit works without Play, so this one particle is alive from the start and falls for exactly
  // the frames run below.
  ps->Emit(1);
  te.Frames(30);
  ASSERT_EQ(ps->particleCount(), 1);
  // Free fall from rest: half of g times t squared, with t = 0.5 s, is about -1.23. The tolerance
  // leaves room for the error of moving in frame steps.
  EXPECT_NEAR(ps->particles()[0].position.y, -0.5f * 9.81f * 0.25f, 0.1f);
  pw::Gradient g;
  // Colour and alpha have separate key lists; halfway, red to blue gives 0.5 of each and alpha 0
  // to 1 gives 0.5.
  g.SetKeys({{pw::Color(1, 0, 0), 0}, {pw::Color(0, 0, 1), 1}}, {{1, 0}, {0, 1}});
  pw::Color mid = g.Evaluate(0.5f);
  EXPECT_NEAR(mid.r, 0.5f, 1e-4f);
  EXPECT_NEAR(mid.b, 0.5f, 1e-4f);
  EXPECT_NEAR(mid.a, 0.5f, 1e-4f);
}

TEST_F(ParticlesTest, OwnRandomStreamLeavesTheGamesRandomAlone) {
  uint64_t before = pw::Random::IntInclusive(0, 1 << 30);
  // The restart puts the shared generator back to its starting state, so the same draw must come
  // again unless the particles took numbers from it in between.
  te.Restart();
  auto* ps = Make();
  ps->rateOverTime = 50;
  ps->shape = pw::ParticleShape::Sphere;
  te.Frames(30);
  EXPECT_GT(ps->particleCount(), 0);
  EXPECT_EQ(static_cast<uint64_t>(pw::Random::IntInclusive(0, 1 << 30)), before);
}

// Weather and the like pause where nothing draws; everything else, and any explicit step, runs.
TEST(ParticleCullingTest, APausingEffectMovesOnlyInARunThatDraws) {
  struct Case { bool draws; pw::ParticleCullingMode mode; bool moves; };
  const Case cases[] = {{false, pw::ParticleCullingMode::PauseWhereNothingDraws, false},
                        {true, pw::ParticleCullingMode::PauseWhereNothingDraws, true},
                        {false, pw::ParticleCullingMode::AlwaysSimulate, true}};
  for (const Case& c : cases) {
    pwtest::TempDir dir;
    pw::EngineConfig cfg;
    cfg.headless = !c.draws;
    cfg.dataDir = dir.path();
    cfg.seed = 3;
    pw::Engine engine(cfg);
    auto* ps = pw::GameObject::Create("Rain")->AddComponent<pw::ParticleSystem>();
    ps->cullingMode = c.mode;
    ps->rateOverTime = 60;
    // Longer than the 1 s simulated in all, so particle 0 stays alive to be compared and the count
    // can only grow.
    ps->startLifetime = 5.0f;
    ps->Emit(2);
    // Taken by value, since stepping the system changes the particles in place.
    const pw::Vector3 first = ps->particles()[0].position;
    engine.RunFrames(30);
    EXPECT_EQ(ps->particleCount() > 2, c.moves) << c.draws;
    EXPECT_EQ(ps->particles()[0].position != first, c.moves) << c.draws;
    const int before = ps->particleCount();
    ps->Simulate(0.5f);  // asked for, it always steps
    EXPECT_GT(ps->particleCount(), before) << c.draws;
  }
}

TEST_F(ParticlesTest, DynamicRenderersBuildGeometryFacingTheCamera) {
  auto* camGo = pw::GameObject::Create("Cam");
  camGo->transform().SetLocalPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<pw::Camera>();
  pw::RenderView view;
  view.camera = cam;
  view.position = camGo->transform().position();
  // The view is filled in by hand, as no renderer runs here; Collect uses it to face the camera
  // and to cull.
  view.SetFrustum(cam->viewProjectionMatrix());

  auto* line = pw::GameObject::Create("Line")->AddComponent<pw::LineRenderer>();
  line->SetPositions({{-1, 0, 0}, {1, 0, 0}});
  line->startWidth = line->endWidth = 0.2f;
  std::vector<pw::DrawItem> items;
  line->Collect(view, items);
  ASSERT_EQ(items.size(), 1u);
  const auto& m = line->mesh();
  ASSERT_EQ(m.vertices.size(), 4u);
  EXPECT_NEAR(std::fabs(m.vertices[0].y - m.vertices[1].y), 0.2f, 1e-4f);  // width across, facing -z

  // A shadow under a raised ball fades towards minAlpha.
  auto* ball = pw::GameObject::Create("Ball");
  auto* shadow = ball->AddComponent<pw::BlobShadow>();
  shadow->opacity = 1.0f;
  EXPECT_FLOAT_EQ(shadow->currentAlpha(), 1.0f);
  ball->transform().SetLocalPosition({0, 30, 0});
  // At height 30 the fade has reached its floor of 0.25. At 7.5, below, the alpha is 0.625, midway
  // between that floor and the full 1.
  EXPECT_FLOAT_EQ(shadow->currentAlpha(), 0.25f);
  items.clear();
  ball->transform().SetLocalPosition({0, 7.5f, 0});
  shadow->Collect(view, items);
  ASSERT_EQ(items.size(), 1u);
  // glm matrices are column-major, so model[3] is the translation and [3][1] its y.
  EXPECT_NEAR(items[0].model[3][1], 0.01f, 1e-5f);  // on the ground
  EXPECT_NEAR(items[0].overrides->GetColor("_Color").a, 0.625f, 1e-4f);

  // Something behind the camera is culled.
  line->SetPositions({{-1, 0, -20}, {1, 0, -20}});
  items.clear();
  // The camera stands at z = -10 looking towards +z, so z = -30 is behind it.
  ball->transform().SetLocalPosition({0, 0, -30});
  shadow->Collect(view, items);
  EXPECT_TRUE(items.empty());
}

}  // namespace
