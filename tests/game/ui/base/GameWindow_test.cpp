/*
 * Checks that Show and Hide switch a window's canvases and child components together, while the
 * background image is set by Show and left untouched by Hide.
 */
#include "game/ui/base/GameWindow.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "support/TestEngine.h"

namespace {

TEST(GameWindowTest, ShowAndHideSwitchCanvasesChildrenAndTheBackground) {
  pwtest::TestEngine engine;
  auto* go = pw::GameObject::Create("Window");
  auto* w = go->AddComponent<GameWindow>();
  EXPECT_TRUE(w->IsHidden());  // no canvas
  w->mainCanvas = go->AddComponent<pw::ui::Canvas>();
  w->subCanvases.push_back(pw::GameObject::Create("Sub", &go->transform())->AddComponent<pw::ui::Canvas>());
  w->children.push_back(pw::GameObject::Create("Child", &go->transform())->AddComponent<GameWindowChild>());
  auto* bg = pw::GameObject::Create("Bg", &go->transform())->AddComponent<pw::ui::Image>();
  bg->SetType(pw::ui::Image::Type::Sliced);
  // The background starts disabled so that the later check proves that Show enabled it.
  bg->SetEnabled(false);
  w->SetBgImage(bg);
  w->bgSprite = pw::ui::Sprites::White();

  w->Hide();
  EXPECT_TRUE(w->IsHidden());
  EXPECT_FALSE(w->subCanvases[0]->enabled());
  EXPECT_FALSE(w->children[0]->enabled());
  w->Show();
  EXPECT_FALSE(w->IsHidden());
  EXPECT_TRUE(w->subCanvases[0]->enabled());
  EXPECT_TRUE(w->children[0]->enabled());
  EXPECT_TRUE(bg->enabled());
  EXPECT_EQ(bg->sprite(), w->bgSprite);
  EXPECT_EQ(bg->type(), pw::ui::Image::Type::Sliced);  // not tiled: the draw type stays
  w->bgSpriteIsTiled = true;
  // Show works on a window that is already visible too: it applies the background again, which is
  // how the changed tiled flag takes effect.
  w->Show();
  EXPECT_EQ(bg->type(), pw::ui::Image::Type::Tiled);
  w->Hide();
  EXPECT_TRUE(bg->enabled());  // hiding leaves the background alone
  // Showing and hiding do not count as the presetup; it is done once a frame has run.
  EXPECT_FALSE(w->PresetupDone());
  engine.Frames(1);
  EXPECT_TRUE(w->PresetupDone());
}

}  // namespace
