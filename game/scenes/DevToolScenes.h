#pragma once
// The developer tools' scenes, build indices 110 to 114.
namespace pw {
class SceneSystem;
}

namespace DevToolScenes {
constexpr int AiTest = 110;
constexpr int LocomotionTest = 111;
constexpr int AnimPreview = 112;
constexpr int NavAgentTest = 113;
constexpr int ShotBench = 114;
void Register(pw::SceneSystem& scenes);
}  // namespace DevToolScenes

void RegisterAiTestScene(pw::SceneSystem& scenes);
void RegisterPrototypeScenes(pw::SceneSystem& scenes);
