#include "UiTestUtil.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace pw;
using namespace pw::ui;

namespace {

class GraphicsTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    canvas = CreateCanvas("C");
    batch = &te->AddSystem<SpriteBatch>();
  }
  Image* Img(Vector2 size, SpritePtr s = nullptr) {
    Image* i = AddImage("I", canvas->gameObject(), {0, 0}, size);
    i->SetSprite(std::move(s));
    return i;
  }
  const UiDrawList& Draw() {
    ui().UpdateLayout();
    return ui().BuildDrawList();
  }
  Canvas* canvas = nullptr;
  SpriteBatch* batch = nullptr;
};

TEST_F(GraphicsTest, ImageTypesBuildTheirQuads) {
  Image* img = Img({200, 100}, Sprites::Get("RoundedRect"));  // 64 px, borders of 17
  struct Case {
    Image::Type type;
    size_t quads;
  };
  for (Case c : {Case{Image::Type::Simple, 1}, Case{Image::Type::Sliced, 9}, Case{Image::Type::Tiled, 4 * 2}}) {
    img->SetType(c.type);
    EXPECT_EQ(Draw().quadCount(), c.quads) << int(c.type);
  }
  img->SetFillCenter(false);
  img->SetType(Image::Type::Sliced);
  EXPECT_EQ(Draw().quadCount(), 8u);
  // Sliced corners keep their size; the middle stretches.
  img->SetFillCenter(true);
  const SpriteQuad& corner = Draw().quad(0);
  EXPECT_NEAR(corner.corners[0].x, 540, 1e-3f);
  EXPECT_NEAR(corner.corners[2].x, 540 + 17, 1e-3f);
  // Radial fill: one quad per quarter turn begun; hits only where filled.
  img->SetType(Image::Type::Filled);
  img->SetFillMethod(Image::FillMethod::Radial360);
  img->SetFillOrigin(2);  // top, clockwise: the right half fills first
  img->SetFillAmount(0.3f);
  EXPECT_EQ(Draw().quadCount(), 2u);
  EXPECT_EQ(ui().Raycast({640 + 60, 360 + 30}).graphic.Get(), img);   // upper right
  EXPECT_FALSE(ui().Raycast({640 - 60, 360 + 30}).valid());            // upper left, not filled yet
  img->SetFillAmount(0.0f);
  EXPECT_EQ(Draw().quadCount(), 0u);
  img->SetFillMethod(Image::FillMethod::Horizontal);
  img->SetFillOrigin(0);
  img->SetFillAmount(0.5f);
  EXPECT_NEAR(Draw().quad(0).corners[2].x, 640, 1e-3f);  // left half
}

TEST_F(GraphicsTest, GroupAlphaTintAndBatchesReachTheSpriteBatch) {
  RectTransform* panel = CreateUiObject("Panel", canvas->gameObject());
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  Image* a = AddImage("A", panel->gameObject(), {-100, 0}, {50, 50});
  a->SetColor({1, 0, 0, 0.8f});
  Text* t = CreateText("T", panel->gameObject(), "Hi", 20, Color::White(), {100, 40});
  Image* b = AddImage("B", panel->gameObject(), {100, 0}, {50, 50});
  b->SetSprite(Sprites::Get("Circle"));
  te.Frames(1);
  const auto& quads = batch->quads();
  ASSERT_EQ(quads.size(), 1u + 2u + 1u);
  EXPECT_NEAR(quads[0].color.a, 0.4f, 1e-5f);
  EXPECT_NEAR(quads[3].color.a, 0.5f, 1e-5f);
  // Shapes and glyphs share the atlas: the whole panel is one batch.
  EXPECT_EQ(ui().drawList().batches.size(), 1u);
  EXPECT_EQ(quads[0].texture, quads[1].texture);
  // Counter-clockwise corners from the bottom left, texture v up.
  EXPECT_NEAR(quads[0].corners[0].x, 515, 1e-3f);
  EXPECT_NEAR(quads[0].corners[1].x, 565, 1e-3f);
  EXPECT_NEAR(quads[0].corners[2].y, 385, 1e-3f);
  EXPECT_LT(quads[3].uvs[0].y, quads[3].uvs[2].y);
  (void)t;
}

TEST_F(GraphicsTest, GrayscaleMaterialDrawsFromAGreyCopy) {
  Image* img = Img({50, 50}, Sprites::Flag({Color(1, 0, 0), Color(0, 0, 1)}));
  auto mat = UiMaterial::Grayscale();
  img->SetMaterial(mat);
  te.Frames(1);
  ASSERT_EQ(batch->quads().size(), 1u);
  EXPECT_EQ(batch->quads()[0].texture, img->sprite()->texture);
  mat->SetFloat("_GrayscaleAmount", 1.0f);
  te.Frames(1);
  ASSERT_EQ(batch->quads().size(), 1u);
  auto grey = std::dynamic_pointer_cast<Texture2D>(batch->quads()[0].texture);
  ASSERT_TRUE(grey);
  EXPECT_NE(grey, img->sprite()->texture);
  // The copy is of the flag's block of the shared atlas (and a texel around it), not the atlas.
  const Sprite& s = *img->sprite();
  EXPECT_LE(grey->width(), s.pw + 2);
  EXPECT_LE(grey->height(), s.ph + 2);
  // Sampled where the quad's corners point, near the top left: the flag's top stripe, red, in grey.
  const SpriteQuad& q = batch->quads()[0];
  const Vector2 uv = q.uvs[0] + (q.uvs[2] - q.uvs[0]) * Vector2(0.1f, 0.9f);
  Color c = grey->GetPixel(static_cast<int>(uv.x * grey->width()), static_cast<int>(uv.y * grey->height()));
  EXPECT_NEAR(c.r, c.g, 0.01f);
  EXPECT_NEAR(c.r, 0.299f, 0.02f);
  EXPECT_NEAR(c.a, 1.0f, 0.01f);
  mat->SetFloat("_GrayscaleAmount", 0.5f);  // halfway: colour with grey blended over
  te.Frames(1);
  EXPECT_EQ(batch->quads().size(), 2u);
  EXPECT_NEAR(batch->quads()[1].color.a, 0.5f, 1e-5f);
}

TEST_F(GraphicsTest, SpritesLoadFromPngAndProcedures) {
  for (const char* name : {"White", "RoundedRect", "Circle", "Ring", "Star", "GradientVertical", "arrow_back", "check", "lock"}) {
    SpritePtr s = Sprites::Get(name);
    ASSERT_TRUE(s) << name;
    EXPECT_GT(s->pw, 0);
    EXPECT_EQ(Sprites::Get(name), s) << "cached";
  }
  EXPECT_EQ(Sprites::Get("no_such_sprite"), nullptr);
  EXPECT_EQ(Sprites::Get("../../etc/passwd"), nullptr);
  // A circle is clear in its corners and solid in the middle.
  SpritePtr c = Sprites::Get("Circle");
  auto px = [&](int x, int y) { return c->texture->GetPixel(c->px + x, c->texture->height() - 1 - (c->py + y)); };
  EXPECT_LT(px(1, 1).a, 0.05f);
  EXPECT_GT(px(64, 64).a, 0.95f);
}

}  // namespace
