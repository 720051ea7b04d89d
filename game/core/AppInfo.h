#pragma once
// Who the game is to the platform: its window's title, its app data folder, its store page.
#include <string>

namespace AppInfo {
inline constexpr const char* Name = "Pitchwise";
inline constexpr const char* StoreId = "com.corvane.pitchwise";

// The store id to open: a configured one (PW_APP_ID, platform_settings.json), else ours.
inline std::string StoreIdOr(const std::string& configured) { return configured.empty() ? StoreId : configured; }
}  // namespace AppInfo
