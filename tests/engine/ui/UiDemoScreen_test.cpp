// The demo screen run for real: headless taps and drags, and a window under Xvfb whose
// pixels show the Cyrillic label drawn from glyphs.
#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/core/SceneManager.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlPlatform.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/scenes/GameApp.h"

using namespace pw;
using namespace pw::ui;

namespace {

Vector2 ScreenCentre(GameObject* go) {
  auto c = go->GetComponent<RectTransform>()->GetWorldCorners();
  return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

GameObject* Named(const std::string& path) {
  for (GameObject* go : GameObject::AllObjects())
    if (go->name() == "UiDemo Canvas") return path.empty() ? go : (go->transform().Find(path) ? go->transform().Find(path)->gameObject() : nullptr);
  return nullptr;
}

class UiDemoScreen : public uitest::UiTest {
 protected:
  void SetUp() override {
    RegisterGameScenes(te->scenes());
    SceneManager::LoadScene("UiDemo");
    te.Frames(2);
  }
  Text* Status() { return Named("Controls/Status")->GetComponent<Text>(); }
};

TEST_F(UiDemoScreen, ControlsRespondToTouches) {
  ASSERT_NE(Named(""), nullptr);
  Tap(ScreenCentre(Named("Controls/Play")));
  EXPECT_EQ(Status()->text(), "Play tapped 1x");
  Tap(ScreenCentre(Named("Controls/Locked")));
  EXPECT_EQ(Status()->text(), "Play tapped 1x");  // not interactable
  Tap(ScreenCentre(Named("Controls/Sound")));
  EXPECT_EQ(Status()->text(), "Sound off");
  // The list has 50 rows; a drag scrolls it and its release taps nothing.
  GameObject* content = Named("List/Viewport/Content");
  ASSERT_EQ(content->transform().childCount(), 50);
  Vector2 p = ScreenCentre(Named("List/Viewport/Content/Row1"));
  Down(0, p);
  for (int i = 1; i <= 6; ++i) MoveTo(0, p + Vector2(0, 40.0f * i));
  Up(0, p + Vector2(0, 240));
  EXPECT_EQ(Status()->text(), "Sound off");
  EXPECT_GT(content->GetComponent<RectTransform>()->anchoredPosition().y, 150);
  te.Frames(120);
  Tap(ScreenCentre(Named("List")));
  EXPECT_NE(Status()->text().find("Row "), std::string::npos);
  // Every label of the screen, the seven languages included, has all its glyphs.
  for (Text* t : Named("")->GetComponentsInChildren<Text>()) EXPECT_EQ(t->layout().missingGlyphs, 0) << t->text();
}

TEST_F(UiDemoScreen, NameFieldTakesTypedText) {
  Tap(ScreenCentre(Named("Controls/PlayerName")));
  input().FeedText("жан-поль o'neil");
  te.Frames(1);
  input().FeedKeyDown("Return");
  te.Frames(1);
  EXPECT_EQ(Status()->text(), "Name: Жанполь O'neil");
}

// Under Xvfb: the real window, GL renderer and sprite batch.
TEST(UiDemoWindow, CyrillicLabelRendersGlyphs) {
  std::string err;
  WindowOptions o;
  o.width = 1280;
  o.height = 720;
  auto platform = SdlPlatform::Create(o, err);
  if (!platform) GTEST_SKIP() << err;
  {
    pwtest::TestEngine te;
    platform->RefreshScreenSize();
    auto gl = std::make_unique<GLRenderer>();
    ASSERT_TRUE(gl->ok()) << gl->error();
    te->AddSystem<SpriteBatch>();
    auto& render = te->AddSystem<RenderSystem>(std::move(gl));
    RegisterGameScenes(te->scenes());
    SceneManager::LoadScene("UiDemo");
    te.Frames(3);
    Text* label = Named("Languages/Lang_ru/Label")->GetComponent<Text>();
    ASSERT_EQ(label->text(), "ИГРАТЬ");
    ASSERT_EQ(label->layout().missingGlyphs, 0);
    auto shot = [&] {
      int w = 0, h = 0;
      std::vector<uint8_t> px;
      EXPECT_TRUE(render.Capture(w, h, px));
      EXPECT_EQ(w, 1280);
      return px;
    };
    std::vector<uint8_t> glyphs = shot();
    render.SaveScreenshot("ui_demo.png", err);  // beside the test, for a look by eye
    // The same label with code points the font lacks draws its missing-glyph boxes.
    label->SetText("\u0378\u0378\u0378\u0378\u0378\u0378");
    te.Frames(1);
    EXPECT_EQ(label->layout().missingGlyphs, 6);
    std::vector<uint8_t> boxes = shot();
    auto c = label->rectTransform()->GetWorldCorners();
    int ink = 0, differ = 0;
    for (int y = int(c[0].y); y < int(c[2].y); ++y)
      for (int x = int(c[0].x); x < int(c[2].x); ++x) {
        const uint8_t* a = &glyphs[(size_t(y) * 1280 + x) * 4];
        const uint8_t* b = &boxes[(size_t(y) * 1280 + x) * 4];
        if (a[0] > 200 && a[1] > 200 && a[2] > 200) ++ink;
        if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 120) ++differ;
      }
    EXPECT_GT(ink, 150) << "the label is drawn in white";
    EXPECT_GT(differ, 100) << "glyphs, not boxes";
  }
  platform.reset();
}

}  // namespace
