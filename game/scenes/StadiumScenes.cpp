// The two stadium scenes, loaded beside the match or practice scene, and the ball sandbox.
#include "engine/core/SceneManager.h"
#include "game/core/Core.h"
#include "game/scenes/BallSandbox.h"
#include "game/scenes/GameApp.h"
#include "game/scenes/StadiumBuilder.h"
#include "game/scenes/TeamSandbox.h"

void RegisterStadiumScenes(pw::SceneSystem& scenes) {
  scenes.Register(Core::SceneStadionKingdom, "StadionKingdom", [](pw::Scene&) {
    // The values fill StadiumLook in the order of its fields (name, crowd scene, grass colour), so
    // reordering that struct would break both calls.
    BuildStadium({"StadionKingdom", Core::SceneCrowd, {0.17f, 0.52f, 0.19f}});
  });
  scenes.Register(Core::SceneStadionDruhy, "StadionDruhy", [](pw::Scene&) {
    // Same builder and layout as the first stadium; only the name, crowd scene and grass colour
    // differ.
    BuildStadium({"StadionDruhy", Core::SceneCrowdDruhy, {0.22f, 0.58f, 0.24f}});
  });
  scenes.Register(102, "BallSandbox", [](pw::Scene&) { BuildBallSandboxScene(); });
  scenes.Register(TeamSandbox::BuildIndex, "TeamSandbox", [](pw::Scene&) { BuildTeamSandboxScene(); });
}
