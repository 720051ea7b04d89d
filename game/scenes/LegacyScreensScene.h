#pragma once
// The developer scene "LegacyScreens" (build index 109): the menu with its real hub, a list with
// one button per older screen, and each screen opened from it filled as its caller would.
#include <string>
#include <vector>

namespace pw {
class SceneSystem;
}

namespace LegacyScreensScene {
constexpr int BuildIndex = 109;
// The names `--legacy-screen` takes, in list order.
const std::vector<std::string>& Names();
bool IsName(const std::string& name);
// The screen to open once the menu has started (empty: the list only).
void Request(const std::string& name);
void Register(pw::SceneSystem& scenes);
}  // namespace LegacyScreensScene
