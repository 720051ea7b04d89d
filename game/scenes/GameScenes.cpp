// Every scene of the game, by build index. Developer scenes use build indices from 100 up.
#include "game/scenes/DevToolScenes.h"
#include "game/scenes/GameApp.h"
#include "game/scenes/LegacyScreensScene.h"

#include "game/minigames/MiniGameCatalog.h"
#include "game/players/Footballer1Installer.h"
#include "game/players/Footballer2Installer.h"
#include "game/players/FootballerTemplate.h"

// These are declared by hand instead of through headers. A definition whose parameters change
// still compiles against this list and only fails at link time, so change both together.
void RegisterMenuScenes(pw::SceneSystem& scenes);
void RegisterDemoScene(pw::SceneSystem& scenes);
void RegisterSplashScene(pw::SceneSystem& scenes);
void RegisterStadiumScenes(pw::SceneSystem& scenes);
void RegisterUiDemoScene(pw::SceneSystem& scenes);
void RegisterPracticeKitScene(pw::SceneSystem& scenes);
void RegisterCrowdScenes(pw::SceneSystem& scenes);
void RegisterPracticeScene(pw::SceneSystem& scenes);
void RegisterMatchScreensScene(pw::SceneSystem& scenes);
void RegisterMatchScene(pw::SceneSystem& scenes);
void RegisterAnimatorTestScene(pw::SceneSystem& scenes);
void RegisterMatchDayScene(pw::SceneSystem& scenes);

// Sets up the controller installers and the minigame catalogue before it registers a scene, so
// they are in place by the time one is built. An installer that is already set is kept, which is
// why a test must install its own before this call. A new scene needs a declaration above and a
// call here.
void RegisterGameScenes(pw::SceneSystem& scenes) {
  // Every footballer template is of the second generation, unless a test installed its own.
  if (!CurrentControllerInstaller()) InstallFootballer2Controllers();
  MiniGameCatalog::RegisterAll();
  // The first generation has its own installer slot, tested separately, so replacing one
  // generation leaves the other with its default.
  if (!CurrentControllerInstaller(PlayerGeneration::First)) InstallFootballer1Controllers();
  RegisterMenuScenes(scenes);
  RegisterDemoScene(scenes);
  RegisterSplashScene(scenes);
  RegisterStadiumScenes(scenes);
  RegisterUiDemoScene(scenes);
  RegisterPracticeKitScene(scenes);
  RegisterCrowdScenes(scenes);
  RegisterPracticeScene(scenes);
  RegisterMatchScreensScene(scenes);
  RegisterMatchScene(scenes);
  RegisterAnimatorTestScene(scenes);
  RegisterMatchDayScene(scenes);
  DevToolScenes::Register(scenes);
  LegacyScreensScene::Register(scenes);
}
