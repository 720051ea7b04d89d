#pragma once
// Settings of the desktop stand-ins for the device services (ads, notifications, store links,
// connectivity). Read from "platform_settings.json" in the data folder, then overridden by the
// environment (PW_AD_FILL, PW_AD_APP_KEY, PW_ONLINE, ...). Nothing secret is ever committed:
// the ad application key only comes from one of those two places.
#include <filesystem>
#include <string>
#include <vector>

namespace pw {

enum class AdFill { Always, Never, Random };

struct PlatformSettings {
  AdFill adFill = AdFill::Always;
  float adFillChance = 0.5f;      // for AdFill::Random
  std::string adAppKey;           // empty: the ad service refuses to fill
  float adLoadSeconds = 0.5f;     // real seconds until a load answers
  float adCardSeconds = 3.0f;     // how long the "Advertisement" card stays up
  bool online = true;             // answer of the connectivity check
  bool connectivityTimeout = false;  // true: every started check times out instead of answering
  bool notificationsAvailable = true;  // false: the notification service reports failures
  int launchNotificationId = -1;  // >= 0: the run was opened from that notification
  std::string appId;              // the game's store id; empty: the game's own default
  bool openUrls = true;           // windowed runs hand store pages to xdg-open
  // The analytics service's data-privacy page (only an https address is ever opened); none by
  // default, and then the game shows its own privacy statement.
  std::string privacyUrl;

  static constexpr const char* FileName = "platform_settings.json";

  // Loads the file from dataDir (missing file: defaults) and applies the environment.
  // Unusable values are skipped with a message in warnings.
  static PlatformSettings Load(const std::filesystem::path& dataDir, std::vector<std::string>* warnings = nullptr);
};

const char* AdFillName(AdFill f);
bool ParseAdFill(const std::string& text, AdFill& out);

}  // namespace pw
