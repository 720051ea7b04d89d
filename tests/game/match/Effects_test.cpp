/*
 * Exercises the visual helpers of a match: image effects, ball and keeper shadows, the banner
 * strip, flash placement and boards that face the camera. The image tests share a fixture with one
 * canvas, one image and the effects component on it; a call starts an effect, then stepped frames
 * reveal scale, alpha or rotation. The ball shadow and billboard tests run twice, drawing and
 * headless, because their per-frame work depends on that. Frame counts stand for time at 60 frames
 * a second, so tolerances have to cover rounding to whole frames.
 */
#include "game/match/Effects.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/match/Ball.h"
#include "game/match/BallTemplate.h"
#include "game/match/BannerScript.h"
#include "game/match/Billboards.h"
#include "engine/render/Camera.h"
#include "game/match/FlashParticle.h"
#include "game/match/FollowShadow.h"
#include "support/TestEngine.h"

namespace {
struct EffectsFixture : ::testing::Test {
  // Declared first because members are built in order: the canvas, image and component below need
  // a running engine, and it is destroyed after them.
  pwtest::TestEngine engine;
  pw::ui::Canvas* canvas = pw::ui::CreateCanvas("C");
  pw::ui::Image* img = pw::ui::CreateImage("I", canvas->gameObject(), nullptr, pw::Color::White(), {50, 50});
  Effects* fx = img->gameObject()->AddComponent<Effects>();
  // Rounds to the nearest whole frame: 0.125 s is 7.5 frames and runs 8, while 0.15 s runs 9.
  void Seconds(float s) { engine.Frames(static_cast<int>(s * 60.0f + 0.5f)); }
};
}  // namespace

TEST_F(EffectsFixture, TwoPulsesGrowShrinkAndEndAtOneExactly) {
  std::vector<float> peaks;
  float last = 1.0f;
  bool growing = true;
  fx->SetScale(2);
  for (int i = 0; i < 240; ++i) {
    engine.Frames(1);
    const float x = img->transform().localScale().x;
    // Records a peak on the first falling frame after a rise. Equal values count as growing, so a
    // flat stretch adds no peak, and the rest at 1 after the last pulse adds none either.
    if (growing && x < last) peaks.push_back(last);
    growing = x >= last;
    last = x;
  }
  ASSERT_EQ(peaks.size(), 2u);
  for (float p : peaks) EXPECT_NEAR(p, 1.1f, 0.01f);
  EXPECT_FALSE(fx->scale);
  // Compared exactly on purpose: the effect has to finish on 1, not merely near it.
  EXPECT_EQ(img->transform().localScale().x, 1.0f);
}

TEST_F(EffectsFixture, FadesLastAQuarterSecondAndAnInstantSetStopsThem) {
  // The fixture leaves this reference unassigned, so tests that fade set it first; the scale and
  // rotation tests do without it.
  fx->image = pw::Ref<pw::ui::Image>(img);
  fx->AlphaLerp(0, 1);
  Seconds(0.125f);
  // Eight frames are 0.133 s, so a linear quarter-second fade stands at about 0.53, inside the
  // tolerance.
  EXPECT_NEAR(fx->GetImageAlpha(), 0.5f, 0.05f);
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(fx->GetImageAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(img->color().a, 1.0f);
  fx->AlphaLerp(1, 0);
  Seconds(0.05f);
  // This lands three frames into a fade towards 0. Were that fade still running, the following 0.3
  // s would carry the alpha to 0 instead of leaving it at 0.5.
  fx->SetAlphaLerp(0.5f, true);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(fx->GetImageAlpha(), 0.5f);
}

TEST_F(EffectsFixture, EasedTurnsTakeASecondEach) {
  fx->RotationLerp(2);
  Seconds(0.5f);  // t = 0.25: eased to 0.15625 of 720
  // The easing is 3t² - 2t³: 0.1875 - 0.03125 = 0.15625, and 720 times that is 112.5 degrees. One
  // frame is worth almost 7 degrees here, so the tolerance also catches a turn that is a frame
  // early or late.
  EXPECT_NEAR(img->transform().localEulerAngles().z, 112.5f, 1.5f);
  Seconds(1.6f);
  EXPECT_FALSE(fx->rotationLerpActive);
}

TEST_F(EffectsFixture, NothingAdvancesWhileTheCanvasIsDisabled) {
  fx->image = pw::Ref<pw::ui::Image>(img);
  fx->AlphaLerp(0, 1);
  fx->SetScale(1);
  // Both effects are started before the canvas goes off, so the test covers effects held in
  // progress, not ones refused at the start.
  canvas->SetEnabled(false);
  Seconds(1.0f);
  // The fade runs from 0 to 1, so an alpha still at 1 shows that not even its starting value was
  // written.
  EXPECT_FLOAT_EQ(fx->GetImageAlpha(), 1.0f) << "untouched since creation";
  EXPECT_EQ(img->transform().localScale().x, 1.0f);
  canvas->SetEnabled(true);
  Seconds(0.3f);
  // The pulse is still running 0.3 s after re-enabling; the second spent disabled did not use it
  // up.
  EXPECT_TRUE(fx->scale);
}

TEST_F(EffectsFixture, TheAnimationsPlayFromTheAuthoredController) {
  auto* anim = img->gameObject()->AddComponent<pw::Animator>();
  ASSERT_TRUE(anim->LoadController(Effects::ControllerPath));
  fx->animator = pw::Ref<pw::Animator>(anim);
  fx->CallAnim(EffectAnimations::Jumping, false);
  Seconds(0.15f);
  EXPECT_GT(img->transform().localScale().x, 1.15f);
  Seconds(0.5f);
  EXPECT_NEAR(img->transform().localScale().x, 1.0f, 0.01f);
  fx->CallAnim(EffectAnimations::None, true);  // no trigger: nothing
}

// A run with a renderer: the frame steps of what is only seen (shadows, billboards) run there.
struct DrawingEngine {
  // Declared before the engine so that the directory is removed only after the engine using it is
  // gone.
  pwtest::TempDir dir;
  std::unique_ptr<pw::Engine> engine;
  explicit DrawingEngine(bool draws) {
    pw::EngineConfig cfg;
    cfg.headless = !draws;
    cfg.dataDir = dir.path();
    cfg.seed = 5;
    engine = std::make_unique<pw::Engine>(cfg);
  }
};

TEST(ShadowTest, BallShadowFollowsWhereSomethingDrawsFadesAndHidesWhileHeldWhenAsked) {
  EXPECT_FLOAT_EQ(ShadowAlpha(0, 15, 0.25f), 1.0f);
  // Alpha falls linearly from 1 on the ground to the minimum at height 15: halfway gives 1 - 0.5 *
  // 0.75 = 0.625. Beyond 15 it stays at the minimum, as the next case shows.
  EXPECT_FLOAT_EQ(ShadowAlpha(7.5f, 15, 0.25f), 0.625f);
  EXPECT_FLOAT_EQ(ShadowAlpha(40, 15, 0.25f), 0.25f);
  for (bool draws : {true, false}) {
    DrawingEngine run(draws);
    CreateBall({3, 0.11f, 4});
    FollowShadowBall* shadow = pw::GameObject::FindObjectOfType<FollowShadowBall>();  // the template's own
    ASSERT_NE(shadow, nullptr);
    auto* r = shadow->GetComponent<pw::SpriteRenderer>();
    const pw::Vector3 start = shadow->transform().position();
    run.engine->RunFrames(1);
    // Headless nothing sees it, so it stays where it was made.
    EXPECT_EQ(shadow->transform().position(), draws ? pw::Vector3(3, 0.01f, 4) : start) << draws;
    // By the same fall-off, a height of 0.11 costs 0.75 * 0.11 / 15, about 0.006, which fits the
    // tolerance.
    if (draws) EXPECT_NEAR(r->color.a, 1.0f, 0.01f);
    auto* holder = pw::GameObject::Create("Holder")->AddComponent<BallOwner>();
    // With this off, having an owner hides the shadow and a null owner brings it back. Toggle acts
    // at once, without a frame, so both runs expect the same answers.
    shadow->showIfOwnerByPlayer = false;
    shadow->Toggle(holder);
    EXPECT_FALSE(shadow->IsShown()) << draws;
    shadow->Toggle(nullptr);
    EXPECT_TRUE(shadow->IsShown()) << draws;
  }
}

TEST(ShadowTest, KeeperShadowFollowsOnTheGround) {
  pwtest::TestEngine engine;
  auto* keeper = pw::GameObject::Create("Keeper")->AddComponent<BallOwner>();
  keeper->transform().SetPosition({-49, 15, 1});
  FollowShadowGoalie* shadow = CreateKeeperShadow(nullptr);
  shadow->SetGoalie(keeper);
  // No frame runs after SetGoalie, so the call itself must place the shadow. The keeper's height
  // of 15 is dropped to ground level and shows only in the alpha, which is at its minimum.
  EXPECT_EQ(shadow->transform().position(), pw::Vector3(-49, 0.01f, 1));
  EXPECT_FLOAT_EQ(shadow->GetComponent<pw::SpriteRenderer>()->color.a, 0.25f);
}

TEST(BannerTest, StripRunsToTheEndAndBackOrOneWayWithoutAnExactLanding) {
  struct Case { int banners; float start; bool reverses; };
  // With 8 banners the strip turns at 7/8 = 0.875. Started 0.01 off, it misses that exact value,
  // runs on past 1 and does not turn.
  for (const Case& c : {Case{8, 0.0f, true}, Case{8, 0.01f, false}}) {
    pwtest::TestEngine engine;
    auto* go = pw::GameObject::Create("Board");
    go->AddComponent<pw::MeshRenderer>(nullptr, pw::Material::Create());
    auto* b = go->AddComponent<BannerScript>();
    b->numberOfBanners = c.banners;
    b->basePos = c.start;
    b->minValueBeforeRewind = 0.0f;
    float highest = 0;
    bool turned = false;
    for (int i = 0; i < 60 * 60; ++i) {
      engine.Frames(1);
      highest = std::max(highest, b->BasePos());
      if (b->Offset() < 0) turned = true;
    }
    EXPECT_EQ(turned, c.reverses) << c.start;
    if (c.reverses) EXPECT_FLOAT_EQ(highest, 0.875f);
    else EXPECT_GT(highest, 1.0f);
  }
}

TEST(FlashTest, FlashesLandInTheEdgeBands) {
  pwtest::TestEngine engine;
  auto* canvas = pw::ui::CreateCanvas("C");
  auto* parent = pw::ui::CreateUiObject("Frame", canvas->gameObject());
  pw::ui::Place(parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1600, 900});
  auto* go = pw::ui::CreateUiObject("Flash", parent->gameObject())->gameObject();
  auto* ps = go->AddComponent<pw::ParticleSystem>();
  ps->playOnAwake = false;
  auto* flash = go->AddComponent<FlashParticle>();
  engine.Frames(1);
  for (int i = 0; i < 200; ++i) {
    flash->PlaceFlash();
    const pw::Vector3 p = go->transform().localPosition();
    // The parent is 1600 wide and centred, so its edges are at -800 and 800; each band reaches 150
    // inwards. Repeating the call 200 times samples many placements instead of trusting one.
    const bool band = (p.x >= -800 && p.x <= -650) || (p.x >= 650 && p.x <= 800);
    EXPECT_TRUE(band) << p.x;
    EXPECT_GE(p.y, -225.0f);
    EXPECT_LE(p.y, 150.0f);
    EXPECT_GE(ps->startDelay.min, 0.5f);
    EXPECT_LE(ps->startDelay.min, 3.0f);
  }
}

TEST(BillboardTest, TurnsItsFrontToTheCameraWhereSomethingDraws) {
  for (bool draws : {true, false}) {
    DrawingEngine run(draws);
    auto* cam = pw::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<pw::Camera>();
    cam->transform().SetPosition({0, 10, -30});
    auto* board = pw::GameObject::Create("Board");
    board->transform().SetPosition({10, 2, 20});
    board->AddComponent<LookAtCamera>();
    run.engine->RunFrames(2);
    // Points from the camera to the board. The board's forward axis must match it, which turns its
    // front to the viewer; a dot product above 0.999 allows under 3 degrees of error.
    const pw::Vector3 away = pw::Vec3::Normalized(board->transform().position() - cam->transform().position());
    if (draws) EXPECT_GT(glm::dot(board->transform().forward(), away), 0.999f);
    else EXPECT_EQ(board->transform().rotation(), pw::Quaternion(1, 0, 0, 0)) << "headless, it keeps its rotation";
  }
}
