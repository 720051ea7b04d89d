/*
 * Switches a window on and off through the enabled flags of its canvases and child widgets,
 * leaving its game object alone. Null references in the lists are skipped.
 */
#include "game/ui/base/GameWindow.h"

#include "engine/render/Camera.h"

void GameWindow::Start() {
  // The flag is set only by the base PreSetup, so an override that doesn't call it is run again
  // here.
  if (!_presetupDone) PreSetup();
}

void GameWindow::PreSetup() {
  if (pw::ui::Canvas* c = mainCanvas.Get())
    if (!c->worldCamera) c->worldCamera = pw::Ref<pw::Component>(pw::Camera::main());
  _presetupDone = true;
}

void GameWindow::Show() {
  for (auto& c : children)
    if (c) c->SetEnabled(true);
  if (mainCanvas) mainCanvas->SetEnabled(true);
  for (auto& c : subCanvases)
    if (c) c->SetEnabled(true);
  if (pw::ui::Image* bg = bgImage.Get()) {
    bg->SetEnabled(true);
    if (bgSprite) {
      bg->SetSprite(bgSprite);
      if (bgSpriteIsTiled) bg->SetType(pw::ui::Image::Type::Tiled);
    }
  }
}

void GameWindow::Hide() {
  if (mainCanvas) mainCanvas->SetEnabled(false);
  for (auto& c : children)
    if (c) c->SetEnabled(false);
  for (auto& c : subCanvases)
    if (c) c->SetEnabled(false);
}

bool GameWindow::IsHidden() const {
  pw::ui::Canvas* c = mainCanvas.Get();
  return !c || !c->enabled();
}
