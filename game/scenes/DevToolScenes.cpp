/*
 * Registers the AI test scene first, then the prototype scenes.
 */
#include "game/scenes/DevToolScenes.h"

namespace DevToolScenes {
void Register(pw::SceneSystem& scenes) {
  RegisterAiTestScene(scenes);
  RegisterPrototypeScenes(scenes);
}
}  // namespace DevToolScenes
