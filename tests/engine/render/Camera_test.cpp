/*
 * Checks the camera's mapping between world, viewport and screen in plain arithmetic, without
 * drawing anything. Each test places a camera through the fixture, projects points whose place is
 * known beforehand and compares within a tolerance. Results depend on the global screen size as
 * well as on the camera's own fields.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "support/TestEngine.h"

namespace {

class CameraTest : public ::testing::Test {
 protected:
  pwtest::TestEngine te;
  pw::Camera* MakeCamera(pw::Vector3 pos, pw::Quaternion rot = pw::Quat::Identity()) {
    auto* go = pw::GameObject::Create("Cam");
    go->transform().SetLocalPosition(pos);
    go->transform().SetLocalRotation(rot);
    return go->AddComponent<pw::Camera>();
  }
};

TEST_F(CameraTest, KnownPointsProjectToTheExpectedPixels) {
  pw::Screen::SetSize(1280, 720);
  auto* cam = MakeCamera({0, 0, 0});
  cam->fieldOfView = 60.0f;
  // Half the view's height and width at depth 10: about 5.77 and 10.26. Half of halfW is therefore
  // a quarter of the screen from the centre, 640 + 320 = 960.
  float halfH = 10.0f * std::tan(30.0f * pw::Mathf::Deg2Rad), halfW = halfH * 1280.0f / 720.0f;
  struct Case {
    pw::Vector3 world;
    pw::Vector2 pixel;
  } cases[] = {
      {{0, 0, 10}, {640, 360}},
      {{halfW, 0, 10}, {1280, 360}},          // +x lands on the right edge
      {{-halfW * 0.5f, 0, 10}, {320, 360}},
      {{0, halfH, 10}, {640, 720}},           // +y up
      {{halfW * 0.5f, -halfH * 0.5f, 10}, {960, 180}},
  };
  for (const auto& c : cases) {
    pw::Vector3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.pixel.x, 2.0f) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(s.y, c.pixel.y, 2.0f) << c.world.x << "," << c.world.y;
    // z is the distance in world units, which ScreenToWorldPoint needs to recover the point.
    EXPECT_NEAR(s.z, 10.0f, 1e-3f);
    // And back again.
    pw::Vector3 w = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(glm::length(w - c.world), 0.0f, 1e-2f);
  }
}

TEST_F(CameraTest, TurnedCameraKeepsTheGameFrame) {
  // Yawing +90 turns +z toward +x: the camera then looks along +x, and +z... lies to its left.
  auto* cam = MakeCamera({0, 0, 0}, pw::Quat::Euler(0, 90, 0));
  pw::Vector3 ahead = cam->WorldToViewportPoint({10, 0, 0});
  EXPECT_NEAR(ahead.x, 0.5f, 1e-4f);
  EXPECT_GT(ahead.z, 0.0f);
  EXPECT_LT(cam->WorldToViewportPoint({10, 0, 3}).x, 0.5f);
  EXPECT_GT(cam->WorldToViewportPoint({10, 0, -3}).x, 0.5f);
  EXPECT_LT(cam->WorldToViewportPoint({-10, 0, 0}).z, 0.0f);  // behind
  // This pixel is the centre only on a 1280 by 720 screen, which the test takes as given.
  auto ray = cam->ScreenPointToRay({640, 360});
  EXPECT_NEAR(ray.direction.x, 1.0f, 1e-3f);
}

TEST_F(CameraTest, ViewportRectAndOrthographic) {
  pw::Screen::SetSize(1000, 500);
  auto* cam = MakeCamera({0, 0, -10});
  cam->orthographic = true;
  cam->orthographicSize = 5;
  cam->rect = {0.5f, 0, 0.5f, 1};  // the right half of the screen
  EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
  // The size is half the view's height, so with aspect 1 x = 5 meets the right edge: 500 + 500 =
  // 1000.
  pw::Vector3 s = cam->WorldToScreenPoint({5, 0, 0});
  EXPECT_NEAR(s.x, 1000.0f, 1e-2f);
  EXPECT_NEAR(s.y, 250.0f, 1e-2f);
  // The camera is found without a tag being set here, and no longer once its object is inactive.
  EXPECT_EQ(pw::Camera::main(), cam);
  cam->gameObject()->SetActive(false);
  EXPECT_EQ(pw::Camera::main(), nullptr);
  pw::Screen::SetSize(1280, 720);
}

}  // namespace
