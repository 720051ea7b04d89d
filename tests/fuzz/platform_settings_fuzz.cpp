// platform_settings.json: unusable values are skipped with a warning, the rest stay in range,
// and reading writes nothing.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "probes/FuzzSupport.h"
#include "engine/platform/PlatformSettings.h"

// libFuzzer calls this once, before the first input, so the variables stay gone for the whole run
// and need no clearing per input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Only the file under test decides.
  for (const char* name : {"PW_AD_FILL", "PW_AD_FILL_CHANCE", "PW_AD_APP_KEY", "PW_AD_LOAD_SECONDS", "PW_AD_CARD_SECONDS",
                           "PW_ONLINE", "PW_CONNECTIVITY_TIMEOUT", "PW_NOTIFICATIONS_AVAILABLE", "PW_LAUNCH_NOTIFICATION",
                           "PW_APP_ID", "PW_OPEN_URLS", "PW_PRIVACY_URL"})
    ::unsetenv(name);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto dir = fuzz::Scratch() / "platform";
  std::filesystem::create_directories(dir);
  // Inputs run one after another in the same process and folder, so a leftover from the previous
  // one would fail the entry check at the end.
  fuzz::Clear(dir);
  fuzz::WriteFile(dir / pw::PlatformSettings::FileName, std::string(reinterpret_cast<const char*>(data), size));
  std::vector<std::string> warnings;
  const pw::PlatformSettings s = pw::PlatformSettings::Load(dir, &warnings);
  // A NaN fails these bounds too, because every ordered comparison with NaN is false.
  fuzz::Require(s.adFillChance >= 0.0f && s.adFillChance <= 1.0f, "ad fill chance out of 0..1");
  fuzz::Require(s.adLoadSeconds >= 0.0f && s.adLoadSeconds <= 3600.0f, "ad load time out of range");
  fuzz::Require(s.adCardSeconds >= 0.0f && s.adCardSeconds <= 3600.0f, "ad card time out of range");
  fuzz::Require(s.launchNotificationId >= -1, "launch notification id below -1");
  // The set must equal the one input file, so an added, renamed or deleted file fails alike.
  fuzz::Require(fuzz::Entries(dir) == std::set<std::string>{pw::PlatformSettings::FileName}, "reading the settings wrote a file");
  return 0;
}
