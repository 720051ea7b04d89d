#include "engine/render/SpriteBatch.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace {

TEST(SpriteBatch, KeepsLayerOrderThenSubmissionOrderAndClearsEachFrame) {
  pwtest::TestEngine te;
  auto& batch = te->AddSystem<pw::SpriteBatch>();
  ASSERT_EQ(pw::SpriteBatch::Current(), &batch);
  batch.DrawRect({0, 0, 10, 10}, pw::Color(1, 0, 0), nullptr, {0, 0, 1, 1}, 2);
  batch.DrawRect({0, 0, 10, 10}, pw::Color(0, 1, 0), nullptr, {0, 0, 1, 1}, 0);
  batch.DrawRect({0, 0, 10, 10}, pw::Color(0, 0, 1), nullptr, {0, 0, 1, 1}, 2);
  batch.DrawRect({0, 0, 10, 10}, pw::Color(1, 1, 1), nullptr, {0, 0, 1, 1}, 0);
  const auto& q = batch.quads();
  ASSERT_EQ(q.size(), 4u);
  EXPECT_EQ(q[0].color, pw::Color(0, 1, 0));
  EXPECT_EQ(q[1].color, pw::Color(1, 1, 1));
  EXPECT_EQ(q[2].color, pw::Color(1, 0, 0));
  EXPECT_EQ(q[3].color, pw::Color(0, 0, 1));
  te.Frames(1);
  EXPECT_EQ(batch.size(), 0u);
}

TEST(SpriteBatch, DropsQuadsThatAreClippedAwayOrInvisible) {
  pw::SpriteBatch batch;
  batch.DrawRect({0, 0, 10, 10}, pw::Color(1, 1, 1), nullptr, {0, 0, 1, 1}, 0, pw::ScreenRect{20, 20, 5, 5});
  batch.DrawRect({0, 0, 10, 10}, pw::Color(1, 1, 1, 0));
  batch.DrawRect({0, 0, 10, 10}, pw::Color(1, 1, 1), nullptr, {0, 0, 1, 1}, 0, pw::ScreenRect{5, 5, 20, 20});
  ASSERT_EQ(batch.size(), 1u);
  EXPECT_EQ(batch.quads()[0].corners[2], pw::Vector2(10, 10));
  EXPECT_EQ(batch.quads()[0].uvs[2], pw::Vector2(1, 1));
}

TEST(Texture2D, PixelsFromATopDownBufferLandBottomRowFirst) {
  // 1x2 image: red on top, blue below.
  const uint8_t px[] = {255, 0, 0, 255, 0, 0, 255, 255};
  auto t = pw::Texture2D::FromPixels(1, 2, px);
  EXPECT_EQ(t->GetPixel(0, 0), pw::Color(0, 0, 1));
  EXPECT_EQ(t->GetPixel(0, 1), pw::Color(1, 0, 0));
  uint64_t v = t->version();
  t->SetPixel(0, 0, pw::Color(0, 1, 0));
  EXPECT_GT(t->version(), v);
  EXPECT_EQ(pw::Texture2D::Load("Textures/no_such_texture"), nullptr);
}

}  // namespace
