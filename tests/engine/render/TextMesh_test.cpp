#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/UiAtlas.h"
#include "support/TestEngine.h"

namespace {

pw::RenderView OpenView() {
  pw::RenderView v;
  for (auto& p : v.planes) p = pw::Vector4(0, 0, 0, 1);  // everything inside
  return v;
}

struct TextMeshTest : ::testing::Test {
  pwtest::TestEngine te;
  pw::TextMesh* Make(const std::string& text) {
    auto* t = pw::GameObject::Create("Label")->AddComponent<pw::TextMesh>();
    t->SetText(text);
    return t;
  }
};

TEST_F(TextMeshTest, GlyphQuadsComeFromTheUiAtlasAroundTheAnchor) {
  pw::TextMesh* t = Make("12");
  t->SetFontSize(40);
  t->SetCharacterSize(0.25f);
  ASSERT_EQ(t->pages().size(), 1u);
  const auto& page = t->pages()[0];
  EXPECT_EQ(page.mesh.vertices.size(), 8u);  // one quad per visible glyph
  EXPECT_EQ(page.mesh.indices.size(), 12u);
  bool fromAtlas = false;
  for (auto& p : pw::ui::SharedAtlas().pages()) fromAtlas |= p == page.texture;
  EXPECT_TRUE(fromAtlas);
  // A line of 40 pixels at 0.25 units per 10 pixels is about one unit tall, centred on the origin.
  pw::Vector2 s = t->size();
  EXPECT_NEAR(s.y, 1.0f, 0.3f);
  EXPECT_GT(s.x, 0.5f);
  pw::Vector3 c = page.mesh.bounds().center();
  EXPECT_NEAR(c.x, 0.0f, 0.1f);
  EXPECT_NEAR(c.y, 0.0f, 0.3f);
  EXPECT_EQ(c.z, 0.0f);

  // Other anchors move the box so that point sits on the origin.
  t->SetAnchor(pw::ui::TextAnchor::LowerLeft);
  const auto& b = t->pages()[0].mesh.bounds();
  EXPECT_GE(b.min.x, -0.05f);
  EXPECT_GE(b.min.y, -0.3f);
  EXPECT_GT(b.center().x, 0.2f);
  t->SetAnchor(pw::ui::TextAnchor::UpperRight);
  EXPECT_LT(t->pages()[0].mesh.bounds().center().x, -0.2f);
  EXPECT_LT(t->pages()[0].mesh.bounds().center().y, 0.0f);

  // A larger character size scales the glyphs, not the raster.
  float w = t->size().x;
  t->SetCharacterSize(0.5f);
  EXPECT_NEAR(t->size().x, 2 * w, 1e-3f);
}

TEST_F(TextMeshTest, DrawsWithItsColourOrderAndQueueAndNothingWhenEmptyOrClear) {
  pw::TextMesh* t = Make("3/5");
  t->SetColor(pw::Color(0, 1, 0, 0.5f));
  t->sortingOrder = 2;
  std::vector<pw::DrawItem> items;
  t->Collect(OpenView(), items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].sortingOrder, 2);
  EXPECT_GE(items[0].queue, 2500);  // with the transparent geometry
  ASSERT_NE(items[0].overrides, nullptr);
  EXPECT_EQ(items[0].overrides->GetColor("_Color"), pw::Color(0, 1, 0, 0.5f));
  EXPECT_EQ(items[0].overrides->GetTexture("_MainTex"), t->pages()[0].texture);

  // Colour tags tint their glyphs through the vertex colours.
  t->SetText("<color=#FF0000>1</color>2");
  const auto& cols = t->pages()[0].mesh.colors;
  ASSERT_EQ(cols.size(), 8u);
  EXPECT_EQ(cols[0], pw::Color(1, 0, 0, 1));
  EXPECT_EQ(cols[4], pw::Color::White());

  items.clear();
  t->SetColor(pw::Color(1, 1, 1, 0));
  t->Collect(OpenView(), items);
  EXPECT_TRUE(items.empty());
  t->SetColor(pw::Color::White());
  t->SetText("");
  t->Collect(OpenView(), items);
  EXPECT_TRUE(items.empty());
  EXPECT_EQ(t->size(), pw::Vector2(0, 0));
}

}  // namespace
