// Build index 0: the splash, where every run starts.
#include "engine/core/GameObject.h"
#include "game/core/Splash.h"
#include "game/core/SplashVisuals.h"
#include "game/scenes/GameApp.h"

void RegisterSplashScene(pw::SceneSystem& scenes) {
  scenes.Register(0, "Splash", [](pw::Scene&) {
    pw::GameObject* root = pw::GameObject::Create("Splash");
    pw::GameObject* bg = pw::GameObject::Create("Background", &root->transform());
    bg->AddComponent<SplashBackdrop>();
    pw::GameObject* tap = pw::GameObject::Create("TapLayer", &root->transform());
    tap->AddComponent<SplashTapPrompt>();
    pw::GameObject* loading = pw::GameObject::Create("Loading", &root->transform());
    auto* bar = loading->AddComponent<SplashLoadingBar>();
    bar->canvas = loading;
    auto* splash = root->AddComponent<Splash>();
    splash->bgTr = bg;
    splash->tapCanvas = tap;
    splash->loadingAnim = bar;
  });
}
