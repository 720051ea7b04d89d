// Build index 1 until the menu shell exists: an empty menu.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/GameApp.h"

void RegisterPlaceholderScenes(pw::SceneSystem& scenes) {
  // The demo pitch stands behind the menu until the menu shell brings its own backdrop.
  scenes.Register(1, "Menu", [](pw::Scene&) {
    pw::GameObject::Create("Menu");
    pw::SceneManager::LoadScene(100, pw::LoadSceneMode::Additive);
  });
}
