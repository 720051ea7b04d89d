// Build indices 0 and 1 until the start-up scenes and the menu shell exist: a boot scene that
// moves on to the menu after one frame, and an empty menu.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "game/scenes/GameApp.h"

namespace {
class PlaceholderBoot : public pw::Component {
 public:
  void Start() override { StartRoutine(Run()); }
  pw::Routine Run() {
    co_await pw::NextFrame();
    pw::SceneManager::LoadScene(1);
  }
};
}  // namespace

void RegisterPlaceholderScenes(pw::SceneSystem& scenes) {
  scenes.Register(0, "Boot", [](pw::Scene&) { pw::GameObject::Create("Boot")->AddComponent<PlaceholderBoot>(); });
  // The demo pitch stands behind the menu until the menu shell brings its own backdrop.
  scenes.Register(1, "Menu", [](pw::Scene&) {
    pw::GameObject::Create("Menu");
    pw::SceneManager::LoadScene(100, pw::LoadSceneMode::Additive);
  });
}
