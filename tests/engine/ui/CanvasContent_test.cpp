// Particles and 3D models shown in a canvas.
#include "UiTestUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiModelView.h"
#include "engine/ui/UiParticles.h"

using namespace pw;
using namespace pw::ui;

namespace {

// A canvas plus a sprite batch that collects what the canvas draws, so tests can count and measure
// quads in pixels.
class CanvasContentTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    Screen::SetSize(1920, 1080);  // scale 1.5 on the 1280x720 reference
    canvas = CreateCanvas("C", 0, 0.5f);
    batch = &te->AddSystem<SpriteBatch>();
  }
  Canvas* canvas = nullptr;
  SpriteBatch* batch = nullptr;
};

TEST_F(CanvasContentTest, ParticlesBecomeCanvasQuadsNotWorldSprites) {
  RectTransform* rt = CreateUiObject("Sparks", canvas->gameObject());
  auto* ps = rt->gameObject()->AddComponent<ParticleSystem>();
  ps->rateOverTime = 0;
  // With the rate at 0, the burst at time 0 is the only source, and the 10 s lifetime keeps
  // exactly 12 alive.
  ps->bursts = {{0.0f, 12}};
  ps->startLifetime = 10.0f;
  ps->startSpeed = 1.0f;
  ps->startSize = 0.2f;
  auto* up = rt->gameObject()->AddComponent<UiParticles>();
  te.Frames(5);
  ASSERT_EQ(ps->particleCount(), 12);
  // UiParticles switches the particle system's own component off, so its particles appear once, as
  // canvas quads, and not also in the world.
  EXPECT_FALSE(ps->enabled());
  EXPECT_EQ(batch->quads().size(), 12u);
  // 0.2 m at 100 units a metre and 1.5 pixels a unit: 30 pixels across.
  auto b = batch->quads()[0].bounds();
  EXPECT_NEAR(std::max(b.width, b.height), 30.0f, 3.0f);
  // With the canvas side off nothing draws the particles: they do not fall back to being world
  // sprites.
  up->SetEnabled(false);
  te.Frames(1);
  EXPECT_EQ(batch->quads().size(), 0u);
}

TEST_F(CanvasContentTest, ModelViewRendersIntoATextureSizedInPixels) {
  RectTransform* rt = Place(CreateUiObject("Shirt", canvas->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 300});
  GameObject* model = GameObject::Create("Model");
  model->transform().SetPosition({0, -500, 0});
  auto* view = rt->gameObject()->AddComponent<UiModelView>();
  view->target = model;
  te.Frames(2);
  Camera* cam = view->camera();
  ASSERT_NE(cam, nullptr);
  ASSERT_TRUE(cam->targetTexture);
  // The 200x300 rectangle times the canvas scale of 1.5 gives 300x450 pixels.
  EXPECT_EQ(cam->targetTexture->width(), 300);
  EXPECT_EQ(cam->targetTexture->height(), 450);
  // The camera sees layer 31 alone, which keeps other objects out of the picture.
  EXPECT_EQ(cam->cullingMask, 1u << 31);
  EXPECT_NEAR(Vec3::Distance(cam->transform().position(), model->transform().position()), Vec3::Magnitude(view->cameraOffset), 1e-3f);
  ASSERT_EQ(batch->quads().size(), 1u);
  EXPECT_EQ(batch->quads()[0].texture, cam->targetTexture);
  // The view owns the camera it made: destroying the view's object must take the camera with it,
  // while the model is a separate object.
  Destroy(rt->gameObject());
  te.Frames(2);
  EXPECT_EQ(Camera::allCameras().size(), 0u);
}

}  // namespace
