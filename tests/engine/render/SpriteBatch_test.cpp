/*
 * Submits quads to a sprite batch and reads back the sorted list that would be drawn, without
 * drawing it. Quads are ordered by layer and then by submission, whether they come singly or in a
 * retained block. The engine clears a batch that is one of its systems each frame, while the
 * batches made on their own here are cleared by hand. Texture pixel order and versioning are
 * checked at the end.
 */
#include "engine/render/SpriteBatch.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace {

TEST(SpriteBatch, KeepsLayerOrderThenSubmissionOrderAndClearsEachFrame) {
  pwtest::TestEngine te;
  auto& batch = te->AddSystem<pw::SpriteBatch>();
  ASSERT_EQ(pw::SpriteBatch::Current(), &batch);
  // The last argument is the layer. Red (2), green (0), blue (2), white (0) must come out as
  // green, white, red, blue, so equal layers may not swap.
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

// A kept block reads as its quads submitted in its place: merged with single quads in
// submission order, then by layer, and its later edits show without a new submission.
TEST(SpriteBatch, RetainedBlocksMergeInSubmissionAndLayerOrder) {
  pw::SpriteBatch batch;
  auto quad = [](float r, int layer) {
    pw::SpriteQuad q;
    q.color = pw::Color(r, 0, 0);
    q.layer = layer;
    return q;
  };
  auto block = std::make_shared<std::vector<pw::SpriteQuad>>(std::vector{quad(0.1f, 1), quad(0.2f, 1)});
  batch.Draw(quad(0.3f, 1));
  batch.DrawRetained(block);
  batch.Draw(quad(0.4f, 0));
  batch.Draw(quad(0.5f, 1));
  // The size counts the quads inside the block, not the block as one: 3 single and 2 retained.
  EXPECT_EQ(batch.size(), 5u);
  std::vector<float> reds;
  for (const auto& q : batch.quads()) reds.push_back(q.color.r);
  EXPECT_EQ(reds, (std::vector<float>{0.4f, 0.3f, 0.1f, 0.2f, 0.5f}));
  // Index 0 is the lone layer 0 quad, submitted later than some of the others, so the rising order
  // is checked from the first pair within layer 1.
  for (size_t i = 2; i < batch.quads().size(); ++i)
    EXPECT_LT(batch.quads()[i - 1].order, batch.quads()[i].order) << "within layer 1";
  batch.Clear();
  (*block)[0].color.r = 0.9f;
  batch.DrawRetained(block);
  ASSERT_EQ(batch.quads().size(), 2u);
  EXPECT_EQ(batch.quads()[0].color.r, 0.9f);
}

TEST(SpriteBatch, DropsQuadsThatAreClippedAwayOrInvisible) {
  pw::SpriteBatch batch;
  // The clip covers 20 to 25 and the quad 0 to 10, so nothing is left to draw; the next quad goes
  // because its alpha is 0.
  batch.DrawRect({0, 0, 10, 10}, pw::Color(1, 1, 1), nullptr, {0, 0, 1, 1}, 0, pw::ScreenRect{20, 20, 5, 5});
  batch.DrawRect({0, 0, 10, 10}, pw::Color(1, 1, 1, 0));
  batch.DrawRect({0, 0, 10, 10}, pw::Color(1, 1, 1), nullptr, {0, 0, 1, 1}, 0, pw::ScreenRect{5, 5, 20, 20});
  ASSERT_EQ(batch.size(), 1u);
  // The clip from 5 to 25 leaves 5 to 10 of this quad, so it is kept, and its far corner still has
  // the full position and uv.
  EXPECT_EQ(batch.quads()[0].corners[2], pw::Vector2(10, 10));
  EXPECT_EQ(batch.quads()[0].uvs[2], pw::Vector2(1, 1));
}

TEST(Texture2D, PixelsFromATopDownBufferLandBottomRowFirst) {
  // 1x2 image: red on top, blue below.
  const uint8_t px[] = {255, 0, 0, 255, 0, 0, 255, 255};
  auto t = pw::Texture2D::FromPixels(1, 2, px);
  // Row 0 of the texture is the bottom, so the buffer's first row, red, ends up at y = 1.
  EXPECT_EQ(t->GetPixel(0, 0), pw::Color(0, 0, 1));
  EXPECT_EQ(t->GetPixel(0, 1), pw::Color(1, 0, 0));
  uint64_t v = t->version();
  t->SetPixel(0, 0, pw::Color(0, 1, 0));
  // Every pixel edit here must raise the version, which is how a holder of the texture can tell
  // that its pixels changed.
  EXPECT_GT(t->version(), v);
  EXPECT_EQ(pw::Texture2D::Load("Textures/no_such_texture"), nullptr);
}

}  // namespace
