// Real drawing through OpenGL in an SDL window (run under xvfb-run with Mesa). Skipped only when
// no display can be opened at all.
#include "engine/render/GLRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/BoneParts.h"
#include "engine/render/Camera.h"
#include "engine/render/GlowMaterial.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlPlatform.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/SpriteBatch.h"
#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {

struct Pixels {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

class GLTest : public ::testing::Test {
 protected:
  std::unique_ptr<pw::SdlPlatform> platform;  // outlives the engine, which frees GL objects
  std::unique_ptr<pwtest::TestEngine> te;
  pw::RenderSystem* render = nullptr;

  void Open(int w, int h) {
    std::string err;
    pw::WindowOptions o;
    o.width = w;
    o.height = h;
    platform = pw::SdlPlatform::Create(o, err);
    if (!platform) GTEST_SKIP() << err;
    te = std::make_unique<pwtest::TestEngine>();
    platform->RefreshScreenSize();
    auto gl = std::make_unique<pw::GLRenderer>();
    ASSERT_TRUE(gl->ok()) << gl->error();
    (*te)->AddSystem<pw::SpriteBatch>();
    render = &(*te)->AddSystem<pw::RenderSystem>(std::move(gl));
  }
  void TearDown() override {
    te.reset();
    platform.reset();
  }
  Pixels Grab() {
    Pixels p;
    EXPECT_TRUE(render->Capture(p.w, p.h, p.rgba));
    return p;
  }
  pw::Camera* MakeCamera(pw::Vector3 pos, pw::Color bg = pw::Color::Black()) {
    auto* go = pw::GameObject::Create("Cam");
    go->SetTag("MainCamera");
    go->transform().SetLocalPosition(pos);
    auto* c = go->AddComponent<pw::Camera>();
    c->backgroundColor = bg;
    return c;
  }
  // A camera looking at a standing figure's chest, lit by a slanting sun.
  void FigureStage() {
    auto* cam = MakeCamera({0, 1.2f, -2.5f}, pw::Color(0.1f, 0.1f, 0.2f));
    cam->transform().LookAt(pw::Vector3(0, 1.1f, 0));
    auto* sun = pw::GameObject::Create("Sun");
    sun->transform().SetLocalRotation(pw::Quat::Euler(50, 30, 0));
    sun->AddComponent<pw::Light>()->type = pw::LightType::Directional;
  }
  pw::GameObject* Box(pw::Vector3 pos, pw::Color color, float size = 0.3f) {
    auto* go = pw::GameObject::Create("Box");
    go->transform().SetLocalPosition(pos);
    go->AddComponent<pw::MeshRenderer>(pw::Mesh::Box({size, size, size}), pw::Material::Create(pw::ShaderKind::Unlit, color));
    return go;
  }
  // Centre of the pixels brighter than the threshold in the red channel.
  static pw::Vector2 Centroid(const Pixels& p, int threshold, int* count = nullptr) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x)
        if (p.at(x, y)[0] > threshold) {
          sx += x + 0.5;
          sy += y + 0.5;
          ++n;
        }
    if (count) *count = n;
    return n ? pw::Vector2(sx / n, sy / n) : pw::Vector2(-1);
  }
};

TEST_F(GLTest, DrawnObjectsLandWhereTheCameraProjectsThem) {
  Open(640, 360);
  if (!platform) return;
  auto* cam = MakeCamera({0, 0, 0});
  cam->fieldOfView = 60;
  pw::Vector3 target{3, 1, 10};
  Box(target, pw::Color::White());
  Pixels px = Grab();
  ASSERT_EQ(px.w, pw::Screen::width());
  int n = 0;
  pw::Vector2 c = Centroid(px, 128, &n);
  ASSERT_GT(n, 10);
  pw::Vector3 expected = cam->WorldToScreenPoint(target);
  EXPECT_NEAR(c.x, expected.x, 2.0f);
  EXPECT_NEAR(c.y, expected.y, 2.0f);
  // +x is right of the centre and +y above it when looking along +z.
  EXPECT_GT(c.x, px.w * 0.5f);
  EXPECT_GT(c.y, px.h * 0.5f);
}

TEST_F(GLTest, MeshesAndTexturesOutliveTheirRendererAndUploadAgainToTheNext) {
  Open(160, 120);
  if (!platform) return;
  auto mesh = pw::Mesh::Quad(2, 2);
  auto tex = pw::Texture2D::Create(2, 2, pw::Color(0, 1, 0));
  auto draw = [&] {
    MakeCamera({0, 0, -3});
    auto mat = pw::Material::Create(pw::ShaderKind::Unlit);
    mat->SetMainTexture(tex);
    pw::GameObject::Create("Quad")->AddComponent<pw::MeshRenderer>(mesh, mat);
    Pixels p = Grab();
    return p.at(p.w / 2, p.h / 2)[1];
  };
  EXPECT_GT(draw(), 200);
  // A second run of the game in the same process: a new engine and renderer over the same context.
  te.reset();
  te = std::make_unique<pwtest::TestEngine>();
  platform->RefreshScreenSize();
  auto gl = std::make_unique<pw::GLRenderer>();
  ASSERT_TRUE(gl->ok()) << gl->error();
  (*te)->AddSystem<pw::SpriteBatch>();
  render = &(*te)->AddSystem<pw::RenderSystem>(std::move(gl));
  EXPECT_GT(draw(), 200);
  // Dying after their renderer, or while the next one is live, frees nothing twice.
  mesh.reset();
  tex.reset();
  te->Frames(1);
}

// A texture changed in a block after its upload (a glyph added to an atlas page) shows the block
// and keeps the rest; a single pixel, a second block, a new size and Apply all reach the screen.
TEST_F(GLTest, ATextureChangedInPlacesShowsEveryChangeAfterItsUpload) {
  Open(160, 160);
  if (!platform) return;
  MakeCamera({0, 0, 0}, pw::Color(0, 0, 0));
  auto* batch = pw::SpriteBatch::Current();
  ASSERT_NE(batch, nullptr);
  constexpr int kSize = 8, kCell = 20;
  // Each texel a colour of its own, so the first picture tells which texel lands where.
  auto tex = pw::Texture2D::Create(kSize, kSize);
  tex->filterMode = pw::FilterMode::Point;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) tex->SetPixel(x, y, pw::Color(x * 30 / 255.0f, y * 30 / 255.0f, 0.5f));
  auto draw = [&] {
    batch->DrawRect({0, 0, kSize * kCell, kSize * kCell}, pw::Color::White(), tex, {0, 0, 1, 1}, 0);
    return Grab();
  };
  Pixels first = draw();
  struct Sample {
    int sx, sy, tx, ty;
  };
  std::vector<Sample> samples;
  for (int cy = 0; cy < kSize; ++cy)
    for (int cx = 0; cx < kSize; ++cx) {
      int sx = cx * kCell + kCell / 2, sy = cy * kCell + kCell / 2;
      const uint8_t* p = first.at(sx, sy);
      samples.push_back({sx, sy, (p[0] + 15) / 30, (p[1] + 15) / 30});
    }
  auto check = [&](const char* what) {
    Pixels p = draw();
    int wrong = 0;
    for (const Sample& s : samples) {
      int tx = s.tx * tex->width() / kSize, ty = s.ty * tex->height() / kSize;
      pw::Color want = tex->GetPixel(tx, ty);
      const uint8_t* got = p.at(s.sx, s.sy);
      wrong += std::abs(got[0] - static_cast<int>(want.r * 255 + 0.5f)) > 2 ||
               std::abs(got[1] - static_cast<int>(want.g * 255 + 0.5f)) > 2 ||
               std::abs(got[2] - static_cast<int>(want.b * 255 + 0.5f)) > 2;
    }
    EXPECT_EQ(wrong, 0) << what;
  };
  check("as first drawn");
  const uint8_t red[4 * 4] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
  tex->SetPixels(2, 4, 2, 2, red);
  check("a block");
  tex->SetPixel(6, 1, pw::Color(0, 0, 1));
  const uint8_t green[4] = {0, 255, 0, 255};
  tex->SetPixels(0, 7, 1, 1, green);
  check("a pixel and a block far from it between two draws");
  std::vector<uint8_t> blue(4 * 4 * 4, 255);
  for (size_t i = 0; i < blue.size(); i += 4) blue[i] = blue[i + 1] = 0;
  tex->SetPixels(6, 6, 4, 4, blue.data());  // partly outside
  check("a block over the edge");
  tex->Resize(4, 4, pw::Color(1, 1, 0));
  tex->SetPixel(1, 2, pw::Color(0, 1, 1));
  check("a new size");
  tex->Resize(4, 4, pw::Color(0, 0, 0));  // unchanged size, every pixel new
  check("filled anew");
}

TEST_F(GLTest, ARenderTextureCarriesWhatItsCameraSaw) {
  Open(320, 240);
  if (!platform) return;
  // An off-screen camera sees a red box on blue; a quad in front of the main camera shows it.
  auto rt = pw::RenderTexture::Create(64, 64);
  auto* off = MakeCamera({100, 0, -5}, pw::Color(0, 0, 1));
  off->gameObject()->SetTag("Untagged");
  off->targetTexture = rt;
  Box({100, 0, 0}, pw::Color(1, 0, 0), 1.0f);

  auto* cam = MakeCamera({0, 0, -2}, pw::Color(0, 0, 0));
  auto* screen = pw::GameObject::Create("Screen");
  auto mat = pw::Material::Create(pw::ShaderKind::Unlit);
  mat->SetMainTexture(rt);
  screen->AddComponent<pw::MeshRenderer>(pw::Mesh::Quad(4, 4), mat);
  (void)cam;
  // A canvas drawn into the same texture lands over what the camera drew (shirt names).
  pw::SpriteQuad label;
  label.corners[0] = {0, 0};
  label.corners[1] = {16, 0};
  label.corners[2] = {16, 16};
  label.corners[3] = {0, 16};
  label.color = pw::Color(0, 1, 0);
  label.target = rt;
  pw::SpriteBatch::Current()->Draw(label);

  Pixels shot = Grab();
  int w = 0, h = 0;
  std::vector<uint8_t> texel;
  ASSERT_TRUE(render->backend().ReadPixels(rt.get(), w, h, texel));
  ASSERT_EQ(w, 64);
  auto tex = [&](int x, int y) { return &texel[(static_cast<size_t>(y) * w + x) * 4]; };
  EXPECT_GT(tex(32, 32)[0], 200);
  EXPECT_LT(tex(32, 32)[2], 50);
  EXPECT_GT(tex(40, 50)[2], 200);
  EXPECT_GT(tex(8, 8)[1], 200);
  EXPECT_LT(tex(8, 8)[2], 50);
  // The screen quad fills the view: red in the middle, blue towards the edge.
  EXPECT_GT(shot.at(shot.w / 2, shot.h / 2)[0], 200);
  EXPECT_GT(shot.at(shot.w / 2, shot.h / 2 + 100)[2], 200);
}

TEST_F(GLTest, SpriteBatchDrawsClippedQuadsOverTheScene) {
  Open(320, 240);
  if (!platform) return;
  MakeCamera({0, 0, 0}, pw::Color(0, 0, 0));
  auto* batch = pw::SpriteBatch::Current();
  ASSERT_NE(batch, nullptr);
  // Drawn at the start of Render through the engine's frame: submit, then capture.
  const uint8_t px[] = {0, 255, 0, 255};
  auto green = pw::Texture2D::FromPixels(1, 1, px);
  batch->DrawRect({10, 10, 100, 100}, pw::Color(1, 0, 0), nullptr, {0, 0, 1, 1}, 1, pw::ScreenRect{10, 10, 50, 100});
  batch->DrawRect({200, 100, 50, 50}, pw::Color::White(), green, {0, 0, 1, 1}, 0);
  Pixels p = Grab();
  EXPECT_GT(p.at(30, 50)[0], 200);   // inside the clip
  EXPECT_LT(p.at(90, 50)[0], 20);    // clipped away
  EXPECT_GT(p.at(225, 125)[1], 200); // textured quad
  EXPECT_LT(p.at(225, 125)[0], 20);
}

TEST_F(GLTest, NamedPropertiesAndPerRendererOverridesReachTheShader) {
  Open(320, 240);
  if (!platform) return;
  MakeCamera({0, 0, -5});
  auto shared = pw::Material::Create(pw::ShaderKind::Unlit, pw::Color(1, 0, 0));
  auto* left = pw::GameObject::Create("Left");
  left->transform().SetLocalPosition({-1, 0, 0});
  left->AddComponent<pw::MeshRenderer>(pw::Mesh::Quad(1, 1), shared);
  auto* right = pw::GameObject::Create("Right");
  right->transform().SetLocalPosition({1, 0, 0});
  auto* rr = right->AddComponent<pw::MeshRenderer>(pw::Mesh::Quad(1, 1), shared);
  pw::MaterialPropertyBlock block;
  block.SetColor("_Color", pw::Color(0, 1, 0));
  rr->SetPropertyBlock(block);
  // A detail texture tinted by "_TextColor" over the base (a shirt name).
  auto* top = pw::GameObject::Create("Shirt");
  top->transform().SetLocalPosition({0, 1.2f, 0});
  auto shirt = pw::Material::Create(pw::ShaderKind::Unlit, pw::Color(1, 1, 1));
  shirt->SetTexture("_Detail", pw::Texture2D::Create(4, 4, pw::Color(1, 1, 1, 1)));
  shirt->SetColor("_TextColor", pw::Color(0, 0, 1));
  top->AddComponent<pw::MeshRenderer>(pw::Mesh::Quad(1, 0.5f), shirt);

  Pixels p = Grab();
  auto* cam = pw::Camera::main();
  auto sample = [&](pw::Vector3 w) {
    pw::Vector3 s = cam->WorldToScreenPoint(w);
    return p.at(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  EXPECT_GT(sample({-1, 0, 0})[0], 200);
  EXPECT_LT(sample({-1, 0, 0})[1], 30);
  EXPECT_GT(sample({1, 0, 0})[1], 200);
  EXPECT_LT(sample({1, 0, 0})[0], 30);
  EXPECT_GT(sample({0, 1.2f, 0})[2], 200);
  EXPECT_LT(sample({0, 1.2f, 0})[0], 30);
  EXPECT_EQ(shared->color(), pw::Color(1, 0, 0));  // the shared material is untouched
}

TEST_F(GLTest, CustomProgramsByNameWithDefaultsDeformAndRebuild) {
  Open(320, 240);
  if (!platform) return;
  MakeCamera({0, 0, -5});
  // Moves vertices by "_Shift" and paints "_Tint"; both have defaults a material may skip.
  auto shifted = [](const char* colour) {
    pw::ShaderProgramSource src;
    src.defines = "#define DEFORM\n";
    src.vertex = std::string(pw::ShaderLibrary::StandardVertex()) +
                 "uniform vec4 _Shift;\nvec3 DeformVertex(vec3 p) { return p + _Shift.xyz; }\n";
    src.fragment = std::string("uniform vec4 _Tint;\nout vec4 fragColor;\nvoid main() { fragColor = ") + colour + "; }\n";
    src.state = pw::ShaderKind::Unlit;
    src.defaults.SetColor("_Tint", pw::Color(1, 0, 0));
    src.defaults.SetVector("_Shift", pw::Vector4(0));
    return src;
  };
  auto& library = pw::ShaderLibrary::Of(te->engine());
  library.Register("Tinted", shifted("_Tint"));
  auto plain = pw::Material::CreateCustom("Tinted");
  auto moved = pw::Material::CreateCustom("Tinted");
  moved->SetColor("_Tint", pw::Color(0, 1, 0));
  moved->SetVector("_Shift", pw::Vector4(2, 0, 0, 0));
  auto* a = pw::GameObject::Create("A");
  a->transform().SetLocalPosition({-1, 0, 0});
  a->AddComponent<pw::MeshRenderer>(pw::Mesh::Quad(0.8f, 0.8f), moved);  // drawn first, shifted to x = 1
  auto* b = pw::GameObject::Create("B");
  b->transform().SetLocalPosition({-1, 0, 0});
  b->AddComponent<pw::MeshRenderer>(pw::Mesh::Quad(0.8f, 0.8f), plain);
  auto* cam = pw::Camera::main();
  auto sample = [&](const Pixels& p, pw::Vector3 w) {
    pw::Vector3 s = cam->WorldToScreenPoint(w);
    return p.at(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  Pixels p = Grab();
  EXPECT_GT(sample(p, {-1, 0, 0})[0], 200);  // the default tint, not the other material's
  EXPECT_LT(sample(p, {-1, 0, 0})[1], 30);
  EXPECT_GT(sample(p, {1, 0, 0})[1], 200);
  // A broken program draws nothing (and says so); registering it anew rebuilds it.
  library.Register("Tinted", shifted("no_such_value"));
  p = Grab();
  EXPECT_LT(sample(p, {-1, 0, 0})[0], 30);
  library.Register("Tinted", shifted("vec4(0.0, 0.0, 1.0, 1.0)"));
  p = Grab();
  EXPECT_GT(sample(p, {-1, 0, 0})[2], 200);
  // An unknown name draws nothing rather than failing the frame.
  plain->program = "Missing";
  p = Grab();
  EXPECT_LT(sample(p, {-1, 0, 0})[2], 30);
}

TEST_F(GLTest, PointLightsLightTheNight) {
  Open(320, 240);
  if (!platform) return;
  pw::RenderSettings::SetAmbientLight(pw::Color(0.05f, 0.05f, 0.05f));
  auto* cam = MakeCamera({0, 10, 0});
  cam->transform().LookAt(pw::Vector3(0, 0, 0.001f));
  auto* ground = pw::GameObject::Create("Ground");
  ground->AddComponent<pw::MeshRenderer>(pw::Mesh::Plane(20, 20, 4), pw::Material::Create(pw::ShaderKind::Lit));
  auto read = [&] {
    Pixels p = Grab();
    return static_cast<int>(p.at(p.w / 2, p.h / 2)[0]);
  };
  int dark = read();
  auto* lamp = pw::GameObject::Create("Lamp");
  lamp->transform().SetLocalPosition({0, 2, 0});
  auto* l = lamp->AddComponent<pw::Light>();
  l->type = pw::LightType::Point;
  l->range = 10;
  l->intensity = 1.5f;
  int lit = read();
  EXPECT_LT(dark, 40);
  EXPECT_GT(lit, dark + 60);
}

TEST_F(GLTest, SkyboxFillsWhatNothingElseCovers) {
  Open(320, 240);
  if (!platform) return;
  auto sky = pw::Material::Create(pw::ShaderKind::Skybox);
  sky->SetMainTexture(pw::Texture2D::Create(8, 8, pw::Color(1, 0.5f, 0)));
  pw::RenderSettings::SetSkybox(sky);
  auto* cam = MakeCamera({0, 0, 0}, pw::Color(0, 0, 1));
  cam->clearFlags = pw::CameraClearFlags::Skybox;
  Box({0, 0, 5}, pw::Color(0, 1, 0), 1.0f);
  Pixels p = Grab();
  EXPECT_GT(p.at(5, 5)[0], 200);
  EXPECT_NEAR(p.at(5, 5)[1], 128, 20);
  EXPECT_GT(p.at(p.w / 2, p.h / 2)[1], 200);  // the box in front of the sky
  EXPECT_LT(p.at(p.w / 2, p.h / 2)[0], 30);
}

TEST_F(GLTest, DemoScreenshotShowsThePitchAndBothKits) {
  Open(1280, 720);
  if (!platform) return;
  RegisterGameScenes((*te)->scenes());
  pw::SceneManager::LoadScene("Demo");
  te->Frames(3);
  Pixels p = Grab();
  int green = 0, red = 0, blue = 0;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      const uint8_t* c = p.at(x, y);
      if (c[1] > c[0] + 30 && c[1] > c[2] + 30) ++green;
      if (c[0] > 140 && c[1] < 60 && c[2] < 60) ++red;
      if (c[2] > 140 && c[0] < 60 && c[1] < 100) ++blue;
    }
  int total = p.w * p.h;
  EXPECT_GT(green, total / 2) << "mostly pitch green";
  EXPECT_GT(red, 200) << "home kits";
  EXPECT_GT(blue, 200) << "away kits";

  pwtest::TempDir dir;
  auto file = dir.path() / "shot.png";
  std::string err;
  ASSERT_TRUE(render->SaveScreenshot(file, err)) << err;
  std::ifstream in(file, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  EXPECT_GT(std::filesystem::file_size(file), 10000u);
}

}  // namespace

TEST_F(GLTest, AGlowMaterialShinesByItsPowerInItsOwnColourInTheDark) {
  Open(320, 240);
  if (!platform) return;
  const pw::Color ambient = pw::RenderSettings::ambientLight();
  pw::RenderSettings::SetAmbientLight(pw::Color(0.0f, 0.0f, 0.0f));
  auto* cam = MakeCamera({0, 0, -5});
  // No light at all: whatever shows is the glow, "_Color" times "_GlowPower".
  auto glow = pw::GlowMaterial::Create(pw::Color(1.0f, 0.2f, 0.0f), 0.3f);
  auto* a = pw::GameObject::Create("Glow");
  a->transform().SetLocalPosition({-1, 0, 0});
  a->AddComponent<pw::MeshRenderer>(pw::Mesh::Quad(0.8f, 0.8f), glow);
  auto* b = pw::GameObject::Create("Plain");
  b->transform().SetLocalPosition({1, 0, 0});
  b->AddComponent<pw::MeshRenderer>(pw::Mesh::Quad(0.8f, 0.8f), pw::Material::Create(pw::ShaderKind::Lit, pw::Color(1.0f, 0.2f, 0.0f)));
  auto sample = [&](const Pixels& p, pw::Vector3 w) {
    pw::Vector3 s = cam->WorldToScreenPoint(w);
    return p.at(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  Pixels p = Grab();
  const int dim = sample(p, {-1, 0, 0})[0];
  EXPECT_NEAR(dim, 0.3f * 255, 12);
  EXPECT_NEAR(sample(p, {-1, 0, 0})[1], 0.06f * 255, 8);
  EXPECT_LT(sample(p, {1, 0, 0})[0], 10);  // an ordinary lit material stays dark
  // The power and the colour are read every frame.
  glow->SetFloat("_GlowPower", 0.7f);
  p = Grab();
  EXPECT_NEAR(sample(p, {-1, 0, 0})[0], 0.7f * 255, 12);
  glow->SetColor("_Color", pw::Color(0.0f, 1.0f, 0.0f));
  p = Grab();
  EXPECT_LT(sample(p, {-1, 0, 0})[0], 10);
  EXPECT_NEAR(sample(p, {-1, 0, 0})[1], 0.7f * 255, 12);
  pw::RenderSettings::SetAmbientLight(ambient);
}

TEST_F(GLTest, MergedFigurePartsDrawTheSamePixelsAsPartsDrawnAlone) {
  Open(320, 240);
  if (!platform) return;
  FigureStage();
  // A kit texture of four bands, each cloth part showing its own; a posed, turned rig.
  auto kitTex = pw::Texture2D::Create(4, 4, pw::Color::White());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) kitTex->SetPixel(x, y, pw::Color(0.25f * y, 0.3f + 0.2f * x, 1.0f - 0.2f * y));
  kitTex->Apply();
  auto kit = pw::Material::Create(pw::ShaderKind::Lit);
  kit->SetMainTexture(kitTex);
  kit->SetFloat("_Shininess", 0.3f);
  auto skin = pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.9f, 0.7f, 0.5f));
  auto* root = pw::GameObject::Create("Figure");
  root->transform().SetLocalRotation(pw::Quat::Euler(0, 35, 0));
  auto bones = pw::BuildBones(root->transform(), {{"Hips", "", {0, 0.9f, 0}}, {"Chest", "Hips", {0, 0.3f, 0}},
                                                  {"Arm", "Chest", {0.25f, 0.1f, 0}}, {"Head", "Chest", {0, 0.35f, 0}}});
  bones[2]->SetLocalRotation(pw::Quat::Euler(0, 0, 40));
  auto torso = pw::Mesh::Capsule(0.17f, 0.56f, 12), arm = pw::Mesh::Capsule(0.06f, 0.4f, 8);
  ASSERT_EQ(pw::AttachBoneParts(root->transform(),
                                {{"Hips", pw::Mesh::Box({0.34f, 0.2f, 0.2f}), {}, 0},
                                 {"Chest", torso, {0, 0.05f, 0}, 0},
                                 {"Arm", arm, {0, -0.15f, 0}, 0},
                                 {"Head", pw::Mesh::Sphere(0.12f, 14, 10), {0, 0.05f, 0}, 1},
                                 {"Arm", pw::Mesh::Sphere(0.05f, 8, 6), {0, -0.4f, 0}, 1}},
                                {kit, skin}),
            5);
  float band = 0;
  for (auto* r : root->GetComponentsInChildren<pw::MeshRenderer>(true))
    if (r->sharedMaterial == kit) {
      r->editablePropertyBlock().SetVector("_MainTex_ST", {1, 0.25f, 0, band});
      band += 0.25f;
    }
  Pixels merged = Grab();
  int mergedCalls = render->backend().drawCalls;
  for (auto* r : root->GetComponentsInChildren<pw::MeshRenderer>(true)) r->SetCollectedBy(nullptr);
  root->GetComponent<pw::BonePartsRenderer>()->SetEnabled(false);
  Pixels alone = Grab();
  EXPECT_EQ(mergedCalls, 2);  // the kit's three parts and the skin's two
  EXPECT_EQ(render->backend().drawCalls, 5);
  ASSERT_EQ(merged.rgba.size(), alone.rgba.size());
  int differ = 0, covered = 0;
  for (size_t i = 0; i < merged.rgba.size(); i += 4) {
    bool figure = merged.rgba[i] > 40 || merged.rgba[i + 1] > 40;
    covered += figure;
    for (int k = 0; k < 3; ++k)
      if (std::abs(merged.rgba[i + k] - alone.rgba[i + k]) > 1) {
        ++differ;
        break;
      }
  }
  EXPECT_GT(covered, 2000);  // the figure fills a good part of the view
  EXPECT_EQ(differ, 0);
}

// The renderer leaves out of a built-in program what adds nothing for a draw (the detail sample
// of a material without one, the specular term of a shininess of 0, the point-light loop of a
// frame without point lights); each case must draw exactly what the full program draws.
TEST_F(GLTest, CheaperProgramVariantsDrawTheSamePixelsAsTheFullProgram) {
  Open(160, 120);
  if (!platform) return;
  auto* cam = MakeCamera({0, 0.5f, -3}, pw::Color(0.1f, 0.1f, 0.2f));
  cam->transform().LookAt(pw::Vector3(0, 0, 0));
  auto* sun = pw::GameObject::Create("Sun");
  sun->transform().SetLocalRotation(pw::Quat::Euler(50, 30, 0));
  sun->AddComponent<pw::Light>()->type = pw::LightType::Directional;
  auto* lamp = pw::GameObject::Create("Lamp");
  lamp->transform().SetLocalPosition({0.8f, 0.8f, -1.2f});
  auto* point = lamp->AddComponent<pw::Light>();
  point->type = pw::LightType::Point;
  point->range = 4;
  point->color = pw::Color(1, 0.4f, 0.2f);
  auto detail = pw::Texture2D::Create(4, 4, pw::Color::Clear());
  for (int i = 0; i < 4; ++i) detail->SetPixel(i, i, pw::Color(1, 1, 1, 0.8f));
  detail->Apply();
  auto texture = pw::Texture2D::Create(2, 2, pw::Color(0.8f, 0.6f, 0.3f));
  texture->SetPixel(1, 0, pw::Color(0.2f, 0.7f, 0.9f));
  texture->Apply();
  auto& library = pw::ShaderLibrary::Of(te->engine());
  struct Case {
    pw::ShaderKind kind;
    float shininess;
    bool withDetail, detailInOverrides, pointLight;
    bool vertexColors = false;  // the mesh carries its own (a mesh without draws them white)
  };
  const Case cases[] = {
      {pw::ShaderKind::Lit, 0.0f, false, false, false},     {pw::ShaderKind::Lit, 0.0f, true, false, true},
      {pw::ShaderKind::Lit, 1.0f, false, false, true},      {pw::ShaderKind::Lit, 0.4f, true, true, false},
      {pw::ShaderKind::Transparent, 0.0f, false, false, true}, {pw::ShaderKind::Transparent, 0.5f, true, false, false},
      {pw::ShaderKind::Unlit, 0.0f, false, false, true},    {pw::ShaderKind::Unlit, 0.0f, true, true, false},
      {pw::ShaderKind::UnlitTransparent, 0.0f, false, false, false}, {pw::ShaderKind::Additive, 0.0f, true, false, true},
      {pw::ShaderKind::Lit, 0.4f, true, false, true, true},  {pw::ShaderKind::Unlit, 0.0f, false, false, false, true},
      {pw::ShaderKind::Transparent, 0.0f, false, false, false, true},
  };
  auto plain = pw::Mesh::Sphere(1.0f, 24, 16);
  auto painted = pw::Mesh::Sphere(1.0f, 24, 16);
  for (size_t i = 0; i < painted->vertices.size(); ++i)
    painted->colors.push_back(pw::Color(0.5f + 0.5f * (i % 3 == 0), 0.4f + 0.6f * (i % 2), 0.3f, 0.6f + 0.4f * (i % 5 == 0)));
  painted->Changed();
  auto* ball = pw::GameObject::Create("Ball");
  auto* renderer = ball->AddComponent<pw::MeshRenderer>(plain, nullptr);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << n);
    const bool lit = c.kind == pw::ShaderKind::Lit || c.kind == pw::ShaderKind::Transparent;
    pw::ShaderProgramSource full;
    full.defines = lit ? "#define LIT\n" : "";
    full.vertex = pw::ShaderLibrary::StandardVertex();
    full.fragment = pw::ShaderLibrary::StandardFragment();
    full.state = c.kind;
    const std::string name = "Full" + std::to_string(n++);
    library.Register(name, full);
    auto builtIn = pw::Material::Create(c.kind, pw::Color(0.9f, 0.9f, 0.9f, 0.7f));
    auto custom = pw::Material::CreateCustom(name);
    custom->doubleSided = builtIn->doubleSided;
    custom->renderQueue = builtIn->renderQueue;
    for (const auto& m : {builtIn, custom}) {
      m->SetMainTexture(texture);
      m->SetColor("_Color", pw::Color(0.9f, 0.9f, 0.9f, 0.7f));
      m->SetFloat("_Shininess", c.shininess);
      m->SetColor("_TextColor", pw::Color(0.1f, 0.2f, 1.0f));
      if (c.withDetail && !c.detailInOverrides) m->SetTexture("_Detail", detail);
    }
    renderer->editablePropertyBlock().Clear();
    if (c.withDetail && c.detailInOverrides) renderer->editablePropertyBlock().SetTexture("_Detail", detail);
    point->SetEnabled(c.pointLight);
    renderer->mesh = c.vertexColors ? painted : plain;
    renderer->SetMaterial(builtIn);
    Pixels cheap = Grab();
    renderer->SetMaterial(custom);
    Pixels reference = Grab();
    ASSERT_EQ(cheap.rgba.size(), reference.rgba.size());
    // The full program reads a mesh without colours as white through a perspective-corrected
    // varying, which comes out a hair under 1: a channel there may round one level darker.
    int differ = 0, farOff = 0, covered = 0;
    for (size_t i = 0; i < cheap.rgba.size(); i += 4) {
      covered += reference.rgba[i] > 40;
      differ += std::memcmp(&cheap.rgba[i], &reference.rgba[i], 3) != 0;
      for (int k = 0; k < 3; ++k) farOff += std::abs(cheap.rgba[i + k] - reference.rgba[i + k]) > 1;
    }
    EXPECT_GT(covered, 1500);  // the ball fills much of the view
    EXPECT_EQ(farOff, 0);
    if (c.vertexColors) EXPECT_EQ(differ, 0);
  }
}

// Parts whose materials differ only in colour and shininess, and parts whose detail texture is a
// blank masking the shirt's print, go out in one draw and still show their own look.
TEST_F(GLTest, PartsOfDifferentColoursAndABlankDetailMergeToTheSamePixels) {
  Open(320, 240);
  if (!platform) return;
  FigureStage();
  // The shirt prints a band of detail; the arms wear the shirt's material with a blank over it.
  auto print = pw::Texture2D::Create(4, 4, pw::Color::Clear());
  for (int x = 0; x < 4; ++x) print->SetPixel(x, 1, pw::Color(1, 1, 1, 1));
  print->Apply();
  auto blank = pw::Texture2D::Create(1, 1, pw::Color::Clear());
  auto kit = pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.2f, 0.4f, 0.9f));
  kit->SetTexture("_Detail", print);
  kit->SetColor("_TextColor", pw::Color(1, 0.9f, 0));
  auto hair = pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.3f, 0.2f, 0.1f));
  hair->SetFloat("_Shininess", 0.0f);
  auto boots = pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.9f, 0.9f, 0.9f));
  boots->SetFloat("_Shininess", 0.6f);
  auto* root = pw::GameObject::Create("Figure");
  root->transform().SetLocalRotation(pw::Quat::Euler(0, 25, 0));
  auto bones = pw::BuildBones(root->transform(), {{"Hips", "", {0, 0.9f, 0}}, {"Chest", "Hips", {0, 0.3f, 0}},
                                                  {"Arm", "Chest", {0.25f, 0.1f, 0}}, {"Head", "Chest", {0, 0.35f, 0}}});
  bones[2]->SetLocalRotation(pw::Quat::Euler(0, 0, 40));
  ASSERT_EQ(pw::AttachBoneParts(root->transform(),
                                {{"Arm", pw::Mesh::Capsule(0.06f, 0.4f, 8), {0, -0.15f, 0}, 0},
                                 {"Chest", pw::Mesh::Capsule(0.17f, 0.56f, 12), {0, 0.05f, 0}, 0},
                                 {"Head", pw::Mesh::Sphere(0.12f, 14, 10), {0, 0.12f, 0}, 1},
                                 {"Hips", pw::Mesh::Box({0.34f, 0.2f, 0.2f}), {}, 2}},
                                {kit, hair, boots}),
            4);
  for (auto* r : root->GetComponentsInChildren<pw::MeshRenderer>(true))
    if (r->gameObject()->name().rfind("Arm", 0) == 0) r->editablePropertyBlock().SetTexture("_Detail", blank);
  Pixels merged = Grab();
  int mergedCalls = render->backend().drawCalls;
  for (auto* r : root->GetComponentsInChildren<pw::MeshRenderer>(true)) r->SetCollectedBy(nullptr);
  root->GetComponent<pw::BonePartsRenderer>()->SetEnabled(false);
  Pixels alone = Grab();
  EXPECT_EQ(mergedCalls, 2);  // the shirt with the blanked arm, the hair with the boots
  EXPECT_EQ(render->backend().drawCalls, 4);
  ASSERT_EQ(merged.rgba.size(), alone.rgba.size());
  int differ = 0, printed = 0;
  for (size_t i = 0; i < merged.rgba.size(); i += 4) {
    printed += alone.rgba[i] > 150 && alone.rgba[i + 1] > 130 && alone.rgba[i + 2] < 60;  // the yellow print
    for (int k = 0; k < 3; ++k)
      if (std::abs(merged.rgba[i + k] - alone.rgba[i + k]) > 1) {
        ++differ;
        break;
      }
  }
  EXPECT_GT(printed, 50);  // the shirt's print shows, on the shirt only
  EXPECT_EQ(differ, 0);
}
